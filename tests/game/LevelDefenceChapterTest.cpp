#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "game/LevelDefence.h"
#include "game/LevelRun.h"
#include "support/Harness.h"

namespace {

// A plan row's card list is taken as it stands, except that a kind the profile does not have by
// then is passed over without a word: a row naming one plays with a card fewer than its finder
// meant. Every row of the last chapter names only kinds owned then, and no more than the slots.
TEST(ChapterDefenceTest, PlanRowsTakeOnlyCardsTheProfileHasByThen) {
    for (int n = 36; n <= 51; ++n)
        for (bool hard : {false, true}) {
            const int id = 10000 + n;
            const std::string name = "1-" + std::to_string(n) + (hard ? " hard" : " easy");
            const DefencePlan plan = BasicDefence::PlanFor(id, hard);
            const std::vector<PlantType> owned = BasicDefence::Owned(id, hard);
            EXPECT_LE(static_cast<int>(plan.cards.size()), BasicDefence::Slots(id, hard)) << name;
            for (PlantType kind : plan.cards)
                EXPECT_NE(std::find(owned.begin(), owned.end(), kind), owned.end())
                    << name << ": " << PlantTypeName(kind) << " is not had by then";
        }
}

// A level played by the basic defence on seed 1 for a time.
LevelRunConfig Defended(int levelId, float seconds) {
    LevelRunConfig config;
    config.levelId = levelId;
    config.defence = LevelDefence::Basic;
    config.seed = 1;
    config.maxSeconds = seconds;
    return config;
}

// Level 1-50 easy: the back yard's pool raises four zombies at each big wave, from the fifth
// column on, close to the pool lanes' shooters. While the wave before the first big wave is
// under way, nothing walks in those lanes yet, and the defence arms them for the risers.
TEST(ChapterDefenceLevelRun, PoolLanesAreArmedBeforeTheBigWaveRaisesTheirZombies) {
    test::Harness h(0.02f);
    PrepareLevelWorld(h.world());
    LevelRunConfig config = Defended(10050, 260.0f);  // past the first big wave
    struct Placed {
        float time;
        std::string kind;
        int lane, yard;
    };
    std::vector<Placed> placed;
    config.trace = [&](const std::string& line) {
        float time = 0.0f;
        char kind[40] = {};
        int column = 0, lane = 0, yard = 0;
        if (std::sscanf(line.c_str(), "%f place %39s at column %d lane %d yard %d", &time, kind, &column,
                        &lane, &yard) == 5)
            placed.push_back({time, kind, lane, yard});
    };
    float before = -1.0f, big = -1.0f;
    RunLevel(h.world(), config, [&](const LevelRunEvent& e) {
        if (e.kind != LevelRunEvent::Kind::WaveStart || big >= 0.0f) return;
        if (e.big)
            big = e.time;
        else
            before = e.time;
    });
    ASSERT_GE(before, 0.0f);
    ASSERT_GT(big, before) << "no big wave within the run";
    int armed = 0;
    for (const Placed& p : placed)
        if (p.time >= before && p.time < big && p.yard == 1 && (p.lane == 2 || p.lane == 3) &&
            (p.kind == "PeaShooter" || p.kind == "Repeater" || p.kind == "WallNut"))
            ++armed;
    EXPECT_GE(armed, 1) << "the pool lanes got nothing against the risers of the wave starting at " << big;
}

// Level 1-45 easy, the moon bank: the zombies sent for the player are the zombie chooser's. A
// jack-in-the-box of ours never opens by itself; its placer sets it off, and the defence does so
// among the wave's zombies, where its blast is worth the moon. The run also holds the moon play's
// economy: tombstones first while the zombies leave time, then the zombies.
TEST(ChapterDefenceLevelRun, TheMoonBankBuildsTombstonesFirstAndSetsOffItsJackInTheBox) {
    test::Harness h(0.02f);
    PrepareLevelWorld(h.world());
    LevelRunConfig config = Defended(10045, 215.0f);  // into the first big wave
    int tombsBeforeFirstSend = 0, sent = 0, opened = 0;
    config.trace = [&](const std::string& line) {
        float time = 0.0f, hp = 0.0f;
        char kind[40] = {};
        int lane = 0;
        if (std::sscanf(line.c_str(), "%f place %39s", &time, kind) == 2 &&
            std::string(kind) == "MoonTombStone" && sent == 0)
            ++tombsBeforeFirstSend;
        if (std::sscanf(line.c_str(), "%f send %39s", &time, kind) == 2) ++sent;
        if (std::sscanf(line.c_str(), "%f open JackboxZombie lane %d among %f", &time, &lane, &hp) == 3 &&
            hp >= 900.0f)
            ++opened;
    };
    RunLevel(h.world(), config, [](const LevelRunEvent&) {});
    EXPECT_GE(tombsBeforeFirstSend, 6);
    EXPECT_GE(sent, 10);
    EXPECT_GE(opened, 1) << "no jack-in-the-box of ours went off among the zombies";
}

}  // namespace
