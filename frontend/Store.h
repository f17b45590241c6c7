#pragma once
#include "frontend/MenuButton.h"

// The store's entrance in the menu area (shown while the profile's StoreLvl is above 0).
class Store : public MenuButton {
protected:
    void Press() override;
};
