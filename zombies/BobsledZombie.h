#pragma once
#include <vector>

#include "engine/render/Sprite.h"
#include "zombies/ZombieBase.h"

namespace eng {
class World;
}
class Sled;

// Sub-kinds of a bobsled team member: bare-headed or helmeted, and whether it leads the team
// with the sled.
enum class BobsledType : int { Normal = 0, Helmet = 1, Sled = 2, HelmetAndSled = 3 };

// The bobsled team: a leader riding the sled and three followers pushing it. The sled takes every
// hit and wears out off the ice; when it breaks (or the leader falls) the four walk on alone.
class BobsledZombie : public ZombieBase {
public:
    BobsledType Type = BobsledType::HelmetAndSled;
    eng::Sprite arm, lostArm;  // "_ArmTex" with and without the forearm
    eng::Sprite bucket1, bucket2, bucket3;
    int onlineIdNum = 1;
    eng::Ref<::Sled> sled;
    eng::Ref<eng::Transform> anim;
    eng::Vec2 animLocalPos{};
    eng::RoutineHandle SledRoutine;
    std::vector<eng::Ref<BobsledZombie>> bobsleds;
    // The sub-kind the template configures (its "Type"): what a copy becomes at each set-up
    // unless a leader makes it one of its followers.
    int templateType = static_cast<int>(BobsledType::HelmetAndSled);

    // Every sub-kind has a row of its own (no zombie type makes one): hit points, helmet stages,
    // the walking speed after the ride, walk rate and bite, and its own rideSpeed and wearSpeed.
    static constexpr int kTeam = 3;  // followers behind a leader
    static constexpr int kWearPerSecond = 100;

    int OnlineIdNum() const override { return onlineIdNum; }
    float DefSpeed() const override { return phaseSpeed_; }
    static int MaxHPOf(BobsledType type);
    void InitZombieHpState() override;
    void Hurt(int attackValue, eng::Vec2 dirction, bool isHard, bool HitSound) override;
    void CurrGridChangeEvent(Grid* lastGrid) override;
    void HpReduceEvent(bool isHard, bool HitSound) override;
    void CheckState() override;
    void ZombieOnDead(bool dropItem) override;
    void UpdateThis() override;
    void Update() override;

    bool IsLeader() const { return Type == BobsledType::Sled || Type == BobsledType::HelmetAndSled; }
    bool Riding() const { return riding_; }
    ZombiePart ArmTex() const;

    static void RegisterClass(eng::World& world);
    static void BindFields(eng::BehaviourBinder<BobsledZombie>& b);

private:
    void BindParts();
    void FormTeam();
    eng::Routine SledAbrasion();
    void SledDead();
    void ReleaseFollowers();
    void Dismount(BobsledZombie& member);
    bool riding_ = false;       // pushes or rides the sled: the zombie's own walk and eating wait
    bool wearStarted_ = false;  // the sled-wear routine started in this life
    float phaseSpeed_ = 5.0f;
};
