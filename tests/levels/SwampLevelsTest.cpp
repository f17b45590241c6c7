#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board/Booty.h"
#include "board/Fog.h"
#include "core/NormalSprite.h"
#include "core/PlayerManager.h"
#include "core/SkyManager.h"
#include "levels/LevelDataFixture.h"
#include "support/BattleFixture.h"
#include "zombies/ZombieManager.h"
#include "zombies/ZombieStats.h"

using Z = ZombieType;

namespace {

// A swamp level loaded into a battle World with the real swamp yards, its fog and its weather;
// the adventure map's two stones (51 and 20 levels) answer through the hooks.
struct SwampFixture : test::BattleFixture {
    int selected = 2;  // the stone the map has selected
    SwampFixture() {
        NormalSprite* ns = NormalSprite::Instance();
        ns->MoneyBag.path = "money-bag";
        ns->ZombieNote.path = "note";
        GameHooks& k = GameHooks::Of(h.world());
        k.worldStones = [] { return std::optional<std::vector<GameHooks::WorldStone>>({{1, 51}, {2, 20}}); };
        k.selectedWorld = [this] { return selected; };
    }
    void Load(int n, bool easy, bool onlyInfo = false) {
        lvm->ResetScence();
        maps->ResetScence();
        lv->LoadLV(20000 + n, easy, onlyInfo);
        cam->SetPosition(0.0f, 0.0f);
    }
    std::string Yards() const {
        std::string out;
        for (const TemplateRef& t : lv->LoadMapPrefabs)
            out += t.name() == "FrontSwamp" ? "F" : t.name() == "BackSwamp" ? "B" : "?";
        return out;
    }
    int Money() const { return purse->Money(); }
};

std::string Name(int n, bool easy) { return test::BlockName(2, n, easy); }

}  // namespace

// The preview and the battle part of every level: yards (F swamp front, B back swamp), clock,
// the selector's weather words, the award, the music and the first clear's money.
TEST(SwampLevels, EveryLevelHasItsYardsClockWeatherWordsAwardAndMusic) {
    struct Row {
        int n;
        const char* yards;
        int start;
        const char* words;
        const char* item;  // "金币袋" for the money bag, else the note's
        const char* content;
        bool swampMusic;
        int firstMoney;
    };
    const char* kBagText = "袋中的钱币已存入你的手中";
    const Row rows[] = {
        {1, "F", 900, " 晴朗", "金币袋", kBagText, true, 500},
        {2, "F", 700, " 晴朗", "金币袋", kBagText, true, 500},
        {3, "F", 700, " 晴朗", "金币袋", kBagText, true, 500},
        {4, "F", 12, " 大雾", "金币袋", kBagText, true, 500},
        {5, "B", 45, " 晴朗", "金币袋", kBagText, true, 500},
        {6, "F", 60, " 晴朗", "金币袋", kBagText, true, 500},
        {7, "F", 100, " 晴朗", "金币袋", kBagText, true, 500},
        {8, "F", 420, " 晴朗", "金币袋", kBagText, true, 500},
        {9, "B", 466, " 有雨", "纸条", "两面夹击", true, 0},
        {10, "FB", 480, " 晴朗", "金币袋", kBagText, true, 1500},
        {11, "F", 524, " 晴朗", "金币袋", kBagText, true, 500},
        {12, "B", 622, " 有雨", "金币袋", kBagText, true, 500},
        {13, "B", 666, " 大雾", "金币袋", kBagText, true, 600},
        {14, "F", 722, " 有雨 有雷", "金币袋", kBagText, true, 1500},
        {15, "FB", 860, " 晴朗", "金币袋", kBagText, true, 1500},
        {16, "B", 900, " 有雨 有雷", "金币袋", kBagText, true, 1500},
        {17, "F", 920, " 晴朗", "金币袋", kBagText, true, 1500},
        {18, "B", 940, " 晴朗", "金币袋", kBagText, true, 1500},
        {19, "FB", 860, " 有雨", "纸条", "规模更大的战斗即将来袭", false, 0},
        {20, "FB", 960, " 晴朗", "金币袋", kBagText, false, 1500},
    };
    SwampFixture f;
    for (const Row& r : rows)
        for (bool easy : {true, false}) {
            SCOPED_TRACE(Name(r.n, easy));
            // The preview: its part only, no yard and no hook.
            f.lvm->ResetScence();
            f.maps->ResetScence();
            LVInfo info = f.lv->PreviewInfo(20000 + r.n, easy);
            EXPECT_EQ(info.LevelName, "关卡2-" + std::to_string(r.n));
            EXPECT_EQ(info.WeatherWords, r.words);
            EXPECT_EQ(f.Yards(), r.yards);
            EXPECT_EQ(f.lv->StartTime, r.start);
            EXPECT_TRUE(f.lv->Weights.empty() && f.lv->ZombieTypes.empty());
            EXPECT_FALSE(f.lv->MapOverAction || f.lv->FirstBootyEvent);
            EXPECT_EQ(f.lv->Award.itemName, "???");
            EXPECT_FALSE(f.maps->HaveMaps());

            f.Load(r.n, easy);
            EXPECT_EQ(f.maps->MapCount(), static_cast<int>(std::string(r.yards).size()));
            EXPECT_EQ(f.sky->time, r.start);
            EXPECT_EQ(f.lv->BootyPlant, PlantType::Nope);
            const bool bag = std::string(r.item) == "金币袋";
            EXPECT_EQ(f.lv->BootySprite.path, bag ? "money-bag" : "note");
            EXPECT_EQ(f.lv->Award.title, bag ? "你获得了一些钱!" : "你获得了一个新的道具!");
            EXPECT_EQ(f.lv->Award.itemName, r.item);
            EXPECT_EQ(f.lv->Award.content, r.content);
            EXPECT_EQ(f.lv->DayBgm().name, r.swampMusic ? "SwampDay" : "LawnDayTune");
            EXPECT_EQ(f.lv->NightBgm().name, r.swampMusic ? "SwampNight" : "LawnNightTune");
            EXPECT_FALSE(f.lv->BootyEvent) << "nothing is paid or opened on every clear";
            const int before = f.Money();
            if (f.lv->FirstBootyEvent) f.lv->FirstBootyEvent();
            EXPECT_EQ(f.Money() - before, r.firstMoney);
        }
}

// The waves of all 40 blocks, by figures that catch a slip in a list: start sun, set-up time,
// big waves, wave count, each yard's budget total, pool length and pool weight, the water
// risers, the fixed group, the card count and the turning of zombie cards; the wave meter's
// length; and the rules the battle relies on.
TEST(SwampLevels, WavesOfEveryBlockHoldTheRules) {
    struct Row {
        int n;
        bool easy;
        int sun;
        eng::Vec2 setup;
        std::vector<int> big;
        int waves;
        std::vector<int> budget, poolSize, poolWeight;
        int water;
        ZombieType leader;
        bool closedByBucket;  // the fixed group's fifth is a swamp bucket (else a fourth straw hat)
        int cards;
        bool rat;
        int meter;  // the budgets of the ordinary waves
    };
    // clang-format off
    const Row rows[] = {
        {1, true, 100, {15, 18}, {4, 6}, 7, {61}, {5}, {10}, 0, Z::FlagSwampZombie, false, -1, true, 23},
        {1, false, 100, {15, 18}, {4, 6}, 7, {83}, {5}, {10}, 0, Z::FlagSwampZombie, false, -1, true, 33},
        {2, true, 150, {13, 15}, {4, 8}, 9, {65}, {6}, {12}, 0, Z::FlagSwampZombie, false, -1, true, 35},
        {2, false, 100, {13, 15}, {4, 8}, 9, {91}, {6}, {12}, 0, Z::FlagSwampZombie, false, -1, true, 49},
        {3, true, 150, {13, 15}, {4, 8, 10}, 11, {110}, {7}, {16}, 0, Z::FlagSwampZombie, false, -1, true, 55},
        {3, false, 100, {13, 15}, {4, 8, 10}, 11, {146}, {7}, {16}, 0, Z::FlagSwampZombie, false, -1, true, 69},
        {4, true, 150, {10, 12}, {4, 6, 9}, 10, {117}, {6}, {20}, 0, Z::FlagSwampZombie, false, 15, true, 51},
        {4, false, 50, {10, 12}, {4, 6, 9}, 10, {155}, {6}, {20}, 0, Z::FlagSwampZombie, false, 15, true, 73},
        {5, true, 200, {13, 15}, {5, 9}, 10, {111}, {5}, {14}, 0, Z::FlagSwampZombie, false, -1, true, 71},
        {5, false, 75, {13, 15}, {5, 9}, 10, {147}, {5}, {14}, 0, Z::FlagBucketSwampZombie, true, -1, true, 91},
        {6, true, 100, {13, 15}, {6}, 7, {45}, {4}, {11}, 0, Z::FlagSwampZombie, false, -1, true, 30},
        {6, false, 100, {13, 15}, {6}, 7, {69}, {6}, {16}, 0, Z::FlagSwampZombie, false, -1, true, 47},
        {7, true, 100, {13, 15}, {4, 8, 10}, 11, {136}, {6}, {16}, 0, Z::FlagSwampZombie, false, -1, true, 67},
        {7, false, 100, {13, 15}, {4, 8, 10}, 11, {182}, {6}, {16}, 0, Z::FlagSwampZombie, false, -1, true, 88},
        {8, true, 125, {13, 15}, {6}, 7, {53}, {8}, {26}, 0, Z::FlagSwampZombie, false, -1, true, 35},
        {8, false, 75, {13, 15}, {6}, 7, {73}, {8}, {26}, 0, Z::FlagSwampZombie, false, -1, true, 47},
        {9, true, 150, {13, 15}, {5, 9}, 10, {103}, {6}, {20}, 0, Z::FlagSwampZombie, false, -1, true, 63},
        {9, false, 75, {13, 15}, {5, 9}, 10, {151}, {9}, {29}, 0, Z::FlagBucketSwampZombie, true, -1, true, 93},
        {10, true, 250, {13, 15}, {4, 7}, 8, {60, 58}, {5, 6}, {15, 17}, 4, Z::FlagSwampZombie, false, -1, true, 60},
        {10, false, 100, {13, 15}, {4, 7}, 8, {73, 75}, {5, 6}, {15, 17}, 4, Z::FlagBucketSwampZombie, true, -1, true, 62},
        {11, true, 150, {10, 15}, {7}, 8, {66}, {6}, {23}, 4, Z::FlagSwampZombie, false, -1, false, 42},
        {11, false, 75, {10, 15}, {7}, 8, {91}, {8}, {30}, 4, Z::FlagSwampZombie, false, -1, false, 59},
        {12, true, 250, {12, 15}, {6, 10}, 11, {114}, {7}, {30}, 4, Z::FlagSwampZombie, false, -1, true, 68},
        {12, false, 150, {12, 15}, {6, 10}, 11, {156}, {9}, {37}, 4, Z::FlagSwampZombie, false, -1, true, 93},
        {13, true, 200, {10, 12}, {4, 7}, 8, {73}, {6}, {17}, 4, Z::FlagSwampZombie, false, -1, true, 37},
        {13, false, 100, {10, 12}, {4, 7}, 8, {108}, {7}, {27}, 4, Z::FlagSwampZombie, false, -1, true, 52},
        {14, true, 500, {14, 16}, {4, 6, 9, 12, 14}, 15, {250}, {7}, {25}, 4, Z::FlagSwampZombie, false, -1, true, 128},
        {14, false, 300, {10, 12}, {4, 6, 9, 12, 14}, 15, {337}, {7}, {27}, 4, Z::FlagBucketSwampZombie, true, -1, true, 155},
        {15, true, 250, {13, 15}, {4, 7}, 8, {56, 56}, {6, 7}, {25, 27}, 4, Z::FlagSwampZombie, false, -1, true, 56},
        {15, false, 100, {13, 15}, {4, 7}, 8, {76, 88}, {6, 7}, {25, 27}, 4, Z::FlagBucketSwampZombie, true, -1, true, 80},
        {16, true, 400, {10, 12}, {4, 6, 9}, 10, {119}, {7}, {27}, 4, Z::FlagSwampZombie, false, -1, true, 53},
        {16, false, 300, {10, 12}, {4, 6, 9}, 10, {154}, {7}, {27}, 4, Z::FlagBucketSwampZombie, false, -1, true, 72},
        {17, true, 300, {10, 12}, {7}, 8, {80}, {7}, {32}, 4, Z::FlagSwampZombie, false, -1, true, 52},
        {17, false, 300, {10, 12}, {7}, 8, {97}, {7}, {32}, 4, Z::FlagBucketSwampZombie, false, -1, true, 65},
        {18, true, 300, {10, 12}, {4, 6, 9}, 10, {117}, {7}, {32}, 4, Z::FlagSwampZombie, false, -1, true, 49},
        {18, false, 300, {10, 12}, {4, 6, 9}, 10, {165}, {7}, {32}, 4, Z::FlagBucketSwampZombie, false, -1, true, 78},
        {19, true, 250, {13, 15}, {5, 8}, 9, {73, 77}, {8, 8}, {44, 42}, 4, Z::FlagSwampZombie, false, -1, true, 72},
        {19, false, 100, {13, 15}, {5, 8}, 9, {113, 103}, {8, 8}, {44, 42}, 4, Z::FlagBucketSwampZombie, false, -1, true, 106},
        {20, true, 700, {13, 15}, {5, 8, 11}, 12, {137, 137}, {9, 9}, {47, 47}, 4, Z::FlagSwampZombie, false, -1, true, 146},
        {20, false, 500, {13, 15}, {5, 8, 11}, 12, {190, 202}, {9, 9}, {47, 47}, 4, Z::FlagBucketSwampZombie, false, -1, true, 216},
    };
    // clang-format on
    SwampFixture f;
    for (const Row& r : rows) {
        SCOPED_TRACE(Name(r.n, r.easy));
        f.Load(r.n, r.easy);
        const LV& lv = *f.lv;
        test::ExpectWaveFigures(lv, {r.sun, r.setup, r.big, r.waves, r.budget, r.poolSize, r.poolWeight});
        for (size_t y = 0; y < lv.Weights.size(); ++y)
            EXPECT_EQ(static_cast<int>(lv.Weights[y].size()), r.waves) << "yard " << y;
        EXPECT_EQ(lv.WaterZombieNum, r.water);
        const std::vector<ZombieType> risers = {Z::SwampNormal, Z::SwampBucket, Z::StoolZombie};
        EXPECT_EQ(lv.WaterZombie, r.water ? risers : std::vector<ZombieType>{});
        std::vector<ZombieType> fixed = {r.leader, Z::SwampNormal, Z::SwampNormal, Z::SwampNormal,
                                         r.closedByBucket ? Z::SwampBucket : Z::SwampNormal};
        EXPECT_EQ(lv.BigWaveFixedZombie, fixed);
        EXPECT_EQ(lv.CardNum, r.cards);
        EXPECT_EQ(lv.SeedBankRat, r.rat);
        EXPECT_EQ(lv.CurrSeedBankType, SeedBankType::SunBank);
        EXPECT_TRUE(lv.SpStates.empty());
        test::ExpectMeterLength(*f.lvm, lv, r.meter);
    }
}

// The hooks: fog built at load over the right-hand columns and slid in at its minute, rain from
// the load or a storm at its minute; the rest of the levels have no weather hook at all.
TEST(SwampLevels, FogRainAndStormsComeFromTheirHooks) {
    struct Row {
        int n;
        std::vector<int> fogColumns;  // per yard (empty: no fog)
        int rainAtLoad;
        std::vector<int> minutes;  // the minute hooks
        bool storm;                // the minute hook brings rain 10 and thunder
    };
    const std::vector<Row> rows = {
        {1, {}, 0, {}, false},      {4, {3}, 0, {120}, false}, {7, {3}, 0, {150}, false},
        {9, {}, 4, {}, false},      {10, {}, 4, {824}, false}, {12, {}, 8, {}, false},
        {13, {4}, 0, {734}, false}, {14, {}, 0, {1065}, true}, {15, {4, 4}, 0, {982}, false},
        {16, {}, 0, {1235}, true},  {19, {}, 10, {}, false},   {20, {}, 0, {1235}, true},
    };
    for (const Row& r : rows)
        for (bool easy : {true, false}) {
            SCOPED_TRACE(Name(r.n, easy));
            SwampFixture f;
            f.sky->DirectSetRainScale(0, false);
            f.Load(r.n, easy);
            EXPECT_EQ(f.sky->rainScale, r.rainAtLoad);
            std::vector<int> minutes;
            for (const auto& [minute, hook] : f.lv->TimeAction) minutes.push_back(minute);
            EXPECT_EQ(minutes, r.minutes);
            for (int y = 0; y < f.maps->MapCount(); ++y) {
                MapBase* yard = f.maps->GetMap(y);
                Fog* fog = yard->fog.Get();
                const int columns = y < static_cast<int>(r.fogColumns.size()) ? r.fogColumns[y] : 0;
                if (columns == 0) {
                    EXPECT_TRUE(!fog || fog->pairs.empty()) << "yard " << y << " has no fog";
                    continue;
                }
                ASSERT_TRUE(fog) << "yard " << y;
                int lanes = 0;
                for (Grid* g : yard->GridList()) lanes = std::max(lanes, g->Point.y + 1);
                EXPECT_EQ(static_cast<int>(fog->pairs.size()), columns * lanes) << "yard " << y;
                for (const auto& [point, tile] : fog->pairs)
                    EXPECT_GE(point.x, yard->MapGridNum().x - columns) << "yard " << y;
                EXPECT_FALSE(fog->isNormalPos) << "it waits off the yard until its minute";
            }
            if (r.minutes.empty()) continue;
            f.lvm->currLVState = LVState::Fighting;
            f.lv->TimeAction.begin()->second();
            f.h.StepSeconds(12.0f);
            if (r.storm) {
                EXPECT_EQ(f.sky->rainScale, 10);
                EXPECT_TRUE(f.sky->IsThunder());
            } else if (r.n == 10) {
                EXPECT_EQ(f.sky->rainScale, 10) << "the evening's downpour";
                EXPECT_FALSE(f.sky->IsThunder());
            }
            for (int y = 0; y < static_cast<int>(r.fogColumns.size()); ++y)
                if (Fog* fog = f.maps->GetMap(y)->fog.Get()) {
                    EXPECT_TRUE(fog->isNormalPos) << "yard " << y << ": it slid in";
                }
        }
}

// 2-20 closes the world: its reward pays the first clear's 1500, leaves the level to continue
// where it is, and its award screen leads home, whichever stone the map has selected; 2-19's
// leads on to 2-20.
TEST(SwampLevels, TheLastLevelsAwardLeadsBackToTheStartScene) {
    for (int n : {19, 20})
        for (int selected : {1, 2}) {
            SCOPED_TRACE(Name(n, true) + ", stone " + std::to_string(selected) + " selected");
            SwampFixture f;
            f.selected = selected;
            f.gm->LocalPlayerSave->LastAdventureId = 20000 + n;
            f.Load(n, true);
            f.lvm->currLVState = LVState::Fighting;
            f.lvm->SpawnBooty(f.maps->GetMap(0)->Position());
            Booty* b = f.lvm->OnlyBooty.Get();
            ASSERT_TRUE(b);
            EXPECT_TRUE(b->IsFirstPass);
            const int before = f.Money();
            b->CollectBooty();
            EXPECT_EQ(f.Money() - before, n == 20 ? 1500 : 0);
            // 2-19 moves it on to 2-20; 2-20 leaves it there.
            EXPECT_EQ(f.gm->LocalPlayerSave->LastAdventureId, 20020);
            EXPECT_EQ(f.gm->GetLvSave(20000 + n)->PassNum, 1);
            f.lvm->GameWin(b);
            ASSERT_TRUE(f.Called("award"));
            f.awardContinuation();
            EXPECT_EQ(f.Called("startScene anim"), n == 20);
            EXPECT_EQ(f.Called("openBattleUI"), n == 19) << "the next level starts";
        }
}

// A later clear of a money level pays the bag of the difficulty in place of the first clear's
// money, with the same words.
TEST(SwampLevels, ALaterClearPaysTheUsualBag) {
    for (bool easy : {true, false}) {
        SwampFixture f;
        f.Load(10, easy);
        if (LvSave* rec = f.gm->GetLvSave(20010)) rec->PassNum = 1;
        f.Load(10, easy);
        f.lvm->currLVState = LVState::Fighting;
        f.lvm->SpawnBooty(f.maps->GetMap(0)->Position());
        Booty* b = f.lvm->OnlyBooty.Get();
        ASSERT_TRUE(b);
        EXPECT_FALSE(b->IsFirstPass);
        const int before = f.Money();
        b->CollectBooty();
        EXPECT_EQ(f.Money() - before, easy ? 250 : 400);
        EXPECT_EQ(f.lv->Award.itemName, "金币袋");
    }
}

// The hard group led by the bucket flag, which no class plays: at the big wave the factory
// logs the kind, the yard gets the other four (as far as their kinds are made), and the wave
// still ends.
TEST(SwampLevels, TheBucketFlagIsLoggedTheOthersComeAndTheWaveEnds) {
    SwampFixture f;
    std::vector<ZombieType> fixedSpawns;
    f.Load(5, false);
    f.lvm->onWaveSpawn = [&](int wave, int, int, ZombieType kind) {
        if (wave == 5) fixedSpawns.push_back(kind);
    };
    f.lvm->currLVState = LVState::Fighting;
    f.lvm->CurrLVWave(5);
    f.h.StepSeconds(4.5f);
    EXPECT_TRUE(f.Logged("无该类型僵尸:FlagBucketSwampZombie"));
    // The fixed group is spawned at once after the banner, before any of the wave's budget.
    const bool made =
        ZombieStatTable::Of(Z::SwampNormal).hasClass && ZombieStatTable::Of(Z::SwampBucket).hasClass;
    std::vector<ZombieType> group(fixedSpawns.begin(),
                                  fixedSpawns.begin() + std::min<size_t>(4, fixedSpawns.size()));
    if (made) {
        EXPECT_EQ(group,
                  (std::vector<ZombieType>{Z::SwampNormal, Z::SwampNormal, Z::SwampNormal, Z::SwampBucket}));
    }
    for (ZombieType k : fixedSpawns) EXPECT_NE(k, Z::FlagBucketSwampZombie);
    // The wave's zombies fall as they come; the next wave follows.
    for (int i = 0; i < 12 && f.lvm->currLVWave < 6; ++i) {
        f.h.StepSeconds(5.0f);
        f.KillAll();
    }
    EXPECT_FALSE(f.lvm->IsLost());
    EXPECT_GE(f.lvm->currLVWave, 6) << "the wave ended and the next one came";
}
