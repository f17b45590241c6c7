#pragma once
#include "engine/base/Object.h"
#include "engine/base/Signal.h"
#include "engine/scene/Behaviour.h"

namespace eng {

class GameObject;

// An on/off switch flipped by a click while interactable; the optional checkmark object is
// active exactly while the toggle is on.
class Toggle : public Behaviour {
public:
    Signal<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);  // calls onValueChanged when it changes
    void SetIsOnWithoutNotify(bool on);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    void SetCheckmark(GameObject* obj);

    void OnPointerClick() override;

private:
    void UpdateVisuals();
    bool isOn_ = false;
    bool interactable_ = true;
    Ref<GameObject> checkmark_;
};

}  // namespace eng
