/*
 * Keeps one render target per Scratch value, all of one size, made when first asked for and
 * destroyed on a resize.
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

SDL_Texture* ScratchTargets::Get(Scratch which) {
    SDL_Texture*& t = targets_[static_cast<size_t>(which)];
    if (!t) {
        t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
        // The slot stays null, so the next Get tries again.
        if (!t) Log::Error(std::string("render target not made: ") + SDL_GetError());
    }
    return t;
}

void ScratchTargets::Drop() {
    for (SDL_Texture*& t : targets_)
        if (t) SDL_DestroyTexture(t), t = nullptr;
}

}  // namespace eng
