#pragma once
#include "plants/PlantBase.h"

// The fume-shroom's upgrade: it fumes in a circle of radius 2.6 around itself, four times per
// "shoot" cycle (frames 46, 65, 84 and 106), hurting enemies behind it as well as ahead. It
// decides at frame 0 of every clip pass whether to shoot.
class GloomShroom : public PlantBase {
public:
    static constexpr float kRadius = 2.6f;

    PlantType plantType() const override { return PlantType::GloomShroom; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override;
    void GoAwakeSpecial() override {}

    void CheckAttack();
    void HurtZombie();
};
