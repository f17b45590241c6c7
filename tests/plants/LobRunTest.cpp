// Headless runs: each catapult plant alone in a lane of the front yard kills a basic zombie that
// walks at it from the far end; the cob cannon and the hepatica, fired by hand, do the same.
#include <gtest/gtest.h>

#include <cstdio>

#include "core/Grid.h"
#include "engine/anim/ClipPlayer.h"
#include "plants/KindsFixture.h"
#include "plants/RunYard.h"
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

// The shell plants wait for the player: once one is charged and the zombie has walked onto the
// board, the player clicks the plant, then the zombie, and the shell comes down where it was.
const RunCase kHandFired[] = {{"CobCannon", PlantType::CobCannon}, {"Hepatica", PlantType::Hepatica}};

class HandFiredRun : public testing::TestWithParam<RunCase> {};

TEST_P(HandFiredRun, FiredByHandAtABasicZombieWalkingAtItKillsIt) {
    test::BattleFixture f(0.02f);
    f.Battle(1);
    f.sky->DirectSetTime(600, false);
    f.purse->SunNum(1000.0f);  // the cannon pays for its second cell
    Grid* cell = f.Cell(0, 2);
    PlantBase* plant = test::PlaceAsPlayer(GetParam().kind, cell);
    ASSERT_TRUE(plant);
    eng::Ref<PlantBase> alive = plant;
    auto clip = [&] {
        const eng::ClipPlayer* c = alive ? alive->clipController.Get() : nullptr;
        return c ? c->sequenceName() : std::string();
    };

    ZombieBase* z = f.zm->GetNewZombie(ZombieType::NormalZombie);
    ASSERT_TRUE(z);
    f.zm->UpdateZombie(ZombieType::NormalZombie, z, {7.5f, cell->Position.y}, 2);
    eng::Ref<ZombieBase> zombie = z;
    const float boardEnd = f.Cell(8, 2)->Position.x;
    const double t0 = f.h.world().time().time;
    double firedAt = -1.0;
    while (zombie && zombie->Hp() > 0 && f.h.world().time().time - t0 < 120.0) {
        f.h.StepFrames(1);
        if (firedAt >= 0.0 || !zombie || clip() != "idel" || zombie->Position().x > boardEnd) continue;
        f.h.ClickWorld(plant->transform()->position() + eng::Vec2{0.0f, 0.5f});
        f.h.ClickWorld(zombie->transform()->position());
        ASSERT_EQ(clip(), "shoot") << "the two clicks fire it";
        firedAt = f.h.world().time().time - t0;
    }
    const double took = f.h.world().time().time - t0;
    std::printf("%s fired by hand at %.1f s kills a basic zombie in %.1f s\n", GetParam().name, firedAt,
                took);
    EXPECT_TRUE(!zombie || zombie->Hp() <= 0) << "still standing after " << took << " s";
    EXPECT_TRUE(alive && !alive->isDead()) << "the plant outlives it";
}

INSTANTIATE_TEST_SUITE_P(Kinds, HandFiredRun, testing::ValuesIn(kHandFired), test::CaseName());

}  // namespace
