// Headless battles: each attacking kind of the star, spike and clematis families stands alone in
// a lane of the front yard and kills a basic zombie walking at it; the time is printed.
#include <gtest/gtest.h>

#include <cstdio>

#include "core/GameConf.h"
#include "plants/Clematis.h"
#include "plants/KindsFixture.h"
#include "support/BattleFixture.h"

namespace {

struct RunCase {
    const char* name;
    PlantType kind;
    int column;
    int zombieLane;  // the plant stands in lane 2
};

// The cattail's own yard is the pool; until the yards with water lanes come it stands on a lawn
// cell here (placement rules are the seed bank's, not the plant's). The starfruit shoots along
// its lane backwards only, so a zombie in its own lane meets its diagonals and vertical stars
// close by; the glow starfruit's turned pattern and super shot reach along the lane.
const RunCase kRuns[] = {
    {"Starfruit", PlantType::Starfruit, 1, 1}, {"Glowstarfruit", PlantType::Glowstarfruit, 1, 2},
    {"Cactus", PlantType::Cactus, 1, 2},       {"Cattail", PlantType::Cattail, 1, 2},
    {"Clematis", PlantType::Clematis, 1, 2},
};

class StarRun : public testing::TestWithParam<RunCase> {};

TEST_P(StarRun, AloneInItsLaneKillsABasicZombieWalkingAtIt) {
    const RunCase& c = GetParam();
    test::BattleFixture f;
    f.Battle();
    f.sky->DirectSetTime(600, false);  // by day: nothing sleeps
    MapBase* yard = f.Yard();
    Grid* cell = nullptr;
    for (Grid* g : yard->GridList())
        if (g->Point.x == c.column && g->Point.y == 2) cell = g;
    ASSERT_TRUE(cell);
    PlantBase* p = f.plants->GetNewPlant(c.kind);
    ASSERT_TRUE(p);
    p->InitForPlace(cell, 14, false);
    cell->currPlantBase = p;
    f.plants->AddPlant(p);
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
    for (; t < 120.0f && killedAt < 0.0f; t += f.h.dt()) {
        f.h.StepFrames(1);
        if (auto* clematis = dynamic_cast<Clematis*>(p); clematis && t > 2.0f && clematis->EnergyNum == 2) {
            EXPECT_TRUE(clematis->TryClick());
        }
        if (!zombie || zombie->Hp() <= 0) killedAt = t;
    }
    ASSERT_GE(killedAt, 0.0f) << "still standing after 120 s";
    std::printf("[ star run ] a %s killed a basic zombie %.2f s after it entered at x 8\n", c.name, killedAt);
    EXPECT_TRUE(plant && !plant->isDead()) << "and lived";
}

INSTANTIATE_TEST_SUITE_P(Kinds, StarRun, testing::ValuesIn(kRuns), test::CaseName());

}  // namespace
