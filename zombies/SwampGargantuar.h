#pragma once
#include <vector>

#include "engine/render/Sprite.h"
#include "zombies/Gargantuar.h"

namespace eng {
class World;
}

// Sub-kinds of the swamp giant: blue eyes (tougher and faster) and whether it carries a crocodile.
enum class SwampGargantuarType : int { Normal = 0, NoCrocodile = 1, Blueeye = 2, BlueeyeNoCrocodile = 3 };

// The giant of the swamp yards: smashes the plant in front of it flat with an overhead blow as
// the giant does, wears a hat, and at half its hit points throws the crocodile on its back 5.5
// units ahead along its lane while the far end of the lane is more than 6 units away. Every swamp
// giant can be buttered, ice-trapped and chilled.
class SwampGargantuar : public Gargantuar {
public:
    // --- data, in declared order (the giant's looks, body and weapons are the base's) ------
    SwampGargantuarType Type = SwampGargantuarType::Normal;  // in place of the giant's sub-kind
    eng::Sprite NormalBlueHead, BungeeBlueHead;
    eng::Sprite hat1, hat2, hat3;
    std::vector<ZombiePart> CrocodileSprites;  // the crocodile on its back
    ZombiePart CrocodileRope;
    bool isNoCrocodile = false;
    float defSpeed = 4.2f;

    static constexpr eng::Vec2 kCrocodileStart{2.26f, 2.56f};  // ahead and up, where it leaves
    static constexpr float kCrocodileLanding = kThrowLanding;

    float DefSpeed() const override { return defSpeed; }
    void InitZombieHpState() override;
    void PlaceCharred() override;

    void ThrowCrocodile(bool synClient);
    bool BlueEyed() const {
        return Type == SwampGargantuarType::Blueeye || Type == SwampGargantuarType::BlueeyeNoCrocodile;
    }

    static void RegisterClass(eng::World& world);
    static void BindFields(eng::BehaviourBinder<SwampGargantuar>& b);

protected:
    void BindRider(eng::ClipPlayer* clip) override;
    void ShowRider(bool show) override;
    std::vector<eng::Sprite> HeadgearLooks() const override { return {hat1, hat2, hat3}; }
    void SetUpSubKind() override;
    void HeadgearGone() override {}  // the hat never held anything off
    const eng::Sprite& BatteredHead() const override { return BlueEyed() ? BungeeBlueHead : BungeeHead; }
    bool HasRider() const override { return !isNoCrocodile; }
    void Throw(bool synClient) override { ThrowCrocodile(synClient); }
    ZombieBase* MakeRider(ZombieManager& zm, int lane, eng::Vec2 at, float dir) override;
    void LaunchRider(ZombieBase& rider, eng::Vec2 goal) override;
    void RiderThrown() override;
    bool ThrowNeedsCell() const override { return true; }
};
