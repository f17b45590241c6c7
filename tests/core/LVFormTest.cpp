/*
 * Checks level definitions: how waves and budgets are read, which faults CheckData reports, what a
 * preview load leaves out, and how script hooks act. Most tests load a level or fill one by hand,
 * then read the LV fields and the managers it drives. A preview fills only the descriptive fields,
 * while a full load also sets the clock, builds the yards and runs the load hook. Hooks are plain
 * callables that look up what they need when they run, so the tests can call them directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/LevelFixture.h"
#include "core/PlayerManager.h"

using test::LevelFixture;
using Z = ZombieType;

namespace {

// The price of each kind, handed to CheckData. NormalZombie at 1 lets a pool spend any positive
// budget to the last point; FlagZombie's -1 marks a kind that takes no weight.
int TestWeight(ZombieType z) {
    switch (z) {
        case Z::NormalZombie:
            return 1;
        case Z::ConeZombie:
            return 2;
        case Z::BucketZombie:
            return 4;
        case Z::FlagZombie:
            return -1;
        default:
            return 3;
    }
}

// A two-yard definition that keeps every rule.
void Sound(LV& lv) {
    // Yard 0's list sets the number of waves, here four, numbered 0 to 3. The big waves ascend and
    // end on wave 3, the last one, and both pools hold a kind of weight 1. The fault cases each
    // bend one of these rules.
    lv.LoadMapPrefabs = {TemplateRef("FrontYard"), TemplateRef("FrontYard")};
    lv.Weights = {{0, 2, 5, 9}, {1, 1, 2, 3, 99}};  // yard 1's fifth entry is never read
    lv.BigWaveNum = {2, 3};
    lv.ZombieTypes = {{Z::NormalZombie, Z::ConeZombie}, {Z::BucketZombie, Z::NormalZombie}};
}

}  // namespace

TEST(LVForm, WaveReading) {
    LevelFixture f;
    LV& lv = *f.lv;
    Sound(lv);
    EXPECT_EQ(lv.WaveCount(), 4);
    EXPECT_EQ(lv.WaveWeight(0), 1);  // yard 0 spends nothing in the first wave
    // A wave's weight is the sum over the yards: 9 + 3 = 12.
    EXPECT_EQ(lv.WaveWeight(3), 12);
    EXPECT_EQ(lv.WaveWeight(4), 0);  // past yard 0's list: no wave
    EXPECT_TRUE(lv.IsBigWave(3));
    EXPECT_FALSE(lv.IsBigWave(1));
    // Waves 2 and 3 are big and left out, so only the first two waves of each yard count, 4 in
    // all.
    EXPECT_EQ(lv.OrdinaryWeightTotal(), 0 + 2 + 1 + 1);
    EXPECT_TRUE(lv.CheckData(TestWeight).empty());

    struct Wait {
        int W, seconds;
    };
    // The figures fit one and a half seconds per point of weight, cut to whole seconds and held
    // between 55 and 80: 37 gives 55.5 and so 55, 38 gives 57, 53 gives 79, and 54 would give 81
    // but stops at 80.
    for (Wait c : {Wait{0, 55}, Wait{37, 55}, Wait{38, 57}, Wait{53, 79}, Wait{54, 80}, Wait{200, 80}})
        EXPECT_EQ(LV::MaxWaveWait(c.W), c.seconds) << c.W;
}

TEST(LVForm, CheckDataNamesEachBrokenRule) {
    struct Case {
        const char* fault;
        void (*breakIt)(LV&);
    };
    const Case cases[] = {
        {"weight lists for", [](LV& lv) { lv.Weights.pop_back(); }},
        {"zombie pools for", [](LV& lv) { lv.ZombieTypes.push_back({Z::NormalZombie}); }},
        {"fewer waves than yard 0",
         [](LV& lv) {
             lv.Weights[1] = {1, 1};
         }},
        {"not strictly ascending",
         [](LV& lv) {
             // It still ends on wave 3, so the last-wave rule holds and only the order is at
             // fault.
             lv.BigWaveNum = {3, 2, 3};
         }},
        {"is not the last wave",
         [](LV& lv) {
             lv.BigWaveNum = {1, 2};
         }},
        {"no big wave", [](LV& lv) { lv.BigWaveNum.clear(); }},
        {"negative budget", [](LV& lv) { lv.Weights[0][1] = -2; }},
        // No kind of weight 1: a budget of 1 could never be spent.
        {"pool of yard 1 cannot spend",
         [](LV& lv) {
             lv.ZombieTypes[1] = {Z::ConeZombie, Z::BucketZombie};
         }},
        // A kind that takes no weight would make the spending grow its budget.
        {"pool of yard 0 cannot spend", [](LV& lv) { lv.ZombieTypes[0].push_back(Z::FlagZombie); }},
    };
    for (const Case& c : cases) {
        LevelFixture f;
        Sound(*f.lv);
        c.breakIt(*f.lv);
        auto faults = f.lv->CheckData(TestWeight);
        // Exactly one fault shows that the broken rule is named and that no other rule complains
        // along with it. It also guards the read of faults[0].
        ASSERT_EQ(faults.size(), 1u) << c.fault;
        EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
    }
    // A pool whose yard never spends is not asked to spend.
    LevelFixture f;
    Sound(*f.lv);
    // BucketZombie alone, at weight 4, could not spend a budget of 1; with zero budgets
    // throughout, that no longer matters.
    f.lv->Weights[1] = {0, 0, 0, 0};
    f.lv->ZombieTypes[1] = {Z::BucketZombie};
    EXPECT_TRUE(f.lv->CheckData(TestWeight).empty());
}

TEST(LVForm, PreviewLoadStopsAtThePreviewPart) {
    LevelFixture f;
    // Differs from the level's start time of 800, so a preview that touched the clock would show.
    f.sky->time = 100;
    f.lv->LoadLV(10006, false, true);
    EXPECT_EQ(f.lv->LvName, "关卡1-6");
    EXPECT_EQ(f.lv->StartTime, 800);
    EXPECT_TRUE(f.lv->HaveRain);
    EXPECT_EQ(f.lv->BootyPlant, PlantType::Tanglekelp);
    ASSERT_EQ(f.lv->LoadMapPrefabs.size(), 1u);
    EXPECT_EQ(f.lv->LoadMapPrefabs[0].name(), "BackYard");
    // Nothing of the battle part: no waves, hooks, music or award texts; nothing built or run.
    EXPECT_TRUE(f.lv->Weights.empty());
    EXPECT_FALSE(f.lv->MapOverAction);
    EXPECT_TRUE(f.lv->TimeAction.empty());
    EXPECT_EQ(f.lv->DayBgm().name, "LawnDayTune");
    EXPECT_EQ(f.award->itemName, "???");
    EXPECT_TRUE(f.BuiltYards().empty());
    EXPECT_EQ(f.sky->time, 100);

    // The full load of the same level: clock, yards, then the load hook (heavy rain).
    f.lv->LoadLV(10006, false, false);
    EXPECT_EQ(f.sky->time, 800);
    EXPECT_EQ(f.BuiltYards().size(), 1u);
    EXPECT_EQ(f.sky->rainScale, 8);
    EXPECT_EQ(f.award->itemName, "缠绕海草");
    EXPECT_EQ(f.lv->DayBgm().name, "PoolDayTune");
    EXPECT_EQ(f.lv->NightBgm().name, "FogNightTune");
    ASSERT_EQ(f.lv->TimeAction.size(), 1u);
    ASSERT_TRUE(f.lv->TimeAction.count(1092));  // 292 game minutes after the start
    // Called by hand instead of running the clock to minute 1092 (800 + 292); it ends the rain
    // that the load hook began.
    f.lv->TimeAction[1092]();
    EXPECT_EQ(f.sky->rainScale, 0);
}

TEST(LVForm, IdWithoutScriptPlaysTheFirstLevel) {
    LevelFixture f;
    // Leaves level 10040 without a script. The load keeps the requested id and name and takes the
    // content of level 1-1, as the booty plant shows, and logs the fallback.
    const LV::ScriptSwap none(10040, nullptr);
    f.lv->LoadLV(10040, true, true);
    EXPECT_EQ(f.lv->LvName, "关卡1-40");
    EXPECT_EQ(f.lv->CurrLvId, 10040);
    EXPECT_EQ(f.lv->BootyPlant, PlantType::WallNut);
    EXPECT_TRUE(f.h.world().log().Contains("no level script for level 10040; it plays level 1-1"));
}

TEST(LVForm, WeatherWordsAndPreviewInfo) {
    struct Case {
        bool rain, fog, thunder, snow;
        const char* words;
    };
    // Each word brings its own leading space, and the order is fixed: rain, fog, thunder, snow.
    // The word for clear weather appears only when all four are false.
    for (Case c :
         {Case{false, false, false, false, " 晴朗"}, Case{true, false, false, false, " 有雨"},
          Case{true, true, true, true, " 有雨 大雾 有雷 有雪"}, Case{false, true, false, true, " 大雾 有雪"}})
        EXPECT_EQ(LV::WeatherWords(c.rain, c.fog, c.thunder, c.snow), c.words);

    LevelFixture f;
    auto* gm = f.h.Make<GameManager>("GameManager");
    // The save has to exist first, as GetLvSave hands out a record that belongs to it.
    gm->LocalPlayerSave = UserSave{};
    LvSave* rec = gm->GetLvSave(10003);
    ASSERT_TRUE(rec);
    rec->PassNum = 2;
    rec->PassTime = 300;
    rec->HardPNum = 1;
    rec->HardPTime = 420;
    // The flag picks the pair of records: true reads PassNum and PassTime, false HardPNum and
    // HardPTime.
    LVInfo easy = f.lv->PreviewInfo(10003, true);
    EXPECT_EQ(easy.LevelName, "关卡1-3");
    EXPECT_EQ(easy.WeatherWords, " 有雨");
    EXPECT_EQ(easy.PassNum, 2);
    EXPECT_EQ(easy.PassTime, 300);
    LVInfo hard = f.lv->PreviewInfo(10003, false);
    EXPECT_EQ(hard.PassNum, 1);
    EXPECT_EQ(hard.PassTime, 420);
    EXPECT_EQ(f.lv->PreviewInfo(10001, true).WeatherWords, " 晴朗");
}

TEST(LVForm, HookPhrasesActWhenTheyRun) {
    LevelFixture f;
    auto* pm = f.h.Make<PlayerManager>("PlayerManager");
    auto* gm = f.h.Make<GameManager>("GameManager");
    UserSave save;
    // Six slots lie between the two minimums used below: "at least 7" raises the number to 7, and
    // "at least 5" then leaves it alone, so the hook never lowers it.
    save.CardSlotNum = 6;
    gm->LocalPlayerSave = save;

    // Hooks made before anything they touch exists find it when they run, and do nothing without it.
    LV::Action gravestones = LV::Hook::MoreGraveStones(1, 3, 5);
    gravestones();  // no yard 1: nothing happens
    f.SetHaveMaps(true);
    LV::Action budget = LV::Hook::GraveStoneBudget(0, 4, 6);
    budget();
    EXPECT_EQ(f.maps->mapList[0].Get()->GraveStoneNum, 4);
    EXPECT_EQ(f.maps->mapList[0].Get()->GraveStoneLine, 6);

    LV::Hook::Then({LV::Hook::AddMoney(30), LV::Hook::RainAtOnce(12), LV::Hook::SeedSlotsAtLeast(7),
                    LV::Hook::SeedSlotsAtLeast(5), LV::Hook::UnlockShovel()})();
    EXPECT_EQ(pm->Money(), 30);
    EXPECT_EQ(f.sky->rainScale, 10);  // capped
    EXPECT_EQ(gm->LocalPlayerSave->CardSlotNum, 7);
    EXPECT_TRUE(gm->LocalPlayerSave->ShovelUnLock);

    // One hook per minute: the first one added stays.
    int which = 0;
    // Minutes wrap at a day: 1452 - 1440 = 12. Both calls therefore aim at key 12, and the second
    // is dropped.
    f.lv->AtMinute(1452, [&] { which = 1; });  // the clock's 00:12
    f.lv->AtMinute(12, [&] { which = 2; });
    f.lv->TimeAction.at(12)();
    EXPECT_EQ(which, 1);
    EXPECT_EQ(LV::Pool({LV::Times(Z::NormalZombie, 2), {Z::ConeZombie}}),
              (std::vector<ZombieType>{Z::NormalZombie, Z::NormalZombie, Z::ConeZombie}));
}
