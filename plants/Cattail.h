#pragma once
#include "engine/anim/ClipPlayer.h"
#include "plants/PlantBase.h"

// The lily pad's upgrade on water: whenever its yard holds a zombie it may hurt (or else a plant
// of the other side) it plays "shoot" twice, each pass firing one homing spike at frame 48.
class Cattail : public PlantBase {
public:
    static constexpr int kShootFrame = 48;

    // --- data, in declared order ---------------------------------------------------------
    int HitNum = 0;  // spikes fired in the current attack
    eng::Vec2 creatBulletOffsetPos{0.0f, 0.86f};
    PlantType plantType() const override { return PlantType::Cattail; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override;

    void CheckAttack();
    void CreateBullet();
};
