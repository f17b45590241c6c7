#pragma once
#include "engine/base/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace eng {

class Canvas;

// An axis-aligned rectangle: min corner and size.
struct UIRect {
    Vec2 min;
    Vec2 size;
    Vec2 max() const { return min + size; }
    Vec2 center() const { return min + size * 0.5f; }
    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
};

// Layout of a UI element inside its parent's rectangle, in reference pixels (y up).
// The anchors are fractions of the parent rect; the element's size is the anchors' span plus
// sizeDelta; its pivot sits at the anchors' pivot point plus anchoredPosition. The object's
// Transform adds its rotation and scale around the pivot (its localPosition is not used).
class RectTransform : public Component {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 v) { anchorMin_ = v; }
    void SetAnchorMax(Vec2 v) { anchorMax_ = v; }
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    void SetPivot(Vec2 v) { pivot_ = v; }
    void SetAnchoredPosition(Vec2 v) { anchoredPosition_ = v; }
    void SetSizeDelta(Vec2 v) { sizeDelta_ = v; }
    // Anchors at one point (the parent's pivot-relative spot), pivot, position and size in one go.
    void Set(Vec2 anchor, Vec2 pivot, Vec2 anchoredPosition, Vec2 size);
    // Fills the parent rect (anchors 0..1, no offsets).
    void Stretch();

    // Width and height in reference pixels; SetSize keeps the anchors and changes sizeDelta.
    Vec2 size() const;
    void SetSize(Vec2 size);

    // The rectangle in the element's own space: min = -pivot * size.
    UIRect rect() const;
    // Own space -> canvas reference pixels (includes every parent's layout, rotation and scale).
    Affine2 localToCanvas() const;
    // The canvas above (this object's own canvas when it is one), or null.
    Canvas* canvas() const;
    // False when this element or a parent up to the canvas has a zero scale.
    bool IsVisible() const;

    // The pivot in window pixels, and moving it there (through anchoredPosition).
    Vec2 ScreenPosition() const;
    void SetScreenPosition(Vec2 screenPixels);
    // Whether a window pixel falls inside the (possibly rotated, scaled) rectangle.
    bool ContainsScreenPoint(Vec2 screenPixels) const;
    // The window-pixel point for a reference-space point of this canvas.
    Vec2 CanvasToScreen(Vec2 canvasPoint) const;
    Vec2 ScreenToCanvas(Vec2 screenPixels) const;

private:
    // The parent's rect in its own space and its matrix; the canvas rect at the root.
    void ParentFrame(UIRect& rect, Affine2& toCanvas) const;
    bool IsCanvasRoot() const;
    Vec2 ScreenSize() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace eng
