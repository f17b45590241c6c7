/*
 * Checks what the pool changes about a yard: its sparkle, its freezing under snow, and which cells
 * may take snow, stones or puddles. BackFixture builds the yard and the tests drive it through the
 * sky. Direct sets must show their result at once, while writing a weather level and calling
 * TimeChange starts waits that StepSeconds then plays out. The recurring 36 is the number of dry
 * cells.
 */
#include <gtest/gtest.h>

#include "YardFixture.h"
#include "board/Puddle.h"
#include "board/Snow.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/GameObject.h"

using test::YardFixture;

namespace {
struct BackFixture : YardFixture {
    BackYard* yard = nullptr;
    BackFixture() { yard = BuildOne<BackYard>("BackYard"); }
    int StonesOnWater() const {
        int n = 0;
        for (Grid* g : yard->gridList) n += g->HaveGraveStone() && g->isWaterGrid;
        return n;
    }
    void ExpectPool(bool frozen) const {
        EXPECT_EQ(yard->Frozen(), frozen);
        EXPECT_EQ(yard->WaterMask1->enabled(), !frozen);
        EXPECT_EQ(yard->WaterMask2->enabled(), !frozen);
        // Dry cells must read false in both states, so ice that spread onto the lawn would fail
        // too.
        for (Grid* g : yard->gridList) EXPECT_EQ(g->isIce, frozen && g->isWaterGrid);
    }
};
}  // namespace

TEST(BackYard, PoolSparklesByDayInLightRainOnly) {
    struct Case {
        int minute, rain, snow;
        bool direct;  // a direct clock set (TimeInitMap first) or a tick
        bool on;
    };
    // A tick from a sparkling pool: 1080 puts it out, rain above 4 too. A direct set asks for
    // rain at most 3, but the tick that follows it lights the pool again up to rain 4.
    const Case cases[] = {
        {600, 0, 0, true, true},   {600, 5, 0, true, false},  {600, 4, 0, false, true},
        {600, 5, 0, false, false}, {1079, 0, 0, false, true}, {1080, 0, 0, false, false},
        {420, 0, 0, true, false},  {1200, 0, 0, true, false}, {600, 0, 1, false, false},
    };
    for (const Case& c : cases) {
        BackFixture f;
        f.sky->DirectSetTime(600, false);
        // Each case starts from a lit pool, so a case that expects darkness proves a switch-off
        // and not merely a pool that was never lit.
        ASSERT_TRUE(f.yard->PoolSpark->activeSelf());
        f.sky->rainScale = c.rain;
        f.sky->snowScale = c.snow;
        if (c.direct) f.yard->TimeInitMap(c.minute);
        f.yard->TimeChange(c.minute);
        EXPECT_EQ(f.yard->PoolSpark->activeSelf(), c.on)
            << c.minute << " rain " << c.rain << " snow " << c.snow;
    }
}

TEST(BackYard, PoolGlintsShowOnTheWaterOnly) {
    BackFixture f;
    f.sky->DirectSetTime(600, false);
    ASSERT_TRUE(f.yard->PoolSpark->activeSelf());
    auto* glints = f.yard->PoolSpark->GetComponent<eng::ParticleSystem>();
    ASSERT_NE(glints, nullptr);
    eng::GameObject* eye = f.h.world().CreateObject("Eye");
    eye->AddComponent<eng::Camera>();
    eye->transform()->SetPosition(f.yard->Position());
    // Frames with and without the glints (22.5 pixels a unit, the yard's centre in the middle); the
    // water is lanes 2 and 3, from the pool's near edge to its far edge.
    const int w = 480, h = 270;
    // The water's edges in units from the yard's centre, which the camera looks at; the picture
    // spans 480 / 22.5 = 21.3 by 270 / 22.5 = 12 units.
    const float left = -6.85f, right = 5.85f, top = 0.2f, bottom = -2.3f;
    int onWater = 0, offWater = 0;
    // Several moments are sampled, because a single frame might catch few glints or none.
    for (int round = 0; round < 6; ++round) {
        f.h.StepSeconds(0.7f);
        SDL_Surface* with = eng::Screenshot::RenderWorld(f.h.world(), w, h);
        const eng::Color tint = glints->color();
        // Alpha 0 hides the glints without removing them, and no time passes between the two
        // pictures, so a pixel that differs between them belongs to a glint.
        glints->SetColor({tint.r, tint.g, tint.b, 0.0f});
        SDL_Surface* without = eng::Screenshot::RenderWorld(f.h.world(), w, h);
        glints->SetColor(tint);
        ASSERT_TRUE(with && without);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (eng::Screenshot::PixelAt(with, x, y) == eng::Screenshot::PixelAt(without, x, y)) continue;
                // Turns a pixel's centre into units from the yard's centre, flipping y because
                // rows count downwards: pixel (240, 150) gives (0.02, -0.69), which is on the
                // water.
                const float ux = (x + 0.5f - w / 2) / 22.5f, uy = (h / 2 - y - 0.5f) / 22.5f;
                // The condition chooses which of the two counters the increment applies to.
                ++(ux > left && ux < right && uy < top && uy > bottom ? onWater : offWater);
            }
        SDL_FreeSurface(with);
        SDL_FreeSurface(without);
    }
    EXPECT_GT(onWater, 0) << "the pool sparkles";
    EXPECT_EQ(offWater, 0) << "no glint on the lawn or the pool's rim";
}

TEST(BackYard, DirectSnowFreezesThePoolAndLaysTilesOffTheWater) {
    BackFixture f;
    f.sky->DirectSetTime(600, false);
    f.ExpectPool(false);
    f.sky->DirectSetSnowScale(3, false);
    EXPECT_EQ(f.yard->SnowsList.size(), 36u);
    // Checked cell by cell, since the total of 36 alone would not show a tile lying on the water.
    for (Grid* g : f.yard->gridList) EXPECT_EQ(static_cast<bool>(g->snow), !g->isWaterGrid);
    f.ExpectPool(true);
    EXPECT_FALSE(f.yard->PoolSpark->activeSelf());
    EXPECT_FLOAT_EQ(f.yard->SnowScence->color().a, 1.0f);
    // Lane 0's tile sits 0.1 lower with a flatter drift.
    Grid* top = f.yard->gridList[4];
    EXPECT_NEAR(top->snow->transform()->position().y, top->Position.y - 0.1f, 1e-4f);
    EXPECT_FLOAT_EQ(top->snow->BigSnow->transform()->localScale().y, 0.8f);
    f.sky->DirectSetSnowScale(0, false);
    f.ExpectPool(false);
    EXPECT_FLOAT_EQ(f.yard->SnowScence->color().a, 0.0f);
    EXPECT_EQ(f.yard->SnowsList.size(), 36u) << "the tiles stay and melt on their own";
}

TEST(BackYard, SnowSceneFreezesAfterItsWaitAndThawsAfterThirtySeconds) {
    BackFixture f;
    f.lvm->currLVState = LVState::Fighting;
    f.sky->snowScale = 1;
    f.yard->TimeChange(f.sky->time);
    // The wait at snow level 1 is 28 seconds; the checks at 27.9 and 28.1 seconds stand on either
    // side of it.
    f.h.StepSeconds(27.9f);
    EXPECT_TRUE(f.yard->SnowsList.empty());
    f.ExpectPool(false);
    f.h.StepSeconds(0.2f);
    EXPECT_EQ(f.yard->SnowsList.size(), 36u);
    f.ExpectPool(true);
    f.h.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(f.yard->SnowScence->color().a, 1.0f);
    f.sky->snowScale = 0;
    f.yard->TimeChange(f.sky->time);
    // Still frozen at 29.9 seconds; the next check at 31.1 leaves room for the overlay to fade out
    // after the thaw.
    f.h.StepSeconds(29.9f);
    f.ExpectPool(true);
    f.h.StepSeconds(1.2f);
    f.ExpectPool(false);
    EXPECT_FLOAT_EQ(f.yard->SnowScence->color().a, 0.0f);
    // Reopening lays no second set.
    f.sky->snowScale = 10;
    f.yard->TimeChange(f.sky->time);
    // Level 10 waits 10 seconds, so by 11 a second set would have been laid if reopening did that.
    f.h.StepSeconds(11.0f);
    EXPECT_EQ(f.yard->SnowsList.size(), 36u);
}

TEST(BackYard, NoGravestoneOrPuddleEverLiesOnTheWater) {
    BackFixture f;
    // More stones than the yard has cells, so spawning ends for lack of free cells and the 64 left
    // over show how many were placed.
    f.yard->GraveStoneNum = 100;
    f.yard->SpawnAllGraveStone();
    EXPECT_EQ(f.StonesOnWater(), 0);
    EXPECT_EQ(f.yard->GraveStoneNum, 100 - 36) << "every dry cell took a stone";

    // A fresh yard, because the first one now has a stone on each dry cell.
    BackFixture g;
    g.lvm->currLVState = LVState::Fighting;
    g.sky->rainScale = 10;
    size_t most = 0;
    for (int i = 0; i < 4000; ++i) {
        g.yard->TimeChange(g.sky->time);
        // Drops puddles that are already gone, so the size counts live ones.
        eng::PruneDead(g.maps->puddles);
        most = std::max(most, g.maps->puddles.size());
    }
    // Equality checks both sides: the limit was reached during the ticks and was not passed after
    // any of them.
    EXPECT_EQ(most, 8u) << "the board holds at most eight";
    for (Grid* cell : g.yard->gridList) {
        if (cell->isWaterGrid) {
            EXPECT_FALSE(cell->isHavePuddle);
        }
    }
}
