/*
 * Keeps the list of canvases and serves drawing, graphic listing and hit testing from one tree
 * walk, so the three agree on what is visible and in which order. The first canvas added hooks the
 * system into its world's input and renderer, and removing the last one unhooks it. A raycast
 * takes the visible graphics, tests them against the point and then climbs from the topmost hit to
 * find who receives the event.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

// Pre-order walk in sibling order over what is shown: active objects without a zero scale.
template <class F>
void Walk(GameObject* obj, F& visit) {
    // Testing only the object's own flag is enough below the root, because the walk never descends
    // past an inactive parent.
    if (!obj->activeSelf() || obj->isDestroyed()) return;
    Vec2 s = obj->transform()->localScale();
    if (s.x == 0.0f || s.y == 0.0f) return;
    // An object's own graphics are visited before its children, so children are drawn over their
    // parent.
    for (auto& c : obj->components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) visit(g);
    for (Transform* child : obj->transform()->children()) Walk(child->gameObject(), visit);
}

}  // namespace

UISystem::~UISystem() = default;

UISystem* UISystem::Instance() {
    World* w = World::Current();
    return w ? &w->Service<UISystem>() : nullptr;
}

void UISystem::Add(Canvas* c) {
    PruneDead(canvases_);
    for (auto& r : canvases_)
        if (r.Get() == c) return;
    // Reached only for a canvas not yet listed, so adding one twice does not draw it twice.
    canvases_.emplace_back(c);
    if (!world_) Hook(c->world());
}

void UISystem::Remove(Canvas* c) {
    canvases_.erase(std::remove_if(canvases_.begin(), canvases_.end(),
                                   [c](const Ref<Canvas>& r) { return r.Get() == c || !r; }),
                    canvases_.end());
    // References whose canvas is gone were dropped above too, so they cannot keep the system
    // hooked.
    if (canvases_.empty()) Unhook();
}

void UISystem::Hook(World& world) {
    world_ = &world;
    world.Service<Input>().SetRaycaster(this);
    world.Service<RenderSystem>().AddOverlay(this);
}

void UISystem::Unhook() {
    if (!world_) return;
    // The raycaster is cleared only while it is still this system, which leaves a replacement set
    // by someone else in place.
    if (auto* in = world_->FindService<Input>(); in && in->raycaster() == this) in->SetRaycaster(nullptr);
    if (auto* rs = world_->FindService<RenderSystem>()) rs->RemoveOverlay(this);
    world_ = nullptr;
}

std::vector<Canvas*> UISystem::canvases() const {
    std::vector<Canvas*> out;
    for (auto& r : canvases_)
        if (Canvas* c = r.Get(); c && c->isActiveAndEnabled()) out.push_back(c);
    // The stable sort keeps canvases of equal sortingOrder in the order they were added.
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return out;
}

std::vector<Graphic*> UISystem::VisibleGraphics() const {
    std::vector<Graphic*> out;
    auto visit = [&out](Graphic* g) { out.push_back(g); };
    for (Canvas* c : canvases()) Walk(c->gameObject(), visit);
    return out;
}

std::vector<Graphic*> UISystem::RaycastAll(Vec2 screenPixels) const {
    std::vector<Graphic*> hits;
    for (Graphic* g : VisibleGraphics())
        if (g->raycastTarget() && g->rectTransform()->ContainsScreenPoint(screenPixels)) hits.push_back(g);
    // Hits were gathered in draw order, so reversing puts the last drawn, which is the topmost,
    // first.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

IPointerRaycaster::Hit UISystem::RaycastUI(Vec2 screenPixels) {
    Hit hit;
    std::vector<Graphic*> hits = RaycastAll(screenPixels);
    if (hits.empty()) return hit;
    // Set for a hit on any raycast target, even if the climb below finds no object to receive the
    // event.
    hit.blocked = true;
    // Events go to the nearest object, from the one hit up to the canvas, that has behaviours:
    // a plain image inside a button sends its clicks to the button.
    for (Transform* t = hits.front()->transform(); t; t = t->parent()) {
        GameObject* obj = t->gameObject();
        if (!obj->GetComponents<Behaviour>().empty()) {
            hit.target = obj;
            break;
        }
        // Tested after the behaviours, so the canvas object can itself be the target but nothing
        // above it can.
        if (obj->GetComponent<Canvas>()) break;
    }
    return hit;
}

InputField* UISystem::focusedField() const { return focused_.Get(); }

void UISystem::SetFocusedField(InputField* f) { focused_ = f; }

void UISystem::CollectScreenDraws(DrawList& list) {
    auto visit = [&list](Graphic* g) { g->CollectDraws(list); };
    for (Canvas* c : canvases()) Walk(c->gameObject(), visit);
}

}  // namespace eng
