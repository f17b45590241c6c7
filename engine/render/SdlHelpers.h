#pragma once
#include <SDL_rect.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

// Small pixel helpers shared by the SDL drawing backend's passes.
namespace eng::sdl {

inline uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

inline bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

// Grows box to take in r (an empty r changes nothing; an empty box becomes r).
inline void Unite(SDL_Rect& box, const SDL_Rect& r) {
    if (Empty(r)) return;
    if (Empty(box))
        box = r;
    else
        SDL_UnionRect(&box, &r, &box);
}

}  // namespace eng::sdl
