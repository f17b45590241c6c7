#include "engine/render/BakeCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <utility>

namespace eng {

namespace {
// Baked pictures kept, in pixels: screens of the output size, within bounds; beyond it, what
// this frame did not use is let go.
constexpr size_t kBudgetScreens = 8;
constexpr size_t kBudgetLeast = 2u << 20, kBudgetMost = 16u << 20;
constexpr unsigned long kKeepFrames = 60;  // frames a baked picture outlives its last use

// Whether every one of n pixels has alpha 255 (and n > 0).
bool AllOpaque(const uint32_t* px, size_t n) {
    uint32_t all = 0xff000000u;
    for (size_t i = 0; i < n; ++i) all &= px[i];
    return n > 0 && (all & 0xff000000u) == 0xff000000u;
}
}  // namespace

size_t BakeCache::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<const void*>()(k.tex);
    auto mix = [&h](uint64_t v) {
        h ^= std::hash<uint64_t>()(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    };
    mix((uint64_t(uint32_t(k.sx)) << 32) | uint32_t(k.sy));
    mix((uint64_t(uint32_t(k.sw)) << 32) | uint32_t(k.sh));
    mix((uint64_t(uint32_t(k.w)) << 32) | uint32_t(k.h));
    mix(k.mod | (uint64_t(k.seeThrough) << 32));
    uint32_t f[4];
    std::memcpy(f, &k.ax, sizeof f);
    mix((uint64_t(f[0]) << 32) | f[1]);
    mix((uint64_t(f[2]) << 32) | f[3]);
    return h;
}

BakeCache::~BakeCache() {
    Clear();
    if (bake_) SDL_DestroyTexture(bake_);
}

size_t BakeCache::budgetBytes() const {
    size_t screens =
        kBudgetScreens * static_cast<size_t>(std::max(outW_, 0)) * static_cast<size_t>(std::max(outH_, 0));
    return std::clamp(screens, kBudgetLeast, kBudgetMost) * 4;
}

bool BakeCache::TurnOf(const Key& key, Turn& t) {
    float xs[4] = {0, key.ax, key.bx, key.ax + key.bx}, ys[4] = {0, key.ay, key.by, key.ay + key.by};
    float minX = *std::min_element(xs, xs + 4), maxX = *std::max_element(xs, xs + 4);
    float minY = *std::min_element(ys, ys + 4), maxY = *std::max_element(ys, ys + 4);
    t.ox = static_cast<int>(std::floor(minX));
    t.oy = static_cast<int>(std::floor(minY));
    t.w = static_cast<int>(std::ceil(maxX)) - t.ox;
    t.h = static_cast<int>(std::ceil(maxY)) - t.oy;
    float det = key.ax * key.by - key.bx * key.ay;
    if (t.w <= 0 || t.h <= 0 || std::fabs(det) < 1e-6f) return false;
    // (s, t) in [0,1)^2 with p = s * (ax, ay) + t * (bx, by).
    t.is0 = key.by / det;
    t.is1 = -key.bx / det;
    t.it0 = -key.ay / det;
    t.it1 = key.ax / det;
    return true;
}

bool BakeCache::DrawQuad(SDL_Texture* tex, const Affine2& m, float u0, float v0, float u1, float v1,
                         const SDL_Color& mod, int blend) {
    Placed p;
    Placement how = Place(tex, m, u0, v0, u1, v1, mod, p);
    if (how == Placement::Direct) return false;
    if (how == Placement::Baked) {
        SDL_SetTextureBlendMode(p.tex, static_cast<SDL_BlendMode>(blend));
        SDL_RenderCopy(renderer_, p.tex, nullptr, &p.dst);
    }
    return true;
}

BakeCache::Placement BakeCache::Place(SDL_Texture* tex, const Affine2& m, float u0, float v0, float u1,
                                      float v1, const SDL_Color& mod, Placed& out, bool seeThrough) {
    Vec2 p00 = m.Apply({u0, v0}), p10 = m.Apply({u1, v0}), p01 = m.Apply({u0, v1}), p11 = m.Apply({u1, v1});
    Vec2 ax = p10 - p00, ay = p01 - p00;
    float w = ax.Length(), h = ay.Length();
    if (w < 1e-3f || h < 1e-3f) return Placement::Nothing;
    if (w > 4096 || h > 4096) return Placement::Direct;  // very large: drawn directly
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    Key key{};
    key.tex = tex;
    key.sx = static_cast<int>(std::lround(u0 * tw));
    key.sy = static_cast<int>(std::lround(v0 * th));
    key.sw = std::max(1, static_cast<int>(std::lround(u1 * tw)) - key.sx);
    key.sh = std::max(1, static_cast<int>(std::lround(v1 * th)) - key.sy);
    key.mod = (uint32_t(mod.a) << 24) | (uint32_t(mod.r) << 16) | (uint32_t(mod.g) << 8) | mod.b;
    out.mod = 0xffffffffu;
    if (keepPixels_) {
        // Pixels kept: the picture is baked untinted and the tint multiplied in as it is drawn (the
        // same x * mod / 255), so a tint that changes every frame bakes nothing new.
        out.mod = key.mod;
        key.mod = 0xffffffffu;
    }
    key.seeThrough = keepPixels_ && seeThrough;
    key.w = static_cast<int>(w);
    key.h = static_cast<int>(h);
    if (key.w <= 0 || key.h <= 0) return Placement::Nothing;  // SDL draws nothing under a pixel either
    bool upright = std::fabs(ax.y) < 1e-3f * w && std::fabs(ay.x) < 1e-3f * h && ax.x > 0 && ay.y > 0;
    SDL_Rect dst;
    if (upright) {
        Vec2 c = (p00 + p11) * 0.5f;
        dst = {static_cast<int>(c.x - w * 0.5f), static_cast<int>(c.y - h * 0.5f), key.w, key.h};
    } else {
        key.ax = ax.x;
        key.ay = ax.y;
        key.bx = ay.x;
        key.by = ay.y;
        if (seeThrough && keepPixels_) {
            // The upright picture is baked (and shared with upright copies of it); the turn is
            // resampled as it is drawn, so a picture turning every frame bakes nothing new.
            Turn t;
            if (!TurnOf(key, t)) return Placement::Direct;
            Key upright = key;
            upright.ax = upright.ay = upright.bx = upright.by = 0;
            Entry* e = Bake(upright);
            if (e && e->cut) e = Rebake(upright);  // turned, it may show any part
            if (!e || e->pixels.empty()) return Placement::Direct;
            out.tex = nullptr;
            out.pixels = e->pixels.data();
            out.box = e->shown;
            out.dst = {static_cast<int>(std::lround(p00.x)) + t.ox,
                       static_cast<int>(std::lround(p00.y)) + t.oy, t.w, t.h};
            out.turned = true;
            out.turn = t;
            out.pictureW = key.w;
            out.pictureH = key.h;
            // The shown box's corners through the quad's axes (p = s (ax, ay) + t (bx, by) from
            // the anchor), widened by two pixels: a pixel centre further off samples outside it.
            const SDL_Rect& c = e->shown;
            if (c.w <= 0 || c.h <= 0) return Placement::Nothing;
            float s0 = static_cast<float>(c.x) / key.w, s1 = static_cast<float>(c.x + c.w) / key.w;
            float t0 = static_cast<float>(c.y) / key.h, t1 = static_cast<float>(c.y + c.h) / key.h;
            float minX = 0, maxX = 0, minY = 0, maxY = 0;
            bool firstCorner = true;
            for (float sc : {s0, s1})
                for (float tc : {t0, t1}) {
                    float x = sc * key.ax + tc * key.bx, y = sc * key.ay + tc * key.by;
                    minX = firstCorner ? x : std::min(minX, x);
                    maxX = firstCorner ? x : std::max(maxX, x);
                    minY = firstCorner ? y : std::min(minY, y);
                    maxY = firstCorner ? y : std::max(maxY, y);
                    firstCorner = false;
                }
            int bx0 = std::max(0, static_cast<int>(std::floor(minX)) - 2 - t.ox);
            int by0 = std::max(0, static_cast<int>(std::floor(minY)) - 2 - t.oy);
            int bx1 = std::min(t.w, static_cast<int>(std::ceil(maxX)) + 2 - t.ox);
            int by1 = std::min(t.h, static_cast<int>(std::ceil(maxY)) + 2 - t.oy);
            if (bx1 <= bx0 || by1 <= by0) return Placement::Nothing;
            out.shown = {out.dst.x + bx0, out.dst.y + by0, bx1 - bx0, by1 - by0};
            return Placement::Baked;
        }
    }
    Entry* e = Bake(key);
    if (!e) return Placement::Direct;
    if (upright && keepPixels_ && !FitWindow(*e, dst)) {
        // Drawn where the part kept does not reach: baked whole again.
        e = Rebake(key);
        if (!e) return Placement::Direct;
        FitWindow(*e, dst);
    }
    if (!upright) {
        dst = {static_cast<int>(std::lround(p00.x)) + e->ox, static_cast<int>(std::lround(p00.y)) + e->oy,
               e->w, e->h};
    }
    out.tex = e->tex;
    out.pixels = e->pixels.empty() ? nullptr : e->pixels.data();
    out.dst = dst;
    out.turned = false;
    out.shown = keepPixels_ ? SDL_Rect{dst.x + e->shown.x, dst.y + e->shown.y, e->shown.w, e->shown.h} : dst;
    out.box = out.shown;
    out.opaque = keepPixels_ && e->opaque;
    return Placement::Baked;
}

BakeCache::Entry* BakeCache::Bake(const Key& key) {
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        if (it->second.lastFrame != frame_) usedPixels_ += it->second.kept;
        it->second.lastFrame = frame_;
        return &it->second;
    }
    lastBake_ = frame_;
    Entry* made = BakeNew(key);
    // A picture larger than kScratchKeepPixels (the backdrop of a yard) is baked once: the room
    // it took goes with it, and the next bake makes a target of its own size.
    auto shrink = [](Pixels& v) {
        if (v.capacity() > kScratchKeepPixels) Pixels().swap(v);
    };
    shrink(bakePixels_);
    shrink(bakeOut_);
    if (bake_ && static_cast<size_t>(bakeW_) * bakeH_ > kScratchKeepPixels) {
        SDL_DestroyTexture(bake_);
        bake_ = nullptr;
        bakeW_ = bakeH_ = 0;
    }
    return made;
}

BakeCache::Entry* BakeCache::BakeNew(const Key& key) {
    if (key.w > bakeW_ || key.h > bakeH_) {
        // The baking target grows to the largest picture asked for, in steps of 256 pixels.
        if (bake_) SDL_DestroyTexture(bake_);
        bakeW_ = std::max(bakeW_, TargetSide(key.w));
        bakeH_ = std::max(bakeH_, TargetSide(key.h));
        bake_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, bakeW_, bakeH_);
    }
    SDL_Texture* scratch = bake_;
    if (!scratch) {
        bakeW_ = bakeH_ = 0;
        return nullptr;
    }
    // The picture scaled to its window size by SDL itself (so upright copies sample as before).
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, scratch);
    SDL_SetTextureBlendMode(key.tex, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(key.tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(key.tex, 255);
    SDL_Rect src{key.sx, key.sy, key.sw, key.sh}, rect{0, 0, key.w, key.h};
    SDL_RenderCopy(renderer_, key.tex, &src, &rect);
    // One pixel more room: a large picture's rows may become its kept pixels (below).
    bakePixels_.reserve(static_cast<size_t>(key.w) * key.h + 1);
    bakePixels_.resize(static_cast<size_t>(key.w) * key.h);
    int read =
        SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_ARGB8888, bakePixels_.data(), key.w * 4);
    SDL_SetRenderTarget(renderer_, previous);
    if (read != 0) return nullptr;
    // Colour and alpha modulation, as SDL's blitters do it (x * mod / 255).
    if (key.mod != 0xffffffffu) {
        uint32_t ma = key.mod >> 24, mr = (key.mod >> 16) & 255, mg = (key.mod >> 8) & 255,
                 mb = key.mod & 255;
        for (uint32_t& px : bakePixels_) {
            uint32_t a = px >> 24, r = (px >> 16) & 255, g = (px >> 8) & 255, b = px & 255;
            px = ((a * ma / 255) << 24) | ((r * mr / 255) << 16) | ((g * mg / 255) << 8) | (b * mb / 255);
        }
    }
    Entry e;
    const uint32_t* pixels = bakePixels_.data();
    e.w = key.w;
    e.h = key.h;
    if (key.ax != 0 || key.ay != 0 || key.bx != 0 || key.by != 0) {
        // Turned or skewed: every window pixel whose centre falls in the quad takes the texel under it.
        Turn t;
        if (!TurnOf(key, t)) return nullptr;
        e.ox = t.ox;
        e.oy = t.oy;
        e.w = t.w;
        e.h = t.h;
        bakeOut_.assign(static_cast<size_t>(e.w) * e.h, 0u);
        for (int y = 0; y < e.h; ++y)
            TurnRow(t, pixels, key.w, key.h, y, 0, e.w, bakeOut_.data() + static_cast<size_t>(y) * e.w);
        pixels = bakeOut_.data();
    }
    if (keepPixels_) {
        // Only the box of the pixels that show is kept (pictures of the art often stand in wide
        // margins), with a 0 pixel past its end for what is resampled as it is drawn (see Turn).
        // For BLEND and ADD that is the pixels with any alpha; NONE and MOD copies draw
        // transparent pixels' colours too, so for them it is the pixels that are not 0.
        const uint32_t shows = key.seeThrough ? 0xff000000u : 0xffffffffu;
        int x0 = e.w, x1 = 0, y0 = e.h, y1 = 0;
        for (int y = 0; y < e.h; ++y) {
            const uint32_t* row = pixels + static_cast<size_t>(y) * e.w;
            int first = 0;
            while (first < e.w && !(row[first] & shows)) ++first;
            if (first == e.w) continue;
            int last = e.w - 1;
            while (!(row[last] & shows)) --last;
            x0 = std::min(x0, first);
            x1 = std::max(x1, last + 1);
            y0 = std::min(y0, y);
            y1 = y + 1;
        }
        e.shown = x1 > x0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{0, 0, 0, 0};
        e.all = e.shown;
        e.at = {INT32_MIN, INT32_MIN, 0, 0};
        e.kept = static_cast<size_t>(e.shown.w) * e.shown.h;
        const size_t all = static_cast<size_t>(e.w) * e.h;
        if (pixels == bakePixels_.data() && all > kScratchKeepPixels && e.kept * 8 >= all * 7) {
            // A large picture's rows are let go of after its bake: when nearly all of them show,
            // they become the kept pixels (the box moved to their front in place), so its pages
            // are not filled a second time in a new block on this thread.
            uint32_t* rows = bakePixels_.data();
            for (int y = 0; y < e.shown.h; ++y)
                std::memmove(rows + static_cast<size_t>(y) * e.shown.w,
                             rows + static_cast<size_t>(e.shown.y + y) * e.w + e.shown.x,
                             static_cast<size_t>(e.shown.w) * 4);
            bakePixels_.resize(e.kept);
            bakePixels_.push_back(0);  // within the room reserved
            e.pixels = std::move(bakePixels_);
            bakePixels_ = Pixels();
        } else {
            e.pixels.reserve(e.kept + 1);
            for (int y = 0; y < e.shown.h; ++y) {
                const uint32_t* row = pixels + static_cast<size_t>(e.shown.y + y) * e.w + e.shown.x;
                e.pixels.insert(e.pixels.end(), row, row + e.shown.w);
            }
            e.pixels.push_back(0);
        }
        e.opaque = AllOpaque(e.pixels.data(), e.kept);
    } else {
        e.tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, e.w, e.h);
        if (!e.tex) return nullptr;
        SDL_UpdateTexture(e.tex, nullptr, pixels, e.w * 4);
        e.kept = static_cast<size_t>(e.w) * e.h;
    }
    e.lastFrame = frame_;
    pixels_ += e.kept;
    usedPixels_ += e.kept;
    return &entries_.emplace(key, std::move(e)).first->second;
}

BakeCache::Entry* BakeCache::Rebake(const Key& key) {
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        pixels_ -= it->second.kept;
        usedPixels_ -= std::min(usedPixels_, it->second.kept);
        retired_.push_back(std::move(it->second.pixels));  // what this frame queued may still read them
        entries_.erase(it);
    }
    return Bake(key);
}

bool BakeCache::FitWindow(Entry& e, const SDL_Rect& dst) {
    if (static_cast<size_t>(e.w) * e.h <= static_cast<size_t>(std::max(outW_, 0)) * std::max(outH_, 0))
        return true;
    // What the window shows of the picture's pixels that show, in its own pixels.
    SDL_Rect window{-dst.x, -dst.y, outW_, outH_}, part{};
    if (!SDL_IntersectRect(&e.all, &window, &part)) part = {0, 0, 0, 0};
    if (e.cut) {
        SDL_Rect both{};
        if (part.w <= 0 || part.h <= 0) return true;
        return SDL_IntersectRect(&part, &e.shown, &both) && both.x == part.x && both.y == part.y &&
               both.w == part.w && both.h == part.h;
    }
    if (dst.x != e.at.x || dst.y != e.at.y) {
        e.at = dst;
        e.stillSince = frame_;
        return true;
    }
    if (frame_ - e.stillSince < kSettleFrames) return true;
    // Still long enough: only the window's part is kept (0 pixels past it, as ever).
    Pixels kept;
    kept.reserve(static_cast<size_t>(part.w) * part.h + 1);
    for (int y = 0; y < part.h; ++y) {
        const uint32_t* row =
            e.pixels.data() + static_cast<size_t>(part.y - e.shown.y + y) * e.shown.w + (part.x - e.shown.x);
        kept.insert(kept.end(), row, row + part.w);
    }
    // The part the window shows of a picture with soft edges may be opaque where the whole is not.
    const bool opaque = e.opaque || AllOpaque(kept.data(), kept.size());
    kept.push_back(0);
    size_t now = static_cast<size_t>(part.w) * part.h;
    pixels_ = pixels_ - e.kept + now;
    usedPixels_ = usedPixels_ - std::min(usedPixels_, e.kept) + now;
    e.pixels.swap(kept);
    retired_.push_back(std::move(kept));  // what this frame queued may still read them
    e.kept = now;
    e.shown = part;
    e.opaque = opaque;
    e.cut = true;
    return true;
}

void BakeCache::DropUnused() { Drop(false); }

size_t BakeCache::DropIdleScratch(unsigned long idle) {
    if (frame_ - lastBake_ <= idle) return 0;
    size_t freed = scratchBytes();
    if (bake_) SDL_DestroyTexture(bake_), bake_ = nullptr;
    bakeW_ = bakeH_ = 0;
    Pixels().swap(bakePixels_);
    Pixels().swap(bakeOut_);
    return freed;
}

void BakeCache::Clear() { Drop(true); }

// Unused for a while, or (second pass, only when over the budget) not used this frame.
void BakeCache::Drop(bool all) {
    for (int pass = 0; pass < 2; ++pass) {
        for (auto it = entries_.begin(); it != entries_.end();) {
            const Entry& e = it->second;
            bool drop = all || frame_ - e.lastFrame > kKeepFrames || (pass == 1 && e.lastFrame != frame_);
            if (drop) {
                pixels_ -= e.kept;
                if (e.tex) SDL_DestroyTexture(e.tex);
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
        if (all) usedPixels_ = 0;
        if (all || pixels_ * 4 <= budgetBytes()) break;
    }
}

void BakeCache::DropSource(SDL_Texture* tex) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->first.tex == tex) {
            pixels_ -= it->second.kept;
            if (it->second.tex) SDL_DestroyTexture(it->second.tex);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng
