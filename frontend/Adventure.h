#pragma once
#include "engine/time/Routine.h"
#include "frontend/MenuButton.h"

// The adventure sign of the menu. A press starts the zombie-hand sequence: the modal background
// shuts the scene off, the sign flashes, the hand rises with dirt, a groan and a laugh, and
// 3.8 s later the level selected in the level selector starts.
class Adventure : public MenuButton {
public:
    static constexpr float kLaughDelay = 1.2f;
    static constexpr float kStartDelay = 2.6f;  // after the laugh
    static constexpr float kDarkest = 0.6f;
    static constexpr float kFlashRate = 4.0f;  // colour units a second

    bool isSparkle = false;  // the sign is flashing
    bool isToDark = false;   // the flash is darkening

    void Update() override;
    bool sequencing() const { return IsRunning(sequence_); }

protected:
    bool PressAllowed() const override;
    void Press() override;

private:
    eng::Routine PlayZombieHand();
    eng::RoutineHandle sequence_;
};
