#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "board/Booty.h"
#include "board/Fog.h"
#include "board/PortalController.h"
#include "core/NormalSprite.h"
#include "support/BattleFixture.h"

namespace {

// A level of the first world's last chapter loaded for play into a battle World with the real
// yards, sky, fog, gravestones and portals.
struct ChapterHookFixture : test::BattleFixture {
    NormalSprite* ns = h.Make<NormalSprite>("NormalSprite");
    int coinbankShows = 0;
    AwardTexts award;

    ChapterHookFixture() {
        ns->MoneyBag.path = "money-bag";
        ns->Taco.path = "taco";
        GameHooks& hooks = GameHooks::Of(h.world());
        hooks.showCoinbank = [this] { ++coinbankShows; };
        hooks.awardText = [this](const std::string& t, const std::string& n, const std::string& c) {
            award = {t, n, c};
        };
    }
    void Load(int n, bool easy) {
        maps->ResetScence();
        lv->LoadLV(10000 + n, easy, false);
        cam->SetPosition(0.0f, 0.0f);
        lvm->currLVState = LVState::Fighting;
    }
    // Runs the level's minute hook (it must have one).
    void At(int minute) {
        ASSERT_TRUE(lv->TimeAction.count(minute)) << "minute " << minute;
        lv->TimeAction[minute]();
    }
    int StonesOn(int yard, int* firstColumn = nullptr) const {
        int n = 0, first = 99;
        for (Grid* g : maps->GetMap(yard)->GridList())
            if (g->HaveGraveStone()) {
                ++n;
                first = std::min(first, g->Point.x);
                EXPECT_FALSE(g->isWaterGrid) << "a gravestone on water";
            }
        if (firstColumn) *firstColumn = first;
        return n;
    }
};

}  // namespace

// The weather of each level by its load hook and minute hooks: rain and snow levels, thunder,
// and the gravestone budgets the deeper snow or the storm sets (set, not placed).
TEST(ChapterHooks, StormAndSnowComeAtTheirMinutes) {
    struct Step {
        int minute;
        int rain, snow;
        bool thunder;
        std::vector<std::pair<int, int>> budgets;  // (budget, first column) of yards 0 and 1
    };
    struct Case {
        int n;
        bool easy;
        int rain, snow;  // after the load
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {36, true, 10, 0, {}},
        {36, false, 10, 0, {}},
        {37, true, 3, 0, {{1250, 10, 0, true, {}}}},
        {37, false, 3, 0, {{1100, 10, 0, true, {}}}},
        {41, true, 0, 2, {{1300, 0, 4, false, {}}}},
        {41, false, 0, 2, {{1300, 0, 7, false, {}}}},
        {46, true, 0, 2, {{1080, 0, 5, false, {}}, {1283, 0, 8, false, {{6, 6}, {3, 6}}}}},
        {46, false, 0, 2, {{1000, 0, 6, false, {}}, {1223, 0, 10, false, {{8, 6}, {7, 6}}}}},
        {47, true, 0, 3, {{1240, 0, 3, false, {}}, {1359, 0, 6, false, {}}}},
        {47, false, 0, 3, {{1080, 0, 5, false, {}}, {1283, 0, 10, false, {{6, 6}, {3, 6}}}}},
        {48, true, 3, 0, {}},
        {50, true, 0, 0, {{1000, 6, 0, false, {{10, 4}, {8, 4}}}, {1100, 10, 0, true, {{10, 4}, {8, 4}}}}},
        {50, false, 0, 0, {{1000, 6, 0, false, {{10, 4}, {8, 4}}}, {1100, 10, 0, true, {{10, 4}, {8, 4}}}}},
        {51, true, 0, 0, {{982, 6, 0, false, {}}, {1203, 10, 0, true, {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("1-" + std::to_string(c.n) + (c.easy ? " easy" : " hard"));
        ChapterHookFixture f;
        f.Load(c.n, c.easy);
        EXPECT_EQ(f.sky->rainScale, c.rain);
        EXPECT_EQ(f.sky->snowScale, c.snow);
        EXPECT_FALSE(f.sky->IsThunder());
        for (const Step& s : c.steps) {
            SCOPED_TRACE("minute " + std::to_string(s.minute));
            // The clock comes to the minute: its hook runs there.
            f.sky->SetTime(s.minute);
            EXPECT_EQ(f.sky->rainScale, s.rain);
            EXPECT_EQ(f.sky->snowScale, s.snow);
            EXPECT_EQ(f.sky->IsThunder(), s.thunder);
            for (size_t y = 0; y < s.budgets.size(); ++y) {
                const MapBase* yard = f.maps->GetMap(static_cast<int>(y));
                EXPECT_EQ(yard->GraveStoneLine, s.budgets[y].second) << "yard " << y;
                // A budget: the stones come one by one with the yard's rolls (the weather
                // change rolls too), each taken off it.
                EXPECT_EQ(yard->GraveStoneNum + f.StonesOn(static_cast<int>(y)), s.budgets[y].first)
                    << "yard " << y;
            }
            // The particles fade towards the new level.
            f.h.StepSeconds(15.0f);
            if (s.rain > 0) {
                EXPECT_EQ(f.sky->RainRate(), 30 * s.rain);
            }
            if (s.snow > 1) {
                EXPECT_EQ(f.sky->SnowRate(), 30 * s.snow - 30);
            }
        }
    }
}

// 1-51's gravestones: the start sets each yard's budget to 2 and places it, from column 6 on
// the front yard and 7 on the back yard; the later hooks add stones in the same columns.
TEST(ChapterHooks, GravestonesOf1_51GrowInThreeSteps) {
    ChapterHookFixture f;
    f.Load(51, false);
    f.maps->GetMap(0)->GraveStoneNum = 5;  // what was left is dropped
    f.lv->StartAction();
    int first = 0;
    EXPECT_EQ(f.StonesOn(0, &first), 2);
    EXPECT_GE(first, 6);
    EXPECT_EQ(f.StonesOn(1, &first), 2);
    EXPECT_GE(first, 7);
    EXPECT_EQ(f.maps->GetMap(0)->GraveStoneNum, 0);
    f.At(922);
    EXPECT_EQ(f.StonesOn(0, &first), 6);
    EXPECT_GE(first, 6);
    EXPECT_EQ(f.StonesOn(1, &first), 6);
    EXPECT_GE(first, 7) << "the back yard keeps its column";
    f.At(982);
    EXPECT_EQ(f.StonesOn(0), 8);
    f.At(1203);
    EXPECT_EQ(f.StonesOn(0), 11);
    EXPECT_EQ(f.StonesOn(1), 6);
    EXPECT_TRUE(f.sky->IsThunder());
}

// The start hooks' gravestones: 1-45 on the front yard (hard: all in its last column), 1-48 on
// the two lower yards, dry cells only, the roof none.
TEST(ChapterHooks, StartGravestones) {
    struct Case {
        int n;
        bool easy;
        std::vector<int> stones;  // per yard
        std::vector<int> fromColumn;
    };
    for (const Case& c : std::vector<Case>{{45, true, {3, 0, 0}, {6, 99, 99}},
                                           {45, false, {5, 0, 0}, {8, 99, 99}},
                                           {48, true, {6, 8, 0}, {6, 6, 99}},
                                           {39, false, {8, 0}, {5, 99}},
                                           {43, true, {6, 0}, {6, 99}},
                                           {49, false, {6, 8, 0}, {6, 6, 99}}}) {
        SCOPED_TRACE("1-" + std::to_string(c.n) + (c.easy ? " easy" : " hard"));
        ChapterHookFixture f;
        f.Load(c.n, c.easy);
        f.lv->StartAction();
        for (size_t y = 0; y < c.stones.size(); ++y) {
            int first = 0;
            EXPECT_EQ(f.StonesOn(static_cast<int>(y), &first), c.stones[y]) << "yard " << y;
            if (c.stones[y] > 0) {
                EXPECT_GE(first, c.fromColumn[y]) << "yard " << y;
            }
        }
    }
}

// Fog on the lower yards and the roof, built at load, slid in at the start, lifted (or not) at
// its minute.
TEST(ChapterHooks, FogOfTheThreeYardLevels) {
    struct Case {
        int n;
        bool easy;
        std::vector<int> columns;  // per yard, 0 for none
        int lift;                  // minute, -1 for never
    };
    for (const Case& c : std::vector<Case>{{40, false, {3, 5, 0}, 389},
                                           {49, true, {5, 0, 3}, 347},
                                           {49, false, {5, 5, 4}, -1},
                                           {38, false, {6, 0}, 375}}) {
        SCOPED_TRACE("1-" + std::to_string(c.n) + (c.easy ? " easy" : " hard"));
        ChapterHookFixture f;
        f.Load(c.n, c.easy);
        f.lv->StartAction();
        f.h.StepSeconds(12.0f);
        for (size_t y = 0; y < c.columns.size(); ++y) {
            MapBase* yard = f.maps->GetMap(static_cast<int>(y));
            Fog* fog = yard->fog.Get();
            if (c.columns[y] == 0) {
                EXPECT_TRUE(!fog || fog->pairs.empty()) << "yard " << y;
                continue;
            }
            ASSERT_TRUE(fog) << "yard " << y;
            EXPECT_EQ(static_cast<int>(fog->pairs.size()), c.columns[y] * yard->MapGridNum().y)
                << "yard " << y;
            EXPECT_TRUE(fog->isNormalPos) << "yard " << y << " rests on the yard";
        }
        if (c.lift < 0) {
            EXPECT_TRUE(f.lv->TimeAction.empty());
            continue;
        }
        f.At(c.lift);
        f.h.StepSeconds(20.0f);
        for (size_t y = 0; y < c.columns.size(); ++y)
            if (Fog* fog = f.maps->GetMap(static_cast<int>(y))->fog.Get()) {
                EXPECT_TRUE(fog->pairs.empty());
            }
    }
}

TEST(ChapterHooks, PortalGroupsOf1_44) {
    for (bool easy : {true, false}) {
        ChapterHookFixture f;
        f.Load(44, easy);
        EXPECT_TRUE(f.maps->portalCs.empty()) << "the portals open when the fight starts";
        f.lv->StartAction();
        std::vector<std::pair<int, int>> groups;  // (count, shape)
        for (const auto& ref : f.maps->portalCs)
            if (PortalController* pc = ref.Get())
                groups.push_back({static_cast<int>(pc->portals.size()), pc->type});
        EXPECT_EQ(groups, easy ? (std::vector<std::pair<int, int>>{{3, 0}, {2, 1}, {2, 2}})
                               : (std::vector<std::pair<int, int>>{{3, 0}, {4, 1}, {2, 2}}));
    }
}

// 1-44's taco on every collection: the coin bank shows, 1000 money, the store's second stage
// (never lowered); a later pass pays the money bag besides. The other levels of the chapter pay
// only the money bag of a later pass.
TEST(ChapterHooks, RewardMoneyOfTheTacoAndTheLaterPasses) {
    ChapterHookFixture f;
    UserSave save;
    save.playerName = "p";
    save.CardSlotNum = 6;
    save.LastAdventureId = 10044;
    const std::string folder = f.gm->SavePath + "/p";
    std::filesystem::create_directories(folder);
    f.gm->LoadSave(save, folder);
    auto drop = [&](int id, bool easy, int passes) {
        f.lvm->ResetScence();
        if (LvSave* rec = f.gm->GetLvSave(id)) {
            rec->PassNum = easy ? passes : 0;
            rec->HardPNum = easy ? 0 : passes;
        }
        f.Load(id - 10000, easy);
        f.lvm->SpawnBooty({2, 0});
        return f.lvm->OnlyBooty.Get();
    };
    struct Case {
        int id;
        bool easy;
        int passes;
        int storeBefore;
        int money, store, shows;
        const char* item;
    };
    for (const Case& c :
         {Case{10044, true, 0, 0, 1000, 2, 1, "玉米卷"}, Case{10044, true, 1, 1, 1250, 2, 2, "金币袋"},
          Case{10044, false, 1, 3, 1400, 3, 2, "金币袋"}, Case{10045, true, 0, 1, 0, 1, 0, "三线射手"},
          Case{10050, false, 2, 1, 400, 1, 1, "金币袋"}}) {
        SCOPED_TRACE(std::to_string(c.id) + (c.easy ? " easy" : " hard") + " pass " +
                     std::to_string(c.passes));
        f.purse->Money(0);
        f.coinbankShows = 0;
        f.gm->LocalPlayerSave->StoreLvl = c.storeBefore;
        Booty* b = drop(c.id, c.easy, c.passes);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->IsFirstPass, c.passes == 0);
        b->CollectBooty();
        EXPECT_EQ(f.purse->Money(), c.money);
        EXPECT_EQ(f.gm->LocalPlayerSave->StoreLvl, c.store);
        EXPECT_EQ(f.coinbankShows, c.shows);
        EXPECT_EQ(f.award.itemName, c.item);
        const auto saved = f.gm->ReadProfile(f.gm->lastSavePath);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->StoreLvl, c.store) << "saved with the profile";
        EXPECT_EQ(saved->MoneyNum, c.money);
    }
}
