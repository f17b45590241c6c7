#pragma once
#include "engine/render/Sprite.h"
#include "zombies/ZombieBase.h"

namespace eng {
class World;
}

// The pole vaulter: runs fast with its pole, vaults once over the first edible plant in its way
// and walks slowly after; a tall-nut on its take-off cell or the next one stops the vault.
class Polevaulter : public ZombieBase {
public:
    bool isJump = false;
    float aniSpeed = 2.5f;
    eng::Sprite normalArm, lostArm;

    static constexpr float kVaultReach = 1.3f;  // how near the plant ahead the vault starts
    static constexpr float kVaultLength = 2.4f;
    static constexpr float kSettleSpeed = 3.0f;

    // Template, hit points and bite are the row's; the run is its speed and AnToSpeed, the walk
    // after the vault its own walkSpeed and walkAnToSpeed.
    float AnToSpeed() const override { return aniSpeed; }
    float DefSpeed() const override { return isJump ? WalkSpeed() : Stats().speed; }
    void InitZombieHpState() override;
    void CheckState() override;
    void EatCheck() override;
    void PlaceCharred() override;
    void AnimFailSound() override;
    void HpReduceEvent(bool isHard, bool HitSound) override;
    void SpecialAnimEvent1() override;
    void SpecialAnimEvent2() override;
    void SpecialAnimEvent3() override;
    void SpecialAnimEvent4() override;
    void SpecialAnimEvent5() override;
    void SpecialAnimEvent6() override;
    void FixedUpdate() override;

    static void RegisterClass(eng::World& world);
    static void BindFields(eng::BehaviourBinder<Polevaulter>& b);

private:
    void BindParts();
    float WalkSpeed() const { return Stats().Own("walkSpeed"); }
    // The vault fails on a tall-nut: on the take-off cell or the next, as main or carried plant.
    void CheckHigh();
    eng::Routine MoveDown(float y);
    // +1 or -1: the direction the zombie faces in world x.
    float Ahead() const { return isFacingLeft ? -1.0f : 1.0f; }
    eng::RoutineHandle moveDown_;
};
