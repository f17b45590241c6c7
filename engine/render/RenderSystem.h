#pragma once
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/WorldService.h"

namespace eng {

class Renderer;

// The World's drawing: keeps the live renderers, gathers the draw list each frame and hands it
// to the backend (the null backend in headless runs, which still builds the list).
class RenderSystem : public WorldService {
public:
    void Add(Renderer* r);
    void Remove(Renderer* r);
    const std::vector<Renderer*>& renderers() const { return renderers_; }

    // Gathers and sorts what the current frame would draw.
    const DrawList& BuildDrawList(World& world);
    const DrawList& drawList() const { return drawList_; }

    void OnDraw(World& world) override;

private:
    std::vector<Renderer*> renderers_;
    DrawList drawList_;
};

}  // namespace eng
