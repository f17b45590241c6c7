#pragma once
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"

namespace eng {

// Root of a UI tree. Lays its children out in reference pixels (1920x1080, origin bottom-left,
// y up) and is scaled to the window by matching height: one uniform factor windowHeight/1080, so
// a wider window shows a wider canvas (its width is windowWidth/factor reference pixels).
// Canvases draw after the world, lower sortingOrder first (creation order breaks ties).
class Canvas : public Component {
public:
    static constexpr float kReferenceWidth = 1920.0f;
    static constexpr float kReferenceHeight = 1080.0f;

    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    Vec2 screenSize() const;    // window pixels (the RenderSystem's screen size)
    float scaleFactor() const;  // window pixels per reference pixel
    Vec2 size() const;          // the canvas in reference pixels

    // Reference pixels (y up) <-> window pixels (y down) for a window of screenSize.
    static float ScaleFactor(Vec2 screenSize) { return screenSize.y > 0 ? screenSize.y / kReferenceHeight : 1.0f; }
    static Vec2 ReferenceToScreen(Vec2 ref, Vec2 screenSize);
    static Vec2 ScreenToReference(Vec2 screen, Vec2 screenSize);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortingOrder_ = 0;
};

}  // namespace eng
