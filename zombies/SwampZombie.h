#pragma once
#include <vector>

#include "engine/render/Sprite.h"
#include "zombies/ZombieBase.h"

namespace eng {
class World;
}

// Sub-kinds of the swamp zombie: what it wears on its head (straw hat, stool, pail), whether it
// holds a plank door in front, and whether it carries the flag.
enum class SwampZombieType : int {
    Normal = 0,
    Stool = 1,
    Bucket = 2,
    Door = 3,
    DoorAndStool = 4,
    DoorAndBucket = 5,
    Flag = 6,
    FlagStool = 7,
    FlagBucket = 8,
};

// The walking zombie of the swamp yards and its eight variants, one class and one template for
// all nine: Type (written by the factory before the set-up) picks the hit points, the headgear
// and door stages (the sub-kind's row), the walking speed, the arms shown, the hit sounds and
// what keeps off shots that come down from above (the stool, worn upside down). Walking,
// eating, damage routing, status effects and death are the base's.
class SwampZombie : public ZombieBase {
public:
    // --- data, in declared order ---------------------------------------------------------
    SwampZombieType Type = SwampZombieType::Normal;
    eng::Sprite strawHat1, strawHat2;
    eng::Sprite cone1, cone2, cone3;  // the stool
    eng::Sprite bucket1, bucket2, bucket3;
    eng::Sprite door1, door2, door3;
    eng::Sprite arm, lostArm;
    ZombiePart ConeRenderer, BucketRenderer;
    float RandomSpeed = 4.0f;
    std::vector<ZombiePart> LeftArmSprites, RightArmSprites;
    std::vector<ZombiePart> flagArmSprites;
    std::vector<ZombiePart> doorArmSprites;
    bool needDropHat = false, needDropDoor = false;
    std::vector<ZombiePart> Seaweeds;

    // A lobbed shot coming down on a stool takes this share of its damage.
    static constexpr int kStoolShare = 20;

    float DefSpeed() const override { return RandomSpeed; }
    void InitZombieHpState() override;
    void NeedSynInit() override;
    void ServerInitInfo() override;
    void ZombieOnDead(bool dropItem) override;
    void CheckState() override;
    void PlaceCharred() override;
    void OnlineSyn(const SynItem& syn) override;
    int HandleHurt(int attackValue, eng::Vec2 dirction) override;
    ZombiePart GetEquipSprite(bool needClearEquip) override;
    void SpriteChangeEvent(const eng::Sprite& nextSprite) override;
    void InWaterChangeEvent() override;
    void OutWaterEvent() override;
    void HpReduceEvent(bool isHard, bool HitSound) override;
    void DoorHpReduceEvent() override;

    int GetTypeHp() const { return MaxHP(); }
    // Shows the arms that hold the door and hides the two ordinary arms, or the reverse; a
    // forearm that fell off stays hidden.
    void IsDoorArm(bool isDoorArm);

    bool IsStoolKind() const;
    bool IsBucketKind() const;
    bool IsDoorKind() const;
    bool IsFlagKind() const;

    static void RegisterClass(eng::World& world);
    static void BindFields(eng::BehaviourBinder<SwampZombie>& b);

private:
    void BindParts();
    void LoseArm();
    bool Shows(const ZombiePart& part, std::initializer_list<const eng::Sprite*> looks) const;
    void PlayOneOf(const AudioClipRef& a, const AudioClipRef& b);
};
