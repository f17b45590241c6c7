#pragma once
#include "frontend/MenuButton.h"

// The multiplayer area's button that opens the host dialog; only while offline.
class HostButton : public MenuButton {
protected:
    void Press() override;
    bool HoverAllowed() const override;
    bool PressAllowed() const override;
};
