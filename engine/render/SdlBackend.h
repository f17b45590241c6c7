#pragma once
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/DrawView.h"
#include "engine/render/LightMap.h"
#include "engine/render/MaskCompositor.h"
#include "engine/render/PreparedItem.h"
#include "engine/render/RunCover.h"
#include "engine/render/ScratchTargets.h"
#include "engine/render/SdlPainter.h"
#include "engine/render/TextTextures.h"
#include "engine/render/TextureCache.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace eng {

class FrameDamage;
class RenderSystem;

// Draws a sorted DrawList through an SDL_Renderer (hardware, or the software one). World items
// go through Camera::Main(); screen-space items are mapped from 1920x1080 reference pixels.
// SDL has no stencil, so masked items and lit items are composed in scratch targets with the
// MOD and ADD blend modes only (the software renderer has no custom blend modes); see
// docs/engine-render.md for the formulas. The passes live in their own classes: SdlPainter
// (shapes, composes; BakeCache and GeometryBatcher below it), MaskCompositor, LightMap and
// TextTextures; this class prepares the items and runs the passes in order.
class SdlBackend {
public:
    // raster: on the software renderer, draw on planes split across threads (SoftRaster) where
    // that gives SDL's own pixels; off: every pixel through SDL (for comparisons).
    explicit SdlBackend(SDL_Renderer* renderer, bool raster = true);
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Clears and draws one frame into the renderer's current target (does not present). With
    // damage, the software renderer drawing into its window (or surface) redraws only the box
    // that changed since the frame before, clipped; the picture is the same as a whole frame's.
    void Draw(const DrawList& list, RenderSystem& rs, FrameDamage* damage = nullptr);
    TextureCache& textures() { return textures_; }
    // The surface a software renderer made on a surface draws into (see SdlPainter).
    void SetOutputSurface(SDL_Surface* surface) { painter_.SetOutputSurface(surface); }
    const SdlPainter& painter() const { return painter_; }

    using View = DrawView;

    // Ready-made pictures kept for the software renderer (see BakeCache).
    size_t softCacheSize() const;
    // Bytes the software renderer keeps beside the art (baked pictures, planes, SDL targets of its own).
    size_t softKeptBytes() const { return painter_.keptBytes(); }
    // Whether frames are drawn on planes (SoftRaster), and on how many threads.
    bool raster() const { return painter_.raster(); }
    int rasterThreads() const { return painter_.rasterThreads(); }
    // The scene shown has changed (a battle left for the menu, or the menu for a battle): once
    // kSceneSettleFrames more frames have been drawn, what none of them drew goes at once (art,
    // baked pictures, scratch targets, the font's handles of sizes none of them drew), without
    // waiting out its usual idle time, and the heap gives its free pages back.
    void SceneChanged();
    static constexpr unsigned long kSceneSettleFrames = 100;

    // The box the last frame drew into the window (the whole output unless only a changed box
    // was drawn); true when it was a changed box.
    bool lastChangedBox(SDL_Rect& box) const {
        box = lastBox_;
        return lastPartial_;
    }

private:
    bool Prepare(const DrawItem& item, const RenderSystem& rs, PreparedItem& p);
    // Draws items [begin, end) onto the output, or (pair) into the lit run's coverage and colour.
    void DrawRun(const std::vector<PreparedItem>& items, size_t begin, size_t end, bool pair,
                 const RenderSystem& rs);
    // The cover (RunCover) of what items [begin, end) of a lit run draw, into coverRects_.
    void CoverRun(const std::vector<PreparedItem>& items, size_t begin, size_t end);
    // A new output size: pictures are made again at the sizes it needs.
    void Resize(int w, int h);
    // LAWN_MEM_LOG=1: a line on stderr every 500 drawn frames of what the stores hold.
    void LogMemory() const;
    // A frame's stores letting go of more than this give the heap's free pages back at once.
    static constexpr size_t kTrimAfterBytes = 4u << 20;

    // Members are destroyed in reverse order: the passes go before the painter they draw with.
    TextureCache textures_;
    SdlPainter painter_;
    TextTextures text_;
    LightMap light_;
    MaskCompositor masks_;
    View view_;
    std::vector<PreparedItem> world_, ui_;            // kept across frames for their capacity
    std::vector<std::pair<bool, size_t>> textSlots_;  // a frame's text items: (screen space, slot)
    RunCover cover_;                                  // a lit run's cover, and its buffers
    std::vector<SDL_Rect> runBoxes_, coverRects_;
    SDL_Rect lastBox_{};
    bool lastPartial_ = false;
    bool memLog_ = false;
    unsigned long memFrames_ = 0;
    unsigned long sweepIn_ = 0;   // drawn frames to the sweep after a scene change (0: none due)
    unsigned long fontMark_ = 0;  // the font's use at the scene change
};

}  // namespace eng
