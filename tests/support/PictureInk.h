#pragma once
// Reads an art file as the game would rasterise it and tells its size and how much of it is ink,
// for the art tests that check every part and stage picture draws something.
#include <SDL.h>

#include <string>

#include "engine/render/TextureCache.h"

namespace test {

struct Picture {
    int w = 0, h = 0;
    double ink = -1.0;  // share of pixels with some opacity; -1 when unreadable
};

inline Picture ReadPicture(const std::string& path) {
    Picture p;
    SDL_Surface* s = eng::TextureCache::LoadSurface(path, 0, 0);
    if (!s) return p;
    long inked = 0;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) inked += (row[x] >> 24) > 16;
    }
    SDL_UnlockSurface(s);
    p = {s->w, s->h, static_cast<double>(inked) / (static_cast<double>(s->w) * s->h)};
    SDL_FreeSurface(s);
    return p;
}

}  // namespace test
