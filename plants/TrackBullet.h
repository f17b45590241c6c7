#pragma once
#include "engine/base/Vec2.h"
#include "engine/scene/Behaviour.h"

class PlantBase;
class ZombieBase;
namespace eng {
class World;
}

// The cattail's homing spike (template "CattailBullet"). It curves to its target along a
// quadratic curve whose end follows the moving target, so it always arrives, and hurts it there.
// The target is the zombie nearest the house side of the spike's yard (the farthest for a
// hypnotised spike), else a plant of the other side; when the target dies, is parked in the pool
// or (unless it floats on a balloon) loses its body collider, the spike takes a new one from
// where it is. Without any target it drifts on at 3 units/s and is spent off the yards.
class TrackBullet : public eng::Behaviour {
public:
    static constexpr float kDriftSpeed = 3.0f;
    static constexpr float kCurveSpeed = 4.0f;  // units of chord per second
    static constexpr float kBend = 0.15f;

    // --- data, in declared order ---------------------------------------------------------
    eng::Ref<PlantBase> targetplant;
    eng::Ref<ZombieBase> targetzombie;
    eng::Vec2 startPos{}, midPos{}, lastTargetPos{}, lastPos{};
    float percent = 0.0f;
    float percentSpeed = 0.0f;
    bool isHit = false;
    bool isHypno = false;
    int attackValue = 0;

    void Init(eng::Vec2 pos, int attackValue, bool isHyp);
    // The control point beside the middle of the chord from a to b, on its left.
    static eng::Vec2 GetMiddlePosition(eng::Vec2 a, eng::Vec2 b);
    // Picks the target from the spike's position (sets one of the two targets or neither).
    void GetTargetZombie();
    void Destroy();

    // Whether the zombie still serves as a target: live, with its body on or floating.
    static bool Targetable(const ZombieBase* zombie);
    static void RegisterClass(eng::World& world);

protected:
    void Update() override;

private:
    void Aim(eng::Vec2 target);
};
