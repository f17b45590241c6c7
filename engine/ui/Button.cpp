/*
 * Turns pointer callbacks into a hover highlight and a click signal. Enter and exit record
 * hovered_ even while the button is not interactable, so SetInteractable can light it again under
 * a resting pointer.
 */
#include "engine/ui/Button.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace eng {

Graphic* Button::targetGraphic() const {
    // An explicitly set target wins; a null Ref falls back to the Graphic on this object.
    if (Graphic* g = target_.Get()) return g;
    return GetComponent<Graphic>();
}

void Button::SetBrightness(float b) {
    if (Graphic* g = targetGraphic()) g->SetFloat("_Brightness", b);
}

void Button::SetInteractable(bool on) {
    interactable_ = on;
    SetBrightness(on && hovered_ ? kHoverBrightness : 1.0f);
}

void Button::OnPointerEnter() {
    hovered_ = true;
    if (interactable_) SetBrightness(kHoverBrightness);
}

void Button::OnPointerExit() {
    hovered_ = false;
    SetBrightness(1.0f);
}

void Button::OnPointerClick() {
    if (interactable_) onClick.Fire();
}

void Button::OnDisable() {
    // The input sends no exit to a disabled button; do not leave it lit.
    hovered_ = false;
    SetBrightness(1.0f);
}

}  // namespace eng
