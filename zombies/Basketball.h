#pragma once
#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class World;
}
struct Grid;
class ZombieBase;

// The catapult's ball: a pooled object that flies on a quadratic Bezier arc to a cell or at a
// zombie, bounces once off an awake umbrella leaf near where it falls, and hurts what it lands on.
// Every peer lobs its own balls; they carry no online id.
class Basketball : public eng::Behaviour {
public:
    // --- data, in declared order ---------------------------------------------------------
    eng::Vec2 StartPos{}, midPos{}, EndPos{};
    eng::Ref<Grid> TargetGrid;
    eng::Ref<ZombieBase> TargetZombie;
    eng::Vec2 UmbrellaTarget{};
    float percent = 0.0f;
    float percentSpeed = 1.0f;
    int attackValue = 0;
    bool isHitUmbrella = false;
    bool checkUmbrellaOver = false;

    static constexpr float kSpeed = 6.0f;        // units a second along the arc, at most 1 arc a second
    static constexpr float kBounce = 2.0f;       // how far onward a bounce carries it
    static constexpr float kBounceSpeed = 1.5f;  // arc shares a second after a bounce
    static constexpr float kBounceEnd = 0.8f;    // share of the bounce after which it is gone
    static constexpr float kUmbrellaAt = 0.95f;  // share of the arc at which the leaves are asked

    // A ball lobbed at a cell, or at a zombie (where it stands now), doing `attackValue`.
    void Init(eng::Vec2 startPos, Grid* targetGrid, int attackValue, int sortOrder);
    void Init(eng::Vec2 startPos, ZombieBase* target, int attackValue, int sortOrder);
    void Update() override;
    // Back to the pool.
    void Destroy();

    // Thrown at a zombie (which it may have lost on the way).
    bool AimedAtZombie() const { return aimedAtZombie_; }

    static void RegisterClass(eng::World& world);

private:
    void Launch(eng::Vec2 startPos, eng::Vec2 endPos, int attackValue, int sortOrder);
    void Hit();
    bool aimedAtZombie_ = false;
    bool gone_ = false;
};
