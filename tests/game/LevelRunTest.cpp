#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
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
    int number;  // world-number
    bool hard;
    uint32_t seed = 1;
    int world = 1;
};

std::string LevelName(const LevelCase& c) {
    return "Level" + std::to_string(c.world) + "_" + std::to_string(c.number) + (c.hard ? "_hard" : "_easy");
}
std::string CaseName(const testing::TestParamInfo<LevelCase>& info) { return LevelName(info.param); }

// Levels 1-first .. 1-last in both difficulties.
std::vector<LevelCase> Levels(int first, int last) {
    std::vector<LevelCase> out;
    for (int n = first; n <= last; ++n)
        for (bool hard : {false, true}) out.push_back({n, hard});
    return out;
}
std::vector<LevelCase> AllLevels() { return Levels(1, 51); }

struct Played {
    LevelRunResult result;
    int waveCount = 0;       // the level's waves
    std::vector<int> owed;   // per wave: the weight its zombies must come to
    std::vector<int> spent;  // per wave: the weight of the zombies that came
    // Wave zombies of a kind that is neither in their yard's pool nor, in a big wave, among the
    // fixed ones.
    std::vector<std::string> strangers;
    // Every kind of the pools has its class. A yard's own entry (the swamp front's side way in,
    // the back swamp's tomb) spends the weight of a kind it could not make; while some kind has
    // no class the waves may weigh less than their budget.
    bool poolsMade = true;
};

Played Play(const LevelCase& c, LevelDefence defence) {
    test::Harness h(0.02f);
    PrepareLevelWorld(h.world());
    LevelRunConfig config;
    config.levelId = c.world * 10000 + c.number;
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
    // A fixed kind without a weight (the flags) counts 0, on both sides.
    for (ZombieType kind : lv->BigWaveFixedZombie) fixed += std::max(0, ZombieManager::GetZombieWeight(kind));
    for (const auto& pool : lv->ZombieTypes)
        for (ZombieType kind : pool) p.poolsMade = p.poolsMade && ZombieManager::HasKindClass(kind);
    p.owed.assign(static_cast<size_t>(p.waveCount), 0);
    p.spent.assign(static_cast<size_t>(p.waveCount), 0);
    for (int w = 0; w < p.waveCount; ++w)
        p.owed[static_cast<size_t>(w)] =
            lv->WaveWeight(w) + (lv->IsBigWave(w) ? fixed * maps->MapCount() : 0);
    auto among = [](const std::vector<ZombieType>& kinds, ZombieType k) {
        return std::find(kinds.begin(), kinds.end(), k) != kinds.end();
    };
    for (const LevelRunEvent& e : p.result.events) {
        if (e.kind != LevelRunEvent::Kind::Spawn || e.wave < 0 || e.wave >= p.waveCount) continue;
        p.spent[static_cast<size_t>(e.wave)] += std::max(0, ZombieManager::GetZombieWeight(e.zombie));
        const bool pooled = e.yard >= 0 && e.yard < static_cast<int>(lv->ZombieTypes.size()) &&
                            among(lv->ZombieTypes[static_cast<size_t>(e.yard)], e.zombie);
        const bool fixed = lv->IsBigWave(e.wave) && among(lv->BigWaveFixedZombie, e.zombie);
        if (!pooled && !fixed)
            p.strangers.push_back(std::string(ZombieTypeName(e.zombie)) + " in wave " +
                                  std::to_string(e.wave + 1) + " on yard " + std::to_string(e.yard));
    }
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
    for (int w = 0; w < complete; ++w) {
        if (p.poolsMade)
            EXPECT_EQ(p.spent[static_cast<size_t>(w)], p.owed[static_cast<size_t>(w)]) << "wave " << w + 1;
        else
            EXPECT_LE(p.spent[static_cast<size_t>(w)], p.owed[static_cast<size_t>(w)]) << "wave " << w + 1;
    }
    for (const std::string& s : p.strangers) ADD_FAILURE() << "a zombie of no pool: " << s;
}

// The seeds on which the defence won the level when tools/defence_table.sh last played it
// (tests/levels/defence_wins.txt, which that script writes; nobody edits it by hand).
std::vector<uint32_t> KnownWins(const LevelCase& c) {
    std::ifstream in(std::string(LAWN_SOURCE_ASSETS) + "/../tests/levels/defence_wins.txt");
    const std::string want =
        std::to_string(c.world) + "-" + std::to_string(c.number) + (c.hard ? " hard" : " easy");
    std::string line;
    std::vector<uint32_t> seeds;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string level, difficulty;
        if (!(words >> level >> difficulty) || level + " " + difficulty != want) continue;
        for (uint32_t s; words >> s;) seeds.push_back(s);
    }
    return seeds;
}

class LevelRun : public testing::TestWithParam<LevelCase> {};
class DefendedLevelRun : public testing::TestWithParam<LevelCase> {};

// The defence plays each level through on one seed; whatever the outcome, the run holds the rules
// above and the defence plants. Whether it wins depends on the seed and on the order of the
// battle's random draws: tools/defence_table.sh tells, and docs/game-levels.md keeps the table.
TEST_P(DefendedLevelRun, PlaysTheLevelThrough) {
    Played p = Play(GetParam(), LevelDefence::Basic);
    ExpectAPlayedLevel(p);
    EXPECT_GT(p.result.plants, 0);
}

// On a seed the defence was found to win it wins again: the level can be won, and a change that
// breaks the defence (or a kind, or the waves) shows. A change of the battle's random draws moves
// the seeds it wins: tools/defence_table.sh with WINS=tests/levels/defence_wins.txt finds them again.
TEST_P(DefendedLevelRun, WinsOnASeedItWasFoundToWin) {
    LevelCase c = GetParam();
    const std::vector<uint32_t> seeds = KnownWins(c);
    if (seeds.empty()) GTEST_SKIP() << "the defence wins " << LevelName(c) << " on no seed it was tried on";
    c.seed = seeds.front();
    Played p = Play(c, LevelDefence::Basic);
    ExpectAPlayedLevel(p);
    EXPECT_TRUE(p.result.won) << LevelName(c) << " seed " << c.seed << ": " << FormatLevelResult(p.result);
}

// The lane's cleaner takes the first zombie through; the level is lost only when a zombie passes
// the end line of a lane whose cleaner is already gone.
TEST_P(LevelRun, WithoutDefenceTheCleanersGoFirstThenTheEndLine) {
    Played p = Play(GetParam(), LevelDefence::None);
    const LevelRunResult& r = p.result;
    ASSERT_TRUE(r.lost) << FormatLevelResult(r);
    ExpectAPlayedLevel(p);
    EXPECT_GT(r.mowersAtStart, 0);
    EXPECT_LT(r.mowersLeft, r.mowersAtStart);
    EXPECT_GE(r.lostLane, 0);
    EXPECT_FALSE(r.lostLaneHadMower) << "lost in lane " << r.lostLane << " with its cleaner ready";
}

// Level 1-34 hard: balloons come only in the back yard's waves (yard 0), the roof's (yard 1)
// send none. The defence plants cacti against them on the back yard, and none on the roof, where
// their sun would be lost.
TEST(DefenceYardLevelRun, CactiGoOnlyToTheYardWhoseWavesHoldBalloons) {
    test::Harness h(0.02f);
    PrepareLevelWorld(h.world());
    LevelRunConfig config;
    config.levelId = 10034;
    config.hard = true;
    config.defence = LevelDefence::Basic;
    config.seed = 1;
    std::vector<int> cactusYards;
    config.trace = [&](const std::string& line) {
        int column = 0, lane = 0, yard = 0;
        if (line.find(" place Cactus ") != std::string::npos &&
            std::sscanf(line.c_str() + line.find(" at column "), " at column %d lane %d yard %d", &column,
                        &lane, &yard) == 3)
            cactusYards.push_back(yard);
    };
    const LevelRunResult r = RunLevel(h.world(), config);
    ASSERT_TRUE(r.won || r.lost) << FormatLevelResult(r);
    ASSERT_FALSE(cactusYards.empty()) << "no cactus against the back yard's balloons";
    for (int yard : cactusYards) EXPECT_EQ(yard, 0) << "a cactus on the roof, where no balloon comes";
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

// Every level's plan reads.
TEST(DefencePlanTest, EveryLevelHasAPlanThatReads) {
    eng::LogBuffer log;
    eng::LogBuffer* was = eng::Log::Sink();
    eng::Log::SetSink(&log);
    for (const LevelCase& c : AllLevels()) {
        log.Clear();
        BasicDefence::PlanFor(c.world * 10000 + c.number, c.hard);
        EXPECT_FALSE(log.Contains("does not know")) << LevelName(c);
    }
    eng::Log::SetSink(was);
}

INSTANTIATE_TEST_SUITE_P(Days, LevelRun, testing::ValuesIn(Levels(1, 13)), CaseName);
INSTANTIATE_TEST_SUITE_P(Days, DefendedLevelRun, testing::ValuesIn(Levels(1, 13)), CaseName);
INSTANTIATE_TEST_SUITE_P(Nights, LevelRun, testing::ValuesIn(Levels(14, 25)), CaseName);
INSTANTIATE_TEST_SUITE_P(Nights, DefendedLevelRun, testing::ValuesIn(Levels(14, 25)), CaseName);
INSTANTIATE_TEST_SUITE_P(Roofs, LevelRun, testing::ValuesIn(Levels(26, 35)), CaseName);
INSTANTIATE_TEST_SUITE_P(Roofs, DefendedLevelRun, testing::ValuesIn(Levels(26, 35)), CaseName);
INSTANTIATE_TEST_SUITE_P(Chapter, LevelRun, testing::ValuesIn(Levels(36, 51)), CaseName);
INSTANTIATE_TEST_SUITE_P(Chapter, DefendedLevelRun, testing::ValuesIn(Levels(36, 51)), CaseName);

// The swamp world: its yards have no lane cleaners, so without a defence the first zombie
// through ends the level.
std::vector<LevelCase> SwampLevels() {
    std::vector<LevelCase> out;
    for (int n = 1; n <= 20; ++n)
        for (bool hard : {false, true}) out.push_back({n, hard, 1, 2});
    return out;
}
class SwampLevelRun : public testing::TestWithParam<LevelCase> {};
TEST_P(SwampLevelRun, WithoutDefenceTheFirstZombieThroughEndsIt) {
    Played p = Play(GetParam(), LevelDefence::None);
    const LevelRunResult& r = p.result;
    ASSERT_TRUE(r.lost) << FormatLevelResult(r);
    ExpectAPlayedLevel(p);
    EXPECT_EQ(r.mowersAtStart, 0);
    EXPECT_GE(r.lostLane, 0);
}
TEST(DefencePlanTest, EverySwampLevelHasAPlanThatReads) {
    eng::LogBuffer log;
    eng::LogBuffer* was = eng::Log::Sink();
    eng::Log::SetSink(&log);
    for (const LevelCase& c : SwampLevels()) {
        log.Clear();
        BasicDefence::PlanFor(20000 + c.number, c.hard);
        EXPECT_FALSE(log.Contains("does not know")) << LevelName(c);
    }
    eng::Log::SetSink(was);
}
INSTANTIATE_TEST_SUITE_P(Swamps, SwampLevelRun, testing::ValuesIn(SwampLevels()), CaseName);
INSTANTIATE_TEST_SUITE_P(Swamps, DefendedLevelRun, testing::ValuesIn(SwampLevels()), CaseName);

}  // namespace
