#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"

#include <SDL_rect.h>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Color;
struct SDL_Vertex;

namespace eng {

class RenderSystem;
class SpriteMask;
class FrameDamage;

// Draws a sorted DrawList through an SDL_Renderer (hardware, or the software one). World items
// go through Camera::Main(); screen-space items are mapped from 1920x1080 reference pixels.
// SDL has no stencil, so masked items and lit items are composed in scratch targets with the
// MOD and ADD blend modes only (the software renderer has no custom blend modes); see
// docs/engine-render.md for the formulas.
class SdlBackend {
public:
    explicit SdlBackend(SDL_Renderer* renderer);
    ~SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Clears and draws one frame into the renderer's current target (does not present). With
    // damage, the software renderer drawing into its window (or surface) redraws only the box
    // that changed since the frame before, clipped; the picture is the same as a whole frame's.
    void Draw(const DrawList& list, RenderSystem& rs, FrameDamage* damage = nullptr);
    TextureCache& textures() { return textures_; }

    struct Prepared;
    // Window pixels of the world and of the interface's reference space, for this frame.
    struct View {
        Affine2 world;   // world units -> window pixels
        Affine2 screen;  // reference pixels (y up) -> window pixels
        float worldPx = 90.0f;   // window pixels per world unit
        float refPx = 1.0f;      // window pixels per reference pixel
    };

    // Ready-made pictures kept for the software renderer (see Quad).
    size_t softCacheSize() const { return soft_.size(); }

private:
    enum class Ink { Colour, Coverage };
    struct SoftKey {
        SDL_Texture* tex;
        int sx, sy, sw, sh, w, h;
        uint32_t mod;
        float ax, ay, bx, by;  // linear part for turned or skewed quads; all 0 for upright ones
        bool operator==(const SoftKey&) const = default;
    };
    struct SoftKeyHash {
        size_t operator()(const SoftKey& k) const;
    };
    struct SoftEntry {
        SDL_Texture* tex = nullptr;
        int ox = 0, oy = 0, w = 0, h = 0;  // placement relative to the quad's anchor pixel
        unsigned long lastFrame = 0;
    };

    bool Prepare(const DrawItem& item, const RenderSystem& rs, Prepared& p);
    void DrawInk(const Prepared& p, Ink ink, const RenderSystem& rs);
    void DrawRun(const std::vector<Prepared>& items, size_t begin, size_t end, bool pair,
                 const RenderSystem& rs);
    void DrawMaskedBatch(const std::vector<Prepared>& items, size_t begin, size_t end, bool pair,
                         const RenderSystem& rs);
    void BuildMaskTextures(const std::vector<const SpriteMask*>& set);
    bool BuildLightMap(const RenderSystem& rs);
    SDL_Texture* TargetTex(int index);
    SDL_Texture* RadialTexture(float innerRatio);
    SDL_Texture* TextTexture(const DrawItem& item, float pxPerRef, float& w, float& h);
    void FillTarget(SDL_Texture* t, const SDL_Rect* rect, unsigned char v);
    void Compose(SDL_Texture* dst, SDL_Texture* src, const SDL_Rect& rect, int blend);
    // Multiplies dst by the light map over rect: the ambient level as a fill, the map itself
    // only where point lights reach.
    void ApplyLight(SDL_Texture* dst, const SDL_Rect& rect);
    // Draws the part [u0,u1] x [v0,v1] of a picture through the map m (picture -> window pixels).
    void Quad(SDL_Texture* tex, const Affine2& m, float u0, float v0, float u1, float v1, const SDL_Color& mod,
              int blend);
    bool SoftQuad(SDL_Texture* tex, const Affine2& m, float u0, float v0, float u1, float v1, const SDL_Color& mod,
                  int blend);
    const SoftEntry* Bake(const SoftKey& key);
    void Shape(SDL_Texture* tex, const Affine2& m, const DrawItem& item, const SDL_Color& mod, int blend);
    void DropSoft(bool all);
    // Accelerated renderers: triangles are queued into batches of one texture and blend mode
    // (vertex colours carry tint and alpha) and sent with one SDL_RenderGeometry call each.
    // A quad joins an earlier batch of its kind only when it overlaps nothing queued after that
    // batch, so the picture is the same as drawing one quad at a time.
    void Enqueue(SDL_Texture* tex, int blend, const SDL_Vertex* v, int nv, const int* idx, int ni,
                 const SDL_Rect& rect);
    void Flush();
    // Every change of target, fill or copy outside the queue goes through here (flushes first).
    void SetTarget(SDL_Texture* t);

    SDL_Renderer* renderer_;
    TextureCache textures_;
    SDL_Texture* output_ = nullptr;  // the target the frame is drawn into (null: the window)
    int width_ = 0, height_ = 0;
    bool software_ = false;  // the software renderer: see Quad
    View view_;
    // Scratch targets of the output size, made once per size: 0 light map, 1/2 lit-run coverage
    // and colour, 3/4 mask batch coverage and colour, 5/6 mask and inverse mask.
    SDL_Texture* targets_[7] = {};
    SDL_Texture* bake_ = nullptr;  // software: where pictures are scaled before baking
    int bakeW_ = 0, bakeH_ = 0;
    std::vector<Prepared> world_, ui_;  // kept across frames for their capacity
    SDL_Rect maskBox_{};                // everything masked this frame
    SDL_Rect maskSetBox_{};             // what the current mask set covers
    static constexpr int kMaxLightRects = 16;
    SDL_Rect lightRects_[kMaxLightRects] = {};      // point lights' squares this frame (clipped)
    int lightRectCount_ = 0;
    bool lightOverflow_ = false;        // more lights than rects: the whole map is used
    uint8_t ambient_[3] = {255, 255, 255};
    std::unordered_map<SoftKey, SoftEntry, SoftKeyHash> soft_;
    size_t softPixels_ = 0;
    std::vector<uint32_t> bakePixels_, bakeOut_;
    std::vector<const SpriteMask*> maskSet_;
    bool maskSetValid_ = false;
    std::map<int, SDL_Texture*> radial_;
    struct Batch;
    std::vector<Batch> batches_;  // kept for their capacity; the first batchCount_ are queued
    size_t batchCount_ = 0;
    SDL_Texture* target_ = nullptr;  // the renderer's target while a frame is drawn
    struct TextEntry {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        unsigned long lastFrame = 0;
    };
    std::map<std::string, TextEntry> text_;
    unsigned long frame_ = 0;
};

}  // namespace eng
