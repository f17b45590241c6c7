#pragma once
#include <vector>

#include "engine/render/Sprite.h"
#include "zombies/StagedZombie.h"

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
class SwampZombie : public StagedZombie {
public:
    // --- data, in declared order (the stool is drawn with the cone pictures, cone1..3) ------
    SwampZombieType Type = SwampZombieType::Normal;
    eng::Sprite strawHat1, strawHat2;
    eng::Sprite arm;  // the upper arm with the forearm on (the stump is lostArm)

    // A lobbed shot coming down on a stool takes this share of its damage.
    static constexpr int kStoolShare = 20;

    void InitZombieHpState() override;
    void NeedSynInit() override;
    void PlaceCharred() override;
    int HandleHurt(int attackValue, eng::Vec2 dirction) override;
    ZombiePart GetEquipSprite(bool needClearEquip) override;
    void SpriteChangeEvent(const eng::Sprite& nextSprite) override;
    void HpReduceEvent(bool isHard, bool HitSound) override;
    void DoorHpReduceEvent() override;

    int GetTypeHp() const { return MaxHP(); }
    // As the basic zombie's, and a forearm that fell off shows the stump again.
    void IsDoorArm(bool isDoorArm) override;

    bool IsStoolKind() const;
    bool IsBucketKind() const;
    bool IsFlagKind() const override;

    static void RegisterClass(eng::World& world);
    static void BindFields(eng::BehaviourBinder<SwampZombie>& b);

protected:
    std::vector<eng::Sprite> HeadgearLooks(const std::string& equip) const override;
    const ZombiePart& HeadgearPlace(const std::string& equip) const override;

private:
    void LoseArm();
    bool Shows(const ZombiePart& part, std::initializer_list<const eng::Sprite*> looks) const;
    void PlayOneOf(const AudioClipRef& a, const AudioClipRef& b);
};
