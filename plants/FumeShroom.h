#pragma once
#include "engine/base/Vec2.h"
#include "plants/PlantBase.h"

// A night mushroom that breathes a fume along its lane: every enemy zombie and plant (low ones
// too) less than 5.6 ahead of it takes 20, at "shoot" frame 100, fifty frames after the picture
// (the pooled ShroomFumeParticle) shows. No object flies; the damage goes straight to the units
// the board queries find.
class FumeShroom : public PlantBase {
public:
    static constexpr float kReach = 5.6f;
    static constexpr float kShootSpeed = 2.5f;

    eng::Vec2 creatBulletOffsetPos{1.2f, 0.24f};  // where the fume picture starts (z 0)

    PlantType plantType() const override { return PlantType::FumeShroom; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override;

    void CheckAttack();
    // The picture only.
    void CreateFume();
    // The damage.
    void HurtZombie();

private:
    int Line() const;
};
