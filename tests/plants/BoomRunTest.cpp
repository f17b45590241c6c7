// Headless battles: each attacking single-use plant alone in a lane of its yard kills a basic
// zombie walking in from the yard's edge: the lawn kinds on the front yard, the tangle kelp in the
// back yard's pool, where the zombie swims.
// The plant goes down the way a player would put it: the squash, mine, chomper and kelp ahead of
// time, the bombs once the zombie is near enough.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "plants/KindsFixture.h"
#include "plants/PlantBase.h"
#include "plants/PlantManager.h"
#include "plants/RunYard.h"
#include "support/BattleFixture.h"
#include "zombies/ZombieBase.h"

namespace {

struct RunCase {
    const char* name;
    PlantType kind;
    int column;
    float placeWhenWithin;  // placed once the zombie is this near the cell; <= 0: at the start
    bool night, pool;       // pool: on the back yard, whose lane 2 is water
};

class BoomRun : public testing::TestWithParam<RunCase> {};

TEST_P(BoomRun, AloneInItsLaneKillsABasicZombieWalkingAtIt) {
    const RunCase& c = GetParam();
    test::BattleFixture f(0.01f);
    if (c.pool)
        test::BackYardBattle(f);
    else
        f.Battle();
    f.sky->DirectSetTime(c.night ? 0 : 600, false);
    const int lane = 2;
    Grid* cell = f.Yard()->GridList()[static_cast<size_t>(lane * 9 + c.column)];
    ASSERT_EQ(cell->isWaterGrid, c.pool);

    eng::Ref<PlantBase> plant;
    auto place = [&] {
        PlantBase* p = nullptr;
        if (c.pool) {
            p = test::PlaceAsPlayer(c.kind, cell);  // the seed bank's own rules for water
            ASSERT_TRUE(p);
        } else {
            p = test::PlaceOnLand(c.kind, cell);
            ASSERT_TRUE(p);
            p->PlaceOverEvent();
        }
        if (p->isSleeping) p->GoAwake(false);  // a night roll: the test is about the attack
        plant = p;
    };
    if (c.placeWhenWithin <= 0.0f) place();

    ZombieBase* z = f.zm->GetNewZombie(ZombieType::NormalZombie);
    ASSERT_TRUE(z);
    f.zm->UpdateZombie(ZombieType::NormalZombie, z, {f.zm->CreateX, cell->Position.y}, lane);
    eng::Ref<ZombieBase> zombie = z;
    bool swam = false;
    float killedAt = -1.0f;
    for (float t = 0.0f; t < 120.0f && killedAt < 0.0f; t += f.h.dt()) {
        f.h.StepFrames(1);
        ZombieBase* live = zombie.Get();
        if (!live || live->Hp() <= 0 || live->State() == ZombieState::Dead) {
            killedAt = t;
            break;
        }
        swam = swam || live->InWater();
        if (!plant && !cell->currPlantBase &&
            std::fabs(live->Position().x - cell->Position.x) < c.placeWhenWithin)
            place();
        ASSERT_GT(live->Position().x, cell->Position.x - 2.0f) << "it walked past the plant";
    }
    ASSERT_GE(killedAt, 0.0f) << "still standing after 120 s";
    std::printf("[ boom run ] a %s killed a basic zombie %.2f s after it entered at x %.1f\n",
                PlantTypeName(c.kind), killedAt, f.zm->CreateX);
    EXPECT_EQ(swam, c.pool) << "the zombie swims in the pool lane only";
}

INSTANTIATE_TEST_SUITE_P(Kinds, BoomRun,
                         testing::Values(RunCase{"Cherry", PlantType::Cherry, 6, 2.0f, false, false},
                                         RunCase{"DoomShroom", PlantType::DoomShroom, 5, 4.0f, true, false},
                                         RunCase{"Jalapeno", PlantType::Jalapeno, 2, 6.0f, false, false},
                                         RunCase{"Squash", PlantType::Squash, 4, 0.0f, false, false},
                                         RunCase{"PotatoMine", PlantType::PotatoMine, 2, 0.0f, false, false},
                                         RunCase{"Chomper", PlantType::Chomper, 3, 0.0f, false, false},
                                         RunCase{"Tanglekelp", PlantType::Tanglekelp, 4, 0.0f, false, true}),
                         test::CaseName{});

}  // namespace
