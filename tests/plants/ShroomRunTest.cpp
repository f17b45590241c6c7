// Headless night runs: each attacking mushroom placed alone in a lane of its yard at night kills
// a basic zombie walking at it from the right edge: the lawn shrooms on the front yard, the
// sea-shroom on the back yard's pool, where the zombie swims. The times are printed.
//
// The sea-shroom stands in pairs: a swimmer glides without a walker's pauses (half as fast
// again), crosses the puffs' 4.9 reach in 10 to 17 s and eats a lone sea-shroom before its
// fourteenth puff lands, whatever pace it drew.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "core/GameConf.h"
#include "core/Grid.h"
#include "plants/KindsFixture.h"
#include "plants/RunYard.h"
#include "support/BattleFixture.h"

namespace {

struct RunCase {
    const char* name;
    PlantType kind;
    float within;   // the kill comes within this many seconds
    bool pool;      // on the back yard's lane 2, which is water
    int count = 1;  // shrooms of the kind in the lane, on columns 1, 2, ...
};
class ShroomRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(ShroomRun, AloneInALaneAtNightKillsABasicZombieWalkingAtIt) {
    const RunCase& c = GetParam();
    test::BattleFixture f;
    if (c.pool)
        test::BackYardBattle(f);
    else
        f.Battle();
    f.sky->DirectSetTime(0, false);
    std::vector<eng::Ref<PlantBase>> shrooms;
    Grid* cell = nullptr;
    for (int column = 1; column <= c.count; ++column) {
        cell = nullptr;
        for (Grid* g : f.Yard()->GridList())
            if (g->Point.x == column && g->Point.y == 2) cell = g;
        ASSERT_NE(cell, nullptr);
        ASSERT_EQ(cell->isWaterGrid, c.pool);
        PlantBase* plant = nullptr;
        if (c.pool) {
            plant = test::PlaceAsPlayer(c.kind, cell);  // the water shroom floats without a lily pad
            ASSERT_NE(plant, nullptr);
        } else {
            plant = f.plants->GetNewPlant(c.kind);
            ASSERT_NE(plant, nullptr);
            plant->InitForPlace(cell, 14, false);
            cell->currPlantBase = plant;
            f.plants->AddPlant(plant);
        }
        ASSERT_FALSE(plant->isSleeping) << "mushrooms are awake at night";
        shrooms.emplace_back(plant);
    }
    auto standing = [&] {
        int n = 0;
        for (auto& s : shrooms) n += s && !s->isDead();
        return n;
    };

    const float startX = 8.0f;
    ZombieBase* z = f.zm->GetNewZombie(ZombieType::NormalZombie);
    ASSERT_NE(z, nullptr);
    f.zm->UpdateZombie(ZombieType::NormalZombie, z, {startX, cell->Position.y}, 2);
    eng::Ref<ZombieBase> zombie = z;
    const double t0 = f.h.world().time().time;
    double killedAt = -1;
    float closest = startX;
    bool swam = false;
    while (killedAt < 0 && f.h.world().time().time - t0 < 120.0) {
        f.h.StepFrames(1);
        if (!zombie || zombie->Hp() <= 0) {
            killedAt = f.h.world().time().time - t0;
        } else {
            closest = zombie->Position().x;
            swam = swam || zombie->InWater();
        }
    }
    ASSERT_GE(killedAt, 0.0) << "still standing after 120 s";
    std::printf(
        "[ shroom run ] %-14s killed a %s zombie %.2f s after it entered at x %.1f (closest x %.2f, %d of %d "
        "standing)\n",
        c.name, c.pool ? "swimming basic" : "basic", killedAt, startX, closest, standing(), c.count);
    EXPECT_LT(killedAt, c.within);
    EXPECT_EQ(standing(), c.count) << "no shroom was eaten (nor did a mower do the work)";
    EXPECT_EQ(swam, c.pool) << "the zombie swims in the pool lane only";
}

INSTANTIATE_TEST_SUITE_P(Night, ShroomRun,
                         ::testing::Values(RunCase{"PuffShroom", PlantType::PuffShroom, 60.0f, false},
                                           RunCase{"ScaredyShroom", PlantType::ScaredyShroom, 60.0f, false},
                                           RunCase{"FumeShroom", PlantType::FumeShroom, 60.0f, false},
                                           RunCase{"GloomShroom", PlantType::GloomShroom, 60.0f, false},
                                           RunCase{"TwoSeaShrooms", PlantType::SeaShroom, 60.0f, true, 2}),
                         test::CaseName{});

}  // namespace
