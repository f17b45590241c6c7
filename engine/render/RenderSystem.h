#pragma once
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/render/DrawList.h"
#include "engine/scene/WorldService.h"

// At global scope: inside the namespace, "struct SDL_Renderer" would name a different type.
struct SDL_Renderer;

namespace eng {

class Renderer;

// Adds screen-space items after the world's renderers each frame (the UI canvases).
class IScreenOverlay {
public:
    virtual ~IScreenOverlay() = default;
    virtual void CollectScreenDraws(DrawList& list) = 0;
};

// The World's drawing: keeps the live renderers, gathers the draw list each frame and hands it
// to the backend (the null backend in headless runs, which still builds the list).
class RenderSystem : public WorldService {
public:
    void Add(Renderer* r);
    void Remove(Renderer* r);
    const std::vector<Renderer*>& renderers() const { return renderers_; }
    // Overlays are collected after every world renderer, in the order they were added.
    void AddOverlay(IScreenOverlay* o);
    void RemoveOverlay(IScreenOverlay* o);

    // Gathers and sorts what the current frame would draw.
    const DrawList& BuildDrawList(World& world);
    const DrawList& drawList() const { return drawList_; }

    void OnDraw(World& world) override;

    // Size of the screen (window) in pixels; 1920x1080 until a window says otherwise.
    Vec2 screenSize() const { return screenSize_; }
    void SetScreenSize(Vec2 size) { screenSize_ = size; }
    // Draws through this SDL renderer from now on (the window's); null goes back to the null backend.
    void UseSdlRenderer(struct SDL_Renderer* renderer);

private:
    std::vector<Renderer*> renderers_;
    std::vector<IScreenOverlay*> overlays_;
    DrawList drawList_;
    Vec2 screenSize_{1920.0f, 1080.0f};
    struct SDL_Renderer* sdl_ = nullptr;
};

}  // namespace eng
