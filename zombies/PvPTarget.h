#pragma once
#include <string>

#include "engine/render/Sprite.h"
#include "engine/time/Routine.h"
#include "zombies/ZombieBase.h"

namespace eng {
class World;
}

// The player-versus-player target: a standing post at each end of every lane of the
// player-versus-player yard, carrying the name of a team's first player. It never moves or
// bites and no ice, butter, freezing or dizziness holds it; every hit (an explosion too) takes at
// most 100 of its 600 points, an enemy zombie standing next to it on its open side wears it down,
// and its wear shows in three stages. When it falls, the host counts a lost target for that team
// (the lobby, net/PvPSelector), and the third lost target of a team loses the battle for it.
class PvPTarget : public ZombieBase {
public:
    // The board in each team's colours, and the renderer that shows it.
    eng::Sprite redLook, blueLook;
    eng::Ref<eng::SpriteRenderer> body;
    // Intact, damaged and badly damaged: the wear drawn over the board (the low-arm slot).
    eng::Sprite State1, State2, State3;
    eng::Ref<eng::SpriteRenderer> wear;

    static constexpr int kMaxHit = 100;
    static constexpr int kWearHit = 200;  // capped like any other hit
    static constexpr float kWearPeriod = 0.3f;
    static constexpr float kWearNear = 0.6f, kWearFar = 1.2f;

    bool CanEatByChomper() const override { return false; }
    void InitZombieHpState() override;
    void EatStateCheck() override {}
    int HandleHurt(int attackValue, eng::Vec2 dirction) override;
    void HpReduceEvent(bool isHard, bool HitSound) override;
    void ZombieOnDead(bool dropItem) override;
    // Shows the colours of the team whose list holds PlacePlayer (red for any other name).
    void UpdateThis() override;

    // The wear picture for these hit points (none: it keeps the one it shows).
    const eng::Sprite* WearFor(int hitPoints) const;
    // One step of the wear: the nearest enemy zombie on the open side of the lane, when it stands
    // more than 0.6 and less than 1.2 away, hits the target.
    void WearStep();

    // Counts a lost target of the team whose list holds placePlayer (nothing for a name in
    // neither); at that team's third, the battle ends with it as the loser. Host or offline.
    static void TargetDead(const std::string& placePlayer);
    // Lost targets of the red and of the blue team in this battle.
    static int RedDown();
    static int BlueDown();
    static void ResetTally(eng::World& world);

    static void RegisterClass(eng::World& world);
    static void BindFields(eng::BehaviourBinder<PvPTarget>& b);

private:
    eng::Routine GetHurt();
    // Counted (on the host) and gone.
    void Fall();
    bool counted_ = false;
    eng::RoutineHandle wearRoutine_;
    std::string shownFor_ = "\x01";  // the owner the look was chosen for
};
