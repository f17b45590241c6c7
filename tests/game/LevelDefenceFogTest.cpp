#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "board/Fog.h"
#include "core/Grid.h"
#include "core/LV.h"
#include "core/PlayerManager.h"
#include "game/LevelDefence.h"
#include "plants/PlantBase.h"
#include "zombies/KindPlayFixture.h"
#include "zombies/ZombieBase.h"

namespace {

using test::KindPlayFixture;

// The lane and the zombie's x of the first shooter the scripted defence places (lane -1: none
// within `seconds`), with sun to spare, ticking as the battle steps.
struct FirstShooter {
    int lane = -1;
    int column = -1;
    float zombieX = 0.0f;
};

bool Shoots(PlantType kind) {
    return kind == PlantType::PeaShooter || kind == PlantType::Repeater || kind == PlantType::SplitPea;
}

// With no sun until `hiddenX` (the zombie under the fog by then), and sun to spare from then on.
FirstShooter PlayUntilAShooter(KindPlayFixture& f, ZombieBase* z, const DefencePlan& plan, float seconds,
                               float hiddenX = 1e9f) {
    BasicDefence defence(10024, true, plan);
    FirstShooter first;
    if (hiddenX < 1e8f) {
        f.purse->SetSunNum(0, true);
        f.StepUntil(
            [&] {
                defence.Tick();
                return z->transform()->position().x < hiddenX;
            },
            seconds);
        f.purse->SetSunNum(3000, true);
    }
    defence.trace = [&](const std::string& line) {
        int column = 0, row = 0;
        char name[40] = {};
        const size_t at = line.find(" place ");
        if (first.lane < 0 && at != std::string::npos &&
            std::sscanf(line.c_str() + at, " place %39s at column %d lane %d", name, &column, &row) == 3 &&
            Shoots(PlantTypeFromName(name))) {
            first = {row, column, z ? z->transform()->position().x : 0.0f};
        }
    };
    f.StepUntil(
        [&] {
            defence.Tick();
            return first.lane >= 0;
        },
        seconds);
    return first;
}

// A zombie seen coming into the yard walks on under the fog, where nothing of it shows: a player
// who saw it go in answers its lane before it comes out near the house. Without that memory the
// lane looks empty and the first shooter goes where arming ahead starts, the first lane.
TEST(DefenceFog, AZombieSeenWalkingIntoTheFogIsAnsweredInItsLane) {
    for (const bool recall : {true, false}) {
        SCOPED_TRACE(recall ? "recalled" : "forgotten");
        KindPlayFixture f;
        f.lv->ZombieTypes = {{ZombieType::NormalZombie}};
        f.purse->SetSunNum(3000, true);
        Fog* fog = Fog::Of(f.Yard());
        ASSERT_NE(fog, nullptr);
        fog->CreateFog(6);
        fog->MoveIn();
        f.h.StepSeconds(8.0f);
        ZombieBase* z = f.Enter(ZombieType::NormalZombie, 3);
        ASSERT_NE(z, nullptr);
        DefencePlan plan = BasicDefence::PlanFor(10024, true);
        plan.recall = recall;
        plan.producers = 0;  // the yard's sun is in hand: no producer waits before the shooters
        // Seen as it comes in, then under the fog from column 7 on.
        const FirstShooter first = PlayUntilAShooter(f, z, plan, 30.0f, f.Cell(7, 3)->Position.x);
        ASSERT_GE(first.lane, 0) << "no shooter at all";
        if (recall) {
            EXPECT_EQ(first.lane, 3);
            EXPECT_GT(first.zombieX, f.Cell(3, 3)->Position.x) << "placed before it came out of the fog";
        } else {
            EXPECT_EQ(first.lane, 0);
        }
    }
}

// A zombie that got past a lane's only shooter (a vaulter's leap takes it there) is met by a new
// shooter behind it before any lane is armed ahead: the one in front of it no longer counts.
TEST(DefenceFog, AShooterTheZombieGotPastNoLongerHoldsItsLane) {
    KindPlayFixture f;
    f.lv->ZombieTypes = {{ZombieType::NormalZombie}};
    f.purse->SetSunNum(3000, true);
    ASSERT_NE(f.Stack(f.Cell(7, 2), {PlantType::PeaShooter}), nullptr);
    ZombieBase* z = f.Spawn(ZombieType::NormalZombie, f.Cell(5, 2));
    ASSERT_NE(z, nullptr);
    DefencePlan plan = BasicDefence::PlanFor(10024, true);
    plan.producers = 0;
    const FirstShooter first = PlayUntilAShooter(f, z, plan, 10.0f);
    EXPECT_EQ(first.lane, 2);
    EXPECT_LT(first.column, 5) << "behind the zombie";
}

// In the morning after a night of fume-shrooms the mushrooms' cards plant nothing awake: with
// anyShooter the lane a zombie walks in gets the cactus's card as its shooter, the usual way
// leaves it none.
TEST(DefenceFog, TheMorningLaneTakesTheCactusWhenOnlyMushroomShootersAreInTheBank) {
    for (const bool any : {true, false}) {
        SCOPED_TRACE(any ? "any shooter" : "usual");
        KindPlayFixture f;
        f.lv->ZombieTypes = {{ZombieType::NormalZombie}};
        f.purse->SetSunNum(3000, true);
        ZombieBase* z = f.Spawn(ZombieType::NormalZombie, f.Cell(7, 2));
        ASSERT_NE(z, nullptr);
        DefencePlan plan = BasicDefence::PlanFor(10024, true);
        plan.producers = 0;
        plan.cards = {PlantType::SunShroom, PlantType::PuffShroom, PlantType::FumeShroom, PlantType::Cactus};
        plan.anyShooter = any;
        BasicDefence defence(10024, true, plan);
        std::string placed;
        defence.trace = [&](const std::string& line) {
            if (line.find(" place ") != std::string::npos && placed.empty()) placed = line;
        };
        f.StepUntil(
            [&] {
                defence.Tick();
                return !placed.empty();
            },
            8.0f);
        if (any) {
            EXPECT_NE(placed.find("place Cactus"), std::string::npos) << placed;
            EXPECT_NE(placed.find("lane 2"), std::string::npos) << placed;
        } else {
            EXPECT_EQ(placed, "");
        }
    }
}

}  // namespace
