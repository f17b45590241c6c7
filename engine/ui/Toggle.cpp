/*
 * Keeps an on/off state and switches the checkmark object with it; clicks go through SetIsOn,
 * which notifies listeners only on a real change.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/GameObject.h"

namespace eng {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    // The checkmark is updated before listeners run, so they find it matching the new state.
    UpdateVisuals();
    onValueChanged.Fire(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    UpdateVisuals();
}

void Toggle::SetCheckmark(GameObject* obj) {
    checkmark_ = obj;
    UpdateVisuals();
}

void Toggle::UpdateVisuals() {
    if (GameObject* c = checkmark_.Get()) c->SetActive(isOn_);
}

void Toggle::OnPointerClick() {
    if (interactable_) SetIsOn(!isOn_);
}

}  // namespace eng
