#pragma once
#include <vector>

#include "engine/render/Sprite.h"
#include "zombies/ZombieBase.h"

namespace eng {
class SpriteRenderer;
class Transform;
class World;
}  // namespace eng
class VortelZombie;

// A backup dancer. Risen from a dance king's summon it belongs to that king's troupe: it walks,
// raises its arms and stands on the king's calls. Without a king (the king died or changed side,
// or it was never summoned) it dances alone on the same rhythm: six steps, four beats.
class DancerZombie : public ZombieBase {
public:
    // --- data, in declaration order ------------------------------------------------------
    eng::Sprite arm, lostArm;
    eng::Ref<eng::Transform> anim;  // the drawing ("Animation")
    eng::Ref<VortelZombie> theKing;
    bool KingEating = false;  // the troupe is held by its king
    int walkNum = 0;          // its own counters, used only without a king
    int armRaiseNum = 0;
    std::vector<eng::Ref<eng::SpriteRenderer>> Seaweeds;  // shown when it rises out of water

    static constexpr int kCycleSteps = 5;  // more than this many steps end the walk
    static constexpr int kRaiseBeats = 3;  // more than this many beats end the arm raise

    void InitZombieHpState() override;
    void ZombieOnDead(bool dropItem) override;
    void CheckState() override;
    void PlaceCharred() override;
    void OnlineSyn(const SynItem& syn) override;
    void OutWaterEvent() override;
    void HypnoEvent() override;
    void HpReduceEvent(bool isHard, bool HitSound) override;
    void SpecialAnimEvent1() override;  // a beat of the arm raise
    void SpecialAnimEvent2() override;  // a walking step
    void SpecialAnimEvent3() override;  // it may move again
    void SpecialAnimEvent4() override;  // it faces left

    void ToTurn(bool isLeft);
    void ToTurn();
    // Held (true) or let go by the king; the host tells the guests unless it is eating.
    void KingEat(bool isEat);
    // Leaves its king's troupe.
    void DismissKing();
    void ToArmRaise();
    void ToWalk(bool isPassive);

    // The lane it dances in; while it is still rising, the lane it was summoned into.
    int Lane() const;
    int summonLine = -1;  // the lane of the cell it rose from, set by the king's summon

    static void RegisterClass(eng::World& world);
    static void BindFields(eng::BehaviourBinder<DancerZombie>& b);

private:
    VortelZombie* King() const;
};
