#pragma once
#include "plants/PeaShooter.h"

// Shoots two peas a volley: "shoot" plays twice, counted by ShootNum, with the pea at frame 60.
// It looks for targets at the start of "idel"; the first idle cycle after a volley skips the look.
class Repeater : public PeaShooter {
public:
    static constexpr int kRepeatShootFrame = 60;

    int ShootNum = 0;  // extra passes of "shoot" in this volley

    PlantType plantType() const override { return PlantType::Repeater; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override;
    // Without a target it only slows to the idle pace and leaves the sequence.
    void CheckAttack() override;

protected:
    // The idle pace the volley ends with.
    virtual float VolleyEndSpeed() const { return 2.0f; }
    // "idel" of the double shooters: look at frame 0 while ShootNum <= 0, clear it at the end.
    void RepeatIdle(eng::ClipPlayer& clip);
};
