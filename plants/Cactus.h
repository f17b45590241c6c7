#pragma once
#include "engine/anim/ClipPlayer.h"
#include "plants/PlantBase.h"

// Shoots piercing thorns down its lane. When a balloon zombie floats in its lane ahead it rises
// ("rise"), fires its thorns high at the nearest floating one ("shoothigh", again while one is
// left) and goes down again ("down") once none floats ahead. On the ground it aims as the pea
// shooter does.
class Cactus : public PlantBase {
public:
    static constexpr int kShootFrame = 55;
    static constexpr int kHighShootFrame = 36;

    // --- data, in declared order ---------------------------------------------------------
    eng::Vec2 creatBulletOffsetPos{0.6f, 0.2f};
    eng::Ref<ZombieBase> TargetZombie;  // the nearest floating balloon zombie ahead, or none
    eng::Vec2 highOffset{1.15f, 1.3f};  // where a high thorn starts
    PlantType plantType() const override { return PlantType::Cactus; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override;

    void CheckAttack();
    void FindMinDisBalloon();
    void HighCheckAttack();
    void CreateThron(eng::Vec2 pos);
};
