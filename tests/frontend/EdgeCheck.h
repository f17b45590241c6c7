#pragma once
// Checks of a rendered frame: what runs along its edges must be the scene's own picture, not a
// strip of something else, nor the cleared black beyond a backdrop that ends inside the view;
// and no hard line where two parts of a backdrop meet.
#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "engine/render/Screenshot.h"

namespace test {

inline int Diff(unsigned a, unsigned b) {
    return std::abs(static_cast<int>((a >> 16) & 0xFF) - static_cast<int>((b >> 16) & 0xFF)) +
           std::abs(static_cast<int>((a >> 8) & 0xFF) - static_cast<int>((b >> 8) & 0xFF)) +
           std::abs(static_cast<int>(a & 0xFF) - static_cast<int>(b & 0xFF));
}

// Share of an edge along which its outermost two pixels differ sharply from the pixels a few
// steps further in. A strip of something foreign along the edge (a neighbour's backdrop, the end
// of a picture, a dark line) shows up over much of the edge; an outline that merely crosses it
// does not.
inline float StripShare(SDL_Surface* s, int edge) {
    const int len = edge < 2 ? s->h : s->w;
    int strip = 0;
    for (int i = 0; i < len; ++i) {
        auto px = [&](int depth) {
            switch (edge) {
                case 0:
                    return eng::Screenshot::PixelAt(s, depth, i);
                case 1:
                    return eng::Screenshot::PixelAt(s, s->w - 1 - depth, i);
                case 2:
                    return eng::Screenshot::PixelAt(s, i, depth);
                default:
                    return eng::Screenshot::PixelAt(s, i, s->h - 1 - depth);
            }
        };
        int worst = 0;
        for (int d = 0; d < 2; ++d) worst = std::max(worst, Diff(px(d), px(d + 5)));
        if (worst > 90) ++strip;
    }
    return static_cast<float>(strip) / static_cast<float>(len);
}

// Share of an edge's outermost pixels where nothing was drawn (the cleared black beyond a
// backdrop that ends inside the view).
inline float BlankShare(SDL_Surface* s, int edge) {
    const int len = edge < 2 ? s->h : s->w;
    int blank = 0;
    for (int i = 0; i < len; ++i) {
        int x = edge == 0 ? 0 : edge == 1 ? s->w - 1 : i;
        int y = edge < 2 ? i : edge == 2 ? 0 : s->h - 1;
        if ((eng::Screenshot::PixelAt(s, x, y) & 0xFFFFFF) == 0) ++blank;
    }
    return static_cast<float>(blank) / static_cast<float>(len);
}

// Share of a line across the frame (a column when vertical, else a row) along which the pixels
// just before it differ sharply from those just after it: where one picture meets another (the
// end of a backdrop's middle and the start of its margin) the two sides do not match.
inline float SeamShare(SDL_Surface* s, int at, bool vertical) {
    const int len = vertical ? s->h : s->w;
    const int lim = vertical ? s->w : s->h;
    if (at < 3 || at > lim - 4) return 0.0f;
    int seam = 0;
    for (int i = 0; i < len; ++i) {
        auto px = [&](int d) {
            return vertical ? eng::Screenshot::PixelAt(s, at + d, i) : eng::Screenshot::PixelAt(s, i, at + d);
        };
        // Both across the line and not along the neighbouring steps: a picture's own edge that
        // happens to run there changes as sharply one step further as well.
        const int across = Diff(px(-2), px(2));
        const int before = Diff(px(-3), px(-2)) + Diff(px(-2), px(-1));
        const int after = Diff(px(1), px(2)) + Diff(px(2), px(3));
        if (across > 60 && before < 40 && after < 40) ++seam;
    }
    return static_cast<float>(seam) / static_cast<float>(len);
}

}  // namespace test
