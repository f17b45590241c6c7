#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/Fog.h"
#include "board/PortalController.h"
#include "engine/render/SpriteRenderer.h"
#include "support/BattleFixture.h"

namespace {

// A level of the night and roof chapters loaded for play into a battle World with the real
// yards, fog, gravestones and portals.
struct HookFixture : test::BattleFixture {
    void Load(int n, bool easy) {
        maps->ResetScence();
        lv->LoadLV(10000 + n, easy, false);
        cam->SetPosition(0.0f, 0.0f);
        lvm->currLVState = LVState::Fighting;
    }
    // Gravestones on yard k: their number, the least column and whether one stands on water.
    struct Stones {
        int count = 0;
        int firstColumn = 99;
        bool onWater = false;
    };
    Stones StonesOn(int yard) const {
        Stones s;
        for (Grid* g : maps->GetMap(yard)->GridList())
            if (g->HaveGraveStone()) {
                ++s.count;
                s.firstColumn = std::min(s.firstColumn, g->Point.x);
                s.onWater = s.onWater || g->isWaterGrid;
            }
        return s;
    }
    int DryCellsFrom(int yard, int column) const {
        int n = 0;
        for (Grid* g : maps->GetMap(yard)->GridList()) n += g->Point.x >= column && !g->isWaterGrid;
        return n;
    }
};

}  // namespace

// The load hook builds the fog over the yard's right-hand columns, off the yard; the start hook
// slides it in and raises the gravestones; the minute hook lifts it for good.
TEST(NightRoofHooks, FogIsBuiltAtLoadSlidesInAtTheStartAndLiftsAtItsMinute) {
    struct Case {
        int n;
        bool easy;
        std::vector<int> fogColumns;  // per yard, 0 for none
        int minute;
    };
    for (const Case& c : std::vector<Case>{{18, true, {3}, 363},
                                           {19, false, {6, 0}, 376},
                                           {20, true, {2, 4}, 376},
                                           {24, false, {6, 3}, 376},
                                           {25, false, {2, 3}, 381},
                                           {34, false, {5, 0}, 367}}) {
        HookFixture f;
        f.Load(c.n, c.easy);
        SCOPED_TRACE("1-" + std::to_string(c.n) + (c.easy ? " easy" : " hard"));
        std::vector<Fog*> fogs;
        for (size_t y = 0; y < c.fogColumns.size(); ++y) {
            MapBase* yard = f.maps->GetMap(static_cast<int>(y));
            Fog* fog = yard->fog.Get();
            fogs.push_back(fog);
            if (c.fogColumns[y] == 0) {
                EXPECT_TRUE(!fog || fog->pairs.empty()) << "yard " << y << " has no fog";
                continue;
            }
            ASSERT_TRUE(fog) << "yard " << y;
            EXPECT_EQ(static_cast<int>(fog->pairs.size()), c.fogColumns[y] * yard->MapGridNum().y);
            for (const auto& [point, tile] : fog->pairs) EXPECT_GE(point.x, 9 - c.fogColumns[y]);
            EXPECT_GT(fog->transform()->position().x, 5.0f) << "waits off the yard";
        }
        f.lv->StartAction();
        f.h.StepSeconds(12.0f);
        for (size_t y = 0; y < fogs.size(); ++y)
            if (c.fogColumns[y] > 0) {
                EXPECT_TRUE(fogs[y]->isNormalPos) << "yard " << y << " rests on the yard";
                EXPECT_NEAR(fogs[y]->transform()->position().x, 0.0f, 0.01f);
            }
        ASSERT_TRUE(f.lv->TimeAction.count(c.minute));
        f.lv->TimeAction[c.minute]();
        f.h.StepSeconds(20.0f);
        for (size_t y = 0; y < fogs.size(); ++y)
            if (c.fogColumns[y] > 0) {
                EXPECT_FALSE(fogs[y]->IsOpen());
                EXPECT_TRUE(fogs[y]->pairs.empty()) << "yard " << y << " lifted for good";
            }
    }
}

// The start hooks add to a yard's gravestone count and raise the stones at once on dry cells of
// the hook's columns; what finds no cell stays counted.
TEST(NightRoofHooks, GravestonesAreAddedToTheCountAndRaisedOnDryCells) {
    struct Case {
        int n;
        bool easy;
        int yard, added, column;
        int before;  // count the yard already held
    };
    for (const Case& c : std::vector<Case>{{14, true, 0, 4, 6, 0},
                                           {16, false, 0, 8, 5, 3},
                                           {19, false, 1, 10, 5, 7},
                                           {21, false, 0, 6, 5, 0},
                                           {25, false, 0, 7, 6, 0},
                                           {30, false, 0, 8, 5, 0}}) {
        HookFixture f;
        f.Load(c.n, c.easy);
        SCOPED_TRACE("1-" + std::to_string(c.n) + (c.easy ? " easy" : " hard"));
        MapBase* yard = f.maps->GetMap(c.yard);
        yard->GraveStoneNum = c.before;
        f.lv->StartAction();
        const int cells = f.DryCellsFrom(c.yard, c.column);
        const int raised = std::min(c.before + c.added, cells);
        const HookFixture::Stones s = f.StonesOn(c.yard);
        EXPECT_EQ(s.count, raised);
        EXPECT_GE(s.firstColumn, c.column);
        EXPECT_FALSE(s.onWater);
        EXPECT_EQ(yard->GraveStoneNum, c.before + c.added - raised);
    }
    // 1-14 hard raises them on both yards, the front yard first.
    HookFixture f;
    f.Load(14, false);
    f.lv->StartAction();
    EXPECT_EQ(f.StonesOn(0).count, 6);
    EXPECT_GE(f.StonesOn(0).firstColumn, 5);
    EXPECT_EQ(f.StonesOn(1).count, 8);
    EXPECT_GE(f.StonesOn(1).firstColumn, 6);
}

TEST(NightRoofHooks, PortalGroupsOf1_15) {
    for (bool easy : {true, false}) {
        HookFixture f;
        f.Load(15, easy);
        f.lv->StartAction();
        std::vector<std::pair<int, int>> groups;  // (count, shape)
        for (const auto& ref : f.maps->portalCs)
            if (PortalController* pc = ref.Get())
                groups.push_back({static_cast<int>(pc->portals.size()), pc->type});
        EXPECT_EQ(groups, easy ? (std::vector<std::pair<int, int>>{{2, 0}, {2, 2}})
                               : (std::vector<std::pair<int, int>>{{2, 0}, {3, 1}, {3, 2}}));
    }
}

// 1-25: every zombie of the battle is drawn fully transparent, shadow included, in both
// difficulties; the level after it draws them again.
TEST(NightRoofHooks, ZombiesOf1_25CannotBeSeen) {
    HookFixture f;
    for (bool easy : {true, false}) {
        f.Load(25, easy);
        ASSERT_TRUE(f.zm->UpdateZombie(ZombieType::NormalZombie, f.maps->GetMap(0)->Position(), 2));
        ZombieBase* z = f.zm->zombies.back().Get();
        ASSERT_TRUE(z);
        for (eng::SpriteRenderer* r : z->gameObject()->GetComponentsInChildren<eng::SpriteRenderer>())
            if (r->enabled()) {
                EXPECT_EQ(r->color().a, 0.0f) << r->gameObject()->name();
            }
        f.zm->ClearAllZombie();
    }
    f.Load(26, true);
    ASSERT_TRUE(f.zm->UpdateZombie(ZombieType::NormalZombie, f.maps->GetMap(0)->Position(), 2));
    EXPECT_EQ(f.zm->zombies.back().Get()->Shadow->color().a, 1.0f);
}
