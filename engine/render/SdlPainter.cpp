/*
 * Carries out the frame's drawing operations along one of three routes picked at construction:
 * SDL's software renderer, the same renderer drawn on planes through SoftRaster, or triangles
 * queued for an accelerated renderer. SetOutputSize must come before the first frame; BeginFrame
 * then picks the destination and decides whether last frame's pixels survive, and EndFrame brings
 * the output plane to the screen. On planes, operations pile up in raster_ until Run, so anything
 * that needs finished pixels runs it first. Elsewhere the queue is flushed before the target, clip
 * or fill state changes. Shape turns an item's fill into Quad calls or a fan, and DrawInk layers
 * those passes.
 */
#include "engine/render/SdlPainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/SdlHelpers.h"

namespace eng {

namespace {
constexpr float kPi = 3.14159265358979f;
// Two triangles sharing the diagonal 0-2, so the four corners must be given in order around the
// quad, not row by row.
constexpr int kQuadIdx[6] = {0, 1, 2, 0, 2, 3};

// Draws the part [u0,u1] x [v0,v1] of a texture through the map m: a plain or rotated copy when
// the map keeps right angles, triangles otherwise.
void DrawTexQuad(SDL_Renderer* r, SDL_Texture* tex, const Affine2& m, float u0, float v0, float u1, float v1,
                 SDL_Color mod, SDL_BlendMode blend) {
    SDL_SetTextureBlendMode(tex, blend);
    Vec2 p00 = m.Apply({u0, v0}), p10 = m.Apply({u1, v0}), p01 = m.Apply({u0, v1}), p11 = m.Apply({u1, v1});
    Vec2 ax = p10 - p00, ay = p01 - p00;
    float w = ax.Length(), h = ay.Length();
    // A side shorter than a thousandth of a pixel shows nothing and has no usable direction for
    // the angle below.
    if (w < 1e-3f || h < 1e-3f) return;
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    // The dot product over w * h is the cosine between the sides, so this accepts corners within
    // about 0.06 degrees of a right angle.
    if (std::fabs(Vec2::Dot(ax, ay)) < 1e-3f * w * h) {
        SDL_SetTextureColorMod(tex, mod.r, mod.g, mod.b);
        SDL_SetTextureAlphaMod(tex, mod.a);
        SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), static_cast<int>(std::lround(v0 * th)), 0, 0};
        // Both edges are rounded and then subtracted, so neighbouring parts meet without a gap or
        // overlap. With 64 texels, 0 to 0.3 gives 0..19 and 0.3 to 1 gives 19..64. At least one
        // texel is kept for very thin parts.
        src.w = std::max(1, static_cast<int>(std::lround(u1 * tw)) - src.x);
        src.h = std::max(1, static_cast<int>(std::lround(v1 * th)) - src.y);
        // With y pointing down, a positive cross product means the picture keeps its handedness; a
        // negative one means it is mirrored.
        float cross = ax.x * ay.y - ax.y * ay.x;
        bool mirrored = cross < 0;
        // SDL flips the picture before turning it, so the angle is taken from the reversed side.
        // For ax = (-10, 0) and ay = (0, 10), cross is -100, right is (10, 0), and the copy is a
        // flip with no turn.
        Vec2 right = mirrored ? -ax : ax;
        double angle = std::atan2(right.y, right.x) * 180.0 / kPi;
        Vec2 c = (p00 + p11) * 0.5f;
        // The unturned rectangle is placed around the quad's middle because SDL, given no centre,
        // turns about the middle of dst.
        SDL_FRect dst{c.x - w * 0.5f, c.y - h * 0.5f, w, h};
        if (!mirrored && std::fabs(angle) < 1e-3)
            SDL_RenderCopyF(r, tex, &src, &dst);
        else
            SDL_RenderCopyExF(r, tex, &src, &dst, angle, nullptr,
                              mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        return;
    }
    // The tint travels in the vertices here, so modulation left on the texture by an earlier copy
    // is set back to neutral.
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
    // Cleared before the amount is tested, so an empty fill leaves empty lists, which Shape takes
    // as nothing to draw.
    verts.clear();
    idx.clear();
    if (amount <= 0) return;
    float end = amount * 2 * kPi;
    // Room for the start, up to four corners and the end.
    float angles[6];
    int n = 0;
    angles[n++] = 0.0f;
    // The square's corners lie at 45, 135, 225 and 315 degrees. Each one passed needs its own
    // point, or the fan's edge would cut straight across it. An amount of 0.5 ends at 180 degrees
    // and gives angles 0, 45, 135 and 180: three triangles.
    for (float corner : {0.25f, 0.75f, 1.25f, 1.75f})
        if (corner * kPi < end) angles[n++] = corner * kPi;
    angles[n++] = end;
    auto add = [&](float u, float v) {
        Vec2 p = m.Apply({u, v});
        verts.push_back({{p.x, p.y}, mod, {u, v}});
    };
    add(0.5f, 0.5f);
    for (int k = 0; k < n; ++k) {
        // Angle 0 points to (0, -1), which is up because v grows downwards; growing angles go
        // clockwise.
        float dx = std::sin(angles[k]), dy = -std::cos(angles[k]);
        // Stretches the direction until it meets the side of the unit square. At 45 degrees both
        // parts are about 0.707, t is about 0.707, and the point lands on the corner (1, 0).
        float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
        add(0.5f + dx * t, 0.5f + dy * t);
    }
    // Vertex 0 is the centre; each triangle joins it to two neighbouring rim points.
    for (size_t i = 1; i + 1 < verts.size(); ++i)
        idx.insert(idx.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
}

// Modes without a case of their own, SDL_BLENDMODE_NONE included, become None.
RasterBlend ToRaster(int blend) {
    switch (blend) {
        case SDL_BLENDMODE_BLEND:
            return RasterBlend::Blend;
        case SDL_BLENDMODE_ADD:
            return RasterBlend::Add;
        case SDL_BLENDMODE_MOD:
            return RasterBlend::Mod;
        default:
            return RasterBlend::None;
    }
}

// Packs to 0xAARRGGBB, the planes' pixel layout: r 255, g 128, b 0, a 255 gives 0xFFFF8000.
uint32_t Argb(const SDL_Color& c) {
    return (uint32_t(c.a) << 24) | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
}
}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, bool raster)
    : renderer_(renderer), batcher_(renderer), baked_(renderer), targets_(renderer) {
    SDL_RendererInfo info{};
    // A null renderer, or one whose info cannot be read, counts as not software and takes the
    // triangle route.
    software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && info.name &&
                std::strcmp(info.name, "software") == 0;
    if (software_ && raster && SoftRaster::MatchesSdl(renderer)) {
        raster_ = std::make_unique<SoftRaster>();
        // On planes Quad copies from the baked pixels itself, so the cache has to keep them in
        // memory.
        baked_.SetKeepPixels(true);
    }
    // Stays null for a software renderer made on a surface; SetOutputSurface is then the way to
    // name that surface.
    if (software_) window_ = SDL_RenderGetWindow(renderer);
    // LAWN_DRAW_IN_SURFACE=0: the frame is drawn on a plane of its own and copied into the
    // surface at its end (for comparing the two in the same build).
    const char* inPlace = std::getenv("LAWN_DRAW_IN_SURFACE");
    // Only a value starting with 0 turns this off; unset or empty leaves it on.
    inPlace_ = !(inPlace && *inPlace == '0');
}

// A frame going into a texture has no surface. Otherwise a surface given by the caller wins over
// the window's.
SDL_Surface* SdlPainter::OutputSurface() {
    if (output_) return nullptr;
    return surface_ ? surface_ : window_ ? SDL_GetWindowSurface(window_) : nullptr;
}

SDL_Surface* SdlPainter::DirectSurface(SDL_Surface* s) const {
    // ARGB8888 is the planes' own layout; in RGB888 the top byte is not read.
    if (!s || !s->pixels || s->w != width_ || s->h != height_ || !s->format ||
        (s->format->format != SDL_PIXELFORMAT_ARGB8888 && s->format->format != SDL_PIXELFORMAT_RGB888))
        return nullptr;
    SDL_Rect view{};
    SDL_RenderGetViewport(renderer_, &view);
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    // With a viewport or scale set, SDL would place or size the frame differently from a plain
    // row-by-row copy, so the copy is refused.
    if (view.x != 0 || view.y != 0 || view.w != width_ || view.h != height_ || sx != 1 || sy != 1)
        return nullptr;
    return s;
}

// The renderer is not owned and must outlive the painter, since destroying a renderer also frees
// the textures made with it.
SdlPainter::~SdlPainter() {
    if (staging_) SDL_DestroyTexture(staging_);
    if (mirror_) SDL_DestroyTexture(mirror_);
}

size_t SdlPainter::keptBytes() const {
    size_t n = baked_.bytes() + baked_.scratchBytes() + targets_.planeBytes() + targets_.textureBytes();
    // Four bytes a pixel, widened before multiplying: 1920 x 1080 counts 8294400 bytes.
    if (staging_) n += static_cast<size_t>(width_) * height_ * 4;
    if (mirror_) n += static_cast<size_t>(width_) * height_ * 4;
    return n;
}

size_t SdlPainter::DropIdle(unsigned long idle) {
    size_t freed = targets_.DropIdle(idle) + baked_.DropIdleScratch(idle);
    // Strictly more than idle frames must have passed: last used in frame 100 with idle 60, the
    // mirror survives frame 160 and goes at 161. mirrorUsed_ is a past value of frame_, so the
    // subtraction does not go below zero.
    if (mirror_ && frame_ - mirrorUsed_ > idle) {
        SDL_DestroyTexture(mirror_);
        mirror_ = nullptr;
        freed += static_cast<size_t>(width_) * height_ * 4;
    }
    return freed;
}

void SdlPainter::SetOutputSize(int w, int h) {
    width_ = w;
    height_ = h;
    baked_.SetOutputSize(w, h);
    targets_.Resize(w, h);
    // Both textures are made only when null, so they must be dropped here or they would keep the
    // old size.
    if (staging_) SDL_DestroyTexture(staging_), staging_ = nullptr;
    if (mirror_) SDL_DestroyTexture(mirror_), mirror_ = nullptr;
    // Makes the next BeginFrame report the output as not kept, so it gets drawn in full.
    haveDrawn_ = false;
}

void SdlPainter::BeginFrame(SDL_Texture* output) {
    output_ = output;
    ++frame_;
    targets_.NextFrame();
    // Triangles left over from an unfinished frame are thrown away rather than sent into the new
    // target.
    batcher_.Discard();
    SDL_SetRenderTarget(renderer_, output_);
    target_ = output_;
    current_ = Target::Output;
    clipped_ = false;
    // The software renderer's window (or given surface) keeps its pixels from one frame to the
    // next, unless it is a new surface: the window's is made again when the window changes
    // (resized, made full-screen), and may come back at the same address and size, so each one
    // is marked as it is drawn into; a new one is unmarked. A software renderer made on a surface
    // it was not given draws into one that cannot be seen from here, taken to keep its pixels.
    kept_ = false;
    SDL_Surface* s = nullptr;
    if (software_ && !output_) {
        s = OutputSurface();
        Destination now;
        // Stays true when no surface can be seen. now is then all defaults and equals the previous
        // frame's, so such an output counts as kept from the second frame on.
        bool marked = true;
        if (s) {
            now = {s, s->pixels, s->w, s->h, s->pitch, false};
            if (raster_) {
                // Drawn straight into the surface when its rows are the plane's: no plane of the
                // output's size beside it, and no copy of the frame into it at the end.
                SDL_Surface* d = DirectSurface(s);
                // Rows are addressed as 32-bit pixels, so the pitch must divide by 4. A surface
                // that needs locking is left out because its pixels may only be touched while
                // locked.
                now.direct = inPlace_ && d && !SDL_MUSTLOCK(d) && d->pitch % 4 == 0;
            }
            // The mark is read before the next line sets it; the other way round, every new window
            // surface would look familiar.
            marked = surface_ || s->userdata == this;
            if (!surface_) s->userdata = this;
        }
        // The comparison covers address, size, pitch and the direct flag, so switching between
        // drawing in place and copying also forces a full redraw.
        kept_ = haveDrawn_ && marked && now == drawn_;
        drawn_ = now;
        haveDrawn_ = true;
    } else {
        // A frame drawn elsewhere breaks the chain: the next surface frame has nothing to compare
        // with and is not kept.
        drawn_ = {};
        haveDrawn_ = false;
    }
    if (raster_) {
        // The row length is handed over in pixels, not bytes: a pitch of 2560 becomes 640.
        targets_.SetOutputPixels(drawn_.direct ? static_cast<uint32_t*>(s->pixels) : nullptr,
                                 drawn_.direct ? s->pitch / 4 : 0);
        PlaneOf(Target::Output);
    }
}

// Only planes need carrying over; without them the triangle queue is left to Flush. Every way out
// past the first test calls Run, even when nothing can be shown, so no recorded operations stay
// behind for the next frame.
void SdlPainter::EndFrame(const SDL_Rect& rect) {
    if (!raster_) return;
    clipped_ = false;
    SDL_Rect full{0, 0, width_, height_}, r;
    if (!SDL_IntersectRect(&rect, &full, &r)) {
        raster_->Run();
        return;
    }
    if (PlaneOf(Target::Output).borrowed()) {
        // Drawn straight into the surface SDL presents (what SDL queued is drawn first).
        if (staging_) SDL_DestroyTexture(staging_), staging_ = nullptr;
        // SDL may hold back its own commands; drawn later, they would cover the pixels written
        // here.
        SDL_RenderFlush(renderer_);
        raster_->Run();
        return;
    }
    if (SDL_Surface* direct = DirectSurface(OutputSurface())) {
        // Copied into the surface SDL presents, with no texture of the output's size between.
        if (staging_) SDL_DestroyTexture(staging_), staging_ = nullptr;
        SDL_RenderFlush(renderer_);
        if (SDL_MUSTLOCK(direct) && SDL_LockSurface(direct) != 0) {
            raster_->Run();
            return;
        }
        // A surface's pixels start at its top left, so the box's offset is added by hand, in
        // bytes. The row offset is widened before multiplying.
        auto* at =
            static_cast<Uint8*>(direct->pixels) + static_cast<ptrdiff_t>(r.y) * direct->pitch + r.x * 4;
        // This only records the copy; the pixels are written during Run, so the surface must stay
        // locked until Run returns.
        raster_->CopyOut(PlaneOf(Target::Output), r, at, direct->pitch);
        raster_->Run();
        if (SDL_MUSTLOCK(direct)) SDL_UnlockSurface(direct);
        return;
    }
    if (!staging_) {
        staging_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width_,
                                     height_);
        // The frame replaces what is under it, whatever alpha the plane holds.
        if (staging_) SDL_SetTextureBlendMode(staging_, SDL_BLENDMODE_NONE);
    }
    void* pixels = nullptr;
    int pitch = 0;
    // Locking a part returns a pointer to that part's first pixel, so unlike the surface copy
    // above no offset is added.
    if (!staging_ || SDL_LockTexture(staging_, &r, &pixels, &pitch) != 0) {
        raster_->Run();
        return;
    }
    // The copy out is the last operation of the frame's one run.
    raster_->CopyOut(PlaneOf(Target::Output), r, pixels, pitch);
    raster_->Run();
    SDL_UnlockTexture(staging_);
    // The copy has to land in the frame's output even if another target was set meanwhile. It uses
    // the same box on both sides, so nothing is scaled.
    SDL_SetRenderTarget(renderer_, output_);
    target_ = output_;
    SDL_RenderCopy(renderer_, staging_, &r, &r);
}

// Null for Output is a valid answer and means the window; for a scratch target it means there is
// no texture.
SDL_Texture* SdlPainter::TextureOf(Target t) { return t == Target::Output ? output_ : targets_.Get(t); }

bool SdlPainter::Ready(Target t) {
    if (t == Target::Output) return true;
    if (raster_) return PlaneOf(t).valid();
    return targets_.Get(t) != nullptr;
}

void SdlPainter::SetTarget(Target t) {
    // Planes need no switch in SDL: the choice is only remembered for the calls that draw into
    // current_.
    if (raster_) {
        current_ = t;
        return;
    }
    SDL_Texture* tex = TextureOf(t);
    current_ = t;
    // Staying on the same target keeps the queue growing. A real change sends it first, or its
    // triangles would land in the new target.
    if (tex == target_) return;
    Flush();
    SDL_SetRenderTarget(renderer_, tex);
    target_ = tex;
}

void SdlPainter::SetClip(const SDL_Rect* rect) {
    if (raster_) {
        clipped_ = rect != nullptr;
        // The rectangle is copied, so the caller's need not outlive the call.
        if (rect) clip_ = *rect;
        return;
    }
    // What is queued was meant for the old clip and must be drawn under it.
    Flush();
    SDL_RenderSetClipRect(renderer_, rect);
}

// On a 640 x 480 output, {600, -10, 100, 50} becomes {600, 0, 40, 40}. Nothing in common gives a
// zero rectangle, which sdl::Empty recognises.
SDL_Rect SdlPainter::Clipped(const SDL_Rect& rect) const {
    SDL_Rect full{0, 0, width_, height_}, r{};
    if (!SDL_IntersectRect(&rect, &full, &r)) return {0, 0, 0, 0};
    if (clipped_ && !SDL_IntersectRect(&r, &clip_, &r)) return {0, 0, 0, 0};
    return r;
}

void SdlPainter::FillTarget(Target t, const SDL_Rect* rect, unsigned char v) {
    SDL_Color c{v, v, v, 255};
    // A null rect goes on as null with a count of 0, which FillRects reads as the whole target.
    FillRects(t, rect, rect ? 1 : 0, c, SDL_BLENDMODE_NONE);
}

void SdlPainter::FillRects(Target t, const SDL_Rect* rects, int n, const SDL_Color& c, int blend,
                           bool opaque) {
    SetTarget(t);
    if (raster_) {
        Plane& plane = PlaneOf(t);
        if (!plane.valid()) return;
        SDL_Rect all{0, 0, width_, height_};
        // Fills know two modes: MOD multiplies, and any other value sets the colour.
        RasterBlend mode = blend == SDL_BLENDMODE_MOD ? RasterBlend::Mod : RasterBlend::None;
        uint32_t argb = Argb({c.r, c.g, c.b, 255});
        int count = rects ? n : 1;
        for (int i = 0; i < count; ++i)
            raster_->Fill(plane, Clipped(rects ? rects[i] : all), argb, mode, opaque);
        return;
    }
    Flush();
    SDL_SetRenderDrawBlendMode(renderer_, static_cast<SDL_BlendMode>(blend));
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    if (!rects)
        SDL_RenderClear(renderer_);
    else if (n == 1)
        SDL_RenderFillRect(renderer_, rects);
    else
        SDL_RenderFillRects(renderer_, rects, n);
}

void SdlPainter::Compose(Target dstT, Target srcT, const SDL_Rect& rect, int blend, bool opaque) {
    // Switching to dst also sends triangles still queued for src when src was the target, so src
    // is complete before it is sampled.
    SetTarget(dstT);
    if (raster_) {
        Plane& dst = PlaneOf(dstT);
        const Plane& src = PlaneOf(srcT);
        if (dst.valid() && src.valid()) raster_->Compose(dst, src, Clipped(rect), ToRaster(blend), opaque);
        return;
    }
    SDL_Texture* src = TextureOf(srcT);
    if (!software_) {
        // Scratch targets are all of the output size: the same rectangle, pixel for pixel.
        float x0 = static_cast<float>(rect.x), y0 = static_cast<float>(rect.y);
        float x1 = x0 + rect.w, y1 = y0 + rect.h;
        // Texture coordinates are pixel positions over the output size: x 320 of 640 is 0.5.
        float iw = 1.0f / width_, ih = 1.0f / height_;
        SDL_Color white{255, 255, 255, 255};
        SDL_Vertex v[4] = {{{x0, y0}, white, {x0 * iw, y0 * ih}},
                           {{x1, y0}, white, {x1 * iw, y0 * ih}},
                           {{x1, y1}, white, {x1 * iw, y1 * ih}},
                           {{x0, y1}, white, {x0 * iw, y1 * ih}}};
        batcher_.Enqueue(src, blend, v, 4, kQuadIdx, 6, rect);
        return;
    }
    // Blend mode and modulation are state of the texture that outlasts a call, so all three are
    // set before each copy.
    SDL_SetTextureBlendMode(src, static_cast<SDL_BlendMode>(blend));
    SDL_SetTextureColorMod(src, 255, 255, 255);
    SDL_SetTextureAlphaMod(src, 255);
    SDL_RenderCopy(renderer_, src, &rect, &rect);
}

void SdlPainter::ThroughSdl(const SDL_Rect& box, const std::function<void()>& draw) {
    if (!raster_) {
        draw();
        return;
    }
    Plane& plane = PlaneOf(current_);
    SDL_Rect r = Clipped(box);
    if (!plane.valid() || sdl::Empty(r)) return;
    // Recorded operations must reach the plane first, since its pixels are read directly below.
    raster_->Run();
    // Keeps DropIdle from releasing a mirror that is still in use.
    mirrorUsed_ = frame_;
    if (!mirror_) {
        mirror_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
        if (!mirror_) return;
    }
    uint32_t* at = plane.At(r.x, r.y);
    // Only the box makes the round trip. The mirror has the output's size, so positions computed
    // for the plane hold there unchanged, and draw blends over what the plane already shows.
    SDL_UpdateTexture(mirror_, &r, at, plane.pitch * 4);
    SDL_SetRenderTarget(renderer_, mirror_);
    // Keeps draw inside the box that is read back.
    SDL_RenderSetClipRect(renderer_, &r);
    draw();
    // Written to the same address the box was taken from. Reading also makes SDL finish the
    // commands draw issued.
    SDL_RenderReadPixels(renderer_, &r, SDL_PIXELFORMAT_ARGB8888, at, plane.pitch * 4);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderTarget(renderer_, output_);
    target_ = output_;
}

void SdlPainter::Shape(SDL_Texture* tex, const Affine2& m, const DrawItem& item, const SDL_Color& mod,
                       int blend) {
    float f = std::clamp(item.fillAmount, 0.0f, 1.0f);
    switch (item.fillMethod) {
        case 1:
            if (f > 0) Quad(tex, m, 0, 0, f, 1, mod, blend);
            break;  // from the left
        case 2:
            // v grows downwards, so the bottom part is the end of the range: an amount of 0.25
            // shows v from 0.75 to 1.
            if (f > 0) Quad(tex, m, 0, 1 - f, 1, 1, mod, blend);
            break;  // from the bottom
        case 3: {
            std::vector<SDL_Vertex> verts;
            std::vector<int> idx;
            RadialFan(m, f, mod, verts, idx);
            // An amount of 0 gives an empty fan.
            if (verts.empty() || !tex) break;
            int nv = static_cast<int>(verts.size()), ni = static_cast<int>(idx.size());
            if (!software_) {
                batcher_.Enqueue(tex, blend, verts.data(), nv, idx.data(), ni,
                                 GeometryBatcher::BoundsOf(verts.data(), nv));
                break;
            }
            // ThroughSdl calls the function before it returns, so capturing the local vectors by
            // reference works. Without planes it simply calls it.
            ThroughSdl(GeometryBatcher::BoundsOf(verts.data(), nv), [&] {
                SDL_SetTextureBlendMode(tex, static_cast<SDL_BlendMode>(blend));
                SDL_SetTextureColorMod(tex, 255, 255, 255);
                SDL_SetTextureAlphaMod(tex, 255);
                SDL_RenderGeometry(renderer_, tex, verts.data(), nv, idx.data(), ni);
            });
            break;
        }
        default:
            // Any other fill method shows the whole picture and ignores the amount.
            Quad(tex, m, 0, 0, 1, 1, mod, blend);
            break;
    }
}

void SdlPainter::Quad(SDL_Texture* tex, const Affine2& m, float u0, float v0, float u1, float v1,
                      const SDL_Color& mod, int blend) {
    if (raster_) {
        BakeCache::Placed at;
        RasterBlend mode = ToRaster(blend);
        // NONE and MOD change the target even where the picture is transparent, so they also need
        // the margins handled further down; BLEND and ADD do not.
        bool turnable = mode == RasterBlend::Blend || mode == RasterBlend::Add;
        BakeCache::Placement how = baked_.Place(tex, m, u0, v0, u1, v1, mod, at, turnable);
        if (how == BakeCache::Placement::Baked) {
            Plane& plane = PlaneOf(current_);
            // BLEND and ADD change nothing where the picture is transparent: only its shown box.
            SDL_Rect r = Clipped(turnable ? at.shown : at.dst);
            // Nothing visible is left after cutting to the output and the clip.
            if (!plane.valid() || sdl::Empty(r)) return;
            if (at.turned) {
                raster_->CopyTurned(plane, r, at.pixels, at.pictureW, at.pictureH, at.box, at.turn, at.dst.x,
                                    at.dst.y, mode, at.mod);
                return;
            }
            // Only the picture's box is kept: copied from its pixels, and where NONE or MOD draw
            // the margins around it, those are what a 0 pixel gives (tinted, it stays 0).
            const SDL_Rect& b = at.box;
            SDL_Rect in = Clipped(b);
            if (!sdl::Empty(in)) {
                // Skips the rows and columns the clip cut off: a box at (10, 20), 64 wide, cut to
                // start at (14, 23), begins at pixel 3 * 64 + 4 = 196.
                const uint32_t* src = at.pixels + static_cast<size_t>(in.y - b.y) * b.w + (in.x - b.x);
                // BLEND of an opaque pixel (its tint opaque too) is that pixel: a plain copy,
                // which also spares what was filled under it just before (the clear colour under
                // a backdrop).
                bool plain = mode == RasterBlend::Blend && at.opaque && (at.mod >> 24) == 0xffu;
                raster_->Copy(plane, in, src, b.w, plain ? RasterBlend::None : mode, at.mod);
            }
            if (turnable) return;
            const SDL_Rect& d = at.dst;
            // Four strips that surround the box without overlapping. For d {0, 0, 100, 50} and b
            // {10, 5, 60, 30} they are top {0, 0, 100, 5}, bottom {0, 35, 100, 15}, left {0, 5,
            // 10, 30} and right {70, 5, 30, 30}.
            SDL_Rect margins[4];
            int n = 0;
            if (sdl::Empty(b)) {
                // A picture with nothing visible has no box to surround, so the whole destination
                // is margin.
                margins[n++] = d;
            } else {
                margins[n++] = {d.x, d.y, d.w, b.y - d.y};
                margins[n++] = {d.x, b.y + b.h, d.w, d.y + d.h - (b.y + b.h)};
                margins[n++] = {d.x, b.y, b.x - d.x, b.h};
                margins[n++] = {b.x + b.w, b.y, d.x + d.w - (b.x + b.w), b.h};
            }
            for (int k = 0; k < n; ++k) raster_->Fill(plane, Clipped(margins[k]), 0u, mode);
        } else if (how == BakeCache::Placement::Direct) {
            Vec2 c[4] = {m.Apply({u0, v0}), m.Apply({u1, v0}), m.Apply({u0, v1}), m.Apply({u1, v1})};
            SDL_Vertex corners[4];
            // Only the positions are filled in, as the corners serve just to find the bounds;
            // their order does not matter here.
            for (int k = 0; k < 4; ++k) corners[k].position = {c[k].x, c[k].y};
            ThroughSdl(GeometryBatcher::BoundsOf(corners, 4), [&] {
                DrawTexQuad(renderer_, tex, m, u0, v0, u1, v1, mod, static_cast<SDL_BlendMode>(blend));
            });
        }
        return;
    }
    if (software_) {
        // When the cache does not draw the picture, SDL draws it directly.
        if (!baked_.DrawQuad(tex, m, u0, v0, u1, v1, mod, blend))
            DrawTexQuad(renderer_, tex, m, u0, v0, u1, v1, mod, static_cast<SDL_BlendMode>(blend));
        return;
    }
    // Queued as two triangles. Upright and turned quads sample the whole-texel source rectangle
    // a copy would use; skewed ones the exact part.
    Vec2 p00 = m.Apply({u0, v0}), p10 = m.Apply({u1, v0}), p01 = m.Apply({u0, v1}), p11 = m.Apply({u1, v1});
    Vec2 ax = p10 - p00, ay = p01 - p00;
    float w = ax.Length(), h = ay.Length();
    if (!tex || w < 1e-3f || h < 1e-3f) return;
    float s0 = u0, t0 = v0, s1 = u1, t1 = v1;
    if (std::fabs(Vec2::Dot(ax, ay)) < 1e-3f * w * h) {
        int tw = 0, th = 0;
        SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
        // Also catches a failed query, which leaves both at 0, before the divisions below.
        if (tw <= 0 || th <= 0) return;
        int sx = static_cast<int>(std::lround(u0 * tw)), sy = static_cast<int>(std::lround(v0 * th));
        int sw = std::max(1, static_cast<int>(std::lround(u1 * tw)) - sx);
        int sh = std::max(1, static_cast<int>(std::lround(v1 * th)) - sy);
        // Only the sampled part snaps to texels; the corners on screen stay exact. For 0 to 0.3 of
        // 64 texels, s1 becomes 19 / 64 = 0.296875 while the quad still ends at 0.3.
        s0 = static_cast<float>(sx) / tw;
        t0 = static_cast<float>(sy) / th;
        s1 = static_cast<float>(sx + sw) / tw;
        t1 = static_cast<float>(sy + sh) / th;
    }
    // Listed around the quad, as kQuadIdx expects, hence p11 before p01.
    SDL_Vertex v[4] = {{{p00.x, p00.y}, mod, {s0, t0}},
                       {{p10.x, p10.y}, mod, {s1, t0}},
                       {{p11.x, p11.y}, mod, {s1, t1}},
                       {{p01.x, p01.y}, mod, {s0, t1}}};
    batcher_.Enqueue(tex, blend, v, 4, kQuadIdx, 6, GeometryBatcher::BoundsOf(v, 4));
}

void SdlPainter::DrawInk(const PreparedItem& p, Ink ink, const Color& fog) {
    using sdl::ToByte;
    const DrawItem& item = *p.item;
    Uint8 a = ToByte(p.alpha);
    if (ink == Ink::Coverage) {
        // Black through the item's alpha: on a white target this leaves 1 - coverage.
        Shape(p.coverTex, p.uvToScreen, item, {0, 0, 0, a}, SDL_BLENDMODE_BLEND);
        return;
    }
    // ToByte clamps to 1, so a red of 1.5 gives 255 in this pass and the remaining 0.5 gives 128
    // in the added one. Channels at or below 1 add 0 there.
    Color c = p.colour;
    Shape(p.tex, p.uvToScreen, item, {ToByte(c.r), ToByte(c.g), ToByte(c.b), a}, SDL_BLENDMODE_BLEND);
    // "_Brightness" above 1: the part over 1 is added in a second pass.
    if (c.r > 1 || c.g > 1 || c.b > 1)
        Shape(p.tex, p.uvToScreen, item, {ToByte(c.r - 1), ToByte(c.g - 1), ToByte(c.b - 1), a},
              SDL_BLENDMODE_ADD);
    // Drawn last so that it also veils the added brightness. Its strength scales with the item's
    // alpha: 0.5 times an intensity of 0.4 is 0.2, or 51.
    if (p.fogTex) {
        Shape(p.fogTex, p.uvToScreen, item,
              {ToByte(fog.r), ToByte(fog.g), ToByte(fog.b), ToByte(p.alpha * item.material.fogIntensity)},
              SDL_BLENDMODE_BLEND);
    }
}

}  // namespace eng
