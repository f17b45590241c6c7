/*
 * Keeps one slot per target for an SDL texture and one for a plane, and fills a slot only when Get
 * or GetPlane first asks for it. Both stamp the slot with the current frame number, which DropIdle
 * later compares to find what has gone unused. Every texture held has the current width and
 * height, because Resize empties the slots before a new size is used.
 */
#include "engine/render/ScratchTargets.h"

#include <SDL.h>

#include <string>

#include "engine/base/Log.h"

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
        // The slot stays null after a failure, so the next Get tries again.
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

void ScratchTargets::SetOutputPixels(uint32_t* pixels, int pitch) {
    Plane& p = planes_[static_cast<size_t>(Target::Output)];
    if (pixels)
        p.Borrow(pixels, width_, height_, pitch);
    else if (p.borrowed())
        p.Free();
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

size_t ScratchTargets::DropIdle(unsigned long idle) {
    size_t freed = 0;
    const size_t bytes = static_cast<size_t>(width_) * height_ * 4;
    for (size_t i = 0; i < targets_.size(); ++i) {
        // With idle 300, a target last used in frame 100 survives frame 400 and goes in frame 401.
        if (static_cast<Target>(i) == Target::Output || frame_ - used_[i] <= idle) continue;
        if (targets_[i]) SDL_DestroyTexture(targets_[i]), targets_[i] = nullptr, freed += bytes;
        if (planes_[i].valid()) freed += planes_[i].bytes(), planes_[i].Free();
    }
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
