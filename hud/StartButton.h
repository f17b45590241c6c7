#pragma once
#include <string>

#include "engine/base/Object.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

// The choosers' start button: starts the fight offline and on the host (once every guest is
// ready), toggles ready on a guest, and does nothing for a spectator.
class StartButton : public eng::Behaviour {
public:
    eng::Ref<eng::Text> StartText;
    eng::Ref<eng::Image> LightImage;  // child "Light": the hover glow

    void SetCaption(const std::string& text);
    const std::string& Caption() const;

    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerClick() override;

protected:
    void Awake() override;
};
