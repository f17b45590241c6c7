#pragma once
#include <SDL_pixels.h>
#include <SDL_rect.h>

#include "engine/render/BakeCache.h"
#include "engine/render/GeometryBatcher.h"
#include "engine/render/PreparedItem.h"
#include "engine/scene/Transform.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

struct DrawItem;

// The drawing operations the backend's passes share. It is the one place that knows how the
// renderer draws: the software one copies baked pictures 1:1 (BakeCache), accelerated ones
// queue triangles (GeometryBatcher). Every change of target, fill or copy outside the queue goes
// through here, so the queue is sent first.
class SdlPainter {
public:
    explicit SdlPainter(SDL_Renderer* renderer);
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    bool software() const { return software_; }
    BakeCache& baked() { return baked_; }
    const BakeCache& baked() const { return baked_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The target the frame is drawn into (null: the window).
    SDL_Texture* output() const { return output_; }

    // The output and its size, set when the size changes.
    void SetOutputSize(int w, int h);
    // Starts drawing a frame into output, with nothing queued.
    void BeginFrame(SDL_Texture* output);

    void SetTarget(SDL_Texture* t);
    void Flush() { batcher_.Flush(); }
    // Sets rect (null: all) of t to the grey level v, opaque.
    void FillTarget(SDL_Texture* t, const SDL_Rect* rect, unsigned char v);
    // Draws rect of src onto the same rect of dst (both of the output size) with blend.
    void Compose(SDL_Texture* dst, SDL_Texture* src, const SDL_Rect& rect, int blend);
    // Draws the part [u0,u1] x [v0,v1] of a picture through the map m (picture -> window pixels).
    void Quad(SDL_Texture* tex, const Affine2& m, float u0, float v0, float u1, float v1,
              const SDL_Color& mod, int blend);
    // A picture as the item's fill shows it (whole, from the left, from the bottom, radial).
    void Shape(SDL_Texture* tex, const Affine2& m, const DrawItem& item, const SDL_Color& mod, int blend);
    // An item's colours ("_Brightness" over 1 and "_FogIntensity" in further passes, fog the fog
    // colour) or its coverage.
    void DrawInk(const PreparedItem& p, Ink ink, const Color& fog);

private:
    SDL_Renderer* renderer_;
    bool software_ = false;  // the software renderer: pictures are baked (see BakeCache)
    GeometryBatcher batcher_;
    BakeCache baked_;
    SDL_Texture* output_ = nullptr;
    SDL_Texture* target_ = nullptr;  // the renderer's target while a frame is drawn
    int width_ = 0, height_ = 0;
};

}  // namespace eng
