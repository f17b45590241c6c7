/*
 * Asks the map manager about points, cells, plants, light and heat on one or two front yards,
 * above all at edges, ties and places off the board. A query by point first needs a yard that
 * contains the point; without one it gives an empty answer. A front yard has 5 lanes of 9 cells
 * stored lane by lane, so a cell's index is lane * 9 + column. The last test resets the board and
 * checks when handles to cells, plants and portals go empty.
 */
#include <gtest/gtest.h>

#include "../board/YardFixture.h"
#include "board/PortalController.h"

using test::YardFixture;

TEST(MapManager, CurrMapIsTheOpenRectangleOfTheFirstYardContainingThePoint) {
    YardFixture f;
    f.Build(2);
    MapBase* low = f.maps->GetMap(0);
    MapBase* high = f.maps->GetMap(1);
    struct Case {
        eng::Vec2 p;
        MapBase* yard;
    };
    // A yard reaches 14.3 to each side and 6.2 up and down from its middle, and its edges do not
    // belong to it. The second yard is centred at y 30 and covers 23.8 to 36.2, so nothing lies
    // between 6.2 and 23.8.
    const Case cases[] = {
        {{0, 0}, low},        {{14.29f, 6.19f}, low}, {{14.3f, 0}, nullptr}, {{-14.3f, 0}, nullptr},
        {{0, 6.2f}, nullptr}, {{0, 15}, nullptr},     {{0, 23.8f}, nullptr}, {{0, 23.81f}, high},
        {{0, 36.19f}, high},  {{0, -30}, nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(f.maps->GetCurrMap(c.p), c.yard) << c.p.x << "," << c.p.y;
    EXPECT_EQ(low->Position(), (eng::Vec2{0, 0}));
    EXPECT_EQ(high->Position(), (eng::Vec2{0, 30}));
    EXPECT_EQ(f.maps->GetNearestMap({0, 16}), high);
    EXPECT_EQ(f.maps->GetNearestMap({0, 15}), low) << "ties keep the first yard";
}

TEST(MapManager, PointsOffEveryYardGetTheEmptyAnswer) {
    YardFixture f;
    FrontYard* yard = f.Build(2);
    // With a plant on the board, the nulls below must come from the point and not from an empty
    // yard.
    f.Plant(yard->gridList[0]);
    for (eng::Vec2 p : {eng::Vec2{0, 15}, eng::Vec2{14.3f, 0}, eng::Vec2{0, -6.2f}}) {
        EXPECT_EQ(f.maps->GetGridByWorldPos(p), nullptr);
        EXPECT_EQ(f.maps->GetGridByWorldPos(p, 2), nullptr);
        EXPECT_EQ(f.maps->GetLineY(p, 2), 0.0f);
        EXPECT_EQ(f.maps->GetFarestGrid(p, true, 1), nullptr);
        EXPECT_EQ(f.maps->GetMinDisPlant(p, 0, false), nullptr);
        EXPECT_EQ(f.maps->GetMinDisPlant(p, 0, true, false), nullptr);
        EXPECT_EQ(f.maps->GetLastPlantGrid(p, 0, true, false), nullptr);
        EXPECT_TRUE(f.maps->GetLineAllGrid(p, 0).empty());
        EXPECT_TRUE(f.maps->GetAllPlant(p, false).empty());
        EXPECT_TRUE(f.maps->GetAroundPlant(p, 100, false).empty());
        EXPECT_EQ(f.maps->GetNoWaterGrid(p, false), -1);
        EXPECT_EQ(f.maps->GetHavePlantGrid(p), nullptr);
        EXPECT_EQ(f.maps->GetWaterGrid(p), nullptr);
        EXPECT_EQ(f.maps->GetMapYHighest(p), -1.0f);
        EXPECT_EQ(f.maps->GetMapPos(p), (eng::Vec2{0, 0}));
    }
    EXPECT_EQ(f.maps->GetLineY({0, 0}, 5), 0.0f) << "lane past the yard's lanes";
    EXPECT_EQ(f.maps->GetLineY({0, 0}, -1), 0.0f);
    EXPECT_EQ(f.maps->GetMapYHighest({0, 30}), 36.2f);
    EXPECT_EQ(f.maps->GetNoWaterGrid({0, 0}, false) >= 0, true) << "a dry yard gives a lane";
}

TEST(MapManager, NearestAndFarthestKeepTheFirstCellInCellOrder) {
    YardFixture f;
    FrontYard* yard = f.Build();
    const auto& g = yard->gridList;
    // Exactly between columns 0 and 1 of lane 0.
    EXPECT_EQ(f.maps->GetGridByWorldPos({-6.0f + 0.68f, 2.5f}), g[0]);
    // The lane argument replaces the point's own y: in lane 3 the tie is between cells 27 and 28,
    // and the first one wins.
    EXPECT_EQ(f.maps->GetGridByWorldPos({-6.0f + 0.68f, 0.0f}, 3), g[27]);
    EXPECT_EQ(f.maps->GetFarestGrid({0, 0}, true, 2), g[18]);
    EXPECT_EQ(f.maps->GetFarestGrid({0, 0}, false, 2), g[26]);
    // Two equal plants on both sides of the point: the first in cell order wins.
    eng::Vec2 mid = (g[20]->Position + g[22]->Position) * 0.5f;
    // The midpoint is the centre of cell 21, so both plants are exactly one column away from it.
    f.Plant(g[20]);
    f.Plant(g[22]);
    EXPECT_EQ(f.maps->GetMinDisPlant(mid, 2, false), g[20]->CurrPlantBase());
    EXPECT_EQ(f.maps->GetColumnGrids(yard, g[4]->Position.x).size(), 5u);
    EXPECT_EQ(f.maps->GetColumnGrids(yard, g[4]->Position.x)[2], g[22]);
}

TEST(MapManager, PlantTargetsFilterBySideAndNeverTakeTheCellAtThePoint) {
    YardFixture f;
    FrontYard* yard = f.Build();
    const auto& g = yard->gridList;
    PlantBase* atPoint = f.Plant(g[13]);  // lane 1, column 4
    test::TestPlant* left = f.Plant(g[10]);
    // The plants stand in lane 1 at columns 4, 1 and 7. The last argument puts the one at column 7
    // on the other side, and the queries pass the same flag to say which side they want.
    PlantBase* hyp = f.Plant(g[16], 300, true);
    eng::Vec2 p = g[13]->Position;
    EXPECT_EQ(f.maps->GetMinDisPlant(p, 1, true, false), left) << "getLeft skips x equal to the point";
    EXPECT_EQ(f.maps->GetMinDisPlant(p, 1, false, false), atPoint);
    EXPECT_EQ(f.maps->GetMinDisPlant(p, 1, false, true), hyp);
    EXPECT_EQ(f.maps->GetLastPlantGrid(p, 1, false, false), nullptr)
        << "the point's own cell is never the farthest";
    EXPECT_EQ(f.maps->GetLastPlantGrid(p, 1, true, false), g[10]);
    // A plant that cannot be eaten drops out of the target search, but GetAllPlant still counts
    // it, along with the plant at the point.
    left->eatable = false;
    EXPECT_EQ(f.maps->GetMinDisPlant(p, 1, true, false), nullptr);
    EXPECT_EQ(f.maps->GetAllPlant(p, false).size(), 2u);
    // The left plant is 3 columns of 1.36 away, so the plant at the point is the one found.
    EXPECT_EQ(f.maps->GetAroundPlant(p, 1.36f, false).size(), 1u) << "strictly closer";
    EXPECT_EQ(f.maps->GetLinePlant(p, 1, 100, true).size(), 1u);
}

TEST(MapManager, NextAndAroundCellsStayInTheirLaneAndSquare) {
    YardFixture f;
    FrontYard* yard = f.Build();
    const auto& g = yard->gridList;
    // Cells 8 and 9 are next to each other in the list but lie at opposite ends of lanes 0 and 1,
    // so stepping the index by one is not enough; the lane has to be checked.
    EXPECT_EQ(f.maps->GetNextGrid(g[8], true), nullptr) << "the last cell of a lane has no right neighbour";
    EXPECT_EQ(f.maps->GetNextGrid(g[9], false), nullptr);
    EXPECT_EQ(f.maps->GetNextGrid(g[9], true), g[10]);
    EXPECT_EQ(f.maps->GetNextGrid(g[44], true), nullptr);
    EXPECT_EQ(f.maps->GetNextGrid(nullptr, true), nullptr);
    struct Case {
        int cell;
        int radius;
        size_t count;
    };
    // The block is a square with sides of 2 * radius + 1, cut off at the yard's edges: radius 2
    // gives 25 cells around the middle cell 22 but 3 * 3 = 9 around the corner cell 44. A negative
    // radius gives none.
    for (Case c : {Case{0, 1, 4u}, Case{0, 0, 1u}, Case{22, 1, 9u}, Case{22, 2, 25u}, Case{44, 2, 9u},
                   Case{22, -1, 0u}})
        EXPECT_EQ(f.maps->GetAroundGrid(g[static_cast<size_t>(c.cell)], c.radius).size(), c.count) << c.cell;
    EXPECT_EQ(f.maps->GetAroundGrid(g[0], 0)[0], g[0]);
}

TEST(MapManager, LightAndHeatBlocksAddAndRemove) {
    YardFixture f;
    FrontYard* yard = f.Build();
    const auto& g = yard->gridList;
    eng::Vec2 p = g[22]->Position;
    f.maps->LightGrid(p, {4, 2}, {.x = 1, .y = 1, .noCorner = true, .lvl = 3});
    int lit = 0;
    for (Grid* c : g) lit += c->LightNum == 3;
    EXPECT_EQ(lit, 5) << "a plus sign without corners";
    f.maps->LightGrid(p, {4, 2}, {.x = 1, .y = 1, .lvl = 2});
    // Cell 12 is a corner of the block and has just the second light, 2; cell 13 shares the
    // centre's column and has both, 3 + 2.
    EXPECT_EQ(g[12]->LightNum, 2);
    EXPECT_EQ(g[13]->LightNum, 5);
    // Light is a running sum, so each removal must repeat the shape and level of its addition, or
    // some cells would not return to zero.
    f.maps->LightGrid(p, {4, 2}, {.x = 1, .y = 1, .isLight = false, .noCorner = true, .lvl = 3});
    f.maps->LightGrid(p, {4, 2}, {.x = 1, .y = 1, .isLight = false, .lvl = 2});
    // The block is centred on cell {0, 0} although p is in the middle of the yard, so the cell and
    // not the point sets its place.
    f.maps->WarmGrid(p, {0, 0}, 1, 1, true);
    int warm = 0;
    for (Grid* c : g) {
        EXPECT_EQ(c->LightNum, 0);
        warm += c->HotNum;
    }
    EXPECT_EQ(warm, 4) << "a corner block holds 4 cells";
}

TEST(MapManager, ResetClearsTheBoardAndPortalGroupsReadEmptyAfterwards) {
    YardFixture f;
    // The portal group is built from this template, so it must be registered before CreatePortal
    // is called.
    f.h.world().templates().Register("PortalController", [](eng::World& w) {
        eng::GameObject* obj = w.CreateObject("PortalController");
        obj->AddComponent<PortalController>();
        return obj;
    });
    FrontYard* yard = f.Build(2);
    eng::Ref<PlantBase> p = f.Plant(yard->gridList[3]);
    eng::Ref<Grid> cell = yard->gridList[3];
    eng::Ref<Grid> upper = f.maps->GetMap(1)->GridList()[0];
    ASSERT_TRUE(cell && upper);
    EXPECT_EQ(p->currGrid(), yard->gridList[3]);
    f.maps->CreatePortal(2, 1);
    ASSERT_EQ(f.maps->portalCs.size(), 1u);
    EXPECT_EQ(f.maps->portalCs[0]->type, 1);
    f.maps->ResetScence();
    EXPECT_FALSE(cell) << "a cell handle reads empty as soon as the battle resets";
    EXPECT_FALSE(upper);
    // The plant object lasts until the end of the frame, though it is already dead and has no
    // cell, so code that still holds it in that frame must check both.
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->isDead());
    EXPECT_FALSE(p->currGrid()) << "so does the cell a plant stood on";
    f.h.StepFrames(1);
    EXPECT_TRUE(f.maps->mapList.empty());
    EXPECT_FALSE(f.maps->HaveMaps());
    EXPECT_FALSE(p) << "the dead plant is gone at the end of the frame";
    // The list keeps its entry after the group is gone, so a reader has to test the handle and not
    // just the size.
    EXPECT_FALSE(f.maps->portalCs[0]) << "the group died with the first yard";
    EXPECT_EQ(f.maps->GetCurrMap({0, 0}), nullptr);
}
