#pragma once
#include "frontend/MenuButton.h"

// The multiplayer area's lobby slab: lights up and answers only while the player is online.
class PvPButton : public MenuButton {
protected:
    void Press() override;
    bool HoverAllowed() const override;
    bool PressAllowed() const override;
};
