#pragma once
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "plants/BulletBase.h"

class ZombieBase;
struct Grid;

// The clematis's energy ball (GameConf.EnergyBall): it rolls slowly down its lane, hurting each
// zombie of the lane once with explosive damage and each enemy plant it passes once, and flies
// on; only a wall that refuses it or the board's edge ends it.
class EnergyBall : public BulletBase {
public:
    static constexpr float kSpeed = 3.0f;
    static constexpr float kSpinPerFrame = -1.5f;

    // --- data, in declared order ---------------------------------------------------------
    eng::Ref<eng::SpriteRenderer> MidBall;  // the inner ball, one order above the ball
    std::vector<eng::Ref<Grid>> hitOverGrids;
    std::vector<eng::Ref<ZombieBase>> hitOverZombies;
    eng::Ref<eng::SpriteRenderer> sprite;  // the ball

    void Init(int attackValue, eng::Vec2 pos, int currLine, eng::Vec2 dirct, int sortOrder, bool isHyp);

    void SetSortingOrder(int sorting) override;
    void DestoryBullet() override;
    void UpdateThis() override;
    void TriggerEnter(eng::Collider2D* collision) override;

    static void RegisterClass(eng::World& world);
};
