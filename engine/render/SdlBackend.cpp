#include "engine/render/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/FontCache.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/Light2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Transform.h"

namespace eng {

namespace {
constexpr int kLight = 0, kLitCov = 1, kLitCol = 2, kMaskCov = 3, kMaskCol = 4, kMask = 5, kMaskInv = 6;
// Baked pictures kept for the software renderer, in pixels (about 64 MB); beyond it, what this
// frame did not use is let go.
constexpr size_t kSoftBudget = 16u << 20;
constexpr unsigned long kSoftFrames = 60;  // frames a baked picture outlives its last use
constexpr float kPi = 3.14159265358979f;

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

using View = SdlBackend::View;

bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }
void Unite(SDL_Rect& box, const SDL_Rect& r) {
    if (Empty(r)) return;
    if (Empty(box)) box = r;
    else SDL_UnionRect(&box, &r, &box);
}

View MakeView(int w, int h) {
    View v;
    float cx = 0, cy = 0, ortho = 6.0f;
    if (Camera* cam = Camera::Main()) {
        Vec2 c = cam->transform()->position();
        cx = c.x;
        cy = c.y;
        ortho = cam->orthographicSize();
    }
    float ppu = h / (2.0f * Camera::ViewHalfHeight(ortho, {static_cast<float>(w), static_cast<float>(h)}));
    v.world = {ppu, 0, 0, -ppu, w * 0.5f - cx * ppu, h * 0.5f + cy * ppu};
    // Interface items scale like the canvas (fit: the smaller factor), like hit tests.
    float sy = std::min(w / Camera::kReferenceWidth, h / Camera::kReferenceHeight), sx = sy;
    v.screen = {sx, 0, 0, -sy, 0, static_cast<float>(h)};
    v.worldPx = ppu;
    v.refPx = sy;
    return v;
}
}  // namespace

// One item ready to draw: its textures and the map from picture coordinates (u right, v down,
// 0..1) to window pixels.
struct SdlBackend::Prepared {
    const DrawItem* item = nullptr;
    SDL_Texture* tex = nullptr;      // picture (grey copy for "_OpenGray") or laid-out text
    SDL_Texture* coverTex = nullptr; // same shape, used for coverage
    SDL_Texture* fogTex = nullptr;   // white silhouette, for "_FogIntensity"
    Affine2 uvToScreen;
    Color colour;                    // tint x "_Color" x "_Brightness" (may exceed 1)
    float alpha = 1.0f;
    SDL_Rect bounds{};               // window pixels covered (clipped)
    std::vector<const SpriteMask*> masks;  // masks in range of the item's order
};

size_t SdlBackend::SoftKeyHash::operator()(const SoftKey& k) const {
    size_t h = std::hash<const void*>()(k.tex);
    auto mix = [&h](uint64_t v) { h ^= std::hash<uint64_t>()(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix((uint64_t(uint32_t(k.sx)) << 32) | uint32_t(k.sy));
    mix((uint64_t(uint32_t(k.sw)) << 32) | uint32_t(k.sh));
    mix((uint64_t(uint32_t(k.w)) << 32) | uint32_t(k.h));
    mix(k.mod);
    uint32_t f[4];
    std::memcpy(f, &k.ax, sizeof f);
    mix((uint64_t(f[0]) << 32) | f[1]);
    mix((uint64_t(f[2]) << 32) | f[3]);
    return h;
}

SdlBackend::SdlBackend(SDL_Renderer* renderer) : renderer_(renderer), textures_(renderer) {
    SDL_RendererInfo info{};
    software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && info.name &&
                std::strcmp(info.name, "software") == 0;
}

SdlBackend::~SdlBackend() {
    DropSoft(true);
    if (bake_) SDL_DestroyTexture(bake_);
    for (SDL_Texture*& t : targets_)
        if (t) SDL_DestroyTexture(t);
    for (auto& [k, t] : radial_) SDL_DestroyTexture(t);
    for (auto& [k, e] : text_)
        if (e.tex) SDL_DestroyTexture(e.tex);
}

SDL_Texture* SdlBackend::TargetTex(int index) {
    if (!targets_[index]) {
        targets_[index] = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                            width_, height_);
        if (!targets_[index]) Log::Error(std::string("render target not made: ") + SDL_GetError());
    }
    return targets_[index];
}

struct SdlBackend::Batch {
    SDL_Texture* tex = nullptr;
    int blend = 0;
    std::vector<SDL_Vertex> verts;
    std::vector<int> idx;
    std::vector<SDL_Rect> rects;  // window pixels each queued shape may touch
    SDL_Rect box{};               // their union
};

namespace {
// How far back a shape looks for a batch of its kind, and how many shapes it may test on the way.
constexpr size_t kLookBack = 8, kMaxTests = 256, kMaxBatches = 256;

SDL_Rect RectOf(const SDL_Vertex* v, int n) {
    float minX = v[0].position.x, maxX = minX, minY = v[0].position.y, maxY = minY;
    for (int i = 1; i < n; ++i) {
        minX = std::min(minX, v[i].position.x); maxX = std::max(maxX, v[i].position.x);
        minY = std::min(minY, v[i].position.y); maxY = std::max(maxY, v[i].position.y);
    }
    // A pixel of margin: what the rasteriser may touch, never less.
    int x0 = static_cast<int>(std::floor(minX)) - 1, y0 = static_cast<int>(std::floor(minY)) - 1;
    return {x0, y0, static_cast<int>(std::ceil(maxX)) + 1 - x0, static_cast<int>(std::ceil(maxY)) + 1 - y0};
}
}  // namespace

void SdlBackend::Enqueue(SDL_Texture* tex, int blend, const SDL_Vertex* v, int nv, const int* idx, int ni,
                         const SDL_Rect& rect) {
    if (!tex || nv <= 0 || ni <= 0) return;
    Batch* into = nullptr;
    size_t tests = 0;
    size_t stop = batchCount_ > kLookBack ? batchCount_ - kLookBack : 0;
    for (size_t b = batchCount_; b-- > stop;) {
        Batch& batch = batches_[b];
        if (batch.tex == tex && batch.blend == blend) {
            into = &batch;
            break;
        }
        // Moving the shape ahead of this batch is safe only if it touches none of its pixels.
        if (!SDL_HasIntersection(&batch.box, &rect)) continue;
        if (tests + batch.rects.size() > kMaxTests) break;
        tests += batch.rects.size();
        bool overlaps = false;
        for (const SDL_Rect& r : batch.rects)
            if (SDL_HasIntersection(&r, &rect)) {
                overlaps = true;
                break;
            }
        if (overlaps) break;
    }
    if (!into) {
        if (batchCount_ == kMaxBatches) Flush();
        if (batches_.size() <= batchCount_) batches_.emplace_back();
        into = &batches_[batchCount_++];
        into->tex = tex;
        into->blend = blend;
        into->verts.clear();
        into->idx.clear();
        into->rects.clear();
        into->box = rect;
    } else {
        SDL_UnionRect(&into->box, &rect, &into->box);
    }
    int base = static_cast<int>(into->verts.size());
    into->verts.insert(into->verts.end(), v, v + nv);
    for (int i = 0; i < ni; ++i) into->idx.push_back(base + idx[i]);
    into->rects.push_back(rect);
}

void SdlBackend::Flush() {
    for (size_t b = 0; b < batchCount_; ++b) {
        Batch& batch = batches_[b];
        SDL_SetTextureBlendMode(batch.tex, static_cast<SDL_BlendMode>(batch.blend));
        SDL_SetTextureColorMod(batch.tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(batch.tex, 255);
        SDL_RenderGeometry(renderer_, batch.tex, batch.verts.data(), static_cast<int>(batch.verts.size()),
                           batch.idx.data(), static_cast<int>(batch.idx.size()));
    }
    batchCount_ = 0;
}

void SdlBackend::SetTarget(SDL_Texture* t) {
    if (t == target_) return;
    Flush();
    SDL_SetRenderTarget(renderer_, t);
    target_ = t;
}

void SdlBackend::FillTarget(SDL_Texture* t, const SDL_Rect* rect, unsigned char v) {
    SetTarget(t);
    Flush();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, v, v, v, 255);
    if (rect) SDL_RenderFillRect(renderer_, rect);
    else SDL_RenderClear(renderer_);
}

void SdlBackend::Compose(SDL_Texture* dst, SDL_Texture* src, const SDL_Rect& rect, int blend) {
    SetTarget(dst);
    if (!software_) {
        // Scratch targets are all of the output size: the same rectangle, pixel for pixel.
        float x0 = static_cast<float>(rect.x), y0 = static_cast<float>(rect.y);
        float x1 = x0 + rect.w, y1 = y0 + rect.h;
        float iw = 1.0f / width_, ih = 1.0f / height_;
        SDL_Color white{255, 255, 255, 255};
        SDL_Vertex v[4] = {{{x0, y0}, white, {x0 * iw, y0 * ih}},
                           {{x1, y0}, white, {x1 * iw, y0 * ih}},
                           {{x1, y1}, white, {x1 * iw, y1 * ih}},
                           {{x0, y1}, white, {x0 * iw, y1 * ih}}};
        static constexpr int kIdx[6] = {0, 1, 2, 0, 2, 3};
        Enqueue(src, blend, v, 4, kIdx, 6, rect);
        return;
    }
    SDL_SetTextureBlendMode(src, static_cast<SDL_BlendMode>(blend));
    SDL_SetTextureColorMod(src, 255, 255, 255);
    SDL_SetTextureAlphaMod(src, 255);
    SDL_RenderCopy(renderer_, src, &rect, &rect);
}

// Radial falloff picture for point lights: brightness in the colour channels, opaque, so the
// ADD blend adds exactly colour x intensity x falloff.
SDL_Texture* SdlBackend::RadialTexture(float innerRatio) {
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
            float dx = (x + 0.5f) / (kSize / 2) - 1.0f, dy = (y + 0.5f) / (kSize / 2) - 1.0f;
            float d = std::sqrt(dx * dx + dy * dy), f;
            if (d <= inner) f = 1.0f;
            else if (d >= 1.0f) f = 0.0f;
            else {
                float t = 1.0f - (d - inner) / (1.0f - inner);
                f = t * t * (3.0f - 2.0f * t);
            }
            Uint32 l = ToByte(f);
            row[x] = 0xff000000u | (l << 16) | (l << 8) | l;
        }
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_ADD);
    radial_[key] = t;
    return t;
}

SDL_Texture* SdlBackend::TextTexture(const DrawItem& item, float pxPerRef, float& w, float& h) {
    FontCache& fonts = FontCache::Get();
    if (!fonts.available()) return nullptr;
    int px = std::max(1, static_cast<int>(std::lround(item.fontSize * pxPerRef)));
    float wrapRef = item.screenSpace ? item.sprite.size.x : item.sprite.size.x * 90.0f;
    if (item.fitText) {
        float boxRefY = item.screenSpace ? item.sprite.size.y : item.sprite.size.y * 90.0f;
        Vec2 fit{wrapRef * pxPerRef * TextMesh::kFitWidth, boxRefY * pxPerRef * TextMesh::kFitHeight};
        px = fonts.FitPixelSize(item.text, px, TextMesh::kFitMinPixels, fit);
    }
    int wrap = wrapRef > 0 ? static_cast<int>(std::lround(wrapRef * pxPerRef)) : 0;
    Color c = item.color;
    std::string key = item.text + '\x1f' + std::to_string(px) + ',' + std::to_string(wrap) + ',' +
                      std::to_string(item.textAlign) + ',' + std::to_string(ToByte(c.r)) + ',' +
                      std::to_string(ToByte(c.g)) + ',' + std::to_string(ToByte(c.b));
    auto it = text_.find(key);
    if (it == text_.end()) {
        TextEntry e;
        TextLayout layout = fonts.Layout(item.text, px, static_cast<float>(wrap), {c.r, c.g, c.b, 1});
        if (SDL_Surface* s = fonts.Render(layout, px, item.textAlign)) {
            e.tex = SDL_CreateTextureFromSurface(renderer_, s);
            e.w = s->w;
            e.h = s->h;
            SDL_FreeSurface(s);
            if (e.tex) SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
        }
        it = text_.emplace(key, e).first;
    }
    it->second.lastFrame = frame_;
    w = static_cast<float>(it->second.w);
    h = static_cast<float>(it->second.h);
    return it->second.tex;
}

bool SdlBackend::Prepare(const DrawItem& item, const RenderSystem& rs, Prepared& p) {
    const View& v = view_;
    const Affine2& view = item.screenSpace ? v.screen : v.world;
    Affine2 toScreen = view * item.matrix;
    float scale = std::sqrt(std::fabs(item.matrix.Determinant()));
    float fx = item.flipX ? -1.0f : 1.0f, fy = item.flipY ? -1.0f : 1.0f;
    Affine2 local;  // picture (u, v) -> item's local units
    p.item = &item;
    p.tex = p.coverTex = p.fogTex = nullptr;
    p.masks.clear();
    Color c = item.color * item.material.color;
    if (c.a <= 0.0f) return false;
    if (!item.text.empty()) {
        // Text is rasterised at the size it is shown, and placed in its box in local units.
        float pxPerRef = (item.screenSpace ? v.refPx : v.worldPx / 90.0f) * scale;
        float tw = 0, th = 0;
        p.tex = TextTexture(item, pxPerRef, tw, th);
        if (!p.tex || tw <= 0 || th <= 0 || pxPerRef <= 0) return false;
        float unitPx = (item.screenSpace ? v.refPx : v.worldPx) * scale;  // window px per local unit
        float lw = tw / unitPx, lh = th / unitPx;
        Vec2 box = item.sprite.size, piv = item.sprite.pivot;
        float bx0 = -piv.x * box.x, bx1 = (1 - piv.x) * box.x;
        float by0 = -piv.y * box.y, by1 = (1 - piv.y) * box.y;
        float x0 = item.textAlign < 0 ? bx0 : item.textAlign > 0 ? bx1 - lw : (bx0 + bx1 - lw) * 0.5f;
        float y0 = (by0 + by1 - lh) * 0.5f;
        local = {lw, 0, 0, -lh, x0, y0 + lh};
        p.coverTex = p.tex;
    } else {
        if (item.sprite.path.empty()) return false;
        Vec2 size = item.sprite.size;
        if (size.x == 0 || size.y == 0) {
            // Size 0: the picture's own size (UI images in reference pixels at 100 user units... the
            // same picture then reads 0.9 reference pixels per user unit).
            Vec2 n = textures_.NaturalSize(item.sprite.path);
            if (item.screenSpace) n = n * 90.0f;
            if (size.x == 0) size.x = n.x;
            if (size.y == 0) size.y = n.y;
        }
        Vec2 piv = item.sprite.pivot;
        float x0 = -piv.x * size.x, x1 = (1 - piv.x) * size.x;
        float y0 = -piv.y * size.y, y1 = (1 - piv.y) * size.y;
        local = {fx * (x1 - x0), 0, 0, -fy * (y1 - y0), fx * x0, fy * y1};
    }
    p.uvToScreen = toScreen * local;
    const Affine2& m = p.uvToScreen;
    float pw = std::sqrt(m.a * m.a + m.b * m.b), ph = std::sqrt(m.c * m.c + m.d * m.d);
    if (pw < 0.01f || ph < 0.01f) return false;
    // Window bounds of the quad; what lies wholly outside the window is not drawn (nor rasterised).
    Vec2 q[4] = {m.Apply({0, 0}), m.Apply({1, 0}), m.Apply({0, 1}), m.Apply({1, 1})};
    float minX = q[0].x, maxX = q[0].x, minY = q[0].y, maxY = q[0].y;
    for (const Vec2& pt : q) {
        minX = std::min(minX, pt.x); maxX = std::max(maxX, pt.x);
        minY = std::min(minY, pt.y); maxY = std::max(maxY, pt.y);
    }
    if (!(maxX > -1.0f && maxY > -1.0f && minX < width_ + 1.0f && minY < height_ + 1.0f)) return false;
    int bx0 = std::max(0, static_cast<int>(std::floor(minX)) - 1);
    int by0 = std::max(0, static_cast<int>(std::floor(minY)) - 1);
    int bx1 = std::min(width_, static_cast<int>(std::ceil(maxX)) + 1);
    int by1 = std::min(height_, static_cast<int>(std::ceil(maxY)) + 1);
    if (bx1 <= bx0 || by1 <= by0) return false;  // off screen
    p.bounds = {bx0, by0, bx1 - bx0, by1 - by0};
    if (item.text.empty()) {
        const std::string& path = item.sprite.path;
        auto variant = item.material.openGray ? TextureCache::Variant::Gray : TextureCache::Variant::Normal;
        p.tex = textures_.Get(path, pw, ph, variant);
        if (!p.tex) return false;
        p.coverTex = item.material.openGray ? textures_.Get(path, pw, ph) : p.tex;
        if (item.material.fogIntensity > 0) p.fogTex = textures_.Get(path, pw, ph, TextureCache::Variant::Silhouette);
    }
    if (!p.coverTex) p.coverTex = p.tex;
    float b = item.material.brightness;
    p.colour = item.text.empty() ? Color{c.r * b, c.g * b, c.b * b, c.a} : Color{b, b, b, c.a};
    p.alpha = c.a;
    if (item.maskInteraction != MaskInteraction::None)
        for (const SpriteMask* mask : rs.masks())
            if (mask->Affects(item.sortingOrder) && !mask->sprite().empty()) p.masks.push_back(mask);
    return true;
}

namespace {
// Draws the part [u0,u1] x [v0,v1] of a texture through the map m: a plain or rotated copy when
// the map keeps right angles, triangles otherwise.
void DrawTexQuad(SDL_Renderer* r, SDL_Texture* tex, const Affine2& m, float u0, float v0, float u1, float v1,
                 SDL_Color mod, SDL_BlendMode blend) {
    SDL_SetTextureBlendMode(tex, blend);
    Vec2 p00 = m.Apply({u0, v0}), p10 = m.Apply({u1, v0}), p01 = m.Apply({u0, v1}), p11 = m.Apply({u1, v1});
    Vec2 ax = p10 - p00, ay = p01 - p00;
    float w = ax.Length(), h = ay.Length();
    if (w < 1e-3f || h < 1e-3f) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    if (std::fabs(Vec2::Dot(ax, ay)) < 1e-3f * w * h) {
        SDL_SetTextureColorMod(tex, mod.r, mod.g, mod.b);
        SDL_SetTextureAlphaMod(tex, mod.a);
        SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)), 0, 0};
        src.w = std::max(1, static_cast<int>(std::lround(u1 * tw)) - src.x);
        src.h = std::max(1, static_cast<int>(std::lround(v1 * th)) - src.y);
        float cross = ax.x * ay.y - ax.y * ay.x;
        bool mirrored = cross < 0;
        Vec2 right = mirrored ? -ax : ax;
        double angle = std::atan2(right.y, right.x) * 180.0 / kPi;
        Vec2 c = (p00 + p11) * 0.5f;
        SDL_FRect dst{c.x - w * 0.5f, c.y - h * 0.5f, w, h};
        if (!mirrored && std::fabs(angle) < 1e-3) SDL_RenderCopyF(r, tex, &src, &dst);
        else SDL_RenderCopyExF(r, tex, &src, &dst, angle, nullptr, mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        return;
    }
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_Vertex v[4];
    Vec2 pts[4] = {p00, p10, p11, p01};
    float uv[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    for (int i = 0; i < 4; ++i) v[i] = {{pts[i].x, pts[i].y}, mod, {uv[i][0], uv[i][1]}};
    int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, tex, v, 4, idx, 6);
}

// Radial fill: a triangle fan from the centre, starting at the top and running clockwise.
void RadialFan(const Affine2& m, float amount, SDL_Color mod, std::vector<SDL_Vertex>& verts,
               std::vector<int>& idx) {
    verts.clear();
    idx.clear();
    if (amount <= 0) return;
    float end = amount * 2 * kPi;
    float angles[6];
    int n = 0;
    angles[n++] = 0.0f;
    for (float corner : {0.25f, 0.75f, 1.25f, 1.75f})
        if (corner * kPi < end) angles[n++] = corner * kPi;
    angles[n++] = end;
    auto add = [&](float u, float v) {
        Vec2 p = m.Apply({u, v});
        verts.push_back({{p.x, p.y}, mod, {u, v}});
    };
    add(0.5f, 0.5f);
    for (int k = 0; k < n; ++k) {
        float dx = std::sin(angles[k]), dy = -std::cos(angles[k]);
        float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
        add(0.5f + dx * t, 0.5f + dy * t);
    }
    for (size_t i = 1; i + 1 < verts.size(); ++i) idx.insert(idx.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
}

}  // namespace

void SdlBackend::Shape(SDL_Texture* tex, const Affine2& m, const DrawItem& item, const SDL_Color& mod, int blend) {
    float f = std::clamp(item.fillAmount, 0.0f, 1.0f);
    switch (item.fillMethod) {
        case 1: if (f > 0) Quad(tex, m, 0, 0, f, 1, mod, blend); break;          // from the left
        case 2: if (f > 0) Quad(tex, m, 0, 1 - f, 1, 1, mod, blend); break;      // from the bottom
        case 3: {
            std::vector<SDL_Vertex> verts;
            std::vector<int> idx;
            RadialFan(m, f, mod, verts, idx);
            if (verts.empty() || !tex) break;
            int nv = static_cast<int>(verts.size()), ni = static_cast<int>(idx.size());
            if (!software_) {
                Enqueue(tex, blend, verts.data(), nv, idx.data(), ni, RectOf(verts.data(), nv));
                break;
            }
            SDL_SetTextureBlendMode(tex, static_cast<SDL_BlendMode>(blend));
            SDL_SetTextureColorMod(tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(tex, 255);
            SDL_RenderGeometry(renderer_, tex, verts.data(), nv, idx.data(), ni);
            break;
        }
        default: Quad(tex, m, 0, 0, 1, 1, mod, blend); break;
    }
}

void SdlBackend::Quad(SDL_Texture* tex, const Affine2& m, float u0, float v0, float u1, float v1,
                      const SDL_Color& mod, int blend) {
    if (software_ && SoftQuad(tex, m, u0, v0, u1, v1, mod, blend)) return;
    if (!software_) {
        // Queued as two triangles. Upright and turned quads sample the whole-texel source
        // rectangle a copy would use; skewed ones the exact part, as before.
        Vec2 p00 = m.Apply({u0, v0}), p10 = m.Apply({u1, v0}), p01 = m.Apply({u0, v1}), p11 = m.Apply({u1, v1});
        Vec2 ax = p10 - p00, ay = p01 - p00;
        float w = ax.Length(), h = ay.Length();
        if (!tex || w < 1e-3f || h < 1e-3f) return;
        float s0 = u0, t0 = v0, s1 = u1, t1 = v1;
        if (std::fabs(Vec2::Dot(ax, ay)) < 1e-3f * w * h) {
            int tw = 0, th = 0;
            SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
            if (tw <= 0 || th <= 0) return;
            int sx = static_cast<int>(std::lround(u0 * tw)), sy = static_cast<int>(std::lround(v0 * th));
            int sw = std::max(1, static_cast<int>(std::lround(u1 * tw)) - sx);
            int sh = std::max(1, static_cast<int>(std::lround(v1 * th)) - sy);
            s0 = static_cast<float>(sx) / tw;
            t0 = static_cast<float>(sy) / th;
            s1 = static_cast<float>(sx + sw) / tw;
            t1 = static_cast<float>(sy + sh) / th;
        }
        SDL_Vertex v[4] = {{{p00.x, p00.y}, mod, {s0, t0}},
                           {{p10.x, p10.y}, mod, {s1, t0}},
                           {{p11.x, p11.y}, mod, {s1, t1}},
                           {{p01.x, p01.y}, mod, {s0, t1}}};
        static constexpr int kIdx[6] = {0, 1, 2, 0, 2, 3};
        Enqueue(tex, blend, v, 4, kIdx, 6, RectOf(v, 4));
        return;
    }
    DrawTexQuad(renderer_, tex, m, u0, v0, u1, v1, mod, static_cast<SDL_BlendMode>(blend));
}

// The software renderer blends a picture fast only when it is copied pixel for pixel with no
// colour or alpha modulation; scaled, tinted or turned copies take its slow general paths (five
// to eight times slower a pixel), and turned ones make new surfaces on every copy. So here each
// picture is baked once to the pixels it covers on screen, the modulation multiplied in, and
// then copied 1:1. Upright quads keep the window rectangle SDL would use for the scaled copy;
// turned and skewed ones are resampled (nearest texel under each pixel centre) about their
// corner snapped to a whole pixel, so moving them does not bake them again.
bool SdlBackend::SoftQuad(SDL_Texture* tex, const Affine2& m, float u0, float v0, float u1, float v1,
                          const SDL_Color& mod, int blend) {
    Vec2 p00 = m.Apply({u0, v0}), p10 = m.Apply({u1, v0}), p01 = m.Apply({u0, v1}), p11 = m.Apply({u1, v1});
    Vec2 ax = p10 - p00, ay = p01 - p00;
    float w = ax.Length(), h = ay.Length();
    if (w < 1e-3f || h < 1e-3f) return true;
    if (w > 4096 || h > 4096) return false;  // very large: drawn directly
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    SoftKey key{};
    key.tex = tex;
    key.sx = static_cast<int>(std::lround(u0 * tw));
    key.sy = static_cast<int>(std::lround(v0 * th));
    key.sw = std::max(1, static_cast<int>(std::lround(u1 * tw)) - key.sx);
    key.sh = std::max(1, static_cast<int>(std::lround(v1 * th)) - key.sy);
    key.mod = (uint32_t(mod.a) << 24) | (uint32_t(mod.r) << 16) | (uint32_t(mod.g) << 8) | mod.b;
    key.w = static_cast<int>(w);
    key.h = static_cast<int>(h);
    if (key.w <= 0 || key.h <= 0) return true;  // SDL draws nothing under a pixel either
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
    }
    const SoftEntry* e = Bake(key);
    if (!e) return false;
    if (!upright) {
        dst = {static_cast<int>(std::lround(p00.x)) + e->ox, static_cast<int>(std::lround(p00.y)) + e->oy, e->w, e->h};
    }
    SDL_SetTextureBlendMode(e->tex, static_cast<SDL_BlendMode>(blend));
    SDL_RenderCopy(renderer_, e->tex, nullptr, &dst);
    return true;
}

const SdlBackend::SoftEntry* SdlBackend::Bake(const SoftKey& key) {
    auto it = soft_.find(key);
    if (it != soft_.end()) {
        it->second.lastFrame = frame_;
        return &it->second;
    }
    if (key.w > bakeW_ || key.h > bakeH_) {
        // The baking target grows to the largest picture asked for (at least the window).
        if (bake_) SDL_DestroyTexture(bake_);
        bakeW_ = std::max({bakeW_, key.w, width_});
        bakeH_ = std::max({bakeH_, key.h, height_});
        bake_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, bakeW_, bakeH_);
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
    bakePixels_.resize(static_cast<size_t>(key.w) * key.h);
    int read = SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_ARGB8888, bakePixels_.data(), key.w * 4);
    SDL_SetRenderTarget(renderer_, previous);
    if (read != 0) return nullptr;
    // Colour and alpha modulation, as SDL's blitters do it (x * mod / 255).
    if (key.mod != 0xffffffffu) {
        uint32_t ma = key.mod >> 24, mr = (key.mod >> 16) & 255, mg = (key.mod >> 8) & 255, mb = key.mod & 255;
        for (uint32_t& px : bakePixels_) {
            uint32_t a = px >> 24, r = (px >> 16) & 255, g = (px >> 8) & 255, b = px & 255;
            px = ((a * ma / 255) << 24) | ((r * mr / 255) << 16) | ((g * mg / 255) << 8) | (b * mb / 255);
        }
    }
    SoftEntry e;
    const uint32_t* pixels = bakePixels_.data();
    e.w = key.w;
    e.h = key.h;
    if (key.ax != 0 || key.ay != 0 || key.bx != 0 || key.by != 0) {
        // Turned or skewed: every window pixel whose centre falls in the quad takes the texel under it.
        float xs[4] = {0, key.ax, key.bx, key.ax + key.bx}, ys[4] = {0, key.ay, key.by, key.ay + key.by};
        float minX = *std::min_element(xs, xs + 4), maxX = *std::max_element(xs, xs + 4);
        float minY = *std::min_element(ys, ys + 4), maxY = *std::max_element(ys, ys + 4);
        e.ox = static_cast<int>(std::floor(minX));
        e.oy = static_cast<int>(std::floor(minY));
        e.w = static_cast<int>(std::ceil(maxX)) - e.ox;
        e.h = static_cast<int>(std::ceil(maxY)) - e.oy;
        float det = key.ax * key.by - key.bx * key.ay;
        if (e.w <= 0 || e.h <= 0 || std::fabs(det) < 1e-6f) return nullptr;
        bakeOut_.assign(static_cast<size_t>(e.w) * e.h, 0u);
        // (s, t) in [0,1)^2 with p = s * (ax, ay) + t * (bx, by).
        float is0 = key.by / det, is1 = -key.bx / det, it0 = -key.ay / det, it1 = key.ax / det;
        for (int y = 0; y < e.h; ++y) {
            float py = e.oy + y + 0.5f;
            uint32_t* row = bakeOut_.data() + static_cast<size_t>(y) * e.w;
            for (int x = 0; x < e.w; ++x) {
                float px = e.ox + x + 0.5f;
                float sCoord = is0 * px + is1 * py, tCoord = it0 * px + it1 * py;
                if (sCoord < 0 || tCoord < 0 || sCoord >= 1 || tCoord >= 1) continue;
                int sx = std::min(key.w - 1, static_cast<int>(sCoord * key.w));
                int sy = std::min(key.h - 1, static_cast<int>(tCoord * key.h));
                row[x] = pixels[static_cast<size_t>(sy) * key.w + sx];
            }
        }
        pixels = bakeOut_.data();
    }
    e.tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, e.w, e.h);
    if (!e.tex) return nullptr;
    SDL_UpdateTexture(e.tex, nullptr, pixels, e.w * 4);
    e.lastFrame = frame_;
    softPixels_ += static_cast<size_t>(e.w) * e.h;
    return &soft_.emplace(key, e).first->second;
}

// Baked pictures unused for a while are let go (all of them when the sources go), and beyond the
// budget every one this frame did not use.
void SdlBackend::DropSoft(bool all) {
    for (int pass = 0; pass < 2; ++pass) {
        for (auto it = soft_.begin(); it != soft_.end();) {
            const SoftEntry& e = it->second;
            bool drop = all || frame_ - e.lastFrame > kSoftFrames || (pass == 1 && e.lastFrame != frame_);
            if (drop) {
                softPixels_ -= static_cast<size_t>(e.w) * e.h;
                if (e.tex) SDL_DestroyTexture(e.tex);
                it = soft_.erase(it);
            } else {
                ++it;
            }
        }
        if (all || softPixels_ <= kSoftBudget) break;
    }
}

void SdlBackend::DrawInk(const Prepared& p, Ink ink, const RenderSystem& rs) {
    const DrawItem& item = *p.item;
    Uint8 a = ToByte(p.alpha);
    if (ink == Ink::Coverage) {
        // Black through the item's alpha: on a white target this leaves 1 - coverage.
        Shape(p.coverTex, p.uvToScreen, item, {0, 0, 0, a}, SDL_BLENDMODE_BLEND);
        return;
    }
    Color c = p.colour;
    Shape(p.tex, p.uvToScreen, item, {ToByte(c.r), ToByte(c.g), ToByte(c.b), a}, SDL_BLENDMODE_BLEND);
    // "_Brightness" above 1: the part over 1 is added in a second pass.
    if (c.r > 1 || c.g > 1 || c.b > 1)
        Shape(p.tex, p.uvToScreen, item, {ToByte(c.r - 1), ToByte(c.g - 1), ToByte(c.b - 1), a}, SDL_BLENDMODE_ADD);
    if (p.fogTex) {
        Color fog = rs.fogColor();
        Shape(p.fogTex, p.uvToScreen, item,
              {ToByte(fog.r), ToByte(fog.g), ToByte(fog.b), ToByte(p.alpha * item.material.fogIntensity)},
              SDL_BLENDMODE_BLEND);
    }
}

void SdlBackend::BuildMaskTextures(const std::vector<const SpriteMask*>& set) {
    if (maskSetValid_ && set == maskSet_) return;
    maskSet_ = set;
    maskSetValid_ = true;
    const View& v = view_;
    for (int pass = 0; pass < 2; ++pass) {
        // Only the part under this frame's masked items is ever read.
        SDL_Texture* t = TargetTex(pass == 0 ? kMask : kMaskInv);
        FillTarget(t, &maskBox_, pass == 0 ? 0 : 255);
        Uint8 ink = pass == 0 ? 255 : 0;
        if (pass == 0) maskSetBox_ = {};
        for (const SpriteMask* mask : set) {
            DrawItem item;
            item.sprite = mask->sprite();
            item.matrix = mask->transform()->localToWorld();
            const Affine2& view = v.world;
            Vec2 size = item.sprite.size;
            if (size.x == 0 || size.y == 0) size = textures_.NaturalSize(item.sprite.path);
            float x0 = -item.sprite.pivot.x * size.x, x1 = (1 - item.sprite.pivot.x) * size.x;
            float y0 = -item.sprite.pivot.y * size.y, y1 = (1 - item.sprite.pivot.y) * size.y;
            Affine2 m = view * item.matrix * Affine2{x1 - x0, 0, 0, -(y1 - y0), x0, y1};
            float pw = std::sqrt(m.a * m.a + m.b * m.b), ph = std::sqrt(m.c * m.c + m.d * m.d);
            // A mask is its shape alone: its picture's colours must not reach the mask targets.
            SDL_Texture* tex = textures_.Get(item.sprite.path, pw, ph, TextureCache::Variant::Silhouette);
            if (!tex) continue;
            Quad(tex, m, 0, 0, 1, 1, {ink, ink, ink, 255}, SDL_BLENDMODE_BLEND);
            if (pass == 0) {
                Vec2 c[4] = {m.Apply({0, 0}), m.Apply({1, 0}), m.Apply({0, 1}), m.Apply({1, 1})};
                SDL_Vertex v[4];
                for (int k = 0; k < 4; ++k) v[k].position = {c[k].x, c[k].y};
                Unite(maskSetBox_, RectOf(v, 4));
            }
        }
    }
}

// Masked items, composed exactly with MOD and ADD (m: mask coverage, a: item alpha, c: colour):
//   T1 = 1 - a*m  built as (1 - a) * M + (1 - M);   T2 = c*a*m  built as (c*a) * M
//   destination = destination * T1 + T2
// A run of consecutive items with the same masks shares one pass.
void SdlBackend::DrawMaskedBatch(const std::vector<Prepared>& items, size_t begin, size_t end, bool pair,
                                 const RenderSystem& rs) {
    const Prepared& first = items[begin];
    bool inside = first.item->maskInteraction == MaskInteraction::VisibleInsideMask;
    SDL_Rect box = first.bounds;
    for (size_t i = begin + 1; i < end; ++i) SDL_UnionRect(&box, &items[i].bounds, &box);
    BuildMaskTextures(first.masks);
    if (!software_ && inside) {
        // Beyond the masks an inside-only batch shows nothing: T1 = 1 and T2 = 0 there.
        SDL_Rect cut;
        if (!SDL_IntersectRect(&box, &maskSetBox_, &cut)) return;
        box = cut;
    } else if (!software_ && !pair) {
        // An outside-only batch away from the masks is drawn as it is (clipped to the parts of its
        // box the masks do not reach); only the part under them is composed.
        SDL_Rect under;
        bool any = SDL_IntersectRect(&box, &maskSetBox_, &under);
        if (!any) under = {box.x, box.y, 0, 0};
        SDL_Rect pieces[4] = {{box.x, box.y, box.w, under.y - box.y},
                              {box.x, under.y + under.h, box.w, box.y + box.h - under.y - under.h},
                              {box.x, under.y, under.x - box.x, under.h},
                              {under.x + under.w, under.y, box.x + box.w - under.x - under.w, under.h}};
        SetTarget(output_);
        for (const SDL_Rect& piece : pieces) {
            if (Empty(piece)) continue;
            Flush();
            SDL_RenderSetClipRect(renderer_, &piece);
            for (size_t i = begin; i < end; ++i)
                if (SDL_HasIntersection(&items[i].bounds, &piece)) DrawInk(items[i], Ink::Colour, rs);
            Flush();
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        if (!any) return;
        box = under;
    }
    SDL_Texture* in = TargetTex(inside ? kMask : kMaskInv);
    SDL_Texture* out = TargetTex(inside ? kMaskInv : kMask);
    SDL_Texture* t1 = TargetTex(kMaskCov);
    SDL_Texture* t2 = TargetTex(kMaskCol);
    if (!in || !out || !t1 || !t2) return;
    FillTarget(t1, &box, 255);
    for (size_t i = begin; i < end; ++i) DrawInk(items[i], Ink::Coverage, rs);
    Compose(t1, in, box, SDL_BLENDMODE_MOD);
    Compose(t1, out, box, SDL_BLENDMODE_ADD);
    FillTarget(t2, &box, 0);
    for (size_t i = begin; i < end; ++i) DrawInk(items[i], Ink::Colour, rs);
    Compose(t2, in, box, SDL_BLENDMODE_MOD);
    if (pair) {
        Compose(TargetTex(kLitCov), t1, box, SDL_BLENDMODE_MOD);
        Compose(TargetTex(kLitCol), t1, box, SDL_BLENDMODE_MOD);
        Compose(TargetTex(kLitCol), t2, box, SDL_BLENDMODE_ADD);
    } else {
        Compose(output_, t1, box, SDL_BLENDMODE_MOD);
        Compose(output_, t2, box, SDL_BLENDMODE_ADD);
    }
}

// Draws items [begin, end) onto the output, or into the lit pair (coverage and colour targets).
void SdlBackend::DrawRun(const std::vector<Prepared>& items, size_t begin, size_t end, bool pair,
                         const RenderSystem& rs) {
    size_t i = begin;
    while (i < end) {
        const Prepared& p = items[i];
        MaskInteraction mi = p.item->maskInteraction;
        if (mi != MaskInteraction::None && !p.masks.empty()) {
            size_t j = i + 1;
            while (j < end && items[j].item->maskInteraction == mi && items[j].masks == p.masks) ++j;
            DrawMaskedBatch(items, i, j, pair, rs);
            i = j;
            continue;
        }
        // Inside-only with no mask in range: nothing of it shows.
        if (mi != MaskInteraction::VisibleInsideMask) {
            if (pair) {
                SetTarget(TargetTex(kLitCov));
                DrawInk(p, Ink::Coverage, rs);
                SetTarget(TargetTex(kLitCol));
                DrawInk(p, Ink::Colour, rs);
            } else {
                SetTarget(output_);
                DrawInk(p, Ink::Colour, rs);
            }
        }
        ++i;
    }
}

// The light map: ambient from the global light, point lights added as radial pictures. Only the
// squares the point lights reach are drawn; elsewhere the map is the ambient level, which
// ApplyLight lays on as a fill. False when the light is neutral everywhere (nothing to do).
bool SdlBackend::BuildLightMap(const RenderSystem& rs) {
    Color ambient{1, 1, 1, 1};
    for (const Light2D* l : rs.lights())
        if (l->kind() == Light2D::Kind::Global) {
            ambient = {l->color().r * l->intensity(), l->color().g * l->intensity(), l->color().b * l->intensity(), 1};
            break;
        }
    ambient_[0] = ToByte(ambient.r);
    ambient_[1] = ToByte(ambient.g);
    ambient_[2] = ToByte(ambient.b);
    lightRectCount_ = 0;
    lightOverflow_ = false;
    const View& v = view_;
    struct Lamp {
        const Light2D* light;
        SDL_Texture* tex;
        SDL_FRect dst;
    };
    std::vector<Lamp> lamps;
    for (const Light2D* l : rs.lights()) {
        if (l->kind() != Light2D::Kind::Point || l->outerRadius() <= 0 || l->intensity() <= 0) continue;
        Vec2 c = v.world.Apply(l->position());
        float r = l->outerRadius() * v.worldPx;
        SDL_Rect sq{static_cast<int>(std::floor(c.x - r)), static_cast<int>(std::floor(c.y - r)), 0, 0};
        sq.w = static_cast<int>(std::ceil(c.x + r)) - sq.x;
        sq.h = static_cast<int>(std::ceil(c.y + r)) - sq.y;
        SDL_Rect full{0, 0, width_, height_}, clipped;
        if (!SDL_IntersectRect(&sq, &full, &clipped)) continue;  // wholly off screen
        SDL_Texture* tex = RadialTexture(l->innerRadius() / l->outerRadius());
        if (!tex) continue;
        lamps.push_back({l, tex, {c.x - r, c.y - r, 2 * r, 2 * r}});
        if (lightRectCount_ < static_cast<int>(std::size(lightRects_))) lightRects_[lightRectCount_++] = clipped;
        else lightOverflow_ = true;
    }
    if (lamps.empty()) return !(ambient_[0] == 255 && ambient_[1] == 255 && ambient_[2] == 255);
    SDL_Texture* lm = TargetTex(kLight);
    if (!lm) return false;
    SetTarget(lm);
    Flush();
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ambient_[0], ambient_[1], ambient_[2], 255);
    if (lightOverflow_) SDL_RenderClear(renderer_);
    else SDL_RenderFillRects(renderer_, lightRects_, lightRectCount_);
    for (const Lamp& lamp : lamps) {
        const Light2D* l = lamp.light;
        Affine2 m{lamp.dst.w, 0, 0, lamp.dst.h, lamp.dst.x, lamp.dst.y};
        // Intensity above 1 is added in further passes, the 8-bit colour mod stops at 1.
        for (float left = l->intensity(); left > 0.0f; left -= 1.0f) {
            float k = std::min(left, 1.0f);
            SDL_Color mod{ToByte(l->color().r * k), ToByte(l->color().g * k), ToByte(l->color().b * k), 255};
            if (software_ && SoftQuad(lamp.tex, m, 0, 0, 1, 1, mod, SDL_BLENDMODE_ADD)) continue;
            if (!software_) {
                Quad(lamp.tex, m, 0, 0, 1, 1, mod, SDL_BLENDMODE_ADD);  // all lamps in one batch
                continue;
            }
            SDL_SetTextureBlendMode(lamp.tex, SDL_BLENDMODE_ADD);
            SDL_SetTextureAlphaMod(lamp.tex, 255);
            SDL_SetTextureColorMod(lamp.tex, mod.r, mod.g, mod.b);
            SDL_RenderCopyF(renderer_, lamp.tex, nullptr, &lamp.dst);
        }
    }
    return true;
}

// dst x= light map over rect. Outside the point lights' squares the map is the ambient level, so
// there a MOD fill does what the copy would, without reading the map.
void SdlBackend::ApplyLight(SDL_Texture* dst, const SDL_Rect& rect) {
    if (Empty(rect)) return;
    SDL_Texture* lm = TargetTex(kLight);
    if (lightOverflow_) {
        Compose(dst, lm, rect, SDL_BLENDMODE_MOD);
        return;
    }
    std::vector<SDL_Rect> fills, copies;
    int ys[2 + 2 * kMaxLightRects];
    int ny = 0;
    ys[ny++] = rect.y;
    ys[ny++] = rect.y + rect.h;
    for (int i = 0; i < lightRectCount_; ++i) {
        const SDL_Rect& l = lightRects_[i];
        ys[ny++] = std::clamp(l.y, rect.y, rect.y + rect.h);
        ys[ny++] = std::clamp(l.y + l.h, rect.y, rect.y + rect.h);
    }
    std::sort(ys, ys + ny);
    ny = static_cast<int>(std::unique(ys, ys + ny) - ys);
    std::pair<int, int> spans[kMaxLightRects];
    for (int b = 0; b + 1 < ny; ++b) {
        int top = ys[b], bottom = ys[b + 1];
        int ns = 0;
        for (int i = 0; i < lightRectCount_; ++i) {
            const SDL_Rect& l = lightRects_[i];
            if (l.y > top || l.y + l.h < bottom) continue;  // bands never straddle a square's edge
            int x0 = std::max(l.x, rect.x), x1 = std::min(l.x + l.w, rect.x + rect.w);
            if (x1 > x0) spans[ns++] = {x0, x1};
        }
        std::sort(spans, spans + ns);
        int x = rect.x;
        for (int i = 0; i < ns;) {
            int from = spans[i].first, to = spans[i].second;
            for (++i; i < ns && spans[i].first <= to; ++i) to = std::max(to, spans[i].second);
            if (from > x) fills.push_back({x, top, from - x, bottom - top});
            copies.push_back({from, top, to - from, bottom - top});
            x = to;
        }
        if (x < rect.x + rect.w) fills.push_back({x, top, rect.x + rect.w - x, bottom - top});
    }
    SetTarget(dst);
    Flush();
    if (!fills.empty()) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_MOD);
        SDL_SetRenderDrawColor(renderer_, ambient_[0], ambient_[1], ambient_[2], 255);
        SDL_RenderFillRects(renderer_, fills.data(), static_cast<int>(fills.size()));
    }
    for (const SDL_Rect& r : copies) Compose(dst, lm, r, SDL_BLENDMODE_MOD);
}

void SdlBackend::Draw(const DrawList& list, RenderSystem& rs, FrameDamage* damage) {
    ++frame_;
    output_ = SDL_GetRenderTarget(renderer_);
    int w = 0, h = 0;
    if (output_) SDL_QueryTexture(output_, nullptr, nullptr, &w, &h);
    else SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w != width_ || h != height_) {
        // A new window size: pictures are rasterised again at the sizes it needs.
        DropSoft(true);
        textures_.Clear();
        for (auto& [k, e] : text_)
            if (e.tex) SDL_DestroyTexture(e.tex);
        text_.clear();
        for (SDL_Texture*& t : targets_)
            if (t) SDL_DestroyTexture(t), t = nullptr;
        width_ = w;
        height_ = h;
    }
    rs.SetScreenSize({static_cast<float>(w), static_cast<float>(h)});
    maskSetValid_ = false;
    if (w <= 0 || h <= 0) return;
    view_ = MakeView(w, h);

    batchCount_ = 0;
    SDL_SetRenderTarget(renderer_, output_);
    target_ = output_;
    // The prepared items live on across frames (with their mask lists' capacity).
    size_t nWorld = 0, nUi = 0;
    maskBox_ = {};
    SDL_Rect worldBox{};
    bool anyLit = false, allLit = true;
    for (const DrawItem& item : list.items()) {
        std::vector<Prepared>& into = item.screenSpace ? ui_ : world_;
        size_t& n = item.screenSpace ? nUi : nWorld;
        if (into.size() <= n) into.emplace_back();
        Prepared& p = into[n];
        if (!Prepare(item, rs, p)) continue;
        ++n;
        if (!p.masks.empty()) Unite(maskBox_, p.bounds);
        if (!item.screenSpace) {
            Unite(worldBox, p.bounds);
            anyLit = anyLit || item.receivesLight;
            allLit = allLit && item.receivesLight;
        }
    }
    const std::vector<Prepared>& world = world_;

    // The software renderer's window keeps last frame's pixels: only what changed is drawn again.
    SDL_Rect redraw{0, 0, w, h};
    bool partial = false;
    if (damage && software_ && !output_) {
        damage->Begin(w, h);
        for (size_t i = 0; i < nWorld; ++i)
            damage->Add(damage->itemDigest(world_[i].item - list.items().data()), world_[i].bounds);
        for (size_t i = 0; i < nUi; ++i) damage->Add(damage->itemDigest(ui_[i].item - list.items().data()), ui_[i].bounds);
        partial = damage->Finish(redraw);
    } else if (damage) {
        damage->Reset();
    }
    Color cc = rs.clearColor();
    SDL_SetRenderDrawColor(renderer_, ToByte(cc.r), ToByte(cc.g), ToByte(cc.b), 255);
    if (partial) {
        SDL_RenderSetClipRect(renderer_, &redraw);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, &redraw);
    } else {
        SDL_RenderClear(renderer_);
    }

    bool lighting = rs.LightingActive() && anyLit && BuildLightMap(rs);
    if (!lighting) {
        DrawRun(world, 0, nWorld, false, rs);
    } else if (allLit) {
        // The common case: everything is lit, so the light map multiplies the whole world layer.
        DrawRun(world, 0, nWorld, false, rs);
        // Beyond the world's items the output is the clear colour; when that is black the light
        // cannot change it (accelerated renderers: the software path keeps its full pass).
        Uint8 cr = ToByte(cc.r), cg = ToByte(cc.g), cb = ToByte(cc.b);
        bool black = cr == 0 && cg == 0 && cb == 0;
        ApplyLight(output_, !software_ && black ? worldBox : SDL_Rect{0, 0, width_, height_});
    } else {
        // Lit runs are gathered as coverage and colour, then laid over what is below:
        //   output = output * coverage + colour * light
        // (only over the run's own bounds: elsewhere coverage is 1 and colour 0).
        size_t i = 0;
        while (i < nWorld) {
            bool lit = world[i].item->receivesLight;
            size_t j = i + 1;
            SDL_Rect box = world[i].bounds;
            while (j < nWorld && world[j].item->receivesLight == lit) Unite(box, world[j++].bounds);
            if (!lit) {
                DrawRun(world, i, j, false, rs);
            } else {
                FillTarget(TargetTex(kLitCov), &box, 255);
                FillTarget(TargetTex(kLitCol), &box, 0);
                DrawRun(world, i, j, true, rs);
                Compose(output_, TargetTex(kLitCov), box, SDL_BLENDMODE_MOD);
                ApplyLight(TargetTex(kLitCol), box);
                Compose(output_, TargetTex(kLitCol), box, SDL_BLENDMODE_ADD);
            }
            i = j;
        }
    }
    DrawRun(ui_, 0, nUi, false, rs);
    SetTarget(output_);
    Flush();
    if (partial) SDL_RenderSetClipRect(renderer_, nullptr);

    // Text pictures not shown for a while are let go, with what was baked from them.
    for (auto it = text_.begin(); it != text_.end();) {
        if (frame_ - it->second.lastFrame > 120) {
            if (SDL_Texture* t = it->second.tex) {
                for (auto s = soft_.begin(); s != soft_.end();) {
                    if (s->first.tex == t) {
                        softPixels_ -= static_cast<size_t>(s->second.w) * s->second.h;
                        SDL_DestroyTexture(s->second.tex);
                        s = soft_.erase(s);
                    } else {
                        ++s;
                    }
                }
                SDL_DestroyTexture(t);
            }
            it = text_.erase(it);
        } else {
            ++it;
        }
    }
    DropSoft(false);
}

}  // namespace eng
