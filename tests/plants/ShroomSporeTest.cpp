// The spore shooters at night against real basic zombies: the puff-shroom's short reach and its
// puffs' range, which plants a low and a plain puff hit, one hurt per puff, and the scaredy-
// shroom's hiding.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "plants/PeaFixture.h"
#include "plants/ScaredyShroom.h"
#include "plants/ShroomPuff.h"

namespace {

// Fires puffs in two ways on a night yard: from placed shrooms, which pick their own moment, and
// straight from the pool through Puff, which isolates the flight and hit rules from any shooter.
// The tests then step the world and read health, positions and clip names. Zombies are made dizzy
// so that their distance to the shroom or puff stays what the case set.
struct NightFixture : test::PeaFixture {
    NightFixture() { sky->DirectSetTime(0, false); }
    // Puffs launched so far, each life once.
    int Launched() {
        // A call adds the live puffs it has not listed yet and removes none, so the count never
        // falls. A puff that is launched and gone between two calls is not counted.
        for (ShroomPuff* p : Live<ShroomPuff>()) {
            bool known = false;
            for (auto& r : seen) known = known || r.Get() == p;
            if (!known) seen.emplace_back(p);
        }
        return static_cast<int>(seen.size());
    }
    ShroomPuff* Puff(eng::Vec2 pos, int lane, bool needDis, bool low, bool hyp = false) {
        ShroomPuff* p = Shot<ShroomPuff>(GameConf::Get().ShroomPuff);
        if (p) p->Init(20, pos, lane, {1, 0}, lane * 200 + 199, needDis, hyp, low);
        return p;
    }
    std::vector<eng::Ref<ShroomPuff>> seen;
};

struct ReachCase {
    const char* name;
    PlantType kind;
    float zombieDx;
    bool shoots;
};
class PuffReach : public ::testing::TestWithParam<ReachCase> {};

TEST_P(PuffReach, ShootsOnlyAtAZombieCloserThanItsReach) {
    const ReachCase& c = GetParam();
    NightFixture f;
    PlantBase* shroom = f.Place(c.kind, f.Cell(2, 2));
    ASSERT_FALSE(shroom->isSleeping);
    ZombieBase* z = f.Zombie(2, shroom->transform()->position().x + c.zombieDx);
    z->Dizzy(600, true);
    const int full = z->Hp();
    f.h.StepSeconds(5.0f);  // passes of "idel", a shot and its flight
    // Any loss of health counts as a shot; the amount is not compared.
    EXPECT_EQ(z->Hp() < full, c.shoots);
}

// The distances 4.8 and 5.0 bracket the 4.9 reach from both sides, for the land and the sea kind
// alike.
INSTANTIATE_TEST_SUITE_P(Spores, PuffReach,
                         ::testing::Values(ReachCase{"Ahead5_0", PlantType::PuffShroom, 5.0f, false},
                                           ReachCase{"Ahead4_8", PlantType::PuffShroom, 4.8f, true},
                                           ReachCase{"Behind2", PlantType::PuffShroom, -2.0f, false},
                                           ReachCase{"SeaAhead5_0", PlantType::SeaShroom, 5.0f, false},
                                           ReachCase{"SeaAhead4_8", PlantType::SeaShroom, 4.8f, true}),
                         test::CaseName{});

TEST(ShroomPuff, ARangedPuffGoesBackToThePool4_9FromItsLaunch) {
    NightFixture f;
    const eng::Vec2 start{f.Cell(1, 2)->Position.x, f.LaneY(2)};
    ShroomPuff* ranged = f.Puff(start, 2, true, true);
    // The control puff flies in another lane with no range limit, so the two cannot share a
    // target.
    ShroomPuff* whole = f.Puff({start.x, f.LaneY(3)}, 3, false, false);
    float lastX = start.x;
    while (!ranged->isHit && ranged->gameObject()->activeInHierarchy()) {
        // The position is read before the step, while the puff is still flying; after the last
        // step it may already be back in the pool.
        lastX = ranged->transform()->position().x;
        f.h.StepFrames(1);
    }
    // 6 units/s in physics steps of 0.12: the last position seen lies within a step of the limit.
    EXPECT_LE(lastX - start.x, 4.9f);
    // Whole steps give 4.80 after 40 and 4.92 after 41, so the last position in flight is about
    // 4.80, inside the window from 4.775 to 4.9.
    EXPECT_GT(lastX - start.x, 4.9f - 0.125f);
    EXPECT_FALSE(whole->isHit) << "without a range limit it flies on";
}

struct LowCase {
    const char* name;
    bool lowPuff;
    PlantType target;
    bool hit;
};
class PuffOverPlants : public ::testing::TestWithParam<LowCase> {};

// A plant playing for the zombies stands ahead in the lane.
TEST_P(PuffOverPlants, ALowPuffHitsLowPlantsAPlainOneFliesOverThem) {
    const LowCase& c = GetParam();
    NightFixture f;
    PlantBase* enemy = f.Place(c.target, f.Cell(5, 1));
    enemy->isHypno = true;
    const float before = enemy->Hp();
    // No range limit is set here, so a miss cannot come from the puff running out of reach.
    f.Puff({f.Cell(2, 1)->Position.x, f.LaneY(1)}, 1, false, c.lowPuff);
    f.h.StepSeconds(1.0f);
    EXPECT_EQ(enemy->Hp() < before, c.hit);
}

// The wall-nut case shows that a plain puff does hit plants, so its miss on the puff-shroom is due
// to the target being low.
INSTANTIATE_TEST_SUITE_P(Spores, PuffOverPlants,
                         ::testing::Values(LowCase{"LowPuffLowPlant", true, PlantType::PuffShroom, true},
                                           LowCase{"PlainPuffLowPlant", false, PlantType::PuffShroom, false},
                                           LowCase{"PlainPuffTallPlant", false, PlantType::WallNut, true}),
                         test::CaseName{});

TEST(ShroomPuff, TwoZombiesTouchingItInOneStepOnlyTheFirstIsHurt) {
    NightFixture f;
    const float x = f.Cell(5, 2)->Position.x;
    ZombieBase* a = f.Zombie(2, x);
    ZombieBase* b = f.Zombie(2, x);
    a->Dizzy(600, true);
    b->Dizzy(600, true);
    const int full = a->Hp();
    f.Puff({x - 1.0f, f.LaneY(2)}, 2, false, false);
    f.h.StepSeconds(0.6f);
    // The sum must be exactly one: 0 would be a miss and 2 a puff that hurt both. Which of the two
    // is hurt is left open.
    EXPECT_EQ((a->Hp() < full) + (b->Hp() < full), 1);
}

TEST(ScaredyShroom, ShootsAnywhereAheadHidesFromANearZombieAndGrowsBackOnceItIsGone) {
    NightFixture f;
    auto* scaredy = static_cast<ScaredyShroom*>(f.Place(PlantType::ScaredyShroom, f.Cell(0, 2)));
    const float px = scaredy->transform()->position().x;
    eng::ClipPlayer* body = scaredy->clipController.Get();
    // This zombie stands far beyond a puff's 4.9 range and stays for the whole test, so there is
    // still a target once the shroom has grown back.
    ZombieBase* far = f.Zombie(2, px + 10.0f);
    far->Dizzy(600, true);
    f.h.StepSeconds(3.0f);
    EXPECT_GT(f.Launched(), 0) << "no range in its check";

    ZombieBase* near = f.Zombie(2, px + 1.8f);  // within 2.25
    near->Dizzy(600, true);
    bool scared = false;
    for (int i = 0; i < 400 && !scared; ++i) {
        f.h.StepFrames(1);
        scared = body->sequenceName() == "scared";
    }
    ASSERT_TRUE(scared);
    // Counted only after the "scared" clip has begun, so shots fired before hiding do not upset
    // the comparison.
    const int shots = f.Launched();
    f.h.StepSeconds(4.0f);
    EXPECT_EQ(body->sequenceName(), "scaredidel") << "it stays hidden while the zombie is near";
    EXPECT_EQ(f.Launched(), shots);

    near->DirectDead({.synClient = true});
    f.h.StepFrames(2);
    std::vector<std::string> after;
    for (int i = 0; i < 700; ++i) {
        f.h.StepFrames(1);
        // A name is stored only when it changes, so many frames of "scaredidel", then "grow", then
        // "idel" become three entries.
        if (after.empty() || after.back() != body->sequenceName()) after.push_back(body->sequenceName());
    }
    ASSERT_GE(after.size(), 3u);
    EXPECT_EQ(after[0], "scaredidel");
    EXPECT_EQ(after[1], "grow");
    EXPECT_TRUE(after[2] == "idel" || after[2] == "shoot") << after[2];
    EXPECT_GT(f.Launched(), shots) << "back to shooting at the far zombie";
}

}  // namespace
