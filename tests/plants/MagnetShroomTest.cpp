// The magnets against bucket zombies at night: the magnet-shroom's 4.5 reach, its 15 s hold, a
// death while holding; the gold magnet's three pieces a pull from anywhere on its yard and its
// five coins.
#include <gtest/gtest.h>

#include <vector>

#include "board/Allcoin.h"
#include "core/GameConf.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "plants/GoldMagnet.h"
#include "plants/Magnetshroom.h"
#include "plants/PeaFixture.h"
#include "zombies/Zombie.h"

namespace {

// Declared ahead because the first test calls it, while its definition stands after that test.
bool HasBucketAll(std::vector<ZombieBase*> zs);

struct NightFixture : test::PeaFixture {
    NightFixture() {
        sky->DirectSetTime(0, false);
        h.Make<PlayerManager>("PlayerManager");
    }
    // Puts a bucket zombie in the lane and dazes it, so that it stays where it was put. Without
    // the daze it would walk left, and one placed just outside a magnet's reach would come into
    // it.
    ZombieBase* Bucket(int lane, float x) {
        ZombieBase* z = Zombie(lane, x, ZombieType::BucketZombie);
        z->Dizzy(600, true);
        return z;
    }
    // Plants that are no mushrooms fall asleep at night one time in eight.
    PlantBase* Awake(PlantType type, Grid* g) {
        // Place can give null, so the pointer is tested before the sleep flag; a plant that is
        // already awake is left alone.
        PlantBase* p = Place(type, g);
        if (p && p->isSleeping) p->GoAwake(false);
        return p;
    }
    // A zombie counts as having its bucket as long as it still has an equipment sprite.
    static bool HasBucket(ZombieBase* z) { return static_cast<bool>(z->GetEquipSprite(false)); }
};

TEST(Magnetshroom, PullsOneBucketWithinItsReachAndHoldsItFifteenSeconds) {
    NightFixture f;
    auto* magnet = static_cast<Magnetshroom*>(f.Place(PlantType::Magnetshroom, f.Cell(2, 2)));
    const float px = magnet->transform()->position().x;
    // 4.6 lies just beyond the 4.5 reach. The two others are inside it, one in the magnet's own
    // lane and one a lane over, so the reach is tested across lanes too.
    ZombieBase* outside = f.Bucket(2, px + 4.6f);
    ZombieBase* first = f.Bucket(2, px + 3.0f);
    ZombieBase* second = f.Bucket(3, px + 2.0f);
    ASSERT_TRUE(HasBucketAll({outside, first, second}));
    eng::ClipPlayer* body = magnet->clipController.Get();
    while (magnet->CDover && f.h.world().time().time < 10.0) f.h.StepFrames(1);
    // The loop also ends at 10 s, so this tells a pull from a timeout. CDover turns false when the
    // pull starts, and the hold is timed from that moment.
    ASSERT_FALSE(magnet->CDover);
    const double pulled = f.h.world().time().time;
    // The first of its list within reach loses its bucket and keeps 270.
    const int stripped = !NightFixture::HasBucket(first) + !NightFixture::HasBucket(second);
    EXPECT_EQ(stripped, 1);
    // Works out which zombie was robbed instead of relying on the order of the magnet's list.
    ZombieBase* taken = NightFixture::HasBucket(first) ? second : first;
    EXPECT_EQ(taken->Hp(), 270);
    EXPECT_TRUE(NightFixture::HasBucket(outside));
    ASSERT_NE(magnet->Equip.Get(), nullptr);
    // Two seconds are enough for the piece to reach its place 0.3 right of and 0.3 above the
    // magnet, and short enough to fall within the hold.
    f.h.StepSeconds(2.0f);
    EXPECT_EQ(body->sequenceName(), "absorb");
    EXPECT_NEAR(
        (magnet->Equip->transform()->position() - (magnet->transform()->position() + eng::Vec2{0.3f, 0.3f}))
            .Length(),
        0.0f, 0.11f)
        << "the piece flew in";
    while (!magnet->CDover && f.h.world().time().time < pulled + 20) f.h.StepFrames(1);
    EXPECT_NEAR(f.h.world().time().time - pulled, 0.3 + 15.0, 0.3) << "the rest of the pull clip, then 15 s";
    // The piece goes when the cooldown ends, which leaves room for the next pull.
    EXPECT_EQ(magnet->Equip.Get(), nullptr);
    f.h.StepSeconds(3.0f);
    EXPECT_FALSE(NightFixture::HasBucket(first) || NightFixture::HasBucket(second))
        << "ready again, it takes the other";
}

bool HasBucketAll(std::vector<ZombieBase*> zs) {
    for (ZombieBase* z : zs)
        if (!NightFixture::HasBucket(z)) return false;
    return true;
}

TEST(Magnetshroom, ADeathWhileHoldingLeavesNoPieceBehind) {
    NightFixture f;
    auto* magnet = static_cast<Magnetshroom*>(f.Place(PlantType::Magnetshroom, f.Cell(2, 2)));
    f.Bucket(2, magnet->transform()->position().x + 2.0f);
    while (magnet->CDover && f.h.world().time().time < 10.0) f.h.StepFrames(1);
    // A Ref of its own turns empty once the renderer is destroyed, so it can be tested after the
    // magnet that held the piece is gone.
    eng::Ref<eng::SpriteRenderer> piece = magnet->Equip;
    ASSERT_TRUE(piece);
    magnet->Dead({.deadRattle = true});
    f.h.StepFrames(2);
    EXPECT_FALSE(piece);
}

TEST(GoldMagnet, TakesThreePiecesAPullFromAnywhereOnItsYardAndCallsInFiveCoins) {
    NightFixture f;
    f.FrontYards(2);  // a second yard 30 units up
    auto* gold = static_cast<GoldMagnet*>(f.Awake(PlantType::GoldMagnet, f.Cell(0, 2)));
    std::vector<ZombieBase*> here;
    // Four buckets, at x 5, 6, 8 and 9, are one more than a pull takes, so the limit of three
    // shows and one is left for the second pull.
    for (int lane : {0, 1, 3, 4}) here.push_back(f.Bucket(lane, 5.0f + lane));
    ZombieBase* elsewhere = f.zm->GetNewZombie(ZombieType::BucketZombie);
    // Placed by hand because the fixture's Zombie() uses the first yard; the third argument of
    // Cell picks the second one.
    f.zm->UpdateZombie(ZombieType::BucketZombie, elsewhere, {4.0f, f.Cell(0, 2, 1)->Position.y}, 2);
    elsewhere->Dizzy(600, true);
    std::vector<Allcoin*> coins;
    // Six coins against a limit of five, so one must stay on the ground.
    for (int i = 0; i < 6; ++i) {
        eng::GameObject* obj = f.zm->InstantiateItem(GameConf::Get().Silvercoin, {-4.0f + i, 0.0f});
        coins.push_back(obj->GetComponent<Allcoin>());
    }
    f.h.StepSeconds(1.2f);  // the coins land (and are listed) before the first pull
    while (gold->Equips.empty() && f.h.world().time().time < 10.0) f.h.StepFrames(1);
    int stripped = 0;
    for (ZombieBase* z : here) stripped += !NightFixture::HasBucket(z);
    EXPECT_EQ(stripped, 3);
    EXPECT_EQ(gold->Equips.size(), 3u);
    EXPECT_TRUE(NightFixture::HasBucket(elsewhere)) << "another yard";
    int flying = 0;
    for (Allcoin* c : coins) flying += c->isFlying;
    EXPECT_EQ(flying, 5);
    // It stands frozen at its hold frame while it lets go of one piece every 7 s.
    eng::ClipPlayer* body = gold->clipController.Get();
    while (body->playRate() > 0.0f && f.h.world().time().time < 20.0) f.h.StepFrames(1);
    // The loop above waits for a play rate of zero; the clip must have stopped at exactly this
    // frame.
    EXPECT_EQ(body->currentFrame(), GoldMagnet::kHoldFrame);
    // Half a second past the first 7 s step: one piece is gone and two remain.
    f.h.StepSeconds(7.5f);
    EXPECT_FLOAT_EQ(body->playRate(), 0.0f);
    EXPECT_EQ(gold->Equips.size(), 2u);
    // Brings the wait to 21.5 s, just past three steps of 7 s, so the last piece is gone and the
    // magnet is ready again.
    f.h.StepSeconds(14.0f);
    EXPECT_TRUE(gold->Equips.empty());
    EXPECT_TRUE(gold->CDover);
    f.h.StepSeconds(6.0f);
    // Counted afresh over all four zombies: three from the first pull and one from the second.
    stripped = 0;
    for (ZombieBase* z : here) stripped += !NightFixture::HasBucket(z);
    EXPECT_EQ(stripped, 4) << "the next pull takes the fourth";
}

}  // namespace
