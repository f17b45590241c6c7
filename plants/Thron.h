#pragma once
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "plants/BulletBase.h"

class ZombieBase;
struct Grid;

// The cactus's thorn (template "Thron"): it flies along its lane and pierces, hurting each zombie
// and each cell's plant of the other side once, until its score reaches 5 (a zombie counts 1, a
// plant 3). A high thorn is aimed at a floating balloon zombie and pops it when it passes within
// 0.1 of it in x. It stays at the top level and leaves no particle.
class Thron : public BulletBase {
public:
    static constexpr float kSpeed = 6.0f;
    static constexpr float kBalloonReach = 0.1f;

    // --- data, in declared order ---------------------------------------------------------
    eng::Ref<ZombieBase> TargetZombie;  // a balloon zombie a high thorn is aimed at, or none
    int HitNum = 0;
    std::vector<eng::Ref<Grid>> hitOverGrids;
    std::vector<eng::Ref<ZombieBase>> hitOverZombies;
    eng::Ref<eng::SpriteRenderer> sprite;

    void Init(int attackValue, eng::Vec2 pos, int currLine, eng::Vec2 dirct, int sortOrder, bool isHyp,
              ZombieBase* zombie);

    void SetSortingOrder(int sorting) override;
    void DestoryBullet() override;
    void UpdateThis() override;
    void TriggerEnter(eng::Collider2D* collision) override;

    static void RegisterClass(eng::World& world);
};
