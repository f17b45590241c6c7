#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

namespace eng {

void RenderSystem::Add(Renderer* r) {
    if (std::find(renderers_.begin(), renderers_.end(), r) == renderers_.end()) renderers_.push_back(r);
}

void RenderSystem::Remove(Renderer* r) {
    renderers_.erase(std::remove(renderers_.begin(), renderers_.end(), r), renderers_.end());
}

void RenderSystem::AddOverlay(IScreenOverlay* o) {
    if (std::find(overlays_.begin(), overlays_.end(), o) == overlays_.end()) overlays_.push_back(o);
}

void RenderSystem::RemoveOverlay(IScreenOverlay* o) {
    overlays_.erase(std::remove(overlays_.begin(), overlays_.end(), o), overlays_.end());
}

const DrawList& RenderSystem::BuildDrawList(World&) {
    drawList_.Clear();
    for (Renderer* r : renderers_) r->CollectDraws(drawList_, r->sortingLayer(), r->sortingOrder());
    for (IScreenOverlay* o : overlays_) o->CollectScreenDraws(drawList_);
    drawList_.Sort();
    return drawList_;
}

void RenderSystem::OnDraw(World& world) { BuildDrawList(world); }

void RenderSystem::UseSdlRenderer(SDL_Renderer* renderer) { sdl_ = renderer; }

void DrawList::Sort() {
    std::stable_sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.screenSpace != b.screenSpace) return !a.screenSpace;
        if (a.screenSpace) return false;
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.serial != b.serial) return a.serial < b.serial;
        return a.subIndex < b.subIndex;
    });
}

}  // namespace eng
