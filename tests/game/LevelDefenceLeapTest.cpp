#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/Grid.h"
#include "core/LV.h"
#include "core/PlayerManager.h"
#include "game/LevelDefence.h"
#include "plants/PlantBase.h"
#include "zombies/KindPlayFixture.h"
#include "zombies/ZombieBase.h"

namespace {

using test::KindPlayFixture;

// A lane with a pea shooter at its back and a zombie coming down it; the scripted defence of a
// profile that owns the tall-nut plays the yard with sun to spare. What it puts in that lane in
// front of the shooter, by kind, until the zombie is near.
std::vector<PlantType> AnswersInFront(ZombieType kind, int lane) {
    KindPlayFixture f;
    f.lv->ZombieTypes = {{ZombieType::NormalZombie, kind}};
    f.purse->SetSunNum(3000, true);
    Grid* back = f.Cell(2, lane);
    EXPECT_NE(f.Stack(back, {PlantType::PeaShooter}), nullptr);
    ZombieBase* z = f.Spawn(kind, f.Cell(8, lane), 0.4f);
    EXPECT_NE(z, nullptr);
    BasicDefence defence(10031, true, BasicDefence::PlanFor(10031, true));
    std::vector<PlantType> placed;
    defence.trace = [&](const std::string& line) {
        int column = 0, row = 0;
        char name[40] = {};
        const size_t at = line.find(" place ");
        if (at != std::string::npos &&
            std::sscanf(line.c_str() + at, " place %39s at column %d lane %d", name, &column, &row) == 3 &&
            row == lane && column > 2)
            placed.push_back(PlantTypeFromName(name));
    };
    f.StepUntil(
        [&] {
            defence.Tick();
            return !z || z->Hp() <= 0 || z->transform()->position().x < f.Cell(4, lane)->Position.x;
        },
        12.0f);
    return placed;
}

bool Holds(const std::vector<PlantType>& kinds, PlantType kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// A pole vaulter vaults the first plant it meets and a pogo leaps every one, but a tall-nut stops
// both: it is what goes in front of the shooter where one of them runs, and the wall-nut, which
// either would leap, does not. A football leaps nothing: the lane's cheap plant in front of the
// shooter holds it, and no tall-nut is spent on it.
TEST(DefenceLeapers, ATallnutGoesInFrontOfTheShooterForALeaperOnly) {
    struct Case {
        ZombieType kind;
        bool tallnut;
    };
    for (const Case& c : {Case{ZombieType::Polevaulter, true}, Case{ZombieType::PogoZombie, true},
                          Case{ZombieType::FootballZombie, false}}) {
        SCOPED_TRACE(ZombieTypeName(c.kind));
        const std::vector<PlantType> placed = AnswersInFront(c.kind, 2);
        EXPECT_EQ(Holds(placed, PlantType::Tallnut), c.tallnut);
        EXPECT_FALSE(Holds(placed, PlantType::WallNut) && c.tallnut)
            << "a wall-nut for a zombie that leaps it";
        EXPECT_FALSE(placed.empty()) << "nothing in front of the shooter";
    }
}

}  // namespace
