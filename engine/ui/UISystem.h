#pragma once
#include <vector>

#include "engine/base/Object.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/WorldService.h"

namespace eng {

class Canvas;
class Graphic;
class InputField;
class World;

// The World's canvases: draws them after the world (lower sortingOrder first) and answers the
// input's pointer raycasts. Within a canvas the tree is walked in sibling order: that order is
// the draw order, and the reverse of it is the hit order (the last drawn is the topmost).
// Inactive objects and anything under a zero scale are neither drawn nor hit.
class UISystem : public WorldService, public IPointerRaycaster, public IScreenOverlay {
public:
    ~UISystem() override;
    static UISystem* Instance();

    void Add(Canvas* c);
    void Remove(Canvas* c);
    std::vector<Canvas*> canvases() const;  // draw order

    // Every raycast-target graphic under a window pixel, topmost first.
    std::vector<Graphic*> RaycastAll(Vec2 screenPixels) const;
    Hit RaycastUI(Vec2 screenPixels) override;
    void CollectScreenDraws(DrawList& list) override;
    // Every visible graphic in draw order.
    std::vector<Graphic*> VisibleGraphics() const;

    // The input field that has focus (one at a time), or null.
    InputField* focusedField() const;
    void SetFocusedField(InputField* f);

private:
    void Hook(World& world);
    void Unhook();
    std::vector<Ref<Canvas>> canvases_;
    Ref<InputField> focused_;
    World* world_ = nullptr;
};

}  // namespace eng
