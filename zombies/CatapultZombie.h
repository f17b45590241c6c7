#pragma once
#include "engine/base/Object.h"
#include "engine/render/Sprite.h"
#include "zombies/ZombieBase.h"

namespace eng {
class World;
}

// Sub-kinds of the catapult: the plain driver and one with a bucket (no zombie type makes it).
enum class CatapultZombieType : int { Normal = 0, Bucket = 1 };

// A zombie driving a basketball catapult. Near a cell centre it stops whenever a plant of the
// other side stands ahead in its lane and lobs balls over the front plants at the farthest one;
// with its balls gone it drives on. It crushes what it drives over (spikes burst its tyres and
// kill it) and explodes when its hit points run out.
class CatapultZombie : public ZombieBase {
public:
    // --- data, in declared order ---------------------------------------------------------
    CatapultZombieType Type = CatapultZombieType::Normal;
    ZombiePart ball1, ball2, ball3, ball4;  // the balls in the basket
    ZombiePart sidingRenderer;
    ZombiePart poleRenderer;
    eng::Sprite bucket1, bucket2, bucket3;
    eng::Sprite Siding1, Siding2;
    eng::Sprite pole1, pole1noBall;
    eng::Sprite pole2, pole2noBall;
    eng::Ref<Grid> BasketGrid;  // the cell it lobs at
    int BasketNum = 20;         // balls left
    bool isHalfHp = false;      // the damaged look is on

    static constexpr float kAimFromCentre = 0.9f;  // it only stops this near a cell centre
    static constexpr float kCrushNext = 1.0f;      // reach of the crush into the cell ahead
    static constexpr float kCrushOwn = 0.7f;       // and on its own cell
    static constexpr int kDamagedBelow = 300;
    static constexpr int kRam = 25;                  // the empty catapult's blow on a zombie
    static constexpr eng::Vec2 kLaunch{1.4f, 1.3f};  // behind and above the feet: the arm's cup

    bool CanUseLadder() const override { return false; }
    void InitZombieHpState() override;
    void CheckState() override;
    void EatCheck() override;
    void PlaceCharred() override;
    void HpReduceEvent(bool isHard, bool HitSound) override;
    void SpecialAnimEvent1() override;  // the launch
    void SpecialAnimEvent2() override;  // the targeting, on the moving clip
    void SpecialAnimEvent3() override;  // after the launch
    void SpecialAnimEvent4() override;  // the blast
    // The crush, every physics step.
    void FixedUpdate() override;

    int GetTypeHp() const { return MaxHP(); }
    void HurtPlant(Grid* grid);

    static void RegisterOwn(eng::World& world);
    static void RegisterClass(eng::World& world);
    static void BindFields(eng::BehaviourBinder<CatapultZombie>& b);

private:
    void BindParts();
    // The farthest edible plant of the other side in its lane on its facing side.
    Grid* FindBasketGrid() const;
    ZombieBase* FarthestEnemy(bool hypnoList) const;
    void ShowPole(bool loaded) const;
    bool exploded_ = false;
};
