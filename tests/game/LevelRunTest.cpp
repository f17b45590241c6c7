#include <gtest/gtest.h>

#include <string>

#include "core/LV.h"
#include "game/LevelDefence.h"
#include "game/LevelRun.h"
#include "support/Harness.h"

namespace {

struct LevelCase {
    int number;  // 1-number
    bool hard;
};

std::string CaseName(const testing::TestParamInfo<LevelCase>& info) {
    return "Level1_" + std::to_string(info.param.number) + (info.param.hard ? "_hard" : "_easy");
}

std::vector<LevelCase> AllDayLevels() {
    std::vector<LevelCase> out;
    for (int n = 1; n <= 13; ++n)
        for (bool hard : {false, true}) out.push_back({n, hard});
    return out;
}

LevelRunResult Play(const LevelCase& c, LevelDefence defence) {
    test::Harness h(0.02f);
    PrepareLevelWorld(h.world());
    LevelRunConfig config;
    config.levelId = 10000 + c.number;
    config.hard = c.hard;
    config.defence = defence;
    config.seed = 7;
    return RunLevel(h.world(), config);
}

class DayLevelRun : public testing::TestWithParam<LevelCase> {};
class DefendedDayLevelRun : public testing::TestWithParam<LevelCase> {};

// The levels the scripted defence wins with seed 7, each with its own plan where it has one
// (BasicDefence::PlanFor); 1-10 hard is not won (see docs/game-battle.md).
std::vector<LevelCase> DefendedLevels() {
    std::vector<LevelCase> out;
    for (const LevelCase& c : AllDayLevels())
        if (!(c.number == 10 && c.hard)) out.push_back(c);
    return out;
}

TEST_P(DefendedDayLevelRun, TheBasicDefenceWins) {
    LevelRunResult r = Play(GetParam(), LevelDefence::Basic);
    EXPECT_TRUE(r.won) << FormatLevelResult(r);
    EXPECT_GT(r.plants, 0);
    // Every wave of the level came, in order, before the end.
    int lastWave = -1;
    for (const LevelRunEvent& e : r.events)
        if (e.kind == LevelRunEvent::Kind::WaveStart) {
            EXPECT_EQ(e.wave, lastWave + 1);
            lastWave = e.wave;
        }
    EXPECT_EQ(r.waves, lastWave + 1);
}

// The lane's mower takes the first zombie through; the level is lost only when a zombie passes
// the end line of a lane whose mower is already gone.
TEST_P(DayLevelRun, WithoutDefenceTheMowersGoFirstThenTheEndLine) {
    LevelRunResult r = Play(GetParam(), LevelDefence::None);
    ASSERT_TRUE(r.lost) << FormatLevelResult(r);
    EXPECT_GT(r.mowersAtStart, 0);
    EXPECT_LT(r.mowersLeft, r.mowersAtStart);
    EXPECT_GE(r.lostLane, 0);
    EXPECT_FALSE(r.lostLaneHadMower) << "lost in lane " << r.lostLane << " with its mower ready";
}

// levelsim's --plan: names and values it knows change the plan; anything else is refused.
TEST(DefencePlanTest, ParsesKnownChoicesAndRefusesTheRest) {
    DefencePlan plan;
    EXPECT_TRUE(plan.Parse("producers=7,mineFirst=1,margin=12.5,columns=3"));
    EXPECT_EQ(plan.producers, 7);
    EXPECT_TRUE(plan.mineFirst);
    EXPECT_FLOAT_EQ(plan.margin, 12.5f);
    EXPECT_EQ(plan.producerColumns, 3);
    EXPECT_TRUE(DefencePlan{}.Parse(""));
    for (const char* bad : {"producers", "producers=", "producers=x", "producers=12", "mineFirst=2",
                            "margin=nan", "speed=3", "producers=5,,", "=5"})
        EXPECT_FALSE(DefencePlan{}.Parse(bad)) << bad;
}

INSTANTIATE_TEST_SUITE_P(Days, DayLevelRun, testing::ValuesIn(AllDayLevels()), CaseName);
INSTANTIATE_TEST_SUITE_P(Days, DefendedDayLevelRun, testing::ValuesIn(DefendedLevels()), CaseName);

}  // namespace
