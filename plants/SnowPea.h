#pragma once
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "plants/BulletBase.h"

// The freezing pea (template "FrozenPea1"): chills what it hits by FrozenLvl, and the zombies
// around the hit by AoeLvl; melts into a plain pea 0.2 s after it touches any torchwood's fire.
class SnowPea : public BulletBase {
public:
    static constexpr float kSpeed = 6.0f;
    static constexpr float kAoeRange = 0.5f;
    static constexpr float kMeltDelay = 0.2f;

    int FrozenLvl = 1;
    int AoeLvl = 0;                        // 0: no splash
    eng::Ref<eng::SortingGroup> SnowSort;  // the look (template field)
    eng::Ref<eng::SpriteRenderer> sprite;  // the pea's picture, found on the root
    eng::Ref<eng::GameObject> snowFlake;   // child "SnowFlakeParticle", found at the first set-up

    void Init(int attackValue, eng::Vec2 pos, int line, eng::Vec2 dirction, int sortOrder, bool isHyp,
              int frozenLvl, int aoeLvl);
    void HitEff();
    // Turns into a plain pea with the same lane, direction, damage and side.
    void melt();

    void SetSortingOrder(int sorting) override;
    void DestoryBullet() override;
    void UpdateThis() override;
    void TriggerEnter(eng::Collider2D* collision) override;

    int SpriteOrder() const;
    static void RegisterClass(eng::World& world);
};
