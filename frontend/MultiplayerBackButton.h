#pragma once
#include "frontend/MenuButton.h"

// The signpost of the multiplayer area back to the menu (highlights silently).
class MultiplayerBackButton : public MenuButton {
protected:
    void Press() override;
    const AudioClipRef* HoverClip() const override { return nullptr; }
};
