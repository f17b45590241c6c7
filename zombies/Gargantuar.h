#pragma once
#include <vector>

#include "engine/render/Sprite.h"
#include "zombies/ZombieBase.h"

namespace eng {
class ClipPlayer;
class World;
}  // namespace eng
class ZombieManager;

// Sub-kinds of the giant: hit points, helmet, red eyes, and whether it carries an imp.
enum class GargantuarType : int { Normal = 0, Helmet = 1, Injured = 2, Redeye = 3, RedeyeAndHelmet = 4 };

// The giant: a slow, heavy zombie that smashes the plant in front of it flat with an overhead
// blow instead of biting, and throws the imp on its back 5.5 units ahead once it is down to half
// its hit points, while the far end of its lane is more than 6 units away. The swamp giant is a
// giant of its own: it overrides the hooks below (what it carries, its headgear, its looks).
class Gargantuar : public ZombieBase {
public:
    // --- data, in declared order ---------------------------------------------------------
    GargantuarType Type = GargantuarType::Normal;
    eng::Sprite BungeeHead, NormalRedHead, BungeeRedHead;
    eng::Sprite NormalArm, BungeeArm;
    eng::Sprite BungeeUpperArm;  // the injured kind's battered upper arm
    eng::Sprite helmet1, helmet2, helmet3;
    eng::Sprite Body1, Body2, Body3;
    eng::Sprite CharredImp;  // the burnt imp on a burnt giant's back
    ZombiePart WeaponRenderer;
    ZombiePart BodyRenderer;
    std::vector<eng::Sprite> DecoratesTex;  // the weapons it may carry
    std::vector<ZombiePart> ImpSprites;     // the imp riding on its back
    std::vector<ZombiePart> ImpBagSprites;  // the sack and strap that hold it
    bool isNoImp = false;

    static constexpr float kThrowFarther = 6.0f;  // the lane's far end must lie farther than this
    static constexpr float kImpStart = 3.5f;      // the imp leaves this far ahead, 1.3 up
    static constexpr float kThrowLanding = 5.5f;  // what it throws lands this far ahead
    static constexpr float kImpLanding = kThrowLanding;
    static constexpr float kZombieReach = 0.4f;

    int OnlineIdNum() const override { return 2; }
    eng::Vec2 AttackDir() const override { return {0.0f, -1.0f}; }
    float InWaterDepth() const override { return 0.8f; }
    float InWaterDistance() const override { return -0.4f; }
    float OutWaterDistance() const override { return 0.0f; }
    float NextGridAttackDis() const override { return 1.5f; }
    bool CanEatByChomper() const override { return false; }
    bool CanUseLadder() const override { return false; }
    void InitZombieHpState() override;
    void EatCheck() override;
    void PlaceCharred() override;
    void OnlineSyn(const SynItem& syn) override;
    void AnimFailSound() override;
    void SpriteChangeEvent(const eng::Sprite& nextSprite) override;
    void HpReduceEvent(bool isHard, bool HitSound) override;
    void SpecialAnimEvent1() override;  // a groan
    void SpecialAnimEvent2() override;  // the blow
    void SpecialAnimEvent3() override;  // after the blow
    void SpecialAnimEvent4() override;  // the release of what it carries
    void SpecialAnimEvent5() override;  // the end of the throw

    int GetTypeHp() const { return MaxHP(); }
    void GiveWeapon();
    void ownerAttack();
    void CreateWaterSplah(const Grid* grid);
    void ThrowImp(bool synClient);
    void OwnerEatCheck();

    static void RegisterClass(eng::World& world);
    static void BindFields(eng::BehaviourBinder<Gargantuar>& b);

protected:
    // The template fields every giant kind has (each kind adds its own).
    template <class K>
    static void BindGiantFields(eng::BehaviourBinder<K>& b) {
        b.Field("BungeeHead", &Gargantuar::BungeeHead)
            .Field("NormalArm", &Gargantuar::NormalArm)
            .Field("BungeeArm", &Gargantuar::BungeeArm)
            .Field("Body1", &Gargantuar::Body1)
            .Field("Body2", &Gargantuar::Body2)
            .Field("Body3", &Gargantuar::Body3)
            .Field("CharredImp", &Gargantuar::CharredImp)
            .Field("DecoratesTex", &Gargantuar::DecoratesTex)
            .Field("normalHead", &Gargantuar::normalHead);
    }

    // --- what a giant kind decides for itself ---------------------------------------------
    // The clip slots of what rides on its back, and showing them.
    virtual void BindRider(eng::ClipPlayer* clip);
    virtual void ShowRider(bool show);
    // The headgear's pictures, one a stage of the row's.
    virtual std::vector<eng::Sprite> HeadgearLooks() const { return {helmet1, helmet2, helmet3}; }
    // The set-up's last step: what the sub-kind changes after the common looks and stages.
    virtual void SetUpSubKind();
    // The headgear has just gone (before it is thrown off).
    virtual void HeadgearGone();
    // The head shown from half the hit points down.
    virtual const eng::Sprite& BatteredHead() const { return RedEyed() ? BungeeRedHead : BungeeHead; }
    // Whether it still carries something to throw.
    virtual bool HasRider() const { return !isNoImp; }
    // The kind's throw: starting it (on a hit, or on the host's record) and what it throws.
    virtual void Throw(bool synClient) { ThrowImp(synClient); }
    virtual ZombieBase* MakeRider(ZombieManager& zm, int lane, eng::Vec2 at, float dir);
    virtual void LaunchRider(ZombieBase& rider, eng::Vec2 goal);
    // After the release: the rider's parts hidden, its cry, and nothing left to throw.
    virtual void RiderThrown();
    // Whether aiming and releasing the throw need the giant to stand on a cell.
    virtual bool ThrowNeedsCell() const { return false; }

    // The throw rule shared by the kinds, without a test for death.
    void StartThrow(bool synClient);
    void AllowHolds(bool allow);

private:
    void BindParts();
    bool RedEyed() const { return Type == GargantuarType::Redeye || Type == GargantuarType::RedeyeAndHelmet; }
    bool Helmeted() const {
        return Type == GargantuarType::Helmet || Type == GargantuarType::RedeyeAndHelmet;
    }
};
