#pragma once
#include "engine/render/Sprite.h"
#include "zombies/ZombieBase.h"

namespace eng {
class World;
}

// The yeti: a slow, tough zombie whose death by damage scatters three diamonds.
class Yeti : public ZombieBase {
public:
    eng::Sprite arm, lostArm;  // the arm texture of the body ("_ArmTex") with and without forearm

    static constexpr int kMaxHp = 1350;
    static constexpr int kDiamonds = 3;

    const TemplateRef& Template() const override;
    float AnToSpeed() const override { return 2.0f; }
    float DefSpeed() const override { return 4.0f; }
    float attackValue() const override { return 50.0f; }
    int MaxHP() const override { return kMaxHp; }
    void InitZombieHpState() override;
    void ZombieOnDead(bool dropItem) override;
    void HpReduceEvent(bool isHard, bool HitSound) override;

    // The arm texture of the body's clip.
    ZombiePart ArmTex() const;

    static void RegisterClass(eng::World& world);
};
