#pragma once
#include "engine/render/Sprite.h"
#include "zombies/ZombieBase.h"

namespace eng {
class World;
}

// The newspaper reader: walks slowly behind a paper that soaks up frontal hits like a door; when
// the paper is torn away it stands still in a tantrum, then goes on much faster with red eyes.
class PaperZombie : public ZombieBase {
public:
    eng::Sprite paper1, paper2, paper3;
    eng::Sprite normalArm, lostArm;
    eng::Sprite whiteEye, redEye;
    ZombiePart pupils;
    ZombiePart hands;
    ZombiePart hands2;
    float AnTospeed = 4.0f;
    float defSpeed = 5.0f;

    static constexpr int kMaxHp = 400;
    static constexpr int kMaxPaper = 150;
    static constexpr int kArmThreshold = 180;
    static constexpr float kCalmSpeed = 5.0f, kRageSpeed = 1.8f;
    static constexpr float kCalmAnToSpeed = 4.0f, kRageAnToSpeed = 3.0f;

    const TemplateRef& Template() const override;
    float AnToSpeed() const override { return AnTospeed; }
    float DefSpeed() const override { return defSpeed; }
    float attackValue() const override { return 150.0f; }
    int MaxHP() const override { return kMaxHp; }
    void InitZombieHpState() override;
    void CheckState() override;
    void PlaceCharred() override;
    void SpriteChangeEvent(const eng::Sprite& sprite) override;
    void HpReduceEvent(bool isHard, bool HitSound) override;
    void DoorHpReduceEvent() override;
    void SpecialAnimEvent1() override;

    // Standing in the tantrum between the paper's loss and the roar.
    bool InTantrum() const { return inTantrum_; }
    bool Enraged() const { return defSpeed == kRageSpeed; }

    static void RegisterClass(eng::World& world);

private:
    void BindParts();
    void LoseArm();
    bool inTantrum_ = false;
};
