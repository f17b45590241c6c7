/*
 * Checks the tables of levels 1-36 to 1-51 in both difficulties against figures written out here.
 * The fixture loads a level into recording yards, and the tests then read the level data, the sky
 * and the level manager instead of playing a fight. The first test compares the light preview with
 * the full load, the second the waves and the figures derived from them, the third which hooks
 * exist and at which minutes. Within a test one fixture serves all the loads in turn, so data left
 * over from the level before can also make a check fail.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "levels/LevelDataFixture.h"
#include "zombies/ZombieManager.h"

using Z = ZombieType;

namespace {

// Levels of the first world's last chapter loaded into recording yards, with the taco of 1-44.
struct ChapterFixture : test::RecordedLevelsFixture {
    // Gives the taco sprite a recognisable path, which the row of 1-44 expects as its reward
    // picture.
    ChapterFixture() { ns->Taco.path = "taco"; }
    // Level ids of this world are 10000 plus the number, so 1-36 is 10036.
    void Load(int n, bool easy, bool onlyInfo = false) { LoadId(10000 + n, easy, onlyInfo); }
};

std::string Name(int n, bool easy) { return test::BlockName(1, n, easy); }

}  // namespace

// The preview and the battle part of every level: yards (F front yard, B back yard, R roof),
// clock, weather words, reward, award item and music.
TEST(ChapterLevels, EveryLevelHasItsYardsClockWeatherRewardAndMusic) {
    // The two start times are the only figures here that depend on the difficulty; the rest of a
    // row is checked for both.
    struct Row {
        int n;
        const char* yards;
        int easyStart, hardStart;
        const char* weather;  // the level selector's line, the same in both difficulties
        // Nope marks a level that awards an item instead of a plant, here 1-39, 1-44 and 1-49; it
        // also decides which award title is expected.
        PlantType plant;
        const char* picture;  // first-pass picture when no plant
        const char* item;
        const char* day;
        const char* night;
    };
    const char* kLawnDay = "LawnDayTune";
    const char* kLawnNight = "LawnNightTune";
    const char* kFogNight = "FogNightTune";
    const Row rows[] = {
        {36, "FB", 830, 720, " 有雨", PlantType::Pumpkin, "money-bag", "南瓜头", kLawnDay, kFogNight},
        {37, "FB", 1020, 912, " 有雨 有雷", PlantType::Clematis, "money-bag", "铁线莲", "PoolDayTune",
         kLawnNight},
        {38, "BR", 1021, 915, " 大雾", PlantType::Magnetshroom, "money-bag", "磁力菇", "RoofDayTune",
         kFogNight},
        {39, "BR", 1045, 930, " 晴朗", PlantType::Nope, "note", "纸条", "RoofDayTune", kFogNight},
        {40, "FBR", 1048, 947, " 晴朗", PlantType::DoomShroom, "money-bag", "毁灭菇", kLawnDay, kLawnNight},
        {41, "FB", 1100, 950, " 有雪", PlantType::SnowPea, "money-bag", "寒冰射手", kLawnDay, kFogNight},
        {42, "BR", 1165, 970, " 晴朗", PlantType::Blover, "money-bag", "三叶草", kLawnDay, kLawnNight},
        {43, "FB", 1045, 930, " 大雾", PlantType::HypnoShroom, "money-bag", "魅惑菇", kLawnDay, kLawnNight},
        {44, "FBR", 1148, 1148, " 晴朗", PlantType::Nope, "taco", "玉米卷", "PoolDayTune", kFogNight},
        {45, "FBR", 1045, 930, " 晴朗", PlantType::ThreePeater, "money-bag", "三线射手", "RoofDayTune",
         kLawnNight},
        {46, "FB", 880, 880, " 有雪", PlantType::Squash, "money-bag", "窝瓜", kLawnDay, kLawnNight},
        {47, "FBR", 1048, 947, " 有雪", PlantType::Melonpult, "money-bag", "西瓜投手", kLawnDay, kLawnNight},
        {48, "FBR", 1154, 1001, " 晴朗", PlantType::ScaredyShroom, "money-bag", "胆小菇", kLawnDay,
         kLawnNight},
        {49, "FBR", 1135, 847, " 大雾", PlantType::Nope, "note", "纸条", kLawnDay, kLawnNight},
        {50, "FBR", 634, 634, " 有雨 有雷", PlantType::Mint, "money-bag", "薄荷", "RoofDayTune", kFogNight},
        {51, "FB", 761, 761, " 有雨 有雷", PlantType::Marigold, "money-bag", "金盏花", kLawnDay, kLawnNight},
    };
    ChapterFixture f;
    for (const Row& r : rows)
        for (bool easy : {true, false}) {
            SCOPED_TRACE(Name(r.n, easy));
            // The preview: its part only, no yard and no hook.
            f.SetHaveMaps(false);
            // Runs before the full load of the same level, so yards, waves or hooks found
            // afterwards cannot have come from that load.
            const LVInfo info = f.lv->PreviewInfo(10000 + r.n, easy);
            EXPECT_EQ(f.Yards(), r.yards);
            EXPECT_EQ(f.lv->StartTime, easy ? r.easyStart : r.hardStart);
            EXPECT_EQ(info.WeatherWords, r.weather);
            EXPECT_EQ(f.lv->BootyPlant, r.plant);
            // A preview knows the reward plant but must not fill the wave lists; these would
            // otherwise still hold the previous level's waves.
            EXPECT_TRUE(f.lv->Weights.empty() && f.lv->ZombieTypes.empty());
            EXPECT_FALSE(f.lv->MapOverAction || f.lv->StartAction || f.lv->BootyEvent);
            EXPECT_TRUE(f.lv->TimeAction.empty());
            // The award's name stays hidden in a preview, although the plant is already set; only
            // the full load fills in the real name.
            EXPECT_EQ(f.lv->Award.itemName, "???");
            EXPECT_TRUE(f.BuiltYards().empty());
            EXPECT_EQ(info.LevelName, "关卡1-" + std::to_string(r.n));

            f.Load(r.n, easy);
            // One letter stands for one yard, so "FBR" expects three. Their kinds were compared in
            // the preview; here only the number built is.
            EXPECT_EQ(f.BuiltYards().size(), std::string(r.yards).size());
            // The preview is checked through the level's StartTime, the full load through the
            // sky's clock, which shows that the start time was really applied.
            EXPECT_EQ(f.sky->time, easy ? r.easyStart : r.hardStart);
            EXPECT_EQ(f.lv->BootySprite.path, r.picture);
            EXPECT_EQ(f.lv->Award.title,
                      r.plant == PlantType::Nope ? "你获得了一个新的道具!" : "你获得了一株新的植物!");
            EXPECT_EQ(f.lv->Award.itemName, r.item);
            EXPECT_EQ(f.lv->DayBgm().name, r.day);
            EXPECT_EQ(f.lv->NightBgm().name, r.night);
        }
}

// The waves of all 32 blocks, by figures that catch a slip in a list: start sun, set-up time,
// big waves, wave count, each yard's budget total, pool length and pool weight, the wave
// meter's length (LVManager::SumWeight); and the rules the battle relies on.
TEST(ChapterLevels, WavesOfEveryBlockHoldTheRules) {
    // Budget, pool size and pool weight have one entry per yard, in yard order: two for 1-36,
    // three for 1-40. In each row the last number of big is one less than waves, such as 10 for 11
    // waves, so counted from zero the final wave is a big one.
    struct Row {
        int n;
        bool easy;
        int sun;
        eng::Vec2 setup;
        std::vector<int> big;
        int waves;
        std::vector<int> budget, poolSize, poolWeight;
        // Not the sum of the budgets, so it has to be listed by itself: 1-36 easy has 95 + 92 =
        // 187 but a length of 111.
        int sumWeight;  // the flag meter's length
        // Either 0 or 4, and the same in both difficulties except for 1-36, which has 0 on easy
        // and 4 on hard.
        int water;
    };
    const Row rows[] = {
        {36, true, 100, {16, 20}, {6, 10}, 11, {95, 92}, {6, 7}, {15, 20}, 111, 0},
        {36, false, 75, {10, 15}, {6, 9, 12}, 13, {200, 194}, {9, 9}, {29, 40}, 221, 4},
        {37, true, 100, {16, 20}, {8}, 9, {67, 71}, {6, 5}, {14, 12}, 98, 4},
        {37, false, 50, {10, 15}, {6, 9}, 10, {128, 128}, {7, 7}, {17, 27}, 141, 4},
        {38, true, 100, {16, 20}, {7}, 8, {53, 53}, {7, 7}, {18, 21}, 66, 0},
        {38, false, 50, {10, 15}, {6, 9}, 10, {128, 132}, {7, 8}, {18, 30}, 141, 0},
        {39, true, 100, {16, 20}, {6, 10}, 11, {111, 136}, {7, 8}, {18, 26}, 147, 4},
        {39, false, 50, {10, 15}, {6, 10}, 11, {166, 154}, {8, 8}, {27, 30}, 197, 4},
        {40, true, 100, {16, 20}, {7}, 8, {58, 52, 53}, {6, 7, 6}, {14, 19, 18}, 101, 0},
        {40, false, 50, {10, 15}, {6, 9}, 10, {138, 128, 118}, {7, 7, 7}, {23, 27, 32}, 212, 0},
        {41, true, 75, {16, 20}, {7}, 8, {53, 53}, {5, 5}, {12, 13}, 66, 0},
        {41, false, 50, {10, 15}, {6, 9}, 10, {128, 124}, {6, 6}, {24, 18}, 142, 0},
        {42, true, 100, {16, 20}, {7}, 8, {53, 53}, {6, 6}, {19, 17}, 66, 0},
        {42, false, 50, {10, 15}, {6, 9}, 10, {132, 139}, {8, 7}, {29, 30}, 151, 0},
        {43, true, 100, {16, 20}, {6, 10}, 11, {116, 103}, {8, 9}, {24, 36}, 126, 4},
        {43, false, 50, {10, 15}, {6, 9}, 10, {128, 130}, {9, 12}, {25, 46}, 138, 4},
        {44, true, 150, {20, 22}, {3, 6, 9}, 10, {136, 130, 134}, {5, 5, 6}, {12, 22, 26}, 210, 0},
        {44, false, 100, {15, 18}, {3, 6, 9}, 10, {154, 142, 166}, {7, 6, 7}, {24, 36, 32}, 236, 0},
        {45, true, 200, {22, 25}, {3, 6, 9}, 10, {110, 89, 113}, {7, 7, 5}, {22, 19, 23}, 172, 4},
        {45, false, 100, {18, 22}, {3, 6, 9}, 10, {140, 99, 128}, {7, 7, 5}, {22, 19, 23}, 191, 4},
        {46, true, 75, {15, 20}, {6, 10}, 11, {120, 129}, {6, 7}, {27, 27}, 135, 0},
        {46, false, 75, {15, 20}, {6, 10}, 11, {135, 149}, {7, 6}, {35, 26}, 140, 0},
        {47, true, 250, {16, 20}, {7}, 8, {58, 52, 53}, {8, 8, 7}, {28, 36, 19}, 101, 0},
        {47, false, 150, {10, 15}, {6, 9, 12}, 13, {202, 191, 191}, {10, 9, 8}, {46, 41, 32}, 305, 0},
        {48, true, 350, {16, 20}, {7, 11}, 12, {149, 141, 146}, {8, 9, 8}, {36, 33, 36}, 272, 4},
        {48, false, 250, {10, 15}, {6, 9}, 10, {152, 132, 136}, {10, 12, 9}, {48, 56, 48}, 241, 4},
        {49, true, 450, {16, 20}, {6, 9, 12}, 13, {178, 188, 184}, {9, 10, 8}, {44, 39, 41}, 307, 4},
        {49, false, 350, {10, 15}, {5, 8, 11}, 12, {213, 205, 187}, {12, 12, 11}, {53, 55, 66}, 348, 4},
        {50,
         true,
         1200,
         {25, 30},
         {3, 6, 9, 12, 15},
         16,
         {286, 339, 288},
         {11, 11, 10},
         {54, 51, 52},
         512,
         4},
        {50,
         false,
         1000,
         {20, 25},
         {3, 6, 9, 12, 15},
         16,
         {438, 425, 394},
         {15, 14, 12},
         {83, 74, 85},
         693,
         4},
        {51, true, 250, {10, 12}, {5, 10}, 11, {93, 105}, {7, 7}, {24, 32}, 124, 4},
        {51, false, 250, {10, 12}, {5, 10}, 11, {122, 141}, {8, 9}, {36, 37}, 155, 4},
    };
    ChapterFixture f;
    // Collects the level and difficulty of the rows. Sixteen levels in two difficulties make 32,
    // so a row copied without changing its key, or one left out, shows up as a smaller set at the
    // end.
    std::set<std::pair<int, bool>> seen;
    for (const Row& r : rows) {
        SCOPED_TRACE(Name(r.n, r.easy));
        seen.insert({r.n, r.easy});
        f.Load(r.n, r.easy);
        const LV& lv = *f.lv;
        // The figures are filled by position, so their order here has to follow the fields of the
        // struct the helper takes.
        test::ExpectWaveFigures(lv, {r.sun, r.setup, r.big, r.waves, r.budget, r.poolSize, r.poolWeight});
        // Needs the level manager as well as the level, because the length is worked out there
        // from the loaded waves.
        test::ExpectMeterLength(*f.lvm, lv, r.sumWeight);
        // What no level of the chapter changes, and 1-45's moon bank.
        test::ExpectFirstWorldRules(lv, r.easy, r.water);
        // The bank type is compared for all the rows, so a moon bank slipping into a level other
        // than 1-45 fails too.
        EXPECT_EQ(lv.CurrSeedBankType, r.n == 45 ? SeedBankType::MoonBank : SeedBankType::SunBank);
        EXPECT_TRUE(lv.SpStates.empty());
    }
    EXPECT_EQ(seen.size(), 32u);
}

// Which hooks each block sets and the minutes of its minute hooks.
TEST(ChapterLevels, HookMinutesAndWhichHooksEachBlockSets) {
    // After the level number come the easy letters and minutes, then the hard ones. 1-40 has no
    // hooks at all on easy, but a load hook, a start hook and minute 389 on hard; 1-49 loses its
    // minute hook on hard. Minute hooks need no letter, as 1-50 shows.
    const test::HookRow rows[] = {
        // L load, S start, R reward
        {36, "L", {}, "L", {}},
        {37, "L", {1250}, "L", {1100}},
        {38, "LS", {367}, "LS", {375}},
        {39, "LS", {343}, "LS", {353}},
        {40, "", {}, "LS", {389}},
        {41, "L", {1300}, "L", {1300}},
        {42, "", {}, "", {}},
        {43, "LS", {349}, "LS", {357}},
        {44, "SR", {}, "SR", {}},
        {45, "S", {}, "S", {}},
        {46, "L", {1080, 1283}, "L", {1000, 1223}},
        {47, "L", {1240, 1359}, "L", {1080, 1283}},
        {48, "LS", {}, "LS", {}},
        {49, "LS", {347}, "LS", {}},
        {50, "", {1000, 1100}, "", {1000, 1100}},
        {51, "S", {922, 982, 1203}, "S", {922, 982, 1203}},
    };
    ChapterFixture f;
    for (const test::HookRow& r : rows)
        for (bool easy : {true, false}) {
            SCOPED_TRACE(Name(r.n, easy));
            // This has to be the full load, since a preview leaves the hooks unset.
            f.Load(r.n, easy);
            test::ExpectHooks(*f.lv, r, easy);
        }
}
