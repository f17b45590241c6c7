// The scripted defence's answers to the swamp's own zombies, on one swamp yard by day with sun in
// hand: the crocodile that no shot reaches while it swims, the ghost that no shot reaches
// outside a lit cell (where a fast one stays solid for only a few seconds), and the stool that
// keeps a squash's fall off a zombie's head.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/Grid.h"
#include "core/PlayerManager.h"
#include "engine/scene/Transform.h"
#include "game/DefenceTicks.h"
#include "game/LevelDefence.h"
#include "net/NetRecords.h"
#include "plants/PlantBase.h"
#include "zombies/Crocodile.h"
#include "zombies/Ghost.h"
#include "zombies/KindPlayFixture.h"
#include "zombies/SwampZombie.h"

namespace {

using test::Defend;
using test::KindPlayFixture;

// A defender for a swamp level that holds only these cards.
BasicDefence Defender(const char* cards) {
    DefencePlan plan;
    EXPECT_TRUE(plan.Parse(std::string("cards=") + cards));
    return BasicDefence(20008, false, plan);
}

// A crocodile patrolling its pond turns at the water's ends and swims back, towards the yard's
// far side as often as towards the houses, so it is neither the lane's first zombie nor one
// walking back into the plants: a tangle kelp goes on the water where it swims, and drowns it.
TEST(SwampDefence, ATangleKelpDrownsACrocodileInItsPondWhicheverWayItSwims) {
    for (bool left : {true, false}) {
        SCOPED_TRACE(left ? "swimming towards the houses" : "swimming back");
        KindPlayFixture f("BackSwamp");
        PlayerManager::Instance()->SetSunNum(500.0f, true);
        auto* croc = f.Spawn<Crocodile>(ZombieType::Crocodile, f.Cell(4, 1));
        ASSERT_NE(croc, nullptr);
        ASSERT_TRUE(croc->InWater());
        croc->IsFacingLeft(left);
        BasicDefence d = Defender("Tanglekelp");
        ASSERT_TRUE(Defend(f, d, 3.0f, [&] { return d.placed > 0; })) << "no tangle kelp for the crocodile";
        const PlantBase* kelp = nullptr;
        for (int c = 0; c <= 10; ++c)
            if (const PlantBase* p = f.Cell(c, 1)->CurrPlantBase();
                p && p->plantType() == PlantType::Tanglekelp)
                kelp = p;
        ASSERT_NE(kelp, nullptr) << "the kelp went to another lane";
        EXPECT_LT(std::fabs(kelp->transform()->position().x - croc->Position().x), 1.7f)
            << "a cell off its way";
        eng::Ref<ZombieBase> seized(croc);
        EXPECT_TRUE(f.StepUntil([&] { return !seized.Get() || seized->Hp() <= 0; }, 8.0f))
            << "the crocodile still swims";
    }
}

// A ghost past the middle of a lane that no plantern lights ahead of a shooter drifts through
// every plant to the house: a blast hurts it lit or not, so the jalapeno burns its lane (or a
// cherry bomb goes off in its way), and the ghost is gone before it reaches the lane's end.
TEST(SwampDefence, ABlastTakesAGhostThatNoLightWillShow) {
    for (const char* cards : {"Jalapeno", "Cherry"}) {
        SCOPED_TRACE(cards);
        KindPlayFixture f("BackSwamp");
        PlayerManager::Instance()->SetSunNum(500.0f, true);
        auto* ghost = f.Spawn<Ghost>(ZombieType::Ghost, f.Cell(4, 2), -0.4f);
        ASSERT_NE(ghost, nullptr);
        eng::Ref<ZombieBase> held(ghost);
        BasicDefence d = Defender(cards);
        const float end = f.Cell(0, 2)->Position.x;
        EXPECT_TRUE(Defend(f, d, 12.0f, [&] { return !held.Get() || held->Hp() <= 0; }))
            << "the ghost is still drifting";
        if (ZombieBase* z = held.Get(); z && z->Hp() > 0) {
            EXPECT_GT(z->Position().x, end) << "it reached the lane's end";
        }
        EXPECT_EQ(d.placed, 1);
    }
}

// A ghost drifts on past the cell where its lane ends (it changes no lane), through the cells
// that a plantern in the lane beside lights: there it is solid, and a squash on one of them
// falls on it, where the lane has no shooter and a shooter and its lily pad would come too late.
TEST(SwampDefence, ASquashOnALitCellTakesAGhostInALaneWithNoShooter) {
    KindPlayFixture f("BackSwamp");
    PlayerManager::Instance()->SetSunNum(500.0f, true);
    // Lights lane 2 from column 3 to 7; lane 2 ends in a lane change at column 4.
    ASSERT_NE(f.Stack(f.Cell(5, 1), {PlantType::Lilypad, PlantType::Plantern}), nullptr);
    auto* ghost = f.Enter<Ghost>(ZombieType::Ghost, 2);
    ASSERT_NE(ghost, nullptr);
    eng::Ref<ZombieBase> held(ghost);
    BasicDefence d = Defender("Squash+Lilypad");
    const float end = f.Cell(0, 2)->Position.x;
    EXPECT_TRUE(Defend(f, d, 25.0f, [&] { return !held.Get() || held->Hp() <= 0; }))
        << "the ghost is still drifting";
    if (ZombieBase* z = held.Get(); z && z->Hp() > 0) {
        EXPECT_GT(z->Position().x, end) << "it reached the lane's end";
    }
}

// A ghost is solid only from a lit cell's centre to the next unlit one: a shooter behind a
// plantern's five lit cells fires at a slow ghost long enough for its few hit points, not at a
// fast one, which crosses them in some four seconds with four times as many. The fast one gets
// a squash on a lit cell in its way, the slow one is left to the shooter.
TEST(SwampDefence, AGhostTooFastForItsLanesLitCellsGetsASquash) {
    for (float speed : {2.4f, 0.9f}) {
        const bool fast = speed > 2.0f;
        SCOPED_TRACE(fast ? "a fast ghost" : "a slow ghost");
        KindPlayFixture f("BackSwamp");
        PlayerManager::Instance()->SetSunNum(500.0f, true);
        ASSERT_NE(f.Stack(f.Cell(5, 1), {PlantType::Lilypad, PlantType::Plantern}), nullptr);
        ASSERT_NE(f.Stack(f.Cell(0, 2), {PlantType::Lilypad, PlantType::PeaShooter}), nullptr);
        auto* ghost = f.Enter<Ghost>(ZombieType::Ghost, 2);
        ASSERT_NE(ghost, nullptr);
        // Its speed as the host rolls it, and the hit points that go with it.
        SynItem roll;
        roll.SynCode[0] = 2;
        roll.Twofloat = {speed, 0.0f};
        ghost->OnlineSyn(roll);
        ASSERT_EQ(ghost->Hp(), Ghost::HpForSpeed(speed));
        eng::Ref<ZombieBase> held(ghost);
        BasicDefence d = Defender("Squash+Lilypad");
        const float end = f.Cell(0, 2)->Position.x;
        EXPECT_TRUE(Defend(f, d, 30.0f, [&] { return !held.Get() || held->Hp() <= 0; }))
            << "the ghost is still drifting";
        if (ZombieBase* z = held.Get(); z && z->Hp() > 0) {
            EXPECT_GT(z->Position().x, end) << "it reached the lane's end";
        }
        EXPECT_EQ(d.placed > 0, fast);
    }
}

// A stool held over a zombie's head takes the squash's fall (a twentieth gets through): no squash
// goes down on it, as one does on the same zombie without a stool close to the houses.
TEST(SwampDefence, NoSquashFallsOnAStoolHeldOverAZombiesHead) {
    for (ZombieType kind : {ZombieType::StoolZombie, ZombieType::SwampNormal}) {
        const bool stool = kind == ZombieType::StoolZombie;
        SCOPED_TRACE(stool ? "a stool over its head" : "nothing over its head");
        KindPlayFixture f("BackSwamp");
        PlayerManager::Instance()->SetSunNum(500.0f, true);
        auto* z = f.Spawn<SwampZombie>(kind, f.Cell(0, 5), 0.4f);
        ASSERT_NE(z, nullptr);
        BasicDefence d = Defender("Squash");
        Defend(f, d, 20.0f, [&] { return d.placed > 0; });
        EXPECT_EQ(d.placed, stool ? 0 : 1);
    }
}

// The swamp world is played with the store's upgrades bought: a twin sunflower goes onto a
// sunflower once the lane's two producer cells are taken, and a gatling pea onto a repeater of a
// lane whose shooter cells are full while sun is to spare; nothing goes where the base is missing.
TEST(SwampDefence, TheStoresUpgradesGoOntoTheirBasePlants) {
    struct Case {
        const char* name;
        PlantType upgrade;
        PlantType base;
        int from, to;  // the columns of lane 0 the bases stand on
        bool placed;
    };
    const Case cases[] = {
        {"twin sunflower, both producer cells taken", PlantType::TwinSunflower, PlantType::SunFlower, 0, 1,
         true},
        {"twin sunflower, a producer cell free", PlantType::TwinSunflower, PlantType::SunFlower, 0, 0, false},
        {"gatling pea, five repeaters", PlantType::GatlingPea, PlantType::Repeater, 2, 6, true},
        {"gatling pea, no repeater", PlantType::GatlingPea, PlantType::PeaShooter, 2, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KindPlayFixture f("BackSwamp");
        for (int col = c.from; col <= c.to; ++col) {
            Grid* g = f.Cell(col, 0);
            ASSERT_NE(g, nullptr);
            if (g->isWaterGrid)
                ASSERT_NE(f.Stack(g, {PlantType::Lilypad, c.base}), nullptr);
            else
                ASSERT_NE(f.Stack(g, {c.base}), nullptr);
        }
        PlayerManager::Instance()->SetSunNum(500.0f, true);
        DefencePlan plan;
        ASSERT_TRUE(plan.Parse(std::string("producers=1,cards=") + PlantTypeName(c.upgrade)));
        BasicDefence d(20016, false, plan);
        Defend(f, d, 2.0f, [&] { return d.placed > 0; });
        int upgraded = 0;
        for (int col = c.from; col <= c.to; ++col) {
            const PlantBase* p = f.Cell(col, 0)->CurrPlantBase();
            if (p && p->CanCarryOtherPlant()) p = p->CarryPlant.Get();
            upgraded += p && p->plantType() == c.upgrade;
        }
        EXPECT_EQ(upgraded, c.placed ? 1 : 0);
        EXPECT_EQ(d.placed, c.placed ? 1 : 0);
    }
}

// With snowAfter set a lane's next shooter, once it has that many, is a snow pea, whose peas slow
// every zombie they hit; one to a lane, and none where the plan leaves the key off.
TEST(SwampDefence, ALanesShooterIsASnowPeaOnceItHasAsManyAsThePlanSays) {
    struct Case {
        const char* name;
        int snowAfter;
        bool snowStands;  // a snow pea already stands in the lane
        PlantType placed;
    };
    const Case cases[] = {
        {"the key off", -1, false, PlantType::PeaShooter},
        {"after one shooter", 1, false, PlantType::SnowPea},
        {"after two shooters, one standing", 2, false, PlantType::PeaShooter},
        {"one snow pea already", 0, true, PlantType::PeaShooter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KindPlayFixture f("BackSwamp");
        auto stack = [&](int col, PlantType kind) {
            Grid* g = f.Cell(col, 5);
            return g->isWaterGrid ? f.Stack(g, {PlantType::Lilypad, kind}) : f.Stack(g, {kind});
        };
        ASSERT_NE(stack(2, c.snowStands ? PlantType::SnowPea : PlantType::PeaShooter), nullptr);
        ASSERT_NE(f.Enter<SwampZombie>(ZombieType::SwampBucket, 5), nullptr);
        PlayerManager::Instance()->SetSunNum(500.0f, true);
        DefencePlan plan;
        ASSERT_TRUE(plan.Parse("producers=0,cards=PeaShooter+SnowPea+Lilypad,snowAfter=" +
                               std::to_string(c.snowAfter)));
        BasicDefence d(20008, false, plan);
        PlantType first = PlantType::Nope;
        d.onPlaced = [&](PlantType kind) {
            if (first == PlantType::Nope && kind != PlantType::Lilypad) first = kind;
        };
        ASSERT_TRUE(Defend(f, d, 10.0f, [&] { return first != PlantType::Nope; })) << "no second shooter";
        EXPECT_EQ(first, c.placed) << PlantTypeName(first);
    }
}

}  // namespace
