#pragma once
#include "frontend/MenuButton.h"

// A control of the store: 1 back to the menu, 2 previous page, 3 next page. Silent on hover.
class StoreButton : public MenuButton {
public:
    int BtnType = 0;

protected:
    void Press() override;
    const AudioClipRef* HoverClip() const override { return nullptr; }
};
