#pragma once
#include <vector>

#include "engine/render/Sprite.h"
#include "zombies/ZombieBase.h"

namespace eng {
class World;
}

// Sub-kinds of the swamp giant: blue eyes (tougher and faster) and whether it carries a crocodile.
enum class SwampGargantuarType : int { Normal = 0, NoCrocodile = 1, Blueeye = 2, BlueeyeNoCrocodile = 3 };

// The giant of the swamp yards: smashes the plant in front of it flat with an overhead blow as
// the giant does, wears a hat, and at half its hit points throws the crocodile on its back 5.5
// units ahead along its lane while the far end of the lane is more than 6 units away. Every swamp
// giant can be buttered, ice-trapped and chilled.
class SwampGargantuar : public ZombieBase {
public:
    // --- data, in declared order ---------------------------------------------------------
    SwampGargantuarType Type = SwampGargantuarType::Normal;
    eng::Sprite BungeeHead, NormalBlueHead, BungeeBlueHead;
    eng::Sprite NormalArm, BungeeArm;
    eng::Sprite hat1, hat2, hat3;
    eng::Sprite Body1, Body2, Body3;
    eng::Sprite CharredImp;  // in the template; the burnt swamp giant does not use it
    ZombiePart WeaponRenderer;
    ZombiePart BodyRenderer;
    std::vector<eng::Sprite> DecoratesTex;     // the weapons it may carry
    std::vector<ZombiePart> CrocodileSprites;  // the crocodile on its back
    ZombiePart CrocodileRope;
    bool isNoCrocodile = false;
    float defSpeed = 4.2f;

    static constexpr float kThrowFarther = 6.0f;  // the lane's far end must lie farther than this
    static constexpr eng::Vec2 kCrocodileStart{2.26f, 2.56f};  // ahead and up, where it leaves
    static constexpr float kCrocodileLanding = 5.5f;
    static constexpr float kZombieReach = 0.4f;

    int OnlineIdNum() const override { return 2; }
    eng::Vec2 AttackDir() const override { return {0.0f, -1.0f}; }
    float InWaterDepth() const override { return 0.8f; }
    float InWaterDistance() const override { return -0.4f; }
    float OutWaterDistance() const override { return 0.0f; }
    float NextGridAttackDis() const override { return 1.5f; }
    bool CanEatByChomper() const override { return false; }
    bool CanUseLadder() const override { return false; }
    float DefSpeed() const override { return defSpeed; }
    void InitZombieHpState() override;
    void EatCheck() override;
    void PlaceCharred() override;
    void OnlineSyn(const SynItem& syn) override;
    void AnimFailSound() override;
    void SpriteChangeEvent(const eng::Sprite& nextSprite) override;
    void HpReduceEvent(bool isHard, bool HitSound) override;
    void SpecialAnimEvent1() override;  // a groan, the death cry
    void SpecialAnimEvent2() override;  // the blow
    void SpecialAnimEvent3() override;  // after the blow
    void SpecialAnimEvent4() override;  // the crocodile's release
    void SpecialAnimEvent5() override;  // the end of the throw

    int GetTypeHp() const { return MaxHP(); }
    void GiveWeapon();
    void ownerAttack();
    void CreateWaterSplah(const Grid* grid);
    void ThrowCrocodile(bool synClient);
    void OwnerEatCheck();
    bool BlueEyed() const {
        return Type == SwampGargantuarType::Blueeye || Type == SwampGargantuarType::BlueeyeNoCrocodile;
    }

    static void RegisterClass(eng::World& world);
    static void BindFields(eng::BehaviourBinder<SwampGargantuar>& b);

private:
    void BindParts();
};
