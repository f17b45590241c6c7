#pragma once
#include <vector>

#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "plants/BulletBase.h"

class ZombieBase;
struct Grid;

// The glow starfruit's super shot (template "BigGreenStar"). It grows on the plant for a second,
// invisible to the board until the plant launches it (GoMove), then flies slowly. Within its
// first 4.9 units it passes through everything (walls and the board's edge too) and the hits it
// scores there are forgotten; after that it is spent once its score exceeds 4: a zombie counts 1,
// a plant 3. Every zombie it hurts is dazed for 4 s.
class BigGreenStar : public BulletBase {
public:
    static constexpr float kSpeed = 4.0f;
    static constexpr float kFullScale = 3.0f;
    static constexpr float kGrowPerSecond = 3.0f;
    static constexpr float kPassDistance = 4.9f;
    static constexpr float kSpinPerFrame = 1.0f;
    static constexpr int kDizzySeconds = 4;

    // --- data, in declared order ---------------------------------------------------------
    eng::Ref<eng::Light2D> light2;
    float Scale = 0.0f;  // current size, 0 to 3
    float StartX = 0.0f;
    int HitNum = 0;
    bool CanPass = true;  // the passing phase
    std::vector<eng::Ref<Grid>> hitOverGrids;
    std::vector<eng::Ref<ZombieBase>> hitOverZombies;
    eng::Ref<eng::SpriteRenderer> sprite;

    void Init(int attackValue, eng::Vec2 pos, int currLine, eng::Vec2 dirc, bool isHyp);
    void GoMove();
    void HitEff();

    void SetSortingOrder(int sorting) override;
    void DestoryBullet() override;
    void UpdateThis() override;
    void TriggerEnter(eng::Collider2D* collision) override;

    static void RegisterClass(eng::World& world);

private:
    void SetScale(float s);
    eng::Collider2D* Body() const;
};
