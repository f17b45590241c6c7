// Headless battles: each attacking kind of the star, spike and clematis families stands alone in
// a lane of its yard and kills a basic zombie walking at it; the time is printed. The cattail
// floats in the back yard's pool, where the zombie swims at it.
#include <gtest/gtest.h>

#include <cstdio>

#include "core/GameConf.h"
#include "plants/Clematis.h"
#include "plants/KindsFixture.h"
#include "plants/RunYard.h"
#include "support/BattleFixture.h"

namespace {

struct RunCase {
    const char* name;
    PlantType kind;
    int column;
    int zombieLane;  // the plant stands in lane 2
    bool pool;       // on the back yard, whose lane 2 is water: a lily pad first, then the plant
};

// The starfruit shoots along its lane backwards only, so a zombie in its own lane meets its
// diagonals and vertical stars close by; the glow starfruit's turned pattern and super shot reach
// along the lane. The cattail is the lily pad's upgrade and goes onto one, as a player puts it.
const RunCase kRuns[] = {
    {"Starfruit", PlantType::Starfruit, 1, 1, false},
    {"Glowstarfruit", PlantType::Glowstarfruit, 1, 2, false},
    {"Cactus", PlantType::Cactus, 1, 2, false},
    {"Cattail", PlantType::Cattail, 1, 2, true},
    {"Clematis", PlantType::Clematis, 1, 2, false},
};

class StarRun : public testing::TestWithParam<RunCase> {};

TEST_P(StarRun, AloneInItsLaneKillsABasicZombieWalkingAtIt) {
    const RunCase& c = GetParam();
    test::BattleFixture f;
    if (c.pool)
        test::BackYardBattle(f);
    else
        f.Battle();
    f.sky->DirectSetTime(600, false);  // by day: nothing sleeps
    MapBase* yard = f.Yard();
    Grid* cell = nullptr;
    for (Grid* g : yard->GridList())
        if (g->Point.x == c.column && g->Point.y == 2) cell = g;
    ASSERT_TRUE(cell);
    ASSERT_EQ(cell->isWaterGrid, c.pool);
    PlantBase* p = nullptr;
    if (c.pool) {
        ASSERT_TRUE(test::PlaceAsPlayer(PlantType::Lilypad, cell));
        p = test::PlaceAsPlayer(c.kind, cell);
        ASSERT_TRUE(p);
        ASSERT_EQ(cell->CurrPlantBase(), p) << "the upgrade takes the lily pad's place";
    } else {
        p = test::PlaceOnLand(c.kind, cell);
        ASSERT_TRUE(p);
    }
    ASSERT_FALSE(p->isSleeping);
    eng::Ref<PlantBase> plant = p;
    if (auto* clematis = dynamic_cast<Clematis*>(p)) {
        // two strikes of a storm charge it; the player pays when the zombie comes into view
        clematis->StruckThis();
        clematis->StruckThis();
        f.purse->SunNum(50);
    }
    ZombieBase* z = f.zm->GetNewZombie(ZombieType::NormalZombie);
    ASSERT_TRUE(z);
    f.zm->UpdateZombie(ZombieType::NormalZombie, z, {8.0f, cell->Position.y}, c.zombieLane);
    eng::Ref<ZombieBase> zombie = z;
    float t = 0.0f, killedAt = -1.0f;
    bool swam = false;
    for (; t < 120.0f && killedAt < 0.0f; t += f.h.dt()) {
        f.h.StepFrames(1);
        if (auto* clematis = dynamic_cast<Clematis*>(p); clematis && t > 2.0f && clematis->EnergyNum == 2) {
            EXPECT_TRUE(clematis->TryClick());
        }
        if (!zombie || zombie->Hp() <= 0)
            killedAt = t;
        else
            swam = swam || zombie->InWater();
    }
    ASSERT_GE(killedAt, 0.0f) << "still standing after 120 s";
    std::printf("[ star run ] a %s killed a %s zombie %.2f s after it entered at x 8\n", c.name,
                c.pool ? "swimming basic" : "basic", killedAt);
    EXPECT_TRUE(plant && !plant->isDead()) << "and lived";
    if (c.pool) {
        EXPECT_TRUE(swam) << "the zombie came at it through the water";
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, StarRun, testing::ValuesIn(kRuns), test::CaseName());

}  // namespace
