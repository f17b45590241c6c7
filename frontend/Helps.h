#pragma once
#include "frontend/GreenSign.h"

// The help sign of the menu: jumps the camera to the help board.
class Helps : public GreenSign {
protected:
    void Press() override;
};
