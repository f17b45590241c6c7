/*
 * Checks what sets the roof apart from a flat yard: the pots it starts with, snow that follows the
 * tilt, the absence of puddles and gravestones, and the sloping band for preview zombies. The
 * first test creates the map inside a battle, while the others build the roof alone and drive the
 * weather by hand.
 */
#include <gtest/gtest.h>

#include "YardFixture.h"
#include "board/Snow.h"
#include "core/GameConf.h"
#include "net/NetCapture.h"
#include "plants/PlantBase.h"
#include "support/BattleFixture.h"

using test::YardFixture;

TEST(Roof, HostLaysFifteenFreeQuietPotsAndAGuestNone) {
    struct Case {
        bool guest;
        size_t pots;
    };
    for (Case c : {Case{false, 15}, Case{true, 0}}) {
        test::BattleFixture f;
        f.lv->ResetData();
        // The role has to be set before CreateMap, because the pots are already expected when that
        // call returns.
        if (c.guest) f.Guest();
        float sun = f.purse->SunNum();
        f.maps->CreateMap({GameConf::Get().Roof});
        MapBase* roof = f.maps->GetMap(0);
        ASSERT_NE(roof, nullptr);
        size_t pots = 0;
        for (Grid* g : roof->GridList()) {
            PlantBase* p = g->CurrPlantBase();
            // Three columns of five lanes make the fifteen pots; every cell further right must be
            // empty.
            EXPECT_EQ(p != nullptr, !c.guest && g->Point.x < 3) << g->Point.x << "," << g->Point.y;
            if (p) {
                EXPECT_EQ(p->plantType(), PlantType::Pot);
                ++pots;
            }
        }
        EXPECT_EQ(pots, c.pots);
        EXPECT_EQ(f.purse->SunNum(), sun) << "the pots cost nothing";
    }
}

TEST(Roof, SnowTilesLeanOnTheSlopeAndNoPuddleOrStoneForms) {
    YardFixture f;
    Roof* roof = f.BuildOne<Roof>("Roof");
    f.sky->DirectSetSnowScale(2, false);
    ASSERT_EQ(roof->SnowsList.size(), 45u);
    // Index 4 is still on the slope and leans by 8 degrees, while its neighbour at index 5 lies
    // flat.
    EXPECT_FLOAT_EQ(roof->gridList[4]->snow->transform()->rotation(), 8.0f);
    EXPECT_FLOAT_EQ(roof->gridList[5]->snow->transform()->rotation(), 0.0f);
    EXPECT_FLOAT_EQ(roof->gridList[7]->snow->BigSnow->transform()->localScale().y, 0.85f);
    f.sky->DirectSetSnowScale(0, false);
    f.lvm->currLVState = LVState::Fighting;
    f.sky->rainScale = 10;
    roof->GraveStoneNum = 10;
    // Formation depends on chance, so thousands of minutes with heavy rain and a high stone cap
    // give it ample opportunity to go wrong.
    for (int i = 0; i < 2000; ++i) roof->TimeChange(f.sky->time);
    EXPECT_TRUE(f.maps->puddles.empty());
    for (Grid* g : roof->gridList) EXPECT_FALSE(g->HaveGraveStone());
}

TEST(Roof, PreviewZombiesStandInABandSinkingToTheRight) {
    YardFixture f;
    Roof* roof = f.BuildOne<Roof>("Roof");
    auto pos = roof->GetShowZombiePos(60);
    ASSERT_EQ(pos.size(), 60u);
    for (size_t i = 0; i < pos.size(); ++i) {
        // The band drops 0.3 per unit of x: at 7.5 it spans -3.3 to 2.3, at 11 it spans -4.35 to
        // 1.25.
        float x = pos[i].x, s = (x - 7.5f) * -0.3f;
        EXPECT_GE(x, 7.5f);
        EXPECT_LE(x, 11.0f);
        EXPECT_GE(pos[i].y, s - 3.3f - 1e-4f);
        EXPECT_LE(pos[i].y, s + 2.3f + 1e-4f);
        if (i) {
            // Positions come sorted from the highest y to the lowest.
            EXPECT_GE(pos[i - 1].y, pos[i].y);
        }
    }
}
