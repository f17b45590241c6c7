#pragma once
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"

namespace eng {

// Root of a UI tree. Lays its children out in reference pixels (1920x1080, origin bottom-left,
// y up) and is scaled to the window to fit ("expand"): one uniform factor, the smaller of
// windowWidth/1920 and windowHeight/1080, so the whole reference layout is always on screen and
// the canvas grows in the other direction (a wider window shows a wider canvas, a narrower one a
// taller canvas: windowSize/factor reference pixels).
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
    static float ScaleFactor(Vec2 screenSize);
    static Vec2 SizeFor(Vec2 screenSize);  // the canvas in reference pixels on that screen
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
