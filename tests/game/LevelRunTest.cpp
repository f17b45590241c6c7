#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/LV.h"
#include "core/MapManager.h"
#include "engine/base/Log.h"
#include "game/LevelDefence.h"
#include "game/LevelRun.h"
#include "support/Harness.h"
#include "zombies/ZombieManager.h"

namespace {

struct LevelCase {
    int number;  // 1-number
    bool hard;
    uint32_t seed = 7;
    bool knownWin = false;  // the seed is one the level's plan is known to win with
};

std::string LevelName(const LevelCase& c) {
    return "Level1_" + std::to_string(c.number) + (c.hard ? "_hard" : "_easy");
}
std::string CaseName(const testing::TestParamInfo<LevelCase>& info) { return LevelName(info.param); }
std::string SeededName(const testing::TestParamInfo<LevelCase>& info) {
    return LevelName(info.param) + "_seed" + std::to_string(info.param.seed);
}

std::vector<LevelCase> AllDayLevels() {
    std::vector<LevelCase> out;
    for (int n = 1; n <= 13; ++n)
        for (bool hard : {false, true}) out.push_back({n, hard});
    return out;
}

// Every level with each seed its plan is known to win with (BasicDefence::WinningSeeds); a level
// won with none is still played once, for what holds whatever the outcome.
std::vector<LevelCase> DefendedRuns() {
    std::vector<LevelCase> out;
    for (const LevelCase& c : AllDayLevels()) {
        const std::vector<uint32_t> seeds = BasicDefence::WinningSeeds(10000 + c.number, c.hard);
        for (uint32_t seed : seeds) out.push_back({c.number, c.hard, seed, true});
        if (seeds.empty()) out.push_back({c.number, c.hard, 1, false});
    }
    return out;
}

struct Played {
    LevelRunResult result;
    int waveCount = 0;       // the level's waves
    std::vector<int> owed;   // per wave: the weight its zombies must come to
    std::vector<int> spent;  // per wave: the weight of the zombies that came
};

Played Play(const LevelCase& c, LevelDefence defence) {
    test::Harness h(0.02f);
    PrepareLevelWorld(h.world());
    LevelRunConfig config;
    config.levelId = 10000 + c.number;
    config.hard = c.hard;
    config.defence = defence;
    config.seed = c.seed;
    Played p;
    p.result = RunLevel(h.world(), config);
    // What the level asked for, read while its World still stands: each wave's budget over the
    // yards, and a big wave's fixed zombies on every yard besides.
    const LV* lv = LV::Instance();
    const MapManager* maps = MapManager::Instance();
    if (!lv || !maps) return p;
    p.waveCount = lv->WaveCount();
    int fixed = 0;
    for (ZombieType kind : lv->BigWaveFixedZombie) fixed += ZombieManager::GetZombieWeight(kind);
    p.owed.assign(static_cast<size_t>(p.waveCount), 0);
    p.spent.assign(static_cast<size_t>(p.waveCount), 0);
    for (int w = 0; w < p.waveCount; ++w)
        p.owed[static_cast<size_t>(w)] =
            lv->WaveWeight(w) + (lv->IsBigWave(w) ? fixed * maps->MapCount() : 0);
    for (const LevelRunEvent& e : p.result.events)
        if (e.kind == LevelRunEvent::Kind::Spawn && e.wave >= 0 && e.wave < p.waveCount)
            p.spent[static_cast<size_t>(e.wave)] += ZombieManager::GetZombieWeight(e.zombie);
    return p;
}

// What holds whatever the seed: the run ends, the waves come in order, and every wave that came
// before the last one started spent its whole budget (a won run, every wave of the level).
void ExpectAPlayedLevel(const Played& p) {
    const LevelRunResult& r = p.result;
    EXPECT_FALSE(r.timedOut) << FormatLevelResult(r);
    EXPECT_TRUE(r.won != r.lost) << FormatLevelResult(r);
    int lastWave = -1;
    for (const LevelRunEvent& e : r.events)
        if (e.kind == LevelRunEvent::Kind::WaveStart) {
            EXPECT_EQ(e.wave, lastWave + 1);
            lastWave = e.wave;
        }
    EXPECT_EQ(r.waves, lastWave + 1);
    ASSERT_LE(r.waves, p.waveCount);
    if (r.won) {
        EXPECT_EQ(r.waves, p.waveCount) << "won before the last wave";
    }
    const int complete = r.won ? r.waves : r.waves - 1;
    for (int w = 0; w < complete; ++w)
        EXPECT_EQ(p.spent[static_cast<size_t>(w)], p.owed[static_cast<size_t>(w)]) << "wave " << w + 1;
}

class DayLevelRun : public testing::TestWithParam<LevelCase> {};
class DefendedDayLevelRun : public testing::TestWithParam<LevelCase> {};

// The defence wins each level on the seeds its plan is known to win with; on any seed the run
// holds the rules above and the defence plants.
TEST_P(DefendedDayLevelRun, PlaysTheLevelThroughAndWinsOnItsKnownSeeds) {
    const LevelCase& c = GetParam();
    Played p = Play(c, LevelDefence::Basic);
    ExpectAPlayedLevel(p);
    EXPECT_GT(p.result.plants, 0);
    if (c.knownWin) {
        EXPECT_TRUE(p.result.won) << FormatLevelResult(p.result)
                                  << " (after a change to the battle's random draws, tools/defence_table.sh "
                                     "finds the seeds again)";
    }
}

// The lane's mower takes the first zombie through; the level is lost only when a zombie passes
// the end line of a lane whose mower is already gone.
TEST_P(DayLevelRun, WithoutDefenceTheMowersGoFirstThenTheEndLine) {
    Played p = Play(GetParam(), LevelDefence::None);
    const LevelRunResult& r = p.result;
    ASSERT_TRUE(r.lost) << FormatLevelResult(r);
    ExpectAPlayedLevel(p);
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

// Every level of the chapter has its plan, each plan reads, and the seeds kept with it are
// distinct (a level without seeds is one no plan has won yet).
TEST(DefencePlanTest, EveryDayLevelHasAPlanThatReads) {
    eng::LogBuffer log;
    eng::LogBuffer* was = eng::Log::Sink();
    eng::Log::SetSink(&log);
    for (const LevelCase& c : AllDayLevels()) {
        const int id = 10000 + c.number;
        log.Clear();
        BasicDefence::PlanFor(id, c.hard);
        EXPECT_FALSE(log.Contains("does not know")) << LevelName(c);
        std::map<uint32_t, int> seen;
        for (uint32_t s : BasicDefence::WinningSeeds(id, c.hard)) EXPECT_EQ(++seen[s], 1) << LevelName(c);
    }
    eng::Log::SetSink(was);
}

INSTANTIATE_TEST_SUITE_P(Days, DayLevelRun, testing::ValuesIn(AllDayLevels()), CaseName);
INSTANTIATE_TEST_SUITE_P(Days, DefendedDayLevelRun, testing::ValuesIn(DefendedRuns()), SeededName);

}  // namespace
