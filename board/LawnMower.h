#pragma once
#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

namespace eng {
class Animator;
class Collider2D;
class SpriteRenderer;
class World;
}  // namespace eng
class EFAudio;
struct Grid;

// A lane cleaner: waits at the left end of its lane and, when an enemy zombie comes within
// reach, drives right along the lane killing every enemy zombie it touches, then leaves the
// board past x 8. The lawn mower and the roof cleaner are this class on their own templates;
// the pool cleaner (below) can also cross water. Only the host (or an offline game) decides a
// launch and a kill; a guest's cleaner waits for the host's record, then drives by itself.
class LawnMower : public eng::Behaviour {
public:
    int OnlineID = 0;  // the lane; names the cleaner in LAN records
    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::SpriteRenderer> Shadow;
    bool IsRun = false;
    bool IsFacingLeft = false;
    bool going = false;
    float NormalHigh = 0.0f;
    eng::Ref<Grid> nextGrid;
    eng::Vec2 MoveTarget{};
    eng::Ref<EFAudio> eFAudio;

    static constexpr float kSpeed = 5.0f;
    static constexpr float kReach = 0.2f;
    static constexpr float kLeaveX = 8.0f;
    static constexpr float kSinkDepth = 0.4f;

    // --- virtual hooks, in slot order -------------------------------------------------------
    virtual bool CanInWater() const { return false; }
    // Every frame, before anything else.
    virtual void UpdateEvent() {}
    // After inWater changed.
    virtual void InWaterChangeEvent() {}
    // After each zombie it killed.
    virtual void KillZombieEvent() {}
    // At the launch: the engine sound.
    virtual void LaunchEvent();

    bool inWater() const { return inWater_; }
    void inWater(bool v);
    Grid* CurrGrid() const { return currGrid_.Get(); }
    // A different, non-empty cell also takes the next cell and a new move target.
    void CurrGrid(Grid* grid);

    // Stands the cleaner at pos, waiting, drawn in its lane's band.
    void Init(Grid* grid, eng::Vec2 pos);
    void Launch(bool synClient);
    void DestroyMower();

    void Update() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;

    // Lets template files name LawnMower and PoolCleaner (templates "LawnMover", "RoofCleaner",
    // "PoolCleaner": children "Animation" with the animator under a sorting group, "Shadow", a
    // trigger box that meets the zombies' colliders).
    static void RegisterClass(eng::World& world);

protected:
    void FindParts();
    void ResetMoveTarget();
    eng::Routine Sink();
    eng::Routine Rise();

    eng::Ref<Grid> currGrid_;
    bool inWater_ = false;
    bool destroyed_ = false;
};

// The pool cleaner: a lane cleaner that dives into the first open water of its lane and comes up
// again past the last, with its own kill animation.
class PoolCleaner : public LawnMower {
public:
    bool CanInWater() const override { return true; }
    void UpdateEvent() override;
    void InWaterChangeEvent() override;
    void KillZombieEvent() override;
    void LaunchEvent() override;
};
