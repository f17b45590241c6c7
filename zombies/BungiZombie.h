#pragma once
#include "engine/base/Object.h"
#include "zombies/ZombieBase.h"

namespace eng {
class GameObject;
class SpriteRenderer;
class World;
}  // namespace eng
class PlantBase;

// The bungee zombie: drops on a cord from above its yard onto a planted cell, hangs there for a
// while, snatches one plant of the cell's stack and is pulled back up with it. An awake umbrella
// leaf on the cell or around it stops the drop and sends it back up empty-handed. It never walks
// or bites: its arrival is its own timed routines, not the base's walk; it stays in `Idel`.
class BungiZombie : public ZombieBase {
public:
    // --- data, in declared order ---------------------------------------------------------
    float CreateY = 0.0f;              // the height it drops from and climbs back to
    eng::Ref<Grid> SpawnGrid;          // the target cell; emptied at death
    eng::Ref<PlantBase> GetPlantBase;  // the plant snatched in this life
    eng::Ref<eng::GameObject> Target;  // the marker falling onto the cell
    bool isHitUmbrella = false;        // an umbrella leaf blocked this drop

    // The drop's speeds and heights (units, units a second) and its waits (seconds).
    static constexpr float kFirstWait = 1.0f;  // before the scream
    static constexpr float kScreamWait = 1.0f;
    static constexpr float kFallSpeed = 10.0f;
    static constexpr float kUmbrellaHeight = 0.9f;  // above the cell's centre: the umbrella check
    static constexpr float kLastFallSpeed = 12.0f;
    static constexpr float kHangHeight = 0.4f;
    static constexpr float kHangTime = 3.0f;
    static constexpr float kClimbSpeed = 15.0f;
    static constexpr float kMarkerSpeed = 16.0f;
    static constexpr float kPreviewHeight = 0.2f;
    static constexpr float kPlantLinger = 10.0f;  // a snatched plant stays visible at most this long

    // Where the drop stands.
    enum class Phase { None, Waiting, Falling, Hanging, Snatching, Climbing };
    Phase phase() const { return phase_; }

    void InitZombieHpState() override;
    void CreateInitZombie() override;
    void ServerInitInfo() override;
    void ZombieOnDead(bool dropItem) override;
    void CheckState() override;
    void OnlineSyn(const SynItem& syn) override;
    void HpReduceEvent(bool isHard, bool HitSound) override;
    void SpecialAnimEvent1() override;

    // The plant a snatch takes from the cell: the carried plant; else the main plant when it
    // carries nothing; else its protecting plant; else the main plant. None on an empty cell.
    static PlantBase* SnatchChoice(const Grid* cell);

    // The factory hands it the target cell it drew (none for an unlimited spawn).
    static void FactoryMade(BungiZombie& zombie, Grid* targetCell);
    static void RegisterClass(eng::World& world);
    static void BindFields(eng::BehaviourBinder<BungiZombie>& b);

private:
    eng::SpriteRenderer* Cord() const;
    // From placing the zombie above its target on: the drop and the marker start.
    void StartDrop();
    // Takes the plant of the cell the snatch chooses: off the cell at once, hung under the zombie.
    void TakePlant();
    void StartClimb();
    eng::Routine MoveDown();
    eng::Routine SetTarget();
    eng::Routine MoveUp();

    Phase phase_ = Phase::None;
};
