#pragma once
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/time/Routine.h"
#include "zombies/ZombieBase.h"

namespace eng {
class Light2D;
class SpriteRenderer;
class Transform;
class World;
}  // namespace eng
class DancerZombie;

// The dance king: enters moonwalking (walking left with its drawing turned right), then points
// and makes backup dancers rise in the column ahead of it, one per lane, and leads the troupe:
// six walking steps, then an arm raise of four beats, over and over. Whenever any member eats,
// the whole troupe stands. Only the host (or a single player) counts, summons and decides; a
// guest's king and dancers apply the host's codes.
class VortelZombie : public ZombieBase {
public:
    // --- data, in declaration order ------------------------------------------------------
    eng::Ref<eng::SpriteRenderer> spotlight;  // the cone of stage light ("Spotlight"), hidden until it dances
    eng::Sprite arm, lostArm;
    eng::Ref<eng::Light2D> SpotLight, CircleLight;      // under the spotlight: shown and hidden with it
    int walkGridNum = 0;                                // cells entered since the set-up
    bool FirstPoint = false;                            // the moonwalk is over
    bool isPointing = false;                            // the summoning animation runs
    bool ClientCanMove = true;                          // a guest: the host's last word on moving
    int walkNum = 0;                                    // walking steps since the last arm raise
    int armRaiseNum = 0;                                // beats of the current arm raise
    float ownerSpeed = 0.0f;                            // what DefSpeed returns
    float ownerAnSpeed = 0.0f;                          // what AnToSpeed returns
    eng::Ref<eng::Transform> anim;                      // the drawing ("Animation")
    std::vector<eng::Ref<Grid>> Spawngrids;             // the cells the next summon fills
    std::vector<eng::Ref<DancerZombie>> dancers;        // the troupe
    std::vector<eng::Ref<DancerZombie>> EatingDancers;  // the members eating now

    static constexpr float kCreateDistance = 2.0f;  // how far ahead the dancers rise
    static constexpr int kMoonwalkCells = 2;        // cell changes the moonwalk lasts beyond
    static constexpr int kCycleSteps = 6;           // walking steps of a dance cycle
    static constexpr int kSummonStep = 2;           // the step of the cycle that checks the lanes
    static constexpr int kRaiseBeats = 4;

    // x distance from the king to the column where dancers rise: -2 facing left, +2 otherwise.
    float CreateX() const { return isFacingLeft ? -kCreateDistance : kCreateDistance; }

    float DefSpeed() const override { return ownerSpeed; }
    float AnToSpeed() const override { return ownerAnSpeed; }
    void InitZombieHpState() override;
    void ZombieOnDead(bool dropItem) override;
    void CheckState() override;
    void PlaceCharred() override;
    void OnlineSyn(const SynItem& syn) override;
    void CurrGridChangeEvent(Grid* lastGrid) override;
    void HypnoEvent() override;
    void HpReduceEvent(bool isHard, bool HitSound) override;
    void SpecialAnimEvent1() override;  // a beat of the arm raise
    void SpecialAnimEvent2() override;  // the dancers rise (pointing)
    void SpecialAnimEvent3() override;  // the end of the pointing
    void SpecialAnimEvent4() override;  // a walking step
    void SpecialAnimEvent5() override;  // it may move again
    void SpecialAnimEvent6() override;  // an extra summon check

    // Turns the drawing only (not the way it walks): facing left, or right.
    void ToTurn(bool isLeft);
    // Mirrors the drawing.
    void ToTurn();
    void StopMoonWalk();
    // Host or single player: starts pointing when the summon column has lanes without a dancer.
    void CheckDancers();
    // Host or single player: a dancer rises on every cell of Spawngrids.
    void CreateDancers();
    // A member of the troupe starts or stops eating.
    void DancerEat(bool isEat, DancerZombie* dancer);
    // A member left the troupe (died, or changed side).
    void DancerDead(DancerZombie* dancer);
    // Whether the troupe must stand, from who eats; the host sends the outcome.
    void ResetEating();
    // Lets the whole troupe go.
    void DismissDancers();
    void StartSpotlight();

    static void RegisterClass(eng::World& world);
    static void BindFields(eng::BehaviourBinder<VortelZombie>& b);

private:
    // KingEat on every dancer of the troupe.
    void AllKingEat(bool isEat);
    eng::Routine SpotlightRoutine();
    void SpotlightColor(int step);
    eng::RoutineHandle spotlightRoutine_;
};
