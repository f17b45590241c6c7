/*
 * Checks how a cell's gravestone appears and disappears on a front yard. HaveGraveStone(true) must
 * choose one of three looks and raise the stone, with its mask and dirt switched on only while it
 * climbs. ClientSynGrave must show exactly the look it is given. Both paths leave the stone in the
 * cell's GraveStone handle, which must read empty after removal.
 */
#include <gtest/gtest.h>

#include "YardFixture.h"
#include "board/GraveStone.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"

using test::YardFixture;

namespace {
struct GraveFixture : YardFixture {
    FrontYard* yard = nullptr;
    GraveFixture() {
        GraveStone::RegisterClass(h.world());
        yard = Build();
    }
    // The list runs row by row, nine cells to a row: column 6 of row 3 is index 33.
    Grid* Cell(int c, int r) { return yard->gridList[static_cast<size_t>(r * 9 + c)]; }
};
}  // namespace

TEST(GraveStone, RisesOutOfTheGroundBehindItsMaskThrowingDirt) {
    GraveFixture f;
    Grid* g = f.Cell(6, 3);
    g->HaveGraveStone(true);
    GraveStone* stone = g->GraveStone.Get();
    ASSERT_NE(stone, nullptr);
    ASSERT_EQ(stone->StoneSprites.size(), 3u);
    EXPECT_GE(stone->TypeId, 0);
    EXPECT_LT(stone->TypeId, 3);
    EXPECT_EQ(stone->REnderer->sprite(), stone->StoneSprites[static_cast<size_t>(stone->TypeId)]);
    EXPECT_EQ(stone->REnderer->sortingOrder(), 700);
    EXPECT_EQ(stone->DirtPs->GetComponent<eng::SortingGroup>()->sortingOrder(), 701);
    EXPECT_EQ(stone->mask->backOrder(), 699);
    EXPECT_EQ(stone->mask->frontOrder(), 700);
    EXPECT_TRUE(stone->mask->enabled());
    EXPECT_TRUE(stone->DirtPs->gameObject()->activeSelf());
    EXPECT_NEAR(stone->REnderer->transform()->position().y, g->Position.y - 1.5f, 1e-4f);
    EXPECT_TRUE(stone->Rising());
    // 1.4 units at 5 per second: about 0.28 s.
    f.h.StepSeconds(0.2f);
    // After 0.2 s the stone has climbed about 1.0 of its 1.4 units, so it must still be moving;
    // the next 0.15 s carry it past the end.
    EXPECT_TRUE(stone->Rising());
    f.h.StepSeconds(0.15f);
    EXPECT_FALSE(stone->Rising());
    EXPECT_GE(stone->REnderer->transform()->position().y, g->Position.y - 0.1f);
    EXPECT_LT(stone->REnderer->transform()->position().y, g->Position.y - 0.1f + 0.11f);
    EXPECT_FALSE(stone->mask->enabled());
    EXPECT_FALSE(stone->DirtPs->gameObject()->activeSelf());
}

TEST(GraveStone, AGuestShowsTheHostsLookAndTheHandleEmptiesOnRemoval) {
    GraveFixture f;
    for (int type : {0, 1, 2}) {
        Grid* g = f.Cell(5 + type, 1);
        g->ClientSynGrave(type, true);
        ASSERT_TRUE(g->GraveStone);
        EXPECT_EQ(g->GraveStone->TypeId, type);
        EXPECT_EQ(g->GraveStone->REnderer->sprite(), g->GraveStone->StoneSprites[static_cast<size_t>(type)]);
    }
    Grid* g = f.Cell(5, 1);
    // A second handle shows that the stone itself is gone, not merely that the cell let go of it.
    eng::Ref<GraveStone> held = g->GraveStone;
    g->ClientSynGrave(0, false);
    EXPECT_FALSE(g->HaveGraveStone());
    EXPECT_FALSE(g->GraveStone) << "the cell's handle reads empty";
    EXPECT_FALSE(held);
    // A battle reset takes the others away through the cell.
    f.maps->ResetScence();
    f.h.StepFrames(1);
    EXPECT_EQ(f.h.Find("GraveStone"), nullptr);
}
