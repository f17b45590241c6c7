#pragma once
#include <functional>

#include "core/Grid.h"
#include "engine/base/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

namespace eng {
class Animator;
class GameObject;
class ParticleSystem;
class SpriteMask;
class World;
}  // namespace eng
class ZombieBase;

// A zombie rising out of the ground (or out of water) on a cell: a hand claws out of the earth
// and dirt bursts, a mask hides what is still below the surface, and the zombie climbs up to the
// cell's centre line; then the spawner's callback runs and the effect goes back to the pool.
// Pooled under GameConf.ZombieOutGround.
class ZombieOutGround : public eng::Behaviour {
public:
    eng::Ref<eng::Animator> HandUp;              // the hand reaching out of the earth
    eng::Ref<eng::SpriteMask> Mask;              // hides the part of the zombie still underground
    eng::Ref<eng::ParticleSystem> DirtParticle;  // the dirt burst
    eng::Ref<Grid> GoalGrid;
    eng::Ref<ZombieBase> Goalzombie;
    std::function<void()> overAction;  // may be empty: run once the zombie is up
    bool isStart = false;              // the climb is under way
    float waterDepth = 0.0f;           // where the climb ends against the cell's centre: 0 land, -0.5 water

    static constexpr float kRiseSpeed = 6.0f;  // units per second
    static constexpr float kStartDepth = 2.5f;

    // zombie: already set up on the cell by the spawner; action: run when it is up; needArm: the
    // hand shows (and the climb waits for it). The effect keeps the x the spawner put it at (the
    // point the rise was asked for) and takes the cell's height; the zombie rises below it.
    void CreateInit(Grid* grid, ZombieBase* zombie, std::function<void()> action, bool needArm);
    void Update() override;
    static void RegisterClass(eng::World& world);

private:
    eng::Routine StartAfter(float wait);
    eng::RoutineHandle wait_;
    bool live_ = false;
    void Finish();
};
