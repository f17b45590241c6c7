// Headless runs: each catapult plant alone in a lane of the front yard kills a basic zombie that
// walks at it from the far end.
#include <gtest/gtest.h>

#include <cstdio>

#include "core/Grid.h"
#include "plants/KindsFixture.h"
#include "support/BattleFixture.h"
#include "zombies/ZombieBase.h"

namespace {

struct RunCase {
    const char* name;
    PlantType kind;
};
const RunCase kRuns[] = {{"Cabbagepult", PlantType::Cabbagepult},
                         {"Cornpult", PlantType::Cornpult},
                         {"Melonpult", PlantType::Melonpult},
                         {"WinterMelonpult", PlantType::Wintermelonpult}};

class LobRun : public testing::TestWithParam<RunCase> {};

TEST_P(LobRun, AlonePultKillsABasicZombieWalkingAtIt) {
    test::BattleFixture f(0.02f);
    f.Battle(1);
    f.sky->DirectSetTime(600, false);  // by day: no plant falls asleep
    Grid* cell = f.Cell(0, 2);
    PlantBase* pult = f.plants->GetNewPlant(GetParam().kind);
    ASSERT_TRUE(pult);
    pult->InitForPlace(cell, 14, false);
    cell->CurrPlantBase(pult);
    f.plants->AddPlant(pult);
    eng::Ref<PlantBase> alive = pult;

    ZombieBase* z = f.zm->GetNewZombie(ZombieType::NormalZombie);
    ASSERT_TRUE(z);
    f.zm->UpdateZombie(ZombieType::NormalZombie, z, {7.5f, cell->Position.y}, 2);
    eng::Ref<ZombieBase> zombie = z;
    const double t0 = f.h.world().time().time;
    while (zombie && zombie->Hp() > 0 && f.h.world().time().time - t0 < 120.0) f.h.StepFrames(1);
    const double took = f.h.world().time().time - t0;
    std::printf("%s kills a basic zombie in %.1f s\n", GetParam().name, took);
    EXPECT_TRUE(!zombie || zombie->Hp() <= 0) << "still standing after " << took << " s";
    EXPECT_TRUE(alive && !alive->isDead()) << "the pult outlives it";
}

INSTANTIATE_TEST_SUITE_P(Kinds, LobRun, testing::ValuesIn(kRuns), test::CaseName());

}  // namespace
