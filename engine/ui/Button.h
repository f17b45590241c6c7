#pragma once
#include "engine/base/Object.h"
#include "engine/base/Signal.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Graphic.h"

namespace eng {

// Calls onClick when clicked while interactable. Hovering sets the target graphic's
// "_Brightness" to 1.3, leaving (or becoming non-interactable, or disabled) sets it back to 1.
// The target is the Image (or other Graphic) on the same object unless set.
class Button : public Behaviour {
public:
    static constexpr float kHoverBrightness = 1.3f;

    Signal<> onClick;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* g) { target_ = g; }
    bool hovered() const { return hovered_; }

    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerClick() override;

protected:
    void OnDisable() override;

private:
    void SetBrightness(float b);
    Ref<Graphic> target_;
    bool interactable_ = true;
    bool hovered_ = false;
};

}  // namespace eng
