#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/scene/WorldService.h"

// At global scope: inside the namespace, "struct SDL_Renderer" would name a different type.
struct SDL_Renderer;
struct SDL_Surface;

namespace eng {

class Renderer;
class SpriteMask;
class Light2D;
class SdlBackend;
class FrameDamage;

// Adds screen-space items after the world's renderers each frame (the UI canvases).
class IScreenOverlay {
public:
    virtual ~IScreenOverlay() = default;
    virtual void CollectScreenDraws(DrawList& list) = 0;
};

// The World's drawing: keeps the live renderers, masks and lights, gathers the draw list each
// frame and hands it to the backend (the null backend in headless runs, which still builds the
// list). Presenting the frame is the window owner's job: it presents only frames that were drawn.
// A frame that would show exactly what the last drawn frame shows is not drawn again (see
// frameDrawn); the scene goes on simulating, and anything that moves is drawn every frame.
class RenderSystem : public WorldService {
public:
    RenderSystem();
    ~RenderSystem() override;

    void Add(Renderer* r);
    void Remove(Renderer* r);
    const std::vector<Renderer*>& renderers() const {
        CloseRendererHoles();
        return renderers_;
    }
    // Overlays are collected after every world renderer, in the order they were added.
    void AddOverlay(IScreenOverlay* o);
    void RemoveOverlay(IScreenOverlay* o);
    void AddMask(SpriteMask* m);
    void RemoveMask(SpriteMask* m);
    const std::vector<SpriteMask*>& masks() const { return masks_; }
    void AddLight(Light2D* l);
    void RemoveLight(Light2D* l);
    const std::vector<Light2D*>& lights() const { return lights_; }

    // Gathers and sorts what the current frame would draw. Renderers under a SortingGroup take
    // the group's layer and order; items with a degenerate (scale 0) matrix are left out.
    const DrawList& BuildDrawList(World& world);
    const DrawList& drawList() const { return drawList_; }
    // The items of one renderer in the last list, in draw order (empty: not drawn).
    std::vector<const DrawItem*> ItemsOf(const void* source) const;

    // Builds the list and, through an SDL renderer, draws it unless it shows what the last drawn
    // frame showed: same items in the same order (pictures, texts, matrices, colours, material
    // values, fills, masking and lighting flags), same camera, masks, lights, clear and fog
    // colours, renderer, target and output size.
    void OnDraw(World& world) override;
    // Whether the last OnDraw drew the frame (false: skipped as unchanged, or no SDL renderer).
    bool frameDrawn() const { return frameDrawn_; }
    // The next OnDraw draws whatever it finds (the window was exposed, resized or lost its
    // contents).
    void InvalidateFrame() { haveDrawn_ = false; }  // and the whole of it
    // Off: every frame is drawn (for comparisons and measurements).
    void SetSkipUnchangedFrames(bool on) { skipUnchanged_ = on; }
    bool skipUnchangedFrames() const { return skipUnchanged_; }
    // On the software renderer drawing into its window or surface, a changed frame redraws only
    // the box where items changed (FrameDamage); off: whole frames.
    void SetPartialRedraw(bool on) { partialRedraw_ = on; }
    bool partialRedraw() const { return partialRedraw_; }
    unsigned long framesDrawn() const { return framesDrawn_; }
    unsigned long framesSkipped() const { return framesSkipped_; }
    // Digest of what the current list and state would show (see OnDraw); SceneDigest leaves the
    // items out.
    uint64_t FrameDigest() const;
    uint64_t SceneDigest() const;

    // Size of the screen (window) in pixels; 1920x1080 until a window says otherwise. The SDL
    // backend keeps it equal to the renderer's output size.
    Vec2 screenSize() const { return screenSize_; }
    void SetScreenSize(Vec2 size) { screenSize_ = size; }
    // Draws through this SDL renderer from now on (the window's); null goes back to the null
    // backend. surface: the one a software renderer made on a surface draws into, if so.
    void UseSdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface = nullptr);
    SDL_Renderer* sdlRenderer() const { return sdl_; }
    // On the software renderer, frames are drawn on our own pixel planes, split across threads,
    // wherever that gives SDL's own pixels (SoftRaster); off: every pixel through SDL, as a
    // reference. On by default (LAWN_SOFT_RASTER=0 turns it off); takes effect with the next
    // UseSdlRenderer.
    void SetSoftwareRaster(bool on) { raster_ = on; }
    bool softwareRaster() const { return raster_; }
    // The scene shown has changed (a battle left for the menu, or the other way): what the next
    // second of drawn frames does not show is let go then, instead of after its usual idle time
    // (see SdlBackend::SceneChanged). Nothing happens on the null backend.
    void SceneChanged();
    // The SDL backend in use (null: the null backend).
    const SdlBackend* sdlBackend() const { return backend_.get(); }
    // Rasterised art is kept in this folder between runs (see ArtDiskCache); empty, the default:
    // nowhere. The window's owner sets the user's cache folder; tests and tools leave it empty.
    void SetArtCacheFolder(const std::string& folder);

    // Colour the frame is cleared to before the world is drawn.
    Color clearColor() const { return clearColor_; }
    void SetClearColor(Color c) { clearColor_ = c; }
    // Colour that "_FogIntensity" blends toward.
    Color fogColor() const { return fogColor_; }
    void SetFogColor(Color c) { fogColor_ = c; }

    // True when a global or point light is on: lit world items then go through the light map.
    bool LightingActive() const;
    // The light map's level at a world point, per channel, clamped to 0..1 (what a lit white
    // sprite shows there).
    Color LightLevelAt(Vec2 world) const;

private:
    // Each renderer knows its place in the list, so one leaving (a unit sent to the pool) leaves
    // a hole instead of a search; holes close, in order, before the list is read.
    void CloseRendererHoles() const;
    mutable std::vector<Renderer*> renderers_;
    mutable size_t rendererHoles_ = 0;
    std::vector<IScreenOverlay*> overlays_;
    std::vector<SpriteMask*> masks_;
    std::vector<Light2D*> lights_;
    DrawList drawList_;
    Vec2 screenSize_{1920.0f, 1080.0f};
    Color clearColor_{0, 0, 0, 1};
    Color fogColor_{0.78f, 0.82f, 0.88f, 1};
    SDL_Renderer* sdl_ = nullptr;
    std::string artCacheFolder_;
    std::unique_ptr<SdlBackend> backend_;
    bool skipUnchanged_ = true;
    bool partialRedraw_ = true;
    bool raster_ = true;
    std::unique_ptr<FrameDamage> damage_;
    std::vector<uint64_t> itemDigests_;
    bool haveDrawn_ = false;  // lastDigest_ holds the last frame drawn by the current backend
    bool frameDrawn_ = false;
    uint64_t lastDigest_ = 0;
    unsigned long framesDrawn_ = 0, framesSkipped_ = 0;
};

}  // namespace eng
