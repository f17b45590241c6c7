/*
 * Checks the yard's layout, mowers, lamps, cross-fading looks, snow, gravestones and preview
 * zombies, and a wall's blocking of directions. Most tests build a yard and then either set the
 * sky directly, which must show at once, or write one of its fields and call the yard's own
 * method, which isolates that single step. Timed changes are stepped to just before and just after
 * they are due. Cells are indexed lane by lane, nine to a lane, and the second yard lies 30 units
 * above the first.
 */
#include <gtest/gtest.h>

#include "YardFixture.h"
#include "board/LawnMower.h"
#include "board/MapWall.h"
#include "board/Snow.h"
#include "net/NetRecords.h"

using test::YardFixture;

TEST(FrontYard, CellsLieLaneByLaneOnTheLawnLayout) {
    YardFixture f;
    f.Build(2);
    for (int yard : {0, 1}) {
        MapBase* map = f.maps->GetMap(yard);
        ASSERT_NE(map, nullptr);
        const auto& cells = map->GridList();
        ASSERT_EQ(cells.size(), 45u);
        float Y = 30.0f * yard;
        for (int i = 0; i < 45; ++i) {
            const Grid* g = cells[static_cast<size_t>(i)];
            // Index 13 gives column 4 and lane 1, so in the first yard the cell lies at x = -6 +
            // 5.44 = -0.56 and y = 2.5 - 1.63 = 0.87.
            int c = i % 9, r = i / 9;
            EXPECT_EQ(g->Point, (Vec2Int{c, r})) << i;
            EXPECT_NEAR(g->Position.x, -6.0f + 1.36f * c, 1e-4f) << i;
            EXPECT_NEAR(g->Position.y, Y + 2.5f - 1.63f * r, 1e-4f) << i;
        }
        // The height passed in tells the two yards apart: lane 3 must come out 30 units higher for
        // the second one.
        EXPECT_NEAR(f.maps->GetLineY({0, Y}, 3), Y + 2.5f - 1.63f * 3, 1e-4f);
    }
    EXPECT_EQ(f.maps->GetMap(0)->EndLine(), -7.6f);
    EXPECT_EQ(f.maps->GetMap(0)->SplashColor(), (Color32{255, 255, 255, 255}));
}

TEST(FrontYard, MowersStandLeftOfEachLaneAndTheHostTellsTheGuests) {
    YardFixture f;
    FrontYard* yard = f.Build();
    ASSERT_EQ(yard->mowers.size(), 5u);
    for (int lane = 0; lane < 5; ++lane) {
        LawnMower* m = yard->mowers[static_cast<size_t>(lane)].Get();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->OnlineID, lane);
        // The lane's leftmost cell: lane 3 starts at index 27. The mower stands 1.2 to the left of
        // it and 0.2 lower.
        const Grid* first = yard->gridList[static_cast<size_t>(lane * 9)];
        EXPECT_NEAR(m->transform()->position().x, first->Position.x - 1.2f, 1e-4f);
        EXPECT_NEAR(m->transform()->position().y, first->Position.y - 0.2f, 1e-4f);
    }
    // A guest's record starts the mower of that lane; an index out of range does nothing.
    yard->SynMap(::SynMap{yard->Position(), {1, 3, 0, 0}});
    yard->SynMap(::SynMap{yard->Position(), {1, 9, 0, 0}});
    EXPECT_TRUE(yard->mowers[3]->IsRun);
    // Lane 2 shows that the record started its own lane's mower and not others at random.
    EXPECT_FALSE(yard->mowers[2]->IsRun);
    // A mower that is gone reads empty instead of dangling.
    f.h.world().DestroyImmediate(yard->mowers[0]->gameObject());
    EXPECT_FALSE(yard->mowers[0]);
}

TEST(FrontYard, LampsBurnFrom1140To340OrInTheDark) {
    YardFixture f;
    FrontYard* yard = f.Build();
    ASSERT_EQ(yard->MapLights.size(), 3u);
    struct Case {
        int minute;
        bool lit;
    };
    // The lit span runs across midnight, so the cases take both sides of each limit (340 and 341,
    // 1139 and 1140) and minute 0 in between.
    for (Case c : {Case{340, true}, Case{341, false}, Case{700, false}, Case{1139, false}, Case{1140, true},
                   Case{0, true}}) {
        // Writes the clock field alone and then calls the lamp check, so no other time change
        // takes part.
        f.sky->time = c.minute;
        yard->LightOpenClose();
        for (auto& lamp : yard->MapLights) EXPECT_EQ(lamp->activeSelf(), c.lit) << c.minute;
    }
    // By day, heavy rain in thunder darkens the light below 0.5: the lamps burn.
    f.sky->DirectSetTime(700, false);
    // The lamps must be off first, or the check at the end would not show that the darkness lit
    // them.
    EXPECT_FALSE(yard->MapLights[0]->activeSelf());
    f.sky->isThunder = true;
    f.sky->DirectSetRainScale(10, false);
    // Brings the light up to date with the new weather before the lamps are asked to look at it.
    f.light->InitIntensity();
    // Stops the test if the weather did not darken the light enough, since the lamp check would
    // then prove nothing.
    ASSERT_LT(f.light->Intensity(), 0.5f);
    yard->LightOpenClose();
    EXPECT_TRUE(yard->MapLights[2]->activeSelf());
}

TEST(FrontYard, LooksCrossFadeWithTheClock) {
    YardFixture f;
    FrontYard* yard = f.Build();
    eng::SpriteRenderer* base = yard->BaseRenderer();
    eng::SpriteRenderer* over = yard->ChangeSprite.Get();
    struct Case {
        // The lower picture, the one drawn over it, and the upper one's alpha; at alpha 1 the
        // upper look has fully replaced the lower.
        int minute;
        const eng::Sprite* base;
        const eng::Sprite* over;
        float alpha;
    };
    // Each row: TimeInitMap then TimeChange at that minute (a direct clock set); inside a fade
    // window the tick sets the fade's own alpha.
    const Case cases[] = {
        {600, &yard->Night, &yard->Day, 1.0f},     {900, &yard->Day, &yard->Sunset, 0.0f},
        {960, &yard->Day, &yard->Sunset, 0.5f},    {1020, &yard->Sunset, &yard->Night, 0.0f},
        {1200, &yard->Sunset, &yard->Night, 1.0f}, {300, &yard->Night, &yard->Day, 0.0f},
    };
    for (const Case& c : cases) {
        // The sunset fade runs from 900 to 1020, so minute 960 gives (960 - 900) / 120 = 0.5.
        f.sky->DirectSetTime(c.minute, false);
        EXPECT_EQ(base->sprite(), *c.base) << c.minute;
        EXPECT_EQ(over->sprite(), *c.over) << c.minute;
        EXPECT_NEAR(over->color().a, c.alpha, 1e-5f) << c.minute;
    }
    // Ticking through the sunset fade: halfway at 960, and at 1020 the dusk fade starts over
    // from the sunset look, so the picture does not jump.
    f.sky->DirectSetTime(899, false);
    // Ticks minute by minute, as a running clock would, to check that the fade arrives at the same
    // values as a direct set.
    for (int t = 900; t <= 960; ++t) f.sky->SetTime(t);
    EXPECT_EQ(over->sprite(), yard->Sunset);
    EXPECT_NEAR(over->color().a, 0.5f, 1e-5f);
    // The puddles' blue follows the same fade: 0.85 at the halfway point and 0.7 at its end.
    EXPECT_NEAR(yard->puddleColor.b, 0.85f, 1e-5f);
    for (int t = 961; t <= 1020; ++t) f.sky->SetTime(t);
    // The sunset look moves from the upper picture to the lower one as the night look starts at
    // alpha 0, so what is seen stays the same across the change.
    EXPECT_EQ(base->sprite(), yard->Sunset);
    EXPECT_EQ(over->sprite(), yard->Night);
    EXPECT_NEAR(over->color().a, 0.0f, 1e-5f);
    EXPECT_NEAR(yard->puddleColor.b, 0.7f, 1e-5f);
}

TEST(FrontYard, DirectSnowLaysAllTilesOnceWithAnOpaqueOverlay) {
    YardFixture f;
    FrontYard* yard = f.Build();
    // The field is written without the sky's direct set, so SnowInit alone has to lay the tiles.
    f.sky->snowScale = 4;
    yard->SnowInit();
    ASSERT_EQ(yard->SnowsList.size(), 45u);
    EXPECT_TRUE(yard->SnowScenceOpen);
    EXPECT_FLOAT_EQ(yard->SnowScence->color().a, 1.0f);
    for (Grid* g : yard->gridList) EXPECT_TRUE(g->snow) << g->Point.x << "," << g->Point.y;
    // Index 8 is the last cell of lane 0, whose drift is flatter than full height.
    EXPECT_FLOAT_EQ(yard->gridList[8]->snow->BigSnow->transform()->localScale().y, 0.88f);
    yard->SpawnSnow(1);
    EXPECT_EQ(yard->SnowsList.size(), 45u) << "a second opening lays no second set";
    f.sky->snowScale = 0;
    yard->SnowInit();
    EXPECT_FALSE(yard->SnowScenceOpen);
    EXPECT_FLOAT_EQ(yard->SnowScence->color().a, 0.0f);
}

TEST(FrontYard, DirectWeatherSetsReachTheYard) {
    YardFixture f;
    FrontYard* yard = f.Build();
    f.sky->DirectSetSnowScale(4, false);
    EXPECT_EQ(yard->SnowsList.size(), 45u);
    EXPECT_TRUE(yard->SnowScenceOpen);
    EXPECT_FLOAT_EQ(yard->SnowScence->color().a, 1.0f);
    f.sky->DirectSetSnowScale(0, false);
    EXPECT_FALSE(yard->SnowScenceOpen);
    EXPECT_FLOAT_EQ(yard->SnowScence->color().a, 0.0f);
    // The grass flies while the rain's wind (level / 4) blows.
    f.sky->DirectSetRainScale(3, false);
    // Level 3 must count as no wind, so the division is a whole one: 3 / 4 gives 0, while 8 / 4
    // gives 2.
    EXPECT_FALSE(yard->FlyGrass->activeSelf());
    f.sky->DirectSetRainScale(8, false);
    EXPECT_TRUE(yard->FlyGrass->activeSelf());
    f.sky->DirectSetRainScale(0, false);
    EXPECT_FALSE(yard->FlyGrass->activeSelf());
}

TEST(FrontYard, SnowSceneOpensAfterTheLevelsWait) {
    struct Case {
        int snow;
        float wait;
    };
    for (Case c : {Case{1, 28.0f}, Case{10, 10.0f}}) {
        YardFixture f;
        FrontYard* yard = f.Build();
        f.lvm->currLVState = LVState::Fighting;
        f.sky->snowScale = c.snow;
        yard->TimeChange(f.sky->time);
        // The scene counts as open from the first tick, although its tiles are not laid until the
        // wait is over.
        EXPECT_TRUE(yard->SnowScenceOpen);
        f.h.StepSeconds(c.wait - 0.1f);
        EXPECT_TRUE(yard->SnowsList.empty()) << c.snow;
        f.h.StepSeconds(0.2f);
        EXPECT_EQ(yard->SnowsList.size(), 45u) << c.snow;
        f.h.StepSeconds(1.0f);
        EXPECT_FLOAT_EQ(yard->SnowScence->color().a, 1.0f);
        // The handle must be empty once the opening has finished, so nothing is left running.
        EXPECT_FALSE(yard->SnowCoroutine);
    }
}

TEST(FrontYard, SpawnAllGraveStoneStopsWhenCandidatesRunOut) {
    YardFixture f;
    FrontYard* yard = f.Build();
    // Three columns of five lanes; asking for 20 stones is five more than can be placed, so the
    // spawning has to stop by itself.
    yard->GraveStoneLine = 6;  // columns 6..8: 15 candidates
    yard->GraveStoneNum = 20;
    yard->SpawnAllGraveStone();
    int stones = 0;
    for (Grid* g : yard->gridList) {
        if (g->HaveGraveStone()) ++stones;
        if (g->Point.x < 6) {
            EXPECT_FALSE(g->HaveGraveStone());
        }
    }
    EXPECT_EQ(stones, 15);
    // The number still to place drops with each stone: 20 - 15 = 5.
    EXPECT_EQ(yard->GraveStoneNum, 5);
}

TEST(FrontYard, PreviewZombiesStandInTheStreetTrapezoidHighestFirst) {
    YardFixture f;
    FrontYard* yard = f.Build(2);
    MapBase* upper = f.maps->GetMap(1);
    auto pos = upper->GetShowZombiePos(40);
    ASSERT_EQ(pos.size(), 40u);
    for (size_t i = 0; i < pos.size(); ++i) {
        // Takes off the second yard's 30 units, so the limits below are relative to the yard.
        float y = pos[i].y - 30.0f;
        EXPECT_GE(y, -5.0f);
        EXPECT_LE(y, 3.2f);
        EXPECT_GE(pos[i].x, 8.5f);
        // The right edge slants outwards going down: x may reach 9.4 at y = 3.2, and 9.4 + 8.2 /
        // 2.56 = 12.6 at y = -5.
        EXPECT_LE(pos[i].x, 9.4f + (y - 3.2f) / -2.56f + 1e-4f);
        if (i) {
            // Equal heights are allowed; a later zombie just may not stand higher than the one
            // before it.
            EXPECT_GE(pos[i - 1].y, pos[i].y);
        }
    }
    (void)yard;
}

TEST(MapWall, DiagonalIsBlockedWhenEitherSideBlocks) {
    YardFixture f;
    auto* wall = f.h.Make<MapWall>("Wall");
    wall->BlockLeft = true;
    wall->BlockUp = true;
    struct Case {
        eng::Vec2 dir;
        bool pass;
    };
    // With left and up blocked, (1, 1) fails on its upward part although right is open, (1, -1)
    // passes because both parts are open, and no movement at all passes.
    for (Case c : {Case{{-1, 0}, false}, Case{{1, 0}, true}, Case{{0, 1}, false}, Case{{0, -1}, true},
                   Case{{1, 1}, false}, Case{{1, -1}, true}, Case{{0, 0}, true}})
        EXPECT_EQ(wall->IsPass(c.dir), c.pass) << c.dir.x << "," << c.dir.y;
}
