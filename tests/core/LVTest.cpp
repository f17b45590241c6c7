/*
 * Checks what loading a level by id leaves in the shared level definition, and what follows from
 * it: names, waves, starting sun, music, the clock, the yards and the preview picture. Each test
 * works on its own LevelFixture, while the debug flag sits in the global GameConfig, so tests
 * whose result depends on it set it before loading. The third argument of LoadLV separates a
 * preview from a real load that builds yards. Once yards stand, further loads are refused, which
 * dictates the order of loads here.
 */
#include <gtest/gtest.h>

#include "core/GameConfig.h"
#include "core/LevelFixture.h"
#include "core/NormalSprite.h"
#include "core/PlayerManager.h"
#include "net/PvPSelector.h"

using test::LevelFixture;

// An id reads as world * 10000 + number: 10012 gives 1-12, 20005 gives 2-5, and 1 has world 0, so
// it gives 0-1.
TEST(LV, LevelNames) {
    struct Case {
        int id;
        const char* name;
    };
    for (Case c :
         {Case{10012, "关卡1-12"}, Case{1, "关卡0-1"}, Case{20005, "关卡2-5"}, Case{10051, "关卡1-51"}})
        EXPECT_EQ(LV::LevelName(c.id), c.name) << c.id;
    EXPECT_EQ(LV::LevelName(11000), "");  // numbers of 1000 and more keep the default name

    LevelFixture f;
    f.lv->LoadLV(1, true, true);
    EXPECT_EQ(f.lv->LvName, "关卡0-1");
    EXPECT_EQ(f.lv->CurrLVType, LVType::PvP);
}

TEST(LV, ResetFollowsTheLevelJustLoaded) {
    LevelFixture f;
    GameConfig::Get().IsDebug = true;
    f.lv->LoadLV(10001, true, false);  // the test level fills hooks, pools, music and SetupTime
    // These two asserts prove the first load really changed the fields; otherwise the reset checks
    // below could pass on untouched defaults.
    ASSERT_TRUE(f.lv->FirstBootyEvent);
    ASSERT_EQ(f.lv->CardNum, 15);
    // With yards still standing, the next load would be refused and the old values would stay.
    f.SetHaveMaps(false);  // the battle reset destroyed the yards

    // Held in a named local so that both loads of 10040 below run under the swap.
    const LV::ScriptSwap none(10040, nullptr);  // an id without a script
    f.lv->LoadLV(10040, false, true);           // hard: 1-1 under its own name
    EXPECT_EQ(f.lv->LvName, "关卡1-40");
    EXPECT_FALSE(f.lv->IsEasy);
    // Difficulty picks this list: hard puts bucket zombies first and last, while the easy load at
    // the end has a plain flag zombie and four normal ones.
    EXPECT_EQ(f.lv->BigWaveFixedZombie,
              (std::vector<ZombieType>{ZombieType::FlagBucketZombie, ZombieType::NormalZombie,
                                       ZombieType::NormalZombie, ZombieType::NormalZombie,
                                       ZombieType::BucketZombie}));
    EXPECT_FALSE(f.lv->FirstBootyEvent);
    EXPECT_FALSE(f.lv->MapOverAction);
    EXPECT_TRUE(f.lv->TimeAction.empty());
    EXPECT_EQ(f.lv->CardNum, -1);
    EXPECT_EQ(f.lv->LvNormalSunNum, 50);
    EXPECT_TRUE(f.lv->SeedBankRat);
    EXPECT_EQ(f.lv->CurrSeedBankType, SeedBankType::SunBank);
    EXPECT_EQ(f.lv->StartTime, 480);
    EXPECT_EQ(f.lv->LoadMapPrefabs.size(), 1u);
    EXPECT_EQ(f.lv->GraveZombie, (std::vector<ZombieType>{ZombieType::NormalZombie, ZombieType::ConeZombie,
                                                          ZombieType::BucketZombie}));
    EXPECT_EQ(f.lv->DayBgm().name, "LawnDayTune");
    EXPECT_EQ(f.lv->NightBgm().name, "LawnNightTune");
    EXPECT_EQ(f.award->title, "你获得了一个新的道具!");
    EXPECT_EQ(f.award->itemName, "???");
    // SetupTime is the script's to set: a reset keeps the last level's.
    EXPECT_EQ(f.lv->SetupTime, (eng::Vec2{2.0f, 4.0f}));
    EXPECT_TRUE(f.h.world().log().Contains("no level script for level 10040"));

    // The hard load was a preview and built no yards, so this one is accepted without a teardown.
    f.lv->LoadLV(10040, true, true);
    EXPECT_EQ(
        f.lv->BigWaveFixedZombie,
        (std::vector<ZombieType>{ZombieType::FlagZombie, ZombieType::NormalZombie, ZombieType::NormalZombie,
                                 ZombieType::NormalZombie, ZombieType::NormalZombie}));
}

TEST(LV, DispatchOfIds) {
    LevelFixture f;
    GameConfig::Get().IsDebug = true;
    // Any id outside the adventure runs level 1-1's script, never the test level.
    f.lv->LoadLV(30001, true, true);
    EXPECT_EQ(f.lv->LvName, "关卡3-1");
    EXPECT_EQ(f.lv->CardNum, -1);
    EXPECT_EQ(f.lv->BootyPlant, PlantType::WallNut);  // level 1-1's script

    // The same id 10001 means the ordinary level 1-1 once the debug flag is off.
    GameConfig::Get().IsDebug = false;
    f.lv->LoadLV(10001, true, true);
    EXPECT_EQ(f.lv->LvName, "关卡1-1");
    EXPECT_EQ(f.lv->CardNum, -1);
}

TEST(LV, PvPLobbyFields) {
    struct Case {
        const char* time;
        const char* sun;
        int startTime;
        int sunNum;
    };
    // A field counts only if the whole text is an integer: "12a" falls back to 480 rather than 12,
    // and "1.5" to 50 rather than 1. Surrounding spaces and a leading plus are accepted.
    const Case cases[] = {
        {"600", "200", 600, 200}, {"abc", "x", 480, 50},     {"", "", 480, 50},
        {"12a", "1.5", 480, 50},  {" 700 ", "+30", 700, 30}, {"99999999999", "-", 480, 50},  // out of range
    };
    for (const Case& c : cases) {
        // Each case builds a yard, so a shared fixture would have its second load refused.
        LevelFixture f;
        auto* lobby = f.h.Make<PvPSelector>("PvPSelector");
        lobby->StartTime = c.time;
        lobby->StartSunNum = c.sun;
        lobby->CurrMode = PvPMode::ZombieVsZombie;  // everybody on moon
        f.lv->LoadLV(1, true, false);
        EXPECT_EQ(f.lv->StartTime, c.startTime) << c.time;
        EXPECT_EQ(f.lv->LvNormalSunNum, c.sunNum) << c.sun;
        EXPECT_EQ(f.lv->CurrSeedBankType, SeedBankType::MoonBank);
        EXPECT_EQ(f.BuiltYards(), std::vector<std::string>{"PvPYard"});
        EXPECT_EQ(f.sky->time, c.startTime);
    }
}

TEST(LV, TestLevelLoad) {
    LevelFixture f;
    auto* pm = f.h.Make<PlayerManager>("PlayerManager");
    GameConfig::Get().IsDebug = true;

    f.lv->LoadLV(10001, true, true);  // preview: nothing built, clock untouched
    EXPECT_EQ(f.lv->LvName, "关卡?-?");
    EXPECT_EQ(f.lv->CurrSeedBankType, SeedBankType::SunAndMoonBank);
    EXPECT_EQ(f.lv->LvNormalSunNum, 100);
    EXPECT_TRUE(f.lv->Weights.empty());
    EXPECT_TRUE(f.BuiltYards().empty());

    // A value other than 480, so the checks below can tell that the load moved the clock.
    f.sky->time = 100;
    f.lv->LoadLV(10001, true, false);
    EXPECT_EQ(f.lv->LvNormalSunNum, 600);
    ASSERT_EQ(f.lv->Weights.size(), 1u);
    EXPECT_EQ(f.lv->Weights[0], (std::vector<int>{1, 2, 2, 6, 8, 12, 28, 16, 20, 24, 45}));
    EXPECT_EQ(f.lv->BigWaveNum, (std::vector<int>{6, 10}));
    EXPECT_EQ(f.lv->ZombieTypes[0].size(), 8u);
    EXPECT_EQ(f.lv->DayBgm().name, "SwampDay");
    EXPECT_EQ(f.lv->NightBgm().name, "SwampNight");
    EXPECT_EQ(f.award->itemName, "金币袋");
    EXPECT_EQ(f.sky->time, 480);  // clock set before the yards
    // The recording yard notes the clock when it is initialised; yards built before the clock was
    // set would have noted 100.
    EXPECT_EQ(f.timeInits, std::vector<int>{480});
    EXPECT_EQ(f.BuiltYards(), std::vector<std::string>{"FrontYard"});
    EXPECT_EQ(f.sky->rainScale, 4);  // the yards-built hook
    EXPECT_TRUE(f.lv->TimeAction.count(485));
    f.lv->FirstBootyEvent();
    EXPECT_EQ(pm->Money(), 500);

    // Yards exist: a second load is refused and the battle's definition stays.
    f.lv->LoadLV(1, true, true);
    EXPECT_TRUE(f.h.world().log().Contains("错误加载地图True"));
    // The refusal comes before the id or the sun is overwritten, so the running battle keeps both.
    EXPECT_EQ(f.lv->CurrLvId, 10001);
    EXPECT_EQ(f.lv->LvNormalSunNum, 600);
}

TEST(LV, PreviewPicture) {
    LevelFixture f;
    auto* ns = f.h.Make<NormalSprite>("NormalSprite");
    ns->YardDay.path = "yard-day";
    ns->YardNight.path = "yard-night";
    ns->SwampDay.path = "swamp-day";
    ns->SwampNight.path = "swamp-night";
    struct Case {
        int id;
        int start;
        const char* picture;
    };
    // World 2 shows the swamp and world 1 the yard. Night turns to day between 335 and 341, and it
    // is night again by 1110. Level 1 shows the day yard even at 0.
    for (Case c :
         {Case{20005, 45, "swamp-night"}, Case{20005, 700, "swamp-day"}, Case{10003, 335, "yard-night"},
          Case{10003, 341, "yard-day"}, Case{10003, 1110, "yard-night"}, Case{1, 0, "yard-day"}}) {
        // The picture depends on these two fields, so they are set directly and no level is
        // loaded.
        f.lv->CurrLvId = c.id;
        f.lv->StartTime = c.start;
        EXPECT_EQ(f.lv->GetLvSprite().path, c.picture) << c.id << " at " << c.start;
    }
}
