#pragma once
#include "frontend/MenuButton.h"

// An entrance of the start scene whose screen is not open yet: it highlights like the others
// and answers a press with the refusal sound.
class ClosedEntrance : public MenuButton {
protected:
    void Press() override { Buzz(); }
};
