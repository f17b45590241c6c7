#pragma once
#include "frontend/MenuButton.h"

// The signpost of the menu that leads right, to the more-games area.
class MoreGameButton : public MenuButton {
protected:
    void Press() override;
};
