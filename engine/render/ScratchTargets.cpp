#include "engine/render/ScratchTargets.h"

#include <SDL.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/base/Memory.h"

namespace eng {

void ScratchTargets::Resize(int w, int h) {
    Drop();
    width_ = w;
    height_ = h;
}

SDL_Texture* ScratchTargets::Get(Target which) {
    if (which == Target::Output) return nullptr;
    SDL_Texture*& t = targets_[static_cast<size_t>(which)];
    used_[static_cast<size_t>(which)] = frame_;
    if (!t) {
        t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
        if (!t) Log::Error(std::string("render target not made: ") + SDL_GetError());
    }
    return t;
}

Plane& ScratchTargets::GetPlane(Target which) {
    Plane& p = planes_[static_cast<size_t>(which)];
    used_[static_cast<size_t>(which)] = frame_;
    if (!p.valid()) p.Make(width_, height_);
    return p;
}

size_t ScratchTargets::planeBytes() const {
    size_t n = 0;
    for (const Plane& p : planes_) n += p.valid() ? p.bytes() : 0;
    return n;
}

size_t ScratchTargets::textureBytes() const {
    size_t n = 0;
    for (SDL_Texture* t : targets_) n += t ? static_cast<size_t>(width_) * height_ * 4 : 0;
    return n;
}

size_t ScratchTargets::DropIdle() {
    size_t freed = 0;
    const size_t bytes = static_cast<size_t>(width_) * height_ * 4;
    for (size_t i = 0; i < targets_.size(); ++i) {
        if (static_cast<Target>(i) == Target::Output || frame_ - used_[i] <= kIdleFrames) continue;
        if (targets_[i]) SDL_DestroyTexture(targets_[i]), targets_[i] = nullptr, freed += bytes;
        if (planes_[i].valid()) freed += planes_[i].bytes(), planes_[i].Free();
    }
    // Every kIdleFrames frames the pages of the scratch planes still held go back too: what the
    // passes drew in over a long run (every box a mask or a lit run ever covered) is not kept,
    // only what the next frames draw in comes back.
    if (frame_ % kIdleFrames == 0)
        for (size_t i = 0; i < planes_.size(); ++i)
            if (static_cast<Target>(i) != Target::Output && planes_[i].valid())
                ReleasePages(planes_[i].px.get(), planes_[i].bytes());
    return freed;
}

bool ScratchTargets::holds(Target which) const {
    size_t i = static_cast<size_t>(which);
    return targets_[i] != nullptr || planes_[i].valid();
}

void ScratchTargets::Drop() {
    for (SDL_Texture*& t : targets_)
        if (t) SDL_DestroyTexture(t), t = nullptr;
    for (Plane& p : planes_) p.Free();
}

}  // namespace eng
