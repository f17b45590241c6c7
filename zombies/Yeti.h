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

    static constexpr int kDiamonds = 3;

    // Template, hit points, speed, walk rate, bite and arm threshold: the row's.
    void InitZombieHpState() override;
    void ZombieOnDead(bool dropItem) override;
    void HpReduceEvent(bool isHard, bool HitSound) override;

    // The arm texture of the body's clip.
    ZombiePart ArmTex() const;

    static void RegisterClass(eng::World& world);
    static void BindFields(eng::BehaviourBinder<Yeti>& b);
};
