/*
 * Loads levels 10001 to 10013 in easy and hard and compares the resulting level data with expected
 * tables. DayFixture registers the game's classes and gives the reward pictures known paths; its
 * Load then runs many levels through the same objects, so values left over from an earlier load
 * would show up as failures. The first test covers the fields all levels share, the second adds up
 * wave weights, and the third looks at waves, rain and timed actions of single levels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LevelFixture.h"
#include "core/NormalSprite.h"
#include "game/GameRoot.h"
#include "zombies/ZombieManager.h"

using test::LevelFixture;
using Z = ZombieType;

namespace {

struct DayFixture : LevelFixture {
    NormalSprite* ns = h.Make<NormalSprite>("NormalSprite");
    DayFixture() {
        RegisterGame(h.world());  // the zombie kinds, the back yard; the yards stay recording ones
        // Short marker paths, so that a level's reward picture can be recognised by comparing
        // strings.
        ns->MoneyBag.path = "money-bag";
        ns->Shovel.path = "shovel";
        ns->ZombieNote.path = "note";
    }
    void Load(int id, bool easy) {
        // Cleared before every load, because one fixture loads many levels in a row.
        SetHaveMaps(false);
        lv->LoadLV(id, easy, false);
    }
    std::vector<std::string> Yards() const {
        std::vector<std::string> out;
        // Keeps the load order, which matters for 10010: the front yard comes first and the back
        // yard second.
        for (const TemplateRef& t : lv->LoadMapPrefabs) out.push_back(t.name());
        return out;
    }
};

}  // namespace

TEST(DayLevels, EveryLevelLoadsWithConsistentData) {
    struct Row {
        int id;
        // Minutes since midnight: 480 is 08:00 and 1080 is 18:00. The first four levels start
        // alike in both difficulties, and the others start later in hard.
        int easyStart, hardStart;
        std::vector<std::string> yards;
        bool rain;
        PlantType plant;
        const char* picture;  // first-pass picture when no plant
        const char* item;
    };
    const std::vector<std::string> F{"FrontYard"}, B{"BackYard"};
    const Row rows[] = {
        {10001, 480, 480, F, false, PlantType::WallNut, "money-bag", "坚果"},
        {10002, 500, 500, F, false, PlantType::PotatoMine, "money-bag", "土豆雷"},
        {10003, 520, 520, F, true, PlantType::Lilypad, "money-bag", "荷叶"},
        {10004, 540, 540, B, false, PlantType::Nope, "shovel", "铲子"},
        {10005, 550, 570, F, false, PlantType::Repeater, "money-bag", "双发射手"},
        {10006, 740, 800, B, true, PlantType::Tanglekelp, "money-bag", "缠绕海草"},
        {10007, 570, 660, B, false, PlantType::Spike, "money-bag", "地刺"},
        {10008, 590, 720, B, false, PlantType::Coffeebean, "money-bag", "咖啡豆"},
        {10009, 720, 900, B, false, PlantType::Nope, "note", "纸条"},
        {10010, 960, 1080, {"FrontYard", "BackYard"}, true, PlantType::Cherry, "money-bag", "樱桃炸弹"},
        {10011, 900, 1140, F, false, PlantType::SunShroom, "money-bag", "阳光菇"},
        {10012, 1010, 1200, B, false, PlantType::PuffShroom, "money-bag", "小喷菇"},
        {10013, 1080, 1140, F, false, PlantType::FumeShroom, "money-bag", "大喷菇"},
    };
    DayFixture f;
    for (const Row& r : rows) {
        for (bool easy : {true, false}) {
            SCOPED_TRACE(std::to_string(r.id) + (easy ? " easy" : " hard"));
            f.Load(r.id, easy);
            const LV& lv = *f.lv;
            EXPECT_EQ(lv.StartTime, easy ? r.easyStart : r.hardStart);
            EXPECT_EQ(f.Yards(), r.yards);
            // Each listed yard has to be built exactly once in this load, with none left from the
            // level before.
            EXPECT_EQ(f.BuiltYards().size(), r.yards.size());
            EXPECT_EQ(lv.HaveRain, r.rain);
            EXPECT_FALSE(lv.HaveFog || lv.HaveSnow || lv.HaveThunder);
            EXPECT_EQ(lv.BootyPlant, r.plant);
            EXPECT_EQ(lv.BootySprite.path, r.picture);
            EXPECT_EQ(lv.Award.itemName, r.item);
            // CheckData returns a list of faults, and each becomes its own failure, so one run
            // reports them all.
            for (const std::string& fault : lv.CheckData(&ZombieManager::GetZombieWeight))
                ADD_FAILURE() << fault;
            // Every kind in every pool needs a class, which the fixture's RegisterGame call
            // supplies.
            for (const auto& pool : lv.ZombieTypes)
                for (ZombieType z : pool) EXPECT_TRUE(ZombieManager::HasKindClass(z)) << ZombieTypeName(z);
            // The chapter keeps the reset's big-wave zombies, bank and rules.
            EXPECT_EQ(lv.BigWaveFixedZombie.front(), easy ? Z::FlagZombie : Z::FlagBucketZombie);
            EXPECT_EQ(lv.CardNum, -1);
            EXPECT_TRUE(lv.SpStates.empty());
            EXPECT_EQ(lv.CurrSeedBankType, SeedBankType::SunBank);
            EXPECT_FALSE(lv.StartAction || lv.FirstBootyEvent || lv.BigWaveAction);
            EXPECT_LT(lv.SetupTime.x, lv.SetupTime.y);
        }
    }
}

TEST(DayLevels, WaveMeterLengths) {
    struct Case {
        int id;
        bool easy;
        // Sums are left written out to show their parts: 28 + 35 for 10010 is front yard plus back
        // yard, and the long one for 10008 adds up wave by wave to 110.
        int total;
    };
    DayFixture f;
    // 1-1: the ordinary waves before the one big wave; 1-10: both yards, big waves 5 and 8 left out.
    for (Case c :
         {Case{10001, true, 22}, Case{10001, false, 36}, Case{10010, true, 28 + 35},
          Case{10010, false, 63 + 43}, Case{10008, false, 1 + 2 + 4 + 6 + 8 + 12 + 16 + 18 + 18 + 25}}) {
        f.Load(c.id, c.easy);
        EXPECT_EQ(f.lv->OrdinaryWeightTotal(), c.total) << c.id << (c.easy ? " easy" : " hard");
    }
}

TEST(DayLevels, ChapterEdgeCases) {
    DayFixture f;
    // 1-1 easy: seven waves of plain zombies, the seventh its one (and final) big wave.
    f.Load(10001, true);
    EXPECT_EQ(f.lv->WaveCount(), 7);
    // Waves count from 0, so 6 is the seventh and last.
    EXPECT_EQ(f.lv->BigWaveNum, std::vector<int>{6});
    for (ZombieType z : f.lv->ZombieTypes[0]) EXPECT_EQ(z, Z::NormalZombie);
    EXPECT_EQ(f.lv->SetupTime, (eng::Vec2{20, 22}));

    // 1-10 easy: only the back yard spends in the first wave; light rain at load, stopping at 22:32.
    f.Load(10010, true);
    // The first index is the yard in load order and the second is the wave.
    EXPECT_EQ(f.lv->Weights[0][0], 0);
    EXPECT_EQ(f.lv->Weights[1][0], 1);
    EXPECT_EQ(f.sky->rainScale, 5);
    EXPECT_EQ(f.lv->DayBgm().name, "PoolDayTune");
    EXPECT_EQ(f.lv->NightBgm().name, "LawnNightTune");
    // The key is the time in minutes: 22 * 60 + 32 = 1352.
    ASSERT_TRUE(f.lv->TimeAction.count(1352));
    // 1-10 hard: heavy rain from 18:00 that stops at 00:12, after midnight.
    f.Load(10010, false);
    EXPECT_EQ(f.sky->time, 1080);
    EXPECT_EQ(f.sky->rainScale, 8);
    // The easy load added an action at 1352, so a size of 1 also shows that loading clears the old
    // ones.
    ASSERT_EQ(f.lv->TimeAction.size(), 1u);
    // Times past midnight start again from 0, so 00:12 is 12 and not 1452. The check is fatal
    // because the lookup below would otherwise add an empty entry and call it.
    ASSERT_TRUE(f.lv->TimeAction.count(12));
    // Run by hand instead of moving the clock on; the rain goes from 8 to 0.
    f.lv->TimeAction[12]();
    EXPECT_EQ(f.sky->rainScale, 0);
    EXPECT_EQ(f.lv->LvNormalSunNum, 100);

    // 1-3 rains lightly from the load on, in both difficulties; dry levels leave the sky alone.
    for (bool easy : {true, false}) {
        // Dried before each pass, so that the 2 must come from this load and not from the one
        // before.
        f.sky->DirectSetRainScale(0, false);
        f.Load(10003, easy);
        EXPECT_EQ(f.sky->rainScale, 2);
    }
    // The loads above left rain at 2, and a dry level does not clear it, so it is reset first.
    f.sky->DirectSetRainScale(0, false);
    f.Load(10005, false);
    EXPECT_EQ(f.sky->rainScale, 0);
    EXPECT_EQ(f.lv->ZombieTypes[0].back(), Z::FootballZombie);
}
