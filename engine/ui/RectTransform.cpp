/*
 * Resolves a UI element's rectangle and matrix from its anchors, pivot and offsets by asking the
 * parent for the same values, recursively, until a canvas root or an element without a UI parent
 * ends the chain. Nothing is cached, so a change to an ancestor shows in the next query. Screen
 * conversions go through the reference scaling in Canvas, and moving or hit testing an element
 * runs the matrix path backwards.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

namespace eng {

namespace {
Affine2 Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
// Scales first, then rotates counter-clockwise with y up: at 90 degrees and scale (2, 1) the x
// axis becomes (0, 2).
Affine2 RotateScale(float degrees, Vec2 s) {
    float r = degrees * 3.14159265358979f / 180.0f;
    float c = std::cos(r), n = std::sin(r);
    return {c * s.x, n * s.x, -n * s.y, c * s.y, 0, 0};
}
}  // namespace

void RectTransform::Set(Vec2 anchor, Vec2 pivot, Vec2 anchoredPosition, Vec2 size) {
    anchorMin_ = anchorMax_ = anchor;
    pivot_ = pivot;
    anchoredPosition_ = anchoredPosition;
    sizeDelta_ = size;
}

void RectTransform::Stretch() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    anchoredPosition_ = {};
    sizeDelta_ = {};
}

bool RectTransform::IsCanvasRoot() const { return GetComponent<Canvas>() != nullptr; }

Vec2 RectTransform::ScreenSize() const {
    auto* rs = gameObject()->world().FindService<RenderSystem>();
    return rs ? rs->screenSize() : Vec2{Canvas::kReferenceWidth, Canvas::kReferenceHeight};
}

// Looks at the direct parent only; under a parent without a RectTransform the frame is the
// reference screen.
void RectTransform::ParentFrame(UIRect& rect, Affine2& toCanvas) const {
    Transform* p = transform()->parent();
    if (p) {
        if (auto* prt = p->gameObject()->GetComponent<RectTransform>()) {
            rect = prt->rect();
            toCanvas = prt->localToCanvas();
            return;
        }
    }
    // No UI parent: lay out against the reference screen.
    Vec2 screen = ScreenSize();
    rect = {{0, 0}, Canvas::SizeFor(screen)};
    toCanvas = Affine2{};
}

// With anchors 0 and 1, a parent 800 wide and sizeDelta -20, the width is 780. Equal anchors span
// nothing, so sizeDelta alone is the size.
Vec2 RectTransform::size() const {
    if (IsCanvasRoot()) return GetComponent<Canvas>()->size();
    UIRect pr;
    Affine2 m;
    ParentFrame(pr, m);
    return {(anchorMax_.x - anchorMin_.x) * pr.size.x + sizeDelta_.x,
            (anchorMax_.y - anchorMin_.y) * pr.size.y + sizeDelta_.y};
}

void RectTransform::SetSize(Vec2 s) {
    Vec2 now = size();
    // Adding the difference keeps the anchors' share intact: going from 780 to 700 turns a
    // sizeDelta of -20 into -100.
    sizeDelta_ += s - now;
}

UIRect RectTransform::rect() const {
    if (IsCanvasRoot()) return {{0, 0}, GetComponent<Canvas>()->size()};
    Vec2 s = size();
    return {{-pivot_.x * s.x, -pivot_.y * s.y}, s};
}

Affine2 RectTransform::localToCanvas() const {
    if (IsCanvasRoot()) return Affine2{};
    UIRect pr;
    Affine2 parentM;
    ParentFrame(pr, parentM);
    Vec2 aMin = pr.min + Vec2{anchorMin_.x * pr.size.x, anchorMin_.y * pr.size.y};
    Vec2 aMax = pr.min + Vec2{anchorMax_.x * pr.size.x, anchorMax_.y * pr.size.y};
    // For a parent rect from -400 to 400, anchors 0.25 and 0.75 give -200 and 200, and a pivot of
    // 0.5 lands on 0 before anchoredPosition is added.
    Vec2 pivotPos =
        aMin + Vec2{(aMax.x - aMin.x) * pivot_.x, (aMax.y - aMin.y) * pivot_.y} + anchoredPosition_;
    Transform* t = transform();
    // Applied right to left: scale and rotation about the pivot, which is the origin of rect(),
    // then the move to pivotPos, then the parent's matrix.
    return parentM * Translate(pivotPos) * RotateScale(t->localRotation(), t->localScale());
}

Canvas* RectTransform::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

bool RectTransform::IsVisible() const {
    for (const Transform* t = transform(); t; t = t->parent()) {
        Vec2 s = t->localScale();
        if (s.x == 0.0f || s.y == 0.0f) return false;
        // Comes after the scale test so that the canvas's own zero scale still hides the element.
        if (t->gameObject()->GetComponent<Canvas>()) break;
    }
    return true;
}

Vec2 RectTransform::CanvasToScreen(Vec2 p) const { return Canvas::ReferenceToScreen(p, ScreenSize()); }

Vec2 RectTransform::ScreenToCanvas(Vec2 p) const { return Canvas::ScreenToReference(p, ScreenSize()); }

Vec2 RectTransform::ScreenPosition() const { return CanvasToScreen(localToCanvas().Apply({0, 0})); }

void RectTransform::SetScreenPosition(Vec2 screenPixels) {
    if (IsCanvasRoot()) return;
    // Move by the difference, expressed in the parent's space.
    UIRect pr;
    Affine2 parentM;
    ParentFrame(pr, parentM);
    // A parent matrix flattened by a zero scale has no inverse, so the element stays where it is.
    if (parentM.Determinant() == 0.0f) return;
    Affine2 inv = parentM.Inverse();
    Vec2 target = inv.Apply(ScreenToCanvas(screenPixels));
    Vec2 now = inv.Apply(localToCanvas().Apply({0, 0}));
    anchoredPosition_ += target - now;
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPixels) const {
    Affine2 m = localToCanvas();
    if (m.Determinant() == 0.0f) return false;
    // Moving the point into the element's own space lets a plain axis-aligned test work for a
    // rotated element.
    return rect().Contains(m.Inverse().Apply(ScreenToCanvas(screenPixels)));
}

}  // namespace eng
