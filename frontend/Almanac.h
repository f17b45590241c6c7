#pragma once
#include "frontend/MenuButton.h"

// The almanac's entrance in the menu area (shown while the profile's AlmanacUnLock is set).
class Almanac : public MenuButton {
protected:
    void Press() override;
};
