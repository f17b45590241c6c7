// The chomper against real basic zombies: its reach, what it swallows and how long it chews,
// what it bites instead, and where a bite starts.
#include <gtest/gtest.h>

#include "plants/BoomFixture.h"
#include "plants/Chomper.h"

namespace {

using test::BoomFixture;

// Checks one chomper at a time, mostly by calling its decision methods directly instead of waiting
// for the clip to reach them. CheckAttack picks a target and starts the "bite" clip, Attack
// settles what that bite does, and a swallow leaves a pending "ChewEnd" call that holds the
// chomper in "chew". Attack looks for its victim again, so it can decide differently from the
// check that started the bite. The last test lets the clips run and goes through the whole cycle
// by time.
TEST(Chomper, ChewsForTheTimeTheVictimsHitPointsSet) {
    struct Case {
        int hp;
        float zombie, plant;
    } cases[] = {{270, 15, 9}, {1100, 45, 36}, {300, 15, 12}, {4000, 156, 123}, {79, 6, 3}};
    // All rows fit whole steps of 3 s: 3 * (hp / 80 + 2) for a zombie and 3 * (hp / 100 + 1) for a
    // plant, divisions rounded down. So 270 gives 3 * 5 = 15 and 3 * 3 = 9. The 0.9 added for the
    // plant must not change its result.
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Chomper::ZombieChewTime(c.hp), c.zombie) << c.hp;
        EXPECT_FLOAT_EQ(Chomper::PlantChewTime(static_cast<float>(c.hp) + 0.9f), c.plant) << c.hp;
    }
}

struct ReachCase {
    const char* name;
    float dx;
    bool swallowed;
};

class ChomperReach : public testing::TestWithParam<ReachCase> {};

TEST_P(ChomperReach, SwallowsOnlyWhatStandsStrictlyWithinReachInFront) {
    BoomFixture f;
    // With the chomper at x 0 the zombie's x is the distance itself, so 2.59 and 2.6 are compared
    // without rounding from a cell position.
    Chomper* c = static_cast<Chomper*>(f.PlaceAt(PlantType::Chomper, 3, 2, 0.0f));
    eng::Ref<ZombieBase> z = f.Still(2, GetParam().dx);
    ASSERT_TRUE(c && z);
    EXPECT_EQ(c->Attack(), GetParam().swallowed);
    EXPECT_EQ(BoomFixture::Dying(z.Get()), GetParam().swallowed);
    EXPECT_EQ(c->IsInvoking("ChewEnd"), GetParam().swallowed);
}

INSTANTIATE_TEST_SUITE_P(Distances, ChomperReach,
                         testing::Values(ReachCase{"JustInReach", 2.59f, true},
                                         ReachCase{"AtItsReach", 2.6f, false}, ReachCase{"Level", 0.0f, true},
                                         ReachCase{"BehindTouching", -0.3f, false}),
                         test::CaseName{});

TEST(Chomper, AZombieTooBigToSwallowIsBittenForFortyAndNothingIsChewed) {
    BoomFixture f;
    Chomper* c = static_cast<Chomper*>(f.PlaceAt(PlantType::Chomper, 3, 2, 0.0f));
    ZombieBase* z = f.Still(2, 1.0f, 3000);
    z->canEatByChomper_ = false;
    // Attack reports a swallow, not a hit: it returns false here although the bite takes 40 hit
    // points.
    EXPECT_FALSE(c->Attack());
    EXPECT_EQ(z->Hp(), 3000 - 40);
    EXPECT_FALSE(c->IsInvoking("ChewEnd"));
}

TEST(Chomper, AZombieInFrontOutOfReachBlocksAPlantInReach) {
    BoomFixture f;
    Chomper* c = static_cast<Chomper*>(f.Place(PlantType::Chomper, f.Cell(3, 2)));
    PlantBase* enemy = f.Place(PlantType::PeaShooter, f.Cell(4, 2));
    enemy->isHypno = true;
    eng::Ref<PlantBase> enemyRef = enemy;
    // 4.0 is beyond the 2.6 reach but still in front, so this zombie can block the bite without
    // being bitten.
    eng::Ref<ZombieBase> z = f.Still(2, c->transform()->position().x + 4.0f);
    c->CheckAttack(true);
    EXPECT_EQ(c->clipController->sequenceName(), "bite") << "the plant in reach starts a bite";
    EXPECT_FALSE(c->Attack()) << "but at frame 80 the zombie candidate wins";
    EXPECT_TRUE(enemyRef);
    z->DirectDead({.synClient = true});
    f.h.StepFrames(2);
    EXPECT_TRUE(c->Attack()) << "with no zombie in front the plant is caught";
    EXPECT_FALSE(enemyRef);
    EXPECT_TRUE(c->eatPlant);
    EXPECT_NE(test::KindsFixture::Look(c), "") << "it chews with the plant's look";
}

TEST(Chomper, ABiteFromIdleFrameOneStartsAtFrameSixOneFromFrameSixtyAtZero) {
    for (bool half : {false, true}) {
        // Each pass needs a fresh fixture, since a chomper already biting would not start from
        // idle.
        BoomFixture f;
        Chomper* c = static_cast<Chomper*>(f.Place(PlantType::Chomper, f.Cell(3, 2)));
        f.Still(2, c->transform()->position().x + 1.0f);
        c->CheckAttack(half);
        EXPECT_EQ(c->clipController->sequenceName(), "bite");
        EXPECT_EQ(c->clipController->currentFrame(), half ? 0 : Chomper::kJumpFrame);
    }
}

// Placed in front of a zombie: the bite, the swallow, the chewing for 15 s, then idle again.
TEST(Chomper, SwallowsChewsAndIsReadyAgainAfterItsChewTime) {
    BoomFixture f;
    Chomper* c = static_cast<Chomper*>(f.Place(PlantType::Chomper, f.Cell(3, 2)));
    eng::Ref<ZombieBase> z = f.Still(2, c->transform()->position().x + 1.5f);
    // StepUntil gives -1 on a timeout, which the next line catches. Dying also accepts null, so a
    // zombie already removed counts as swallowed.
    const float swallowedAt = f.StepUntil([&] { return BoomFixture::Dying(z.Get()); }, 6.0f);
    ASSERT_GE(swallowedAt, 0.0f);
    EXPECT_EQ(c->clipController->sequenceName(), "bite");
    f.h.StepSeconds(2.0f);
    EXPECT_EQ(c->clipController->sequenceName(), "chew");
    // The count starts 2 s after the swallow, hence the 2.0 added below. A timeout would give -1 +
    // 2 = 1 and fail the lower bound.
    const float idleAt = f.StepUntil([&] { return c->clipController->sequenceName() == "idel"; }, 20.0f);
    EXPECT_GT(idleAt + 2.0f, 15.0f) << "15 s of chewing";
    EXPECT_LT(idleAt + 2.0f, 18.5f) << "then the chew loop ends and it swallows";
}

}  // namespace
