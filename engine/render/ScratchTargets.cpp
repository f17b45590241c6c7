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
    if (!t) {
        t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
        if (!t) Log::Error(std::string("render target not made: ") + SDL_GetError());
    }
    return t;
}

Plane& ScratchTargets::GetPlane(Target which) {
    Plane& p = planes_[static_cast<size_t>(which)];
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

void ScratchTargets::Drop() {
    for (SDL_Texture*& t : targets_)
        if (t) SDL_DestroyTexture(t), t = nullptr;
    for (Plane& p : planes_) p.Free();
}

}  // namespace eng
