// Headless night runs: each attacking mushroom placed alone in a lane of the night front yard
// kills a basic zombie walking at it from the right edge. The times are printed.
#include <gtest/gtest.h>

#include <cstdio>

#include "core/GameConf.h"
#include "core/Grid.h"
#include "plants/KindsFixture.h"
#include "support/BattleFixture.h"

namespace {

struct RunCase {
    const char* name;
    PlantType kind;
    float within;  // the kill comes within this many seconds
};
class ShroomRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(ShroomRun, AloneInALaneAtNightKillsABasicZombieWalkingAtIt) {
    const RunCase& c = GetParam();
    test::BattleFixture f;
    f.Battle();
    f.sky->DirectSetTime(0, false);
    Grid* cell = nullptr;
    for (Grid* g : f.Yard()->GridList())
        if (g->Point.x == 1 && g->Point.y == 2) cell = g;
    ASSERT_NE(cell, nullptr);
    PlantBase* plant = f.plants->GetNewPlant(c.kind);
    ASSERT_NE(plant, nullptr);
    plant->InitForPlace(cell, 14, false);
    cell->currPlantBase = plant;
    f.plants->AddPlant(plant);
    ASSERT_FALSE(plant->isSleeping) << "mushrooms are awake at night";
    eng::Ref<PlantBase> shroom = plant;

    const float startX = 8.0f;
    ZombieBase* z = f.zm->GetNewZombie(ZombieType::NormalZombie);
    ASSERT_NE(z, nullptr);
    f.zm->UpdateZombie(ZombieType::NormalZombie, z, {startX, cell->Position.y}, 2);
    eng::Ref<ZombieBase> zombie = z;
    const double t0 = f.h.world().time().time;
    double killedAt = -1;
    float closest = startX;
    while (killedAt < 0 && f.h.world().time().time - t0 < 120.0) {
        f.h.StepFrames(1);
        if (!zombie || zombie->Hp() <= 0)
            killedAt = f.h.world().time().time - t0;
        else
            closest = zombie->Position().x;
    }
    ASSERT_GE(killedAt, 0.0) << "still standing after 120 s";
    std::printf(
        "[ shroom run ] %-14s killed a basic zombie %.2f s after it entered at x %.1f (closest x %.2f, plant "
        "%s)\n",
        c.name, killedAt, startX, closest, shroom && !shroom->isDead() ? "standing" : "eaten");
    EXPECT_LT(killedAt, c.within);
    EXPECT_TRUE(shroom && !shroom->isDead());
}

INSTANTIATE_TEST_SUITE_P(Night, ShroomRun,
                         ::testing::Values(RunCase{"PuffShroom", PlantType::PuffShroom, 60.0f},
                                           RunCase{"ScaredyShroom", PlantType::ScaredyShroom, 60.0f},
                                           RunCase{"FumeShroom", PlantType::FumeShroom, 60.0f},
                                           RunCase{"GloomShroom", PlantType::GloomShroom, 60.0f}),
                         test::CaseName{});

}  // namespace
