#pragma once
#include <string>

#include "engine/render/Sprite.h"
#include "zombies/ZombieBase.h"

namespace eng {
class World;
}

// The player-versus-player target: a standing post at each end of every lane of the
// player-versus-player yard, carrying the name of a team's first player. It never moves or
// bites; when it falls, the host counts a fallen target for that team, and the third fallen
// target of a team loses the battle for it.
class PvPTarget : public ZombieBase {
public:
    // The board in each team's colours, and the renderer that shows it.
    eng::Sprite redLook, blueLook;
    eng::Ref<eng::SpriteRenderer> body;

    static constexpr int kTargetsToLose = 3;

    // Template, hit points (its standing speed 0, no bite): the row's.
    bool CanEatByChomper() const override { return false; }
    void InitZombieHpState() override;
    void EatStateCheck() override {}
    void ZombieOnDead(bool dropItem) override;
    // Shows the colours of the team whose list holds PlacePlayer (red for any other name).
    void UpdateThis() override;

    // Counts a fallen target of the team whose list holds placePlayer (nothing for a name in
    // neither); at that team's third, the battle ends with it as the loser. Host or offline.
    static void TargetDead(const std::string& placePlayer);
    // Fallen targets of the red and of the blue team since the targets were placed.
    static int RedDown();
    static int BlueDown();
    static void ResetTally(eng::World& world);

    static void RegisterClass(eng::World& world);
    static void BindFields(eng::BehaviourBinder<PvPTarget>& b);

private:
    std::string shownFor_ = "\x01";  // the owner the look was chosen for
};
