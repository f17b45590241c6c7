#pragma once
#include "frontend/GreenSign.h"

// The options sign of the menu: opens the settings panel in menu mode (buzzes without one).
class Options : public GreenSign {
protected:
    void Press() override;
};
