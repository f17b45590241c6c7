/*
 * Checks the geometry of the yards and the lane cleaners they are given. One test compares each
 * cell of three yard kinds with a formula for its centre and terrain flags. The others build yards
 * as host and as guest: the host chooses cleaners from the local save's items and sends a code for
 * them, while a guest waits until SynMap hands it such a code.
 */
#include <gtest/gtest.h>

#include <functional>

#include "YardFixture.h"
#include "board/LawnMower.h"
#include "net/NetCapture.h"
#include "net/NetRecords.h"

using test::YardFixture;

namespace {
struct CellRule {
    // Relative to the yard's centre; the test adds the yard's own offset.
    eng::Vec2 centre;
    bool water, slope, hard;
};
struct Layout {
    const char* yard;
    Vec2Int size;
    float endLine;
    std::function<CellRule(int c, int r)> cell;
};

const Layout kLayouts[] = {
    {"FrontYard",
     {9, 5},
     -7.6f,
     [](int c, int r) {
         // Column 2 of row 1 gives x -6.0 + 2.72 = -3.28 and y 2.5 - 1.63 = 0.87.
         return CellRule{{-6.0f + 1.36f * c, 2.5f - 1.63f * r}, false, false, false};
     }},
    {"BackYard",
     {9, 6},
     -7.6f,
     [](int c, int r) {
         // The six lanes are not evenly spaced, so their heights are listed; lanes 2 and 3 are the
         // water.
         const float y[] = {2.7f, 1.2f, -0.45f, -1.65f, -3.4f, -4.6f};
         return CellRule{{-5.9f + 1.33f * c, y[r]}, r == 2 || r == 3, false, false};
     }},
    {"Roof",
     {9, 5},
     -7.1f,
     [](int c, int r) {
         // Columns 0 to 4 climb by 0.33 each and the rest lie level. In row 0 that is 1.22 at
         // column 0, 2.54 at column 4 and 2.80 from column 5 on.
         float y = 1.55f - 1.36f * r + (c < 5 ? (c - 1) * 0.33f : 1.25f);
         return CellRule{{-5.6f + 1.31f * c, y}, false, c < 5, true};
     }},
};
}  // namespace

TEST(MapBaseLayout, EveryYardKindLaysItsCellsLaneByLane) {
    for (const Layout& k : kLayouts) {
        YardFixture f;
        // The yard under test is the second one, so its centre is (0, 30).
        f.maps->CreateMap({TemplateRef("FrontYard"), TemplateRef(k.yard)});
        MapBase* map = f.maps->GetMap(1);
        ASSERT_NE(map, nullptr) << k.yard;
        EXPECT_EQ(map->MapGridNum(), k.size) << k.yard;
        EXPECT_FLOAT_EQ(map->EndLine(), k.endLine) << k.yard;
        const auto& cells = map->GridList();
        ASSERT_EQ(cells.size(), static_cast<size_t>(k.size.x * k.size.y)) << k.yard;
        for (size_t i = 0; i < cells.size(); ++i) {
            const Grid* g = cells[i];
            // Undoes the lane by lane order: in a nine-column yard, index 11 is column 2 of row 1.
            int c = static_cast<int>(i) % k.size.x, r = static_cast<int>(i) / k.size.x;
            CellRule want = k.cell(c, r);
            EXPECT_EQ(g->Point, (Vec2Int{c, r})) << k.yard << " " << i;
            EXPECT_NEAR(g->Position.x, want.centre.x, 1e-4f) << k.yard << " " << i;
            EXPECT_NEAR(g->Position.y, 30.0f + want.centre.y, 1e-4f) << k.yard << " " << i;
            EXPECT_EQ(g->isWaterGrid, want.water) << k.yard << " " << i;
            EXPECT_EQ(g->isSlope, want.slope) << k.yard << " " << i;
            EXPECT_EQ(g->isHardGrid, want.hard) << k.yard << " " << i;
        }
    }
}

TEST(MapBaseLayout, CleanersFollowTheStoreItemsAndTheHostsRecord) {
    struct Case {
        const char* yard;
        std::vector<SpItem> items;
        // Its length is also the number of cleaners expected, so an empty list means the yard must
        // have none.
        std::vector<bool> pool;  // per lane: a pool cleaner; empty: no cleaners at all
        int code;                // [1] of the host's record, -1: none sent
    };
    const Case cases[] = {
        {"BackYard", {}, {false, false, false, false, false, false}, 1},
        {"BackYard", {SpItem::PoolCleaner}, {false, false, true, true, false, false}, 2},
        {"Roof", {}, {}, -1},
        {"Roof", {SpItem::RoofCleaner}, {false, false, false, false, false}, 0},
    };
    for (const Case& c : cases) {
        YardFixture f;
        f.Make<GameManager, SocketServer>();
        f.Host();
        f.gm->LocalPlayerSave = UserSave{};
        f.gm->LocalPlayerSave->SpItems = c.items;
        // Set up before the map, because the record is sent while the map is being built.
        test::NetCapture net(f.h.world());
        f.maps->CreateMap({TemplateRef(c.yard)});
        MapBase* map = f.maps->GetMap(0);
        ASSERT_EQ(map->mowers.size(), c.pool.size()) << c.yard;
        for (size_t lane = 0; lane < c.pool.size(); ++lane) {
            LawnMower* m = map->mowers[lane].Get();
            ASSERT_NE(m, nullptr);
            EXPECT_EQ(m->OnlineID, static_cast<int>(lane));
            EXPECT_EQ(dynamic_cast<PoolCleaner*>(m) != nullptr, c.pool[lane]) << c.yard << " lane " << lane;
            const Grid* first = map->gridList[lane * 9];
            // On the roof the cleaners stand further left lane by lane: lane 0 is 1.1 left of its
            // first cell, lane 4 is 1.42.
            float dx = std::string(c.yard) == "Roof" ? -1.1f - 0.08f * lane : -1.2f;
            EXPECT_NEAR(m->transform()->position().x, first->Position.x + dx, 1e-4f);
            EXPECT_NEAR(m->transform()->position().y, first->Position.y - 0.2f, 1e-4f);
        }
        auto sent = net.Sent<net::HostMsg::MapSyn>();
        if (c.code < 0) {
            EXPECT_TRUE(sent.empty()) << c.yard;
        } else {
            ASSERT_EQ(sent.size(), 1u) << c.yard;
            EXPECT_EQ(sent[0].SynCode[0], 2);
            EXPECT_EQ(sent[0].SynCode[1], c.code);
        }
    }
}

TEST(MapBaseLayout, AGuestLaysTheCleanersTheHostNames) {
    YardFixture f;
    f.Make<GameManager, SocketServer>();
    f.Guest();
    f.gm->LocalPlayerSave = UserSave{};  // the guest owns no pool cleaner
    f.maps->CreateMap({TemplateRef("BackYard")});
    MapBase* map = f.maps->GetMap(0);
    EXPECT_TRUE(map->mowers.empty()) << "a guest lays nothing by itself";
    // The same two leading codes that a host with a pool cleaner sends for this yard. The guest's
    // save is empty, so the pool cleaners can come only from the record.
    map->SynMap(::SynMap{map->Position(), {2, 2, 0, 0}});
    ASSERT_EQ(map->mowers.size(), 6u);
    EXPECT_NE(dynamic_cast<PoolCleaner*>(map->mowers[2].Get()), nullptr);
    EXPECT_EQ(dynamic_cast<PoolCleaner*>(map->mowers[1].Get()), nullptr);
}
