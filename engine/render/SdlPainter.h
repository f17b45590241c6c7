#pragma once
#include <SDL_pixels.h>
#include <SDL_rect.h>

#include <functional>
#include <memory>

#include "engine/render/BakeCache.h"
#include "engine/render/GeometryBatcher.h"
#include "engine/render/PreparedItem.h"
#include "engine/render/ScratchTargets.h"
#include "engine/render/SoftRaster.h"
#include "engine/scene/Transform.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace eng {

struct DrawItem;

// The drawing operations the backend's passes share. It is the one place that knows how the
// renderer draws: the software one copies baked pictures 1:1 (BakeCache), either through SDL or,
// when SoftRaster computes what SDL does, on planes of its own split across threads (raster());
// accelerated ones queue triangles (GeometryBatcher). Every change of target, fill or copy
// outside the queue goes through here, so the queue is sent first.
class SdlPainter {
public:
    // raster: draw the software renderer's frames on our own planes when that is exact.
    SdlPainter(SDL_Renderer* renderer, bool raster = true);
    ~SdlPainter();
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    bool software() const { return software_; }
    // The software renderer drawing on planes (SoftRaster) rather than through SDL.
    bool raster() const { return raster_ != nullptr; }
    int rasterThreads() const { return raster_ ? raster_->threads() : 0; }
    BakeCache& baked() { return baked_; }
    const BakeCache& baked() const { return baked_; }
    ScratchTargets& targets() { return targets_; }
    const ScratchTargets& targets() const { return targets_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The target the frame is drawn into (null: the window).
    SDL_Texture* output() const { return output_; }

    // The output and its size, set when the size changes.
    void SetOutputSize(int w, int h);
    // The surface a software renderer made on a surface draws into (SDL_CreateSoftwareRenderer):
    // on planes, the frame is copied into it directly, as into a window's own surface, instead
    // of through a texture of the output's size.
    void SetOutputSurface(SDL_Surface* surface) { surface_ = surface; }
    // Starts drawing a frame into output, with nothing queued. On planes, a frame into a window
    // surface (or the surface given) of the output plane's layout is drawn straight into it.
    void BeginFrame(SDL_Texture* output);
    // Whether what the frame begun is drawn into (the window's surface, or the output's plane the
    // frame is copied from) still holds the last frame drawn, so that only a changed box need be
    // drawn. False after the surface changed (a resize, a full-screen switch, a new surface of the
    // same size), after a frame drawn elsewhere and when drawing into a target texture.
    bool outputKept() const { return kept_; }
    // Whether the frame begun last is drawn straight into the surface SDL presents.
    bool drawsInPlace() const { return haveDrawn_ && drawn_.direct; }
    // Ends the frame: on planes, rect of the output plane goes to the renderer's output.
    void EndFrame(const SDL_Rect& rect);

    // Whether t can be drawn into (a scratch target the renderer could make).
    bool Ready(Target t);
    void SetTarget(Target t);
    void Flush() { batcher_.Flush(); }
    // Limits drawing into the current target to rect (null: no limit). On planes the limit holds
    // for every target until it is lifted (what it cuts off in a scratch target is never read).
    void SetClip(const SDL_Rect* rect);
    // Sets rect (null: all) of t to the grey level v, opaque.
    void FillTarget(Target t, const SDL_Rect* rect, unsigned char v);
    // Sets (blend NONE) or multiplies (MOD) rects of t by the opaque colour c; n 0 and rects null:
    // the whole target. opaque (MOD, on planes): the result is then added onto opaque black (its
    // colour premultiplied by its alpha, and alpha 255).
    void FillRects(Target t, const SDL_Rect* rects, int n, const SDL_Color& c, int blend,
                   bool opaque = false);
    // Draws rect of src onto the same rect of dst (both of the output size) with blend; opaque as
    // for FillRects.
    void Compose(Target dst, Target src, const SDL_Rect& rect, int blend, bool opaque = false);
    // Draws the part [u0,u1] x [v0,v1] of a picture through the map m (picture -> window pixels).
    void Quad(SDL_Texture* tex, const Affine2& m, float u0, float v0, float u1, float v1,
              const SDL_Color& mod, int blend);
    // A picture as the item's fill shows it (whole, from the left, from the bottom, radial).
    void Shape(SDL_Texture* tex, const Affine2& m, const DrawItem& item, const SDL_Color& mod, int blend);
    // An item's colours ("_Brightness" over 1 and "_FogIntensity" in further passes, fog the fog
    // colour) or its coverage.
    void DrawInk(const PreparedItem& p, Ink ink, const Color& fog);
    // On planes: draw is done by SDL itself within box of the current target (what is queued is
    // drawn first, the box is carried to an SDL target and back). Elsewhere: draw is called.
    void ThroughSdl(const SDL_Rect& box, const std::function<void()>& draw);

    // Bytes the software path keeps beside the art: baked pictures, planes, its SDL targets.
    size_t keptBytes() const;
    // At the end of a frame: lets go of the scratch targets, the baking target and the mirror
    // no frame has used for idle frames; the bytes let go.
    size_t DropIdle(unsigned long idle = ScratchTargets::kIdleFrames);
    // Whether the mirror SDL draws in for the planes is held now, and the texture the output's
    // plane goes to the renderer through (none while it is copied straight into the surface).
    bool holdsMirror() const { return mirror_ != nullptr; }
    bool holdsStaging() const { return staging_ != nullptr; }

private:
    SDL_Texture* TextureOf(Target t);
    Plane& PlaneOf(Target t) { return targets_.GetPlane(t); }
    // rect cut to the current target's plane and the clip.
    SDL_Rect Clipped(const SDL_Rect& rect) const;
    // The surface the frame goes into when no target texture is set: the one given, or the
    // window's (null: none).
    SDL_Surface* OutputSurface();
    // s, when the output's plane may be copied into it as it stands (of the output's size and a
    // 32-bit xRGB format, drawn without viewport or scale); else null.
    SDL_Surface* DirectSurface(SDL_Surface* s) const;

    // What a frame was drawn into, to tell whether the next one finds it as that frame left it.
    struct Destination {
        SDL_Surface* surface = nullptr;
        void* pixels = nullptr;
        int w = 0, h = 0, pitch = 0;
        bool direct = false;  // drawn straight into it (else copied from the output's plane)
        bool operator==(const Destination&) const = default;
    };

    SDL_Renderer* renderer_;
    bool software_ = false;  // the software renderer: pictures are baked (see BakeCache)
    GeometryBatcher batcher_;
    BakeCache baked_;
    ScratchTargets targets_;
    std::unique_ptr<SoftRaster> raster_;
    SDL_Texture* output_ = nullptr;
    SDL_Texture* target_ = nullptr;  // the renderer's target while a frame is drawn
    Target current_ = Target::Output;
    SDL_Rect clip_{};
    bool clipped_ = false;
    SDL_Window* window_ = nullptr;              // the software renderer's window, if it has one
    SDL_Surface* surface_ = nullptr;            // the surface it draws into, when given
    SDL_Texture* staging_ = nullptr;            // on planes: the output plane on its way to the renderer
    SDL_Texture* mirror_ = nullptr;             // on planes: where SDL draws what the planes cannot
    unsigned long frame_ = 0, mirrorUsed_ = 0;  // frames begun, and the last that drew through the mirror
    Destination drawn_;                         // the last frame's, when haveDrawn_
    bool haveDrawn_ = false;
    bool kept_ = false;
    bool inPlace_ = true;  // frames may be drawn straight into the surface
    int width_ = 0, height_ = 0;
};

}  // namespace eng
