/*
 * Checks the definitions of blocks 1-14 to 1-35 in both difficulties against three hand-kept
 * tables: what a block shows and awards, the figures of its waves, and which hooks it sets. Each
 * test walks its table with a single fixture, loading level after level into the same level
 * object, so a value left over from the level before also fails the next row. Nothing is played
 * here: hooks are looked at but not called, and yards are only counted. The checks shared with
 * other chapters come from the level-data fixture header, and the tables hold just what differs
 * between blocks.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "levels/LevelDataFixture.h"
#include "zombies/ZombieManager.h"

using Z = ZombieType;

namespace {

// Levels loaded into recording yards, with the pictures of these chapters' rewards.
struct CatalogueFixture : test::RecordedLevelsFixture {
    // The base constructor has already named the money bag and the note, so these three complete
    // the words that the reward table's picture column uses. A load is then checked by comparing
    // the path of the level's reward picture with the word.
    CatalogueFixture() {
        ns->Almanac.path = "almanac";
        ns->Store.path = "store";
        ns->Trophy.path = "trophy";
    }
    // Takes the whole level id, 10000 plus the block number for this world, whereas Name takes the
    // bare block number.
    void Load(int id, bool easy, bool onlyInfo = false) { LoadId(id, easy, onlyInfo); }
};

// Fixes the world at 1, so Name(14, true) gives "1-14 easy" in a failure message.
std::string Name(int n, bool easy) { return test::BlockName(1, n, easy); }

}  // namespace

// The preview and the battle part of every level: yards (F front yard, B back yard, R roof),
// clock, fog word, reward, award item and music.
TEST(NightRoofLevels, EveryLevelHasItsYardsClockRewardAndMusic) {
    // One row serves both difficulties of a block: only the start minute and the fog flag come in
    // pairs, and everything else must be the same in easy and hard. Start times are minutes of the
    // day, so 1110 is 18:30 and 360 is 6:00.
    struct Row {
        int n;
        const char* yards;
        int easyStart, hardStart;
        bool fogEasy, fogHard;
        PlantType plant;
        // Rows with a plant name the money bag here, and the picture is compared for them as well.
        const char* picture;  // first-pass picture when no plant
        const char* item;
        const char* day;
        const char* night;
    };
    // These two tunes recur down the table; the others are spelled out in their rows.
    const char* kLawnDay = "LawnDayTune";
    const char* kLawnNight = "LawnNightTune";
    const Row rows[] = {
        {14, "FB", 1110, 1170, false, false, PlantType::Nope, "almanac", "图鉴", "PoolDayTune", kLawnNight},
        {15, "FB", 1140, 1140, false, false, PlantType::Gravebuster, "money-bag", "墓碑吞噬者", "PoolDayTune",
         kLawnNight},
        {16, "B", 1170, 1140, false, false, PlantType::Chomper, "money-bag", "大嘴花", "PoolDayTune",
         "FogNightTune"},
        {17, "F", 1200, 1230, false, false, PlantType::Torchwood, "money-bag", "火炬树桩", kLawnDay,
         kLawnNight},
        {18, "B", 1230, 1260, true, true, PlantType::Plantern, "money-bag", "路灯花", "PoolDayTune",
         "FogNightTune"},
        {19, "FB", 1260, 1230, true, true, PlantType::Nope, "note", "纸条", kLawnDay, "FogNightTune"},
        {20, "FB", 1320, 1260, true, true, PlantType::SeaShroom, "money-bag", "水兵菇", "PoolDayTune",
         kLawnNight},
        {21, "F", 1340, 1250, true, true, PlantType::SplitPea, "money-bag", "裂荚射手", kLawnDay, kLawnNight},
        {22, "B", 1370, 1260, true, true, PlantType::Cactus, "money-bag", "仙人掌", "PoolDayTune",
         "FogNightTune"},
        {23, "B", 1370, 1260, true, true, PlantType::IceShroom, "money-bag", "寒冰菇", "PoolDayTune",
         "FogNightTune"},
        {24, "FB", 1400, 1300, true, true, PlantType::Nope, "store", "商店钥匙", kLawnDay, kLawnNight},
        {25, "FB", 1412, 1310, false, true, PlantType::Pot, "money-bag", "花盆", "PoolDayTune", kLawnNight},
        {26, "R", 360, 280, false, false, PlantType::Cabbagepult, "money-bag", "卷心菜投手", "RoofDayTune",
         kLawnNight},
        {27, "R", 392, 290, false, false, PlantType::Garlic, "money-bag", "大蒜", "RoofDayTune", kLawnNight},
        {28, "R", 437, 312, false, false, PlantType::Tallnut, "money-bag", "高坚果", "RoofDayTune",
         kLawnNight},
        {29, "FR", 454, 369, false, false, PlantType::Nope, "note", "纸条", "RoofDayTune", kLawnNight},
        {30, "BR", 491, 372, false, false, PlantType::Jalapeno, "money-bag", "火爆辣椒", "RoofDayTune",
         "FogNightTune"},
        {31, "FR", 542, 450, false, false, PlantType::Umbrellaleaf, "money-bag", "萝卜伞", "RoofDayTune",
         kLawnNight},
        {32, "FR", 620, 563, false, false, PlantType::Cornpult, "money-bag", "玉米投手", "RoofDayTune",
         kLawnNight},
        {33, "BR", 674, 592, false, false, PlantType::Heronsbill, "money-bag", "太阳花", "RoofDayTune",
         "FogNightTune"},
        {34, "BR", 722, 699, true, true, PlantType::Nope, "trophy", "奖杯", "RoofDayTune", "FogNightTune"},
        {35, "FR", 762, 739, false, false, PlantType::Starfruit, "money-bag", "杨桃", "RoofDayTune",
         kLawnNight},
    };
    CatalogueFixture f;
    for (const Row& r : rows)
        for (bool easy : {true, false}) {
            SCOPED_TRACE(Name(r.n, easy));
            // The preview: its part only, no yard and no hook.
            f.Load(10000 + r.n, easy, true);
            // Order counts as well as content, since the letters are joined in the order the level
            // lists its yards: "FB" means the front yard is yard 0 and the back yard yard 1.
            EXPECT_EQ(f.Yards(), r.yards);
            EXPECT_EQ(f.lv->StartTime, easy ? r.easyStart : r.hardStart);
            EXPECT_EQ(f.lv->HaveFog, easy ? r.fogEasy : r.fogHard);
            EXPECT_EQ(f.lv->BootyPlant, r.plant);
            EXPECT_TRUE(f.lv->Weights.empty() && f.lv->ZombieTypes.empty());
            EXPECT_FALSE(f.lv->MapOverAction || f.lv->StartAction || f.lv->BootyEvent);
            EXPECT_TRUE(f.lv->TimeAction.empty());
            // The preview keeps the award's name hidden; the real one is expected only after the
            // full load below.
            EXPECT_EQ(f.lv->Award.itemName, "???");
            EXPECT_TRUE(f.BuiltYards().empty());
            // The name carries no difficulty, so easy and hard of block 14 both expect 关卡1-14.
            EXPECT_EQ(f.lv->LvName, "关卡" + std::string("1-") + std::to_string(r.n));

            f.Load(10000 + r.n, easy);
            // One letter stands for one yard, so "FB" asks for two built yards and "R" for one.
            EXPECT_EQ(f.BuiltYards().size(), std::string(r.yards).size());
            EXPECT_EQ(f.sky->time, easy ? r.easyStart : r.hardStart);
            EXPECT_EQ(f.lv->BootySprite.path, r.picture);
            // The title follows from the plant column: block 14 has no plant and announces an
            // item, block 15 has one and announces a plant.
            EXPECT_EQ(f.lv->Award.title,
                      r.plant == PlantType::Nope ? "你获得了一个新的道具!" : "你获得了一株新的植物!");
            EXPECT_EQ(f.lv->Award.itemName, r.item);
            EXPECT_EQ(f.lv->DayBgm().name, r.day);
            EXPECT_EQ(f.lv->NightBgm().name, r.night);
            EXPECT_FALSE(f.lv->HaveRain || f.lv->HaveSnow || f.lv->HaveThunder);
        }
}

// The waves of all 44 blocks, by figures that catch a slip in a list: start sun, set-up time,
// big waves, wave count, each yard's budget total, pool length and pool weight; and the rules
// the battle relies on: one list and pool per yard, lists of one length, the last big wave the
// last wave, a kind of weight 1 in every pool.
TEST(NightRoofLevels, WavesOfEveryBlockHoldTheRules) {
    // Unlike the reward table, this one has a row per difficulty. The last three lists hold one
    // entry a yard, in the level's yard order, and must be equally long.
    struct Row {
        int n;
        bool easy;
        int sun;
        eng::Vec2 setup;
        // Waves count from 0, so the last entry is one less than the wave count: 1-14 hard has big
        // waves 6, 9 and 12 out of 13.
        std::vector<int> big;
        int waves;
        std::vector<int> budget, poolSize, poolWeight;
        // The expected number of water risers; anything but 0 also makes the shared check expect
        // the basic three kinds as risers, and 0 expects an empty list.
        int water;
        bool invisible;
    };
    const Row rows[] = {
        {14, true, 150, {16, 20}, {6, 10}, 11, {119, 111}, {7, 6}, {14, 12}, 0, false},
        {14, false, 50, {8, 12}, {6, 9, 12}, 13, {181, 185}, {7, 5}, {20, 12}, 0, false},
        {15, true, 150, {18, 22}, {6, 10}, 11, {97, 89}, {7, 6}, {16, 15}, 0, false},
        {15, false, 75, {15, 20}, {6, 10}, 11, {122, 132}, {7, 5}, {20, 11}, 0, false},
        {16, true, 50, {18, 24}, {8}, 9, {80}, {7}, {20}, 0, false},
        {16, false, 75, {16, 22}, {5, 9}, 10, {114}, {8}, {25}, 0, false},
        {17, true, 50, {18, 24}, {6, 10}, 11, {118}, {8}, {25}, 0, false},
        {17, false, 75, {16, 22}, {5, 9, 12}, 13, {183}, {10}, {35}, 0, false},
        {18, true, 50, {18, 24}, {9}, 10, {88}, {7}, {16}, 0, false},
        {18, false, 75, {16, 22}, {5, 9}, 10, {114}, {8}, {26}, 0, false},
        {19, true, 150, {16, 20}, {8}, 9, {81, 76}, {7, 6}, {16, 15}, 0, false},
        {19, false, 100, {8, 12}, {6, 10}, 11, {141, 132}, {7, 5}, {20, 11}, 0, false},
        {20, true, 150, {16, 20}, {7, 12, 15}, 16, {181, 186}, {7, 7}, {20, 18}, 4, false},
        {20, false, 100, {8, 12}, {6, 9, 12, 15}, 16, {220, 210}, {7, 7}, {22, 21}, 4, false},
        {21, true, 50, {18, 24}, {7}, 8, {58}, {6}, {13}, 0, false},
        {21, false, 50, {16, 22}, {5, 9}, 10, {112}, {6}, {17}, 0, false},
        {22, true, 50, {18, 24}, {6, 10}, 11, {114}, {8}, {20}, 0, false},
        {22, false, 50, {16, 22}, {5, 10}, 11, {144}, {8}, {24}, 0, false},
        {23, true, 50, {18, 24}, {8}, 9, {78}, {7}, {16}, 0, false},
        {23, false, 50, {16, 22}, {5, 8}, 9, {95}, {8}, {22}, 0, false},
        {24, true, 150, {16, 20}, {7, 12}, 13, {118, 127}, {7, 7}, {16, 17}, 0, false},
        {24, false, 100, {8, 12}, {6, 9, 12}, 13, {165, 164}, {8, 8}, {25, 24}, 0, false},
        {25, true, 250, {25, 30}, {6, 10}, 11, {108, 102}, {6, 6}, {14, 13}, 0, true},
        {25, false, 100, {18, 22}, {6, 10}, 11, {129, 132}, {7, 6}, {22, 16}, 0, true},
        {26, true, 50, {18, 24}, {7}, 8, {54}, {5}, {10}, 0, false},
        {26, false, 75, {16, 22}, {5, 9}, 10, {115}, {8}, {22}, 0, false},
        {27, true, 50, {18, 24}, {7, 11}, 12, {137}, {7}, {16}, 0, false},
        {27, false, 75, {16, 22}, {6, 10}, 11, {147}, {7}, {21}, 0, false},
        {28, true, 50, {18, 24}, {7}, 8, {54}, {6}, {12}, 0, false},
        {28, false, 75, {16, 22}, {6, 9}, 10, {109}, {8}, {26}, 0, false},
        {29, true, 150, {16, 20}, {6, 11}, 12, {129, 100}, {7, 7}, {18, 16}, 0, false},
        {29, false, 100, {8, 12}, {6, 11}, 12, {105, 98}, {9, 7}, {31, 20}, 0, false},
        {30, true, 150, {16, 20}, {7, 12}, 13, {159, 148}, {8, 8}, {24, 20}, 4, false},
        {30, false, 100, {8, 12}, {6, 9, 12}, 13, {193, 196}, {8, 9}, {31, 30}, 4, false},
        {31, true, 100, {16, 20}, {7}, 8, {52, 51}, {6, 6}, {15, 16}, 0, false},
        {31, false, 50, {8, 12}, {6, 9}, 10, {118, 117}, {7, 7}, {23, 22}, 0, false},
        {32, true, 100, {16, 20}, {7, 10}, 11, {105, 94}, {7, 7}, {21, 20}, 0, false},
        {32, false, 50, {8, 12}, {6, 9}, 10, {128, 134}, {8, 9}, {27, 31}, 0, false},
        {33, true, 100, {18, 20}, {7}, 8, {55, 63}, {5, 6}, {10, 19}, 0, false},
        {33, false, 50, {15, 18}, {6, 9}, 10, {129, 131}, {7, 8}, {28, 31}, 0, false},
        {34, true, 100, {16, 20}, {6, 10}, 11, {101, 93}, {6, 6}, {13, 19}, 4, false},
        {34, false, 50, {15, 20}, {6, 9}, 10, {129, 125}, {8, 8}, {32, 38}, 4, false},
        {35, true, 150, {16, 20}, {7}, 8, {64, 53}, {5, 6}, {13, 16}, 0, false},
        {35, false, 100, {10, 15}, {6, 9}, 10, {128, 128}, {8, 7}, {26, 21}, 0, false},
    };
    // The row order puts the reuse to work: 1-20 hard has 4 water risers and 1-21 easy after it
    // must be back at 0, just as 1-26 easy must drop the invisible zombies of 1-25 hard.
    CatalogueFixture f;
    std::set<std::pair<int, bool>> seen;
    for (const Row& r : rows) {
        SCOPED_TRACE(Name(r.n, r.easy));
        seen.insert({r.n, r.easy});
        f.Load(10000 + r.n, r.easy);
        const LV& lv = *f.lv;
        // The braces fill the figures by position, so their order must match the fields of
        // WaveFigures. A fatal check inside the helper leaves only the helper, and the checks
        // below still run for this row.
        test::ExpectWaveFigures(lv, {r.sun, r.setup, r.big, r.waves, r.budget, r.poolSize, r.poolWeight});
        // The first yard's list is the measure for the others. It is read only inside the loop, so
        // a level without lists does not index into nothing.
        for (size_t y = 0; y < lv.Weights.size(); ++y)
            EXPECT_EQ(lv.Weights[y].size(), lv.Weights[0].size()) << "yard " << y;
        // The whole list is compared, so a further state beside the expected one fails too.
        const std::vector<LVSpState> invisible{LVSpState::InvisibleZombie};
        EXPECT_EQ(lv.SpStates, r.invisible ? invisible : std::vector<LVSpState>{});
        // What no level of these chapters changes.
        test::ExpectFirstWorldRules(lv, r.easy, r.water);
        EXPECT_EQ(lv.CurrSeedBankType, SeedBankType::SunBank);
    }
    // 22 blocks in two difficulties make 44. The set merges repeated pairs, so a row entered twice
    // in place of another would leave 43.
    EXPECT_EQ(seen.size(), 44u);
}

// Which hooks each block sets, and its minute hooks: the fog lifts the next game morning, after
// the clock has passed midnight (the minute lies below the start minute).
TEST(NightRoofLevels, HookMinutesAndWhichHooksEachBlockSets) {
    // The letters must stand in the order L, S, R, because the check builds its string that way.
    // The rows agree with the reward table: L and a minute hook go with fog, which is why only the
    // hard side of 25 has them, and R goes with the blocks that award no plant.
    const test::HookRow rows[] = {
        // L load, S start, R reward
        {14, "SR", {}, "SR", {}},
        {15, "S", {}, "S", {}},
        {16, "S", {}, "S", {}},
        {17, "S", {}, "S", {}},
        {18, "LS", {363}, "LS", {363}},
        {19, "LSR", {371}, "LSR", {376}},
        {20, "LS", {376}, "LS", {376}},
        {21, "LS", {371}, "LS", {371}},
        {22, "LS", {376}, "LS", {376}},
        {23, "LS", {376}, "LS", {376}},
        {24, "LSR", {372}, "LSR", {376}},
        {25, "", {}, "LS", {381}},
        {26, "", {}, "", {}},
        {27, "", {}, "", {}},
        {28, "", {}, "", {}},
        {29, "R", {}, "R", {}},
        {30, "S", {}, "S", {}},
        {31, "", {}, "", {}},
        {32, "", {}, "", {}},
        {33, "", {}, "", {}},
        {34, "LSR", {367}, "LSR", {367}},
        {35, "", {}, "", {}},
    };
    // A row without hooks tests the clearing between levels: 1-25 easy follows 1-24 hard and must
    // keep neither its three hooks nor its minute 376.
    CatalogueFixture f;
    for (const test::HookRow& r : rows)
        for (bool easy : {true, false}) {
            SCOPED_TRACE(Name(r.n, easy));
            f.Load(10000 + r.n, easy);
            test::ExpectHooks(*f.lv, r, easy);
            // Block 18 easy starts at 1230, which is 20:30, and its hook at 363 is 6:03, so the
            // clock has to wrap before it is due. Levels without minute hooks pass through the
            // loop untouched.
            for (const auto& entry : f.lv->TimeAction)
                EXPECT_LT(entry.first, f.lv->StartTime) << "after midnight";
        }
}
