#pragma once
#include "frontend/MenuButton.h"

// The signpost of the menu that leads left, to the multiplayer area.
class MultiplayerButton : public MenuButton {
protected:
    void Press() override;
};
