#pragma once
#include "engine/base/Object.h"
#include "engine/base/Signal.h"
#include "engine/scene/Behaviour.h"

namespace eng {

class RectTransform;

// A horizontal slider over its rect, value 0..1 from left to right. Pressing sets the value at
// the pointer and dragging follows it while the primary button is held. The optional fill rect
// is stretched to the value (its anchorMax.x); the optional handle sits at it (both anchors' x).
class Slider : public Behaviour {
public:
    Signal<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);  // clamped; calls onValueChanged when it changes
    void SetValueWithoutNotify(float v);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool dragging() const { return dragging_; }
    void SetFillRect(RectTransform* r);
    void SetHandleRect(RectTransform* r);

    void OnPointerDown() override;
    void OnPointerUp() override;
    void Update() override;

protected:
    void OnDisable() override { dragging_ = false; }

private:
    void FollowPointer();
    void UpdateVisuals();
    float value_ = 0.0f;
    bool interactable_ = true;
    bool dragging_ = false;
    Ref<RectTransform> fill_;
    Ref<RectTransform> handle_;
};

}  // namespace eng
