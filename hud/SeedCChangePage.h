#pragma once
#include "engine/base/Object.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class Image;
}

// A page button of the plant chooser: forward or back, wrapping at either end.
class SeedCChangePage : public eng::Behaviour {
public:
    eng::Ref<eng::Image> LightImage;  // child "Light": the hover glow
    bool isNextPage = true;

    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerClick() override;

protected:
    void Awake() override;
};
