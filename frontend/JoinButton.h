#pragma once
#include "frontend/MenuButton.h"

// The multiplayer area's button that opens the join dialog; only while offline.
class JoinButton : public MenuButton {
protected:
    void Press() override;
    bool HoverAllowed() const override;
    bool PressAllowed() const override;
};
