#include <gtest/gtest.h>

#include "board/Fog.h"
#include "board/YardFixture.h"
#include "engine/scene/Transform.h"

// The fog over the right-hand columns of a yard: its tiles, the slides in and out, the blow and
// the return, and the light counts that clear its tiles.

namespace {

struct FogFixture : test::YardFixture {
    FogFixture() {
        yard = Build();
        fog = Fog::Of(yard);
    }
    float X() const { return fog->transform()->position().x; }
    // Lets the fog slide in and settle over the yard.
    void Rest() {
        fog->MoveIn();
        h.StepSeconds(8.0f);
    }
    Fog::SubFrog* Tile(int c, int r) { return fog->TileAt({c, r}); }
    static bool Visible(const Fog::SubFrog* t) {
        return t && t->render->enabled() && t->render->color().a > 0.0f;
    }
    FrontYard* yard = nullptr;
    Fog* fog = nullptr;
};

}  // namespace

TEST(Fog, AYardGetsOneFogWaitingForALevel) {
    FogFixture f;
    ASSERT_NE(f.fog, nullptr);
    EXPECT_EQ(f.fog->currMap.Get(), f.yard);
    EXPECT_EQ(f.yard->fog.Get(), f.fog);
    EXPECT_EQ(Fog::Of(f.yard), f.fog) << "made once";
    EXPECT_EQ(f.fog->sprites.size(), 8u);
    EXPECT_FALSE(f.fog->IsOpen());
    EXPECT_TRUE(f.fog->pairs.empty());
}

TEST(Fog, CoversTheLastColumnsAndWaitsOffTheYard) {
    struct Case {
        int columns;
        int first;
    };
    for (Case c : {Case{5, 4}, Case{1, 8}, Case{9, 0}}) {
        SCOPED_TRACE(c.columns);
        FogFixture f;
        f.fog->CreateFog(c.columns);
        EXPECT_TRUE(f.fog->IsOpen());
        EXPECT_EQ(f.fog->pairs.size(), static_cast<size_t>(c.columns * 5));
        const std::vector<Grid*>& cells = f.yard->GridList();
        for (size_t k = 0; k < cells.size(); ++k) {
            const Grid* g = cells[k];
            Fog::SubFrog* t = f.Tile(g->Point.x, g->Point.y);
            ASSERT_EQ(t != nullptr, g->Point.x >= c.first) << g->Point.x << "," << g->Point.y;
            if (!t) continue;
            EXPECT_FLOAT_EQ(t->render->color().a, g->Point.x == c.first ? 0.85f : 0.9f);
            EXPECT_EQ(t->render->sortingOrder(), static_cast<int>(k) + 1000);
            EXPECT_NEAR(t->render->transform()->position().x, g->Position.x + f.X(), 1e-4f)
                << "moves with the fog";
            EXPECT_NEAR(t->render->transform()->position().y, g->Position.y, 1e-4f);
        }
        EXPECT_FLOAT_EQ(f.fog->OutX, 13.4f - f.Cell(c.first, 0)->Position.x);
        EXPECT_FLOAT_EQ(f.X(), f.fog->OutX) << "waits to the right";
        EXPECT_FALSE(f.fog->isNormalPos);
    }
}

TEST(Fog, SlidesInAndClearsTheTilesItsCellsLight) {
    FogFixture f;
    f.fog->CreateFog(5);
    Grid* lit = f.Cell(6, 2);
    lit->LightNum = 1;
    f.Rest();
    EXPECT_FLOAT_EQ(f.X(), 0.0f);
    EXPECT_TRUE(f.fog->isNormalPos);
    EXPECT_NEAR(f.Tile(6, 2)->render->transform()->position().x, lit->Position.x, 1e-4f);
    EXPECT_EQ(f.Tile(6, 2)->LightNum(), 1);
    EXPECT_FALSE(f.Visible(f.Tile(6, 2))) << "faded out under the light";
    EXPECT_TRUE(f.Visible(f.Tile(6, 1)));
}

TEST(Fog, LightCountsFadeRestingTilesAndSwitchSlidingOnesAtOnce) {
    FogFixture f;
    f.fog->CreateFog(5);
    // A plantern placed while the fog is still off the yard: its tiles go off without a fade.
    f.fog->LightFog({6, 2}, {.x = 1, .y = 1, .noCorner = true});
    f.maps->LightGrid(f.Cell(6, 2)->Position, {6, 2}, {.x = 1, .y = 1, .noCorner = true});
    for (Vec2Int p : {Vec2Int{6, 2}, Vec2Int{5, 2}, Vec2Int{7, 2}, Vec2Int{6, 1}, Vec2Int{6, 3}}) {
        EXPECT_FALSE(f.Tile(p.x, p.y)->render->enabled()) << p.x << "," << p.y;
        EXPECT_FLOAT_EQ(f.Tile(p.x, p.y)->render->color().a, 0.9f) << "no fade off the yard";
    }
    EXPECT_TRUE(f.Tile(5, 1)->render->enabled()) << "no corners";
    f.Rest();
    EXPECT_FALSE(f.Visible(f.Tile(6, 2))) << "the cell's light keeps it clear once at rest";

    // At rest: a second source over one tile; the tile comes back only when both are gone.
    f.fog->LightFog({8, 2}, {.x = 1, .y = 1, .noCorner = true});  // (7, 2) now has two
    f.fog->LightFog({6, 2}, {.x = 1, .y = 1, .isLight = false, .noCorner = true});
    f.h.StepSeconds(1.0f);
    EXPECT_EQ(f.Tile(7, 2)->LightNum(), 1);
    EXPECT_FALSE(f.Visible(f.Tile(7, 2)));
    EXPECT_TRUE(f.Visible(f.Tile(6, 2)));
    f.fog->LightFog({8, 2}, {.x = 1, .y = 1, .isLight = false, .noCorner = true});
    f.h.StepSeconds(0.2f);
    const float halfway = f.Tile(7, 2)->render->color().a;
    EXPECT_GT(halfway, 0.2f);
    EXPECT_LT(halfway, 0.9f) << "fading back in at 2 alpha a second";
    f.h.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(f.Tile(7, 2)->render->color().a, 0.9f);

    f.fog->LightFog({7, 2}, {.isLight = false, .noCorner = true});
    EXPECT_EQ(f.Tile(7, 2)->LightNum(), 0) << "never below 0";
}

TEST(Fog, ABlownFogComesBackTwentyFiveSecondsAfterItIsOut) {
    FogFixture f;
    f.fog->CreateFog(4);
    f.Rest();
    // A light on one cell, as a plantern's: its cell and the fog over it.
    f.Cell(7, 1)->LightNum = 1;
    f.fog->LightFog({7, 1}, {.isLight = true, .noCorner = false});
    f.h.StepSeconds(1.0f);
    EXPECT_FALSE(f.Visible(f.Tile(7, 1)));
    f.fog->Blow();
    f.h.StepSeconds(0.5f);
    EXPECT_GT(f.X(), 0.0f);
    EXPECT_LT(f.X(), f.fog->OutX) << "0.4 a physics step";
    f.h.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(f.X(), f.fog->OutX);
    EXPECT_TRUE(f.Visible(f.Tile(7, 1))) << "every tile shows again while away";

    // A second blow while the return waits starts the wait again after its own slide out.
    f.h.StepSeconds(10.0f);
    f.fog->Blow();
    f.h.StepSeconds(24.5f);
    EXPECT_FLOAT_EQ(f.X(), f.fog->OutX);
    f.h.StepSeconds(1.0f);
    EXPECT_LT(f.X(), f.fog->OutX);
    f.h.StepSeconds(8.0f);
    EXPECT_FLOAT_EQ(f.X(), 0.0f);
    EXPECT_FALSE(f.Visible(f.Tile(7, 1))) << "it takes the light again";
}

TEST(Fog, ClosedFogLeavesForGoodAndIgnoresLaterCalls) {
    FogFixture f;
    f.fog->CreateFog(3);
    f.Rest();
    f.fog->Blow();
    f.h.StepSeconds(2.0f);
    f.fog->CloseFog();  // while the return waits
    EXPECT_FALSE(f.fog->IsOpen());
    f.h.StepSeconds(2.0f);
    EXPECT_TRUE(f.fog->pairs.empty());
    for (auto call : {&Fog::MoveIn, &Fog::Blow, &Fog::CloseFog}) {
        (f.fog->*call)();
        f.h.StepSeconds(30.0f);
        EXPECT_FLOAT_EQ(f.X(), f.fog->OutX);
    }
}
