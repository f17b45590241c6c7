#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace eng {

class RenderSystem;
class SpriteMask;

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

    // Clears and draws one frame into the renderer's current target (does not present).
    void Draw(const DrawList& list, RenderSystem& rs);
    TextureCache& textures() { return textures_; }

    struct Prepared;

private:
    enum class Ink { Colour, Coverage };

    bool Prepare(const DrawItem& item, const RenderSystem& rs, Prepared& p);
    void DrawInk(const Prepared& p, Ink ink, const RenderSystem& rs);
    void DrawRun(const std::vector<Prepared>& items, size_t begin, size_t end, bool pair,
                 const RenderSystem& rs);
    void DrawMaskedBatch(const std::vector<Prepared>& items, size_t begin, size_t end, bool pair,
                         const RenderSystem& rs);
    void BuildMaskTextures(const std::vector<const SpriteMask*>& set);
    void BuildLightMap(const RenderSystem& rs);
    SDL_Texture* TargetTex(int index);
    SDL_Texture* RadialTexture(float innerRatio);
    SDL_Texture* TextTexture(const DrawItem& item, float pxPerRef, float& w, float& h);
    void FillTarget(SDL_Texture* t, const SDL_Rect* rect, unsigned char v);
    void Compose(SDL_Texture* dst, SDL_Texture* src, const SDL_Rect& rect, int blend);

    SDL_Renderer* renderer_;
    TextureCache textures_;
    SDL_Texture* output_ = nullptr;  // the target the frame is drawn into (null: the window)
    int width_ = 0, height_ = 0;
    // Scratch targets: 0 light map, 1/2 lit-run coverage and colour, 3/4 mask batch coverage and
    // colour, 5/6 mask and inverse mask.
    SDL_Texture* targets_[7] = {};
    std::vector<const SpriteMask*> maskSet_;
    bool maskSetValid_ = false;
    std::map<int, SDL_Texture*> radial_;
    struct TextEntry {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        unsigned long lastFrame = 0;
    };
    std::map<std::string, TextEntry> text_;
    unsigned long frame_ = 0;
};

}  // namespace eng
