#pragma once
#include "frontend/GreenSign.h"

// The quit sign of the menu: asks before the game closes.
class Quit : public GreenSign {
protected:
    void Press() override;
};
