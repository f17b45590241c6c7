#pragma once
#include "engine/render/Sprite.h"
#include "frontend/MenuButton.h"

// A plank sign of the menu (help, options, quit) that lights green under the pointer by
// swapping its picture instead of brightening.
class GreenSign : public MenuButton {
public:
    eng::Sprite EnterGreen;  // the lit picture
    eng::Sprite ExitSprite;  // the picture shown at the first frame
    eng::Ref<eng::SpriteRenderer> spriteRenderer;

    void Start() override;

protected:
    void Awake() override;
    void Highlight() override;
    void Unhighlight() override;
};
