/*
 * Builds a light map from the scene's lights and multiplies it into a drawn target. Build sets the
 * ambient level, finds the pixel square of each visible point light, and adds the lamps' glow
 * textures, cached by Radial, onto the map. Apply then splits the given rectangles into parts
 * inside those squares, which are copied from the map, and parts outside, which are filled with
 * the ambient colour. The two share ambient_, rects_, rectCount_ and overflow_, so Build has to
 * run before Apply, and Apply is of use when Build returned true.
 */
#include "engine/render/LightMap.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/render/DrawView.h"
#include "engine/render/Light2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScratchTargets.h"
#include "engine/render/SdlHelpers.h"
#include "engine/render/SdlPainter.h"

namespace eng {

using sdl::ToByte;

LightMap::~LightMap() {
    for (auto& [k, t] : radial_) SDL_DestroyTexture(t);
}

// Brightness in the colour channels, opaque, so the ADD blend adds exactly colour x intensity x
// falloff.
SDL_Texture* LightMap::Radial(float innerRatio) {
    // Rounds the ratio to sixteenths so lamps of similar shape share a texture: 0.5 gives key 8. A
    // ratio of 1 would give 16 and is clamped to 15, which keeps 1 - inner above zero for the
    // division below.
    int key = std::clamp(static_cast<int>(std::lround(innerRatio * 16)), 0, 15);
    auto it = radial_.find(key);
    if (it != radial_.end()) return it->second;
    constexpr int kSize = 256;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    float inner = key / 16.0f;
    for (int y = 0; y < kSize; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < kSize; ++x) {
            // Samples at pixel centres, mapped to -1..1 across the texture: x = 0 gives about
            // -0.996 and x = 255 about 0.996, so the glow is symmetric.
            float dx = (x + 0.5f) / (kSize / 2) - 1.0f, dy = (y + 0.5f) / (kSize / 2) - 1.0f;
            float d = std::sqrt(dx * dx + dy * dy), f;
            if (d <= inner)
                f = 1.0f;
            else if (d >= 1.0f)
                f = 0.0f;
            else {
                // t runs from 1 at the inner edge to 0 at the rim, then is smoothed. With inner
                // 0.5 and d 0.75, t is 0.5 and f is 0.5.
                float t = 1.0f - (d - inner) / (1.0f - inner);
                f = t * t * (3.0f - 2.0f * t);
            }
            Uint32 l = ToByte(f);
            row[x] = 0xff000000u | (l << 16) | (l << 8) | l;
        }
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(painter_.renderer(), s);
    SDL_FreeSurface(s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_ADD);
    radial_[key] = t;
    return t;
}

// Returns false when there is nothing to multiply in, or when the map target is not ready. With a
// dimmed ambient and no lamps it returns true without touching the map, since rectCount_ is 0 and
// Apply then uses fills alone.
bool LightMap::Build(const RenderSystem& rs, const DrawView& v) {
    Color ambient{1, 1, 1, 1};
    for (const Light2D* l : rs.lights())
        if (l->kind() == Light2D::Kind::Global) {
            ambient = {l->color().r * l->intensity(), l->color().g * l->intensity(),
                       l->color().b * l->intensity(), 1};
            break;
        }
    ambient_[0] = ToByte(ambient.r);
    ambient_[1] = ToByte(ambient.g);
    ambient_[2] = ToByte(ambient.b);
    rectCount_ = 0;
    overflow_ = false;
    struct Lamp {
        const Light2D* light;
        SDL_Texture* tex;
        SDL_FRect dst;
    };
    std::vector<Lamp> lamps;
    const int width = painter_.width(), height = painter_.height();
    for (const Light2D* l : rs.lights()) {
        // Skipping a radius of zero or less also protects the division by outerRadius() below.
        if (l->kind() != Light2D::Kind::Point || l->outerRadius() <= 0 || l->intensity() <= 0) continue;
        Vec2 c = v.world.Apply(l->position());
        float r = l->outerRadius() * v.worldPx;
        // Rounds outwards so partly covered pixels are included: centre 10.5 with radius 3.25
        // spans 7.25 to 13.75, giving x = 7 and w = 7.
        SDL_Rect sq{static_cast<int>(std::floor(c.x - r)), static_cast<int>(std::floor(c.y - r)), 0, 0};
        sq.w = static_cast<int>(std::ceil(c.x + r)) - sq.x;
        sq.h = static_cast<int>(std::ceil(c.y + r)) - sq.y;
        SDL_Rect full{0, 0, width, height}, clipped;
        if (!SDL_IntersectRect(&sq, &full, &clipped)) continue;  // wholly off screen
        SDL_Texture* tex = Radial(l->innerRadius() / l->outerRadius());
        if (!tex) continue;
        lamps.push_back({l, tex, {c.x - r, c.y - r, 2 * r, 2 * r}});
        // A lamp past kMaxRects is still drawn, but its square is not recorded. overflow_ marks
        // the list as incomplete, so Apply copies whole rectangles instead of relying on it.
        if (rectCount_ < kMaxRects)
            rects_[rectCount_++] = clipped;
        else
            overflow_ = true;
    }
    if (lamps.empty()) return !(ambient_[0] == 255 && ambient_[1] == 255 && ambient_[2] == 255);
    if (!painter_.Ready(Target::LightMap)) return false;
    SDL_Renderer* renderer = painter_.renderer();
    SDL_Color level{ambient_[0], ambient_[1], ambient_[2], 255};
    if (overflow_) {
        painter_.FillRects(Target::LightMap, nullptr, 0, level, SDL_BLENDMODE_NONE);
    } else {
        // The lamps' squares overlap (a row of lamps down a yard): their union is filled once.
        cover_.Build(rects_, static_cast<size_t>(rectCount_), squares_);
        // Blend mode NONE replaces what an earlier build left there. Pixels outside the squares
        // are not refreshed, so Apply must not copy from them unless overflow_ is set.
        painter_.FillRects(Target::LightMap, squares_.data(), static_cast<int>(squares_.size()), level,
                           SDL_BLENDMODE_NONE);
    }
    for (const Lamp& lamp : lamps) {
        const Light2D* l = lamp.light;
        Affine2 m{lamp.dst.w, 0, 0, lamp.dst.h, lamp.dst.x, lamp.dst.y};
        // Intensity above 1 is added in further passes, the 8-bit colour mod stops at 1.
        for (float left = l->intensity(); left > 0.0f; left -= 1.0f) {
            // An intensity of 2.5 takes three passes, with k = 1, 1 and 0.5.
            float k = std::min(left, 1.0f);
            SDL_Color mod{ToByte(l->color().r * k), ToByte(l->color().g * k), ToByte(l->color().b * k), 255};
            if (!painter_.software() || painter_.raster()) {
                // Accelerated: all lamps in one batch; on planes, baked (or drawn through SDL) there.
                painter_.Quad(lamp.tex, m, 0, 0, 1, 1, mod, SDL_BLENDMODE_ADD);
                continue;
            }
            if (painter_.baked().DrawQuad(lamp.tex, m, 0, 0, 1, 1, mod, SDL_BLENDMODE_ADD)) continue;
            // Lamps with the same key share one texture, so its blend and colour state is set
            // again before each copy.
            SDL_SetTextureBlendMode(lamp.tex, SDL_BLENDMODE_ADD);
            SDL_SetTextureAlphaMod(lamp.tex, 255);
            SDL_SetTextureColorMod(lamp.tex, mod.r, mod.g, mod.b);
            SDL_RenderCopyF(renderer, lamp.tex, nullptr, &lamp.dst);
        }
    }
    return true;
}

// Outside the point lights' squares the map is the ambient level, so there a MOD fill does what
// the copy would, without reading the map.
void LightMap::Apply(Target dst, const SDL_Rect* rects, int n, bool opaque) {
    fills_.clear();
    copies_.clear();
    for (int r = 0; r < n; ++r) {
        const SDL_Rect& rect = rects[r];
        if (sdl::Empty(rect)) continue;
        if (overflow_) {
            copies_.push_back(rect);
            continue;
        }
        // Room for the rectangle's own two edges plus two per recorded square. Squares above or
        // below the rectangle clamp to one of its edges, and the duplicates are removed after
        // sorting.
        int ys[2 + 2 * kMaxRects];
        int ny = 0;
        ys[ny++] = rect.y;
        ys[ny++] = rect.y + rect.h;
        for (int i = 0; i < rectCount_; ++i) {
            const SDL_Rect& l = rects_[i];
            ys[ny++] = std::clamp(l.y, rect.y, rect.y + rect.h);
            ys[ny++] = std::clamp(l.y + l.h, rect.y, rect.y + rect.h);
        }
        std::sort(ys, ys + ny);
        ny = static_cast<int>(std::unique(ys, ys + ny) - ys);
        std::pair<int, int> spans[kMaxRects];
        for (int b = 0; b + 1 < ny; ++b) {
            int top = ys[b], bottom = ys[b + 1];
            int ns = 0;
            for (int i = 0; i < rectCount_; ++i) {
                const SDL_Rect& l = rects_[i];
                if (l.y > top || l.y + l.h < bottom) continue;  // bands never straddle a square's edge
                int x0 = std::max(l.x, rect.x), x1 = std::min(l.x + l.w, rect.x + rect.w);
                if (x1 > x0) spans[ns++] = {x0, x1};
            }
            std::sort(spans, spans + ns);
            int x = rect.x;
            for (int i = 0; i < ns;) {
                int from = spans[i].first, to = spans[i].second;
                // Merges overlapping or touching spans so no pixel is multiplied twice, which
                // would darken it. In a rectangle from 0 to 100, spans 10-30, 20-50 and 60-70 give
                // copies 10-50 and 60-70, and fills 0-10, 50-60 and 70-100.
                for (++i; i < ns && spans[i].first <= to; ++i) to = std::max(to, spans[i].second);
                if (from > x) fills_.push_back({x, top, from - x, bottom - top});
                copies_.push_back({from, top, to - from, bottom - top});
                x = to;
            }
            if (x < rect.x + rect.w) fills_.push_back({x, top, rect.x + rect.w - x, bottom - top});
        }
    }
    if (fills_.empty() && copies_.empty()) return;
    painter_.SetTarget(dst);
    painter_.Flush();
    if (!fills_.empty()) {
        SDL_Color level{ambient_[0], ambient_[1], ambient_[2], 255};
        painter_.FillRects(dst, fills_.data(), static_cast<int>(fills_.size()), level, SDL_BLENDMODE_MOD,
                           opaque);
    }
    // Copies and fills do not overlap within a rectangle, so their relative order does not affect
    // the result.
    for (const SDL_Rect& r : copies_) painter_.Compose(dst, Target::LightMap, r, SDL_BLENDMODE_MOD, opaque);
}

}  // namespace eng
