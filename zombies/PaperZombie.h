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

    // Template, hit points, paper stages and bite are the row's; the calm speeds are its speed
    // and AnToSpeed, the enraged ones its own rageSpeed and rageAnToSpeed.
    float AnToSpeed() const override { return AnTospeed; }
    float DefSpeed() const override { return defSpeed; }
    void InitZombieHpState() override;
    void CheckState() override;
    void PlaceCharred() override;
    void SpriteChangeEvent(const eng::Sprite& sprite) override;
    void HpReduceEvent(bool isHard, bool HitSound) override;
    void DoorHpReduceEvent() override;
    void SpecialAnimEvent1() override;

    // Standing in the tantrum between the paper's loss and the roar.
    bool InTantrum() const { return inTantrum_; }
    bool Enraged() const { return enraged_; }

    static void RegisterClass(eng::World& world);
    static void BindFields(eng::BehaviourBinder<PaperZombie>& b);

private:
    void BindParts();
    void LoseArm();
    bool inTantrum_ = false;
    bool enraged_ = false;
};
