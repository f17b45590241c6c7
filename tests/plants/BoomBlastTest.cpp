// The single-use blasts against real basic zombies: their reach and its strict edge, the
// shared damage of a player-versus-player level, the ice-shroom's freeze, what sets them off and
// what does not, and what each leaves on the board.
#include <gtest/gtest.h>

#include "board/Iceroad.h"
#include "core/Grid.h"
#include "plants/BoomFixture.h"
#include "plants/IceShroom.h"
#include "plants/JalapenoBoom.h"

namespace {

using test::BoomFixture;

struct ReachCase {
    const char* name;
    PlantType kind;
    // The zombie stands at plantX + dx: the jalapeno at -7 with 14.99 puts it at 7.99.
    float plantX;
    float dx, dy;  // the zombie from the plant; dy in lanes
    bool hit;
};

class BlastReach : public testing::TestWithParam<ReachCase> {};

TEST_P(BlastReach, HitsOnlyWhatLiesStrictlyInside) {
    const ReachCase& c = GetParam();
    BoomFixture f;
    f.sky->DirectSetTime(0, false);  // night: the mushrooms are awake
    PlantBase* p = f.PlaceAt(c.kind, 4, 2, c.plantX);
    // dy is a whole number of lanes added to the plant's lane 2, so a dy of 2 means lane 4.
    ZombieBase* z = f.Still(2 + static_cast<int>(c.dy), c.plantX + c.dx);
    ASSERT_TRUE(p && z);
    if (p->isSleeping) p->GoAwake(false);  // the night's sleep roll of the other kinds
    eng::Ref<ZombieBase> ref = z;
    // Being eaten sets the blast off at once, with no fuse to wait for, so the outcome is read
    // without stepping a frame.
    BoomFixture::Eaten(p);
    EXPECT_EQ(BoomFixture::Dying(ref.Get()), c.hit);
}

// Each radius is tried just inside and exactly on its edge. The cherry's 2.2 in the next lane is
// under 2.6 by itself and misses only because the distance between lanes counts too, whereas the
// jalapeno's reach does not leave its own lane at all.
INSTANTIATE_TEST_SUITE_P(
    Edges, BlastReach,
    testing::Values(ReachCase{"CherryJustInside", PlantType::Cherry, 1.0f, 2.59f, 0, true},
                    ReachCase{"CherryAtItsRadius", PlantType::Cherry, 1.0f, 2.6f, 0, false},
                    ReachCase{"CherryBehind", PlantType::Cherry, 1.0f, -2.5f, 0, true},
                    ReachCase{"CherryNextLaneInside", PlantType::Cherry, 1.0f, 1.5f, 1, true},
                    ReachCase{"CherryNextLaneBeyondItsRadius", PlantType::Cherry, 1.0f, 2.2f, 1, false},
                    ReachCase{"DoomJustInside", PlantType::DoomShroom, 1.0f, 4.99f, 0, true},
                    ReachCase{"DoomAtItsRadius", PlantType::DoomShroom, 1.0f, 5.0f, 0, false},
                    ReachCase{"DoomTwoLanesAway", PlantType::DoomShroom, 1.0f, 1.0f, 2, true},
                    ReachCase{"JalapenoJustInside", PlantType::Jalapeno, -7.0f, 14.99f, 0, true},
                    ReachCase{"JalapenoAtItsReach", PlantType::Jalapeno, -7.0f, 15.0f, 0, false},
                    ReachCase{"JalapenoOtherLane", PlantType::Jalapeno, -7.0f, 1.0f, 1, false}),
    test::CaseName{});

// In a player-versus-player level the 1800 are shared out, integer division.
struct ShareCase {
    const char* name;
    int zombies;
    int left;  // hit points each keeps of 1000
};

class BlastShare : public testing::TestWithParam<ShareCase> {};

TEST_P(BlastShare, SplitsTheCherrysDamageInAPvPLevel) {
    const ShareCase& c = GetParam();
    BoomFixture f;
    // Has to be set before the blast; it is what switches from full damage per zombie to a shared
    // total.
    f.lv->CurrLVType = LVType::PvP;
    PlantBase* p = f.PlaceAt(PlantType::Cherry, 4, 2, 1.0f);
    std::vector<eng::Ref<ZombieBase>> zs;
    // Spaced 0.3 apart, the seventh zombie is 1.8 from the cherry, still within its 2.6, so every
    // one of them takes a share.
    for (int i = 0; i < c.zombies; ++i)
        zs.emplace_back(f.Still(2, 1.0f + 0.3f * static_cast<float>(i), 1000));
    BoomFixture::Eaten(p);
    for (auto& z : zs) {
        ASSERT_TRUE(z);
        EXPECT_EQ(z->Hp(), c.left);
    }
}

// Three zombies take 1800 / 3 = 600 each and keep 400. Seven take 1800 / 7 = 257, the remainder
// being dropped, and keep 743.
INSTANTIATE_TEST_SUITE_P(Counts, BlastShare,
                         testing::Values(ShareCase{"Three", 3, 400}, ShareCase{"Seven", 7, 1000 - 257}),
                         test::CaseName{});

TEST(Blast, SleepingCherryExplodesWhenEatenSleepingMushroomsAndDugUpPlantsDoNot) {
    struct Case {
        PlantType kind;
        bool asleep, shovel, blows;
    } cases[] = {{PlantType::Cherry, true, false, true},
                 {PlantType::Cherry, false, true, false},
                 {PlantType::DoomShroom, true, false, false},
                 {PlantType::Jalapeno, false, true, false},
                 {PlantType::IceShroom, true, false, false}};
    for (const Case& c : cases) {
        BoomFixture f;
        PlantBase* p = f.PlaceAt(c.kind, 4, 2, 1.0f);
        // The mushrooms may already be asleep at this hour, so sleep is forced only where needed;
        // the check that follows also makes sure the other plants start awake.
        if (c.asleep && !p->isSleeping) p->GoSleep(false);
        ASSERT_EQ(p->isSleeping, c.asleep);
        eng::Ref<ZombieBase> z = f.Still(2, 2.0f);
        p->Dead({.deadRattle = !c.shovel});  // the shovel kills without deathrattle
        // Counts either effect, since the ice-shroom would freeze the zombie where the others
        // would kill it.
        const bool changed = BoomFixture::Dying(z.Get()) || z->isIcetrap;
        EXPECT_EQ(changed, c.blows) << PlantTypeName(c.kind);
        // The only doom-shroom in the table sleeps, so no case expects a crater; an awake one is
        // tested separately below.
        EXPECT_EQ(f.Cell(4, 2)->HaveCrater(), c.blows && c.kind == PlantType::DoomShroom);
    }
}

TEST(Blast, TheFuseRunsOutOnItsOwnClipOnlyOnACellAndAwake) {
    BoomFixture f;
    eng::Ref<PlantBase> onCell = f.Place(PlantType::Cherry, f.Cell(3, 1));
    // This cherry bomb is set up for the almanac and stands on no cell. It lives through the same
    // seconds as the planted one, which makes it the control for the fuse.
    PlantBase* preview = f.plants->GetNewPlant(PlantType::Cherry);
    preview->InitForAlmanac({0.0f, 0.0f});
    eng::Ref<PlantBase> shown = preview;
    eng::Ref<ZombieBase> z = f.Still(1, onCell->transform()->position().x + 1.0f);
    const float t = f.StepUntil([&] { return !onCell; }, 5.0f);
    ASSERT_GE(t, 0.0f) << "the cherry bomb never went off";
    EXPECT_GT(t, 1.0f) << "it swells first";
    EXPECT_TRUE(BoomFixture::Dying(z.Get()));
    EXPECT_FALSE(f.Cell(3, 1)->CurrPlantBase());
    EXPECT_TRUE(shown) << "a copy in the almanac never explodes";
}

TEST(Blast, DoomLeavesACraterWithNoTargetAndHitsEnemyPlants) {
    BoomFixture f;
    // Night keeps the doom-shroom awake; asleep it would die without a blast.
    f.sky->DirectSetTime(0, false);
    PlantBase* doom = f.Place(PlantType::DoomShroom, f.Cell(4, 2));
    PlantBase* enemy = f.Place(PlantType::PeaShooter, f.Cell(6, 2));
    enemy->isHypno = true;
    // The friendly plant stands one cell nearer to the blast than the enemy one, so distance
    // cannot be what spares it.
    eng::Ref<PlantBase> enemyRef = enemy, friendRef = f.Place(PlantType::PeaShooter, f.Cell(5, 2));
    BoomFixture::Eaten(doom);
    EXPECT_TRUE(f.Cell(4, 2)->HaveCrater());
    EXPECT_FALSE(enemyRef) << "1800 kills an enemy pea shooter";
    EXPECT_TRUE(friendRef) << "its own side is spared";
}

TEST(Blast, IceShroomFreezesEveryZombieOfItsYardForFourSeconds) {
    BoomFixture f;
    f.sky->DirectSetTime(0, false);
    IceShroom* ice = static_cast<IceShroom*>(f.Place(PlantType::IceShroom, f.Cell(0, 0)));
    // The shroom sits in the corner cell of lane 0 and these two stand in lanes 0 and 4, so
    // neither distance nor lane limits the freeze.
    std::vector<eng::Ref<ZombieBase>> zs = {f.Still(0, 6.0f), f.Still(4, 8.0f)};
    eng::Ref<ZombieBase> ally = f.Still(3, 7.0f);
    // Turns the zombie to the plants' side before the blast.
    ally->Hypno(false);
    BoomFixture::Eaten(ice);
    for (auto& z : zs) {
        ASSERT_TRUE(z);
        EXPECT_TRUE(z->isIcetrap);
        EXPECT_GE(z->FrozenLevel(), IceShroom::kChill);
        // The freeze also deals 20 damage, leaving 250 of 270.
        EXPECT_EQ(z->Hp(), 270 - 20);
    }
    EXPECT_FALSE(ally->isIcetrap) << "a zombie of its own side is left alone";
    // 3.9 s is just short of the four seconds and the next 0.2 s reach 4.1, so the thaw is caught
    // between the two.
    f.h.StepSeconds(3.9f);
    EXPECT_TRUE(zs[0]->isIcetrap);
    f.h.StepSeconds(0.2f);
    EXPECT_FALSE(zs[0]->isIcetrap);
    EXPECT_GT(zs[0]->FrozenLevel(), 0) << "still chilled once the ice is gone";
}

TEST(Blast, IceShroomIsNeverFrozenItself) {
    BoomFixture f;
    PlantBase* ice = f.Place(PlantType::IceShroom, f.Cell(2, 2));
    // Chill and ice are separate effects with separate calls, and the plant has to shrug off both.
    ice->Frozen({0, 0}, false, 10);
    ice->Ice(false);
    EXPECT_EQ(ice->FrozenLevel(), 0);
    EXPECT_FALSE(ice->isIcetrap);
}

// The flames: one per cell, one past the right end, one before the left end unless the first
// cell is occupied terrain; they die out left to right and go back to the pool.
TEST(Blast, JalapenoLaysItsFlameLaneAndClearsItsLane) {
    for (bool occupied : {false, true}) {
        BoomFixture f;
        f.Cell(0, 3)->isOccupied = occupied;
        PlantBase* j = f.Place(PlantType::Jalapeno, f.Cell(4, 3));
        eng::Ref<PlantBase> iced = f.Place(PlantType::PeaShooter, f.Cell(6, 3));
        iced->Ice(false);
        BoomFixture::Eaten(j);
        std::vector<JalapenoFire*> flames;
        // Flames are gathered from all the roots, and inactive ones are skipped because the pool
        // may hold flames that are not burning.
        for (eng::GameObject* root : f.h.world().roots())
            for (JalapenoFire* fire : root->GetComponentsInChildren<JalapenoFire>())
                if (fire->gameObject()->activeInHierarchy()) flames.push_back(fire);
        // The lane's nine cells, 0 to 8, give nine flames; one past the right end and one before
        // the left make 11, or 10 when the occupied first cell drops the left one.
        ASSERT_EQ(flames.size(), occupied ? 10u : 11u);
        float minX = 100.0f, maxX = -100.0f;
        for (JalapenoFire* fire : flames) {
            minX = std::min(minX, fire->transform()->position().x);
            maxX = std::max(maxX, fire->transform()->position().x);
        }
        EXPECT_NEAR(maxX, f.Cell(8, 3)->Position.x + JalapenoBoom::kEdge, 1e-4f);
        EXPECT_NEAR(minX, f.Cell(0, 3)->Position.x - (occupied ? 0.0f : JalapenoBoom::kEdge), 1e-4f);
        ASSERT_TRUE(iced);
        EXPECT_FALSE(iced->isIcetrap) << "its own side's plants are thawed";
        f.h.StepSeconds(3.0f);
        int burning = 0;
        // The pointers can still be read because a spent flame is deactivated and returned to the
        // pool, not destroyed.
        for (JalapenoFire* fire : flames) burning += fire->gameObject()->activeInHierarchy();
        EXPECT_EQ(burning, 0) << "every flame died out";
    }
}

TEST(Blast, JalapenoMeltsTheIceRoadsOfItsLaneOnly) {
    BoomFixture f;
    // Creates an ice road in the given lane and enters it in the map's list. If the prefab yields
    // nothing the Ref comes back empty, and the assertion below stops the test.
    auto road = [&](int lane) {
        eng::GameObject* obj = GameConf::Get().Iceroad.Instantiate();
        Iceroad* r = obj ? obj->GetComponent<Iceroad>() : nullptr;
        if (r) {
            r->CreateInit({8.0f, f.Cell(0, lane)->Position.y}, lane, true);
            f.maps->iceroads.emplace_back(r);
        }
        return eng::Ref<Iceroad>(r);
    };
    eng::Ref<Iceroad> mine = road(1), other = road(2);
    ASSERT_TRUE(mine && other);
    BoomFixture::Eaten(f.Place(PlantType::Jalapeno, f.Cell(2, 1)));
    f.h.StepFrames(2);
    // Accepts a road that was destroyed as well as one that was only switched off; the road of
    // lane 2 must be neither.
    EXPECT_FALSE(mine && mine->gameObject()->activeInHierarchy());
    EXPECT_TRUE(other && other->gameObject()->activeInHierarchy());
}

}  // namespace
