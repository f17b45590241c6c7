#pragma once
#include "plants/Repeater.h"

// The repeater's upgrade: six peas a volley, at frames 55, 90, 120 and 150 of "shoot", the last
// one three times (ShootNum counts the two jumps back to frame 121).
class GatlingPea : public Repeater {
public:
    static constexpr int kShotFrames[] = {55, 90, 120, 150};
    static constexpr int kJumpFrame = 151;
    static constexpr int kJumpTo = 121;

    PlantType plantType() const override { return PlantType::GatlingPea; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override;
    void CheckAttack() override { PeaShooter::CheckAttack(); }
};
