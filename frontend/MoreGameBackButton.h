#pragma once
#include "engine/render/Sprite.h"
#include "frontend/MenuButton.h"

// The signpost of the more-games area back to the menu; lights up by swapping its picture.
class MoreGameBackButton : public MenuButton {
public:
    eng::Sprite Light;   // under the pointer
    eng::Sprite Normal;  // otherwise

protected:
    void Highlight() override;
    void Unhighlight() override;
    void Press() override;
};
