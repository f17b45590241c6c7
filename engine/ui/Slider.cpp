/*
 * Turns pointer positions into a value from 0 to 1 and mirrors that value in the anchors of the
 * fill and handle. A press starts the drag, Update follows it each frame, and release, loss of the
 * button or disabling ends it; pointer changes go through SetValue, so they notify listeners like
 * any other change.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void Slider::SetValue(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    if (v == value_) return;
    // Stored and shown before the event fires, so a listener reads the new value and setting the
    // same one again stops at the test above.
    value_ = v;
    UpdateVisuals();
    onValueChanged.Fire(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = std::clamp(v, 0.0f, 1.0f);
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* r) {
    fill_ = r;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
    handle_ = r;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    if (RectTransform* f = fill_.Get()) f->SetAnchorMax({value_, f->anchorMax().y});
    if (RectTransform* h = handle_.Get()) {
        h->SetAnchorMin({value_, h->anchorMin().y});
        h->SetAnchorMax({value_, h->anchorMax().y});
    }
}

void Slider::FollowPointer() {
    Input* in = Input::Instance();
    RectTransform* rt = GetComponent<RectTransform>();
    if (!in || !rt) return;
    Affine2 m = rt->localToCanvas();
    if (m.Determinant() == 0.0f) return;
    // The pointer is taken into the slider's own space, so rotation and scale do not matter. With
    // a rect from -100 to 100, a local x of 50 gives 150 / 200 = 0.75.
    Vec2 local = m.Inverse().Apply(rt->ScreenToCanvas(in->pointerPosition()));
    UIRect r = rt->rect();
    if (r.size.x <= 0.0f) return;
    SetValue((local.x - r.min.x) / r.size.x);
}

void Slider::OnPointerDown() {
    if (!interactable_) return;
    dragging_ = true;
    FollowPointer();
}

void Slider::OnPointerUp() {
    if (!dragging_) return;
    // The last position is applied while dragging_ is still true, so listeners see this change as
    // part of the drag.
    FollowPointer();
    dragging_ = false;
}

void Slider::Update() {
    if (!dragging_) return;
    Input* in = Input::Instance();
    // Ends the drag even if the release never reached OnPointerUp.
    if (!in || !in->GetButton(PointerButton::Primary)) {
        dragging_ = false;
        return;
    }
    FollowPointer();
}

}  // namespace eng
