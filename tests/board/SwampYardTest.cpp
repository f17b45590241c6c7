/*
 * Compares the two swamp yards and the player-versus-player yard with fixed tables, then checks
 * how they behave over time. Each case builds its yard by template name in a fresh world. Layout
 * is read straight from the grid list, while looks, gravestones and sky suns are checked after
 * setting the clock, calling TimeChange or stepping seconds.
 */
#include <gtest/gtest.h>

#include <string>

#include "SwampFixture.h"

using test::SwampFixture;

namespace {
// Flags as the layouts write them: W water, S shade, O blocked, C change lane, L slope.
std::string Flags(const Grid* g) {
    // Letters are added in the fixed order W, S, O, L, C, and the expected strings must use it
    // too: a shaded, blocked slope is "SOL". A cell without flags gives ".".
    std::string f;
    if (g->isWaterGrid) f += 'W';
    if (g->isShadow) f += 'S';
    if (g->isOccupied) f += 'O';
    if (g->isSlope) f += 'L';
    if (g->needChangeLine) f += 'C';
    return f.empty() ? "." : f;
}
// Cells are found by searching, not by computing an index, because the yards differ in width and
// BackSwamp's columns start at -2. A missing cell gives null, which callers have to check.
const Grid* At(MapBase* map, int c, int r) {
    for (const Grid* g : map->GridList())
        if (g->Point == Vec2Int{c, r}) return g;
    return nullptr;
}
}  // namespace

TEST(SwampYards, CellCentresFlagsAndEndLines) {
    struct Cell {
        int c, r;
        float x, y;
        const char* flags;
    };
    struct Case {
        const char* tmpl;
        size_t cells;
        float endLine;
        bool waterShow;
        Color32 splash;
        std::vector<Cell> sample;
    };
    const Color32 green{90, 214, 160, 255}, white{};
    // The samples pin down the spacing as well as the flags: BackSwamp columns lie 1.33 apart, so
    // column 10 is at -7.1 + 13.3 = 6.2, and its lanes are 1.35 apart.
    const Case cases[] = {
        {"BackSwamp",
         70,
         -8.5f,
         true,
         green,
         {{-2, 0, -9.76f, 2.7f, "W"},
          {-1, 0, -8.43f, 2.7f, "O"},
          {0, 0, -7.1f, 2.7f, "S"},
          {10, 0, 6.2f, 2.7f, "WS"},
          {0, 1, -7.1f, 1.35f, "."},
          {4, 2, -1.78f, 0.0f, "SOC"},
          {7, 3, 2.21f, -1.35f, "OC"},
          {9, 4, 4.87f, -2.7f, "WSOC"},
          {-2, 5, -9.76f, -4.05f, "WS"},
          {2, 5, -4.44f, -4.05f, "W"}}},
        {"FrontSwamp",
         70,
         -7.5f,
         false,
         green,
         {{0, 0, -5.75f, 2.8f, "WS"},
          {4, 0, -0.43f, 3.05f, "SOL"},
          {5, 0, 0.9f, 3.3f, "S"},
          {3, 2, -1.76f, 0.3f, "."},
          {5, 2, 0.9f, 0.55f, "SOL"},
          {6, 2, 2.23f, 0.8f, "SOC"},
          {6, 4, 2.23f, -1.65f, "WOL"},
          {7, 4, 3.56f, -1.4f, "W"},
          {7, 5, 3.56f, -2.65f, "OC"},
          {9, 6, 6.22f, -4.0f, "WS"}}},
        {"PvPYard",
         55,
         -15.0f,
         false,
         white,
         {{0, 0, -6.8f, 2.5f, "."}, {10, 4, 6.8f, -4.02f, "."}, {5, 2, 0.0f, -0.76f, "."}}},
    };
    for (const Case& k : cases) {
        SwampFixture f;
        MapBase* map = f.Build(k.tmpl);
        ASSERT_NE(map, nullptr) << k.tmpl;
        EXPECT_EQ(map->GridList().size(), k.cells) << k.tmpl;
        EXPECT_EQ(map->EndLine(), k.endLine) << k.tmpl;
        EXPECT_EQ(map->IsWaterShow(), k.waterShow) << k.tmpl;
        EXPECT_EQ(map->SplashColor(), k.splash) << k.tmpl;
        for (const Cell& c : k.sample) {
            const Grid* g = At(map, c.c, c.r);
            ASSERT_NE(g, nullptr) << k.tmpl << " " << c.c << "," << c.r;
            EXPECT_NEAR(g->Position.x, c.x, 1e-4f) << k.tmpl << " " << c.c << "," << c.r;
            EXPECT_NEAR(g->Position.y, c.y, 1e-4f) << k.tmpl << " " << c.c << "," << c.r;
            EXPECT_EQ(Flags(g), c.flags) << k.tmpl << " " << c.c << "," << c.r;
        }
        // Lane by lane, columns ascending: the order the board's tie-breaks rely on.
        const auto& list = map->GridList();
        // Starts at 1 because each cell is compared with the one before it. A repeated cell fails
        // too, as neither comparison allows equality.
        for (size_t i = 1; i < list.size(); ++i) {
            const Vec2Int a = list[i - 1]->Point, b = list[i]->Point;
            EXPECT_TRUE(a.y < b.y || (a.y == b.y && a.x < b.x)) << k.tmpl << " " << i;
        }
    }
}

TEST(SwampYards, EveryLaneOfTheSwampFrontStepsUpThroughABlockedRamp) {
    SwampFixture f;
    SwampFront* yard = f.Build<SwampFront>("FrontSwamp");
    ASSERT_NE(yard, nullptr);
    for (int r = 0; r < 7; ++r) {
        // step is the first column on the upper level, so the ramp is the column before it. In
        // lane 0 the ramp is column 4, with heights 2.8 before it, 3.05 on it and 3.3 after it.
        const int k = SwampFront::kLanes[r].step;
        const Grid* low = At(yard, 0, r);
        const Grid* ramp = At(yard, k - 1, r);
        const Grid* high = At(yard, 9, r);
        EXPECT_NEAR(high->Position.y - low->Position.y, 0.5f, 1e-4f) << r;
        EXPECT_NEAR(ramp->Position.y - low->Position.y, 0.25f, 1e-4f) << r;
        EXPECT_TRUE(ramp->isSlope && ramp->isOccupied) << r;
        // Exactly one column in each lane may be a slope; a second ramp would fail here even if
        // the heights agreed.
        for (int c = 0; c < 10; ++c) EXPECT_EQ(At(yard, c, r)->isSlope, c == k - 1) << r << "," << c;
    }
}

TEST(SwampYards, LooksFollowTheClockAndTintTheDecorations) {
    SwampFixture f;
    BackSwamp* yard = f.Build<BackSwamp>("BackSwamp");
    ASSERT_NE(yard, nullptr);
    struct Case {
        int minute;
        const eng::Sprite* over;
        eng::Color tint;
    };
    // Picture and tint are separate choices: 1080 and 0 share the night picture, and 600 and 360
    // the day one, but each has its own tint.
    const Case cases[] = {
        {600, &yard->Day, {1, 1, 1, 1}},
        {960, &yard->Sunset, {1, 1, 0.85f, 1}},
        {1080, &yard->Night, {0.85f, 0.85f, 0.85f, 1}},
        {0, &yard->Night, {0.7f, 0.7f, 1, 1}},
        {360, &yard->Day, {0.85f, 0.85f, 1, 1}},
    };
    for (const Case& c : cases) {
        f.sky->DirectSetTime(c.minute, false);
        EXPECT_EQ(yard->ChangeSprite->sprite(), *c.over) << c.minute;
        for (auto* part : {yard->Tree1.Get(), yard->Tree2.Get(), yard->Fence.Get(), yard->TombStone.Get()}) {
            ASSERT_NE(part, nullptr);
            // Red and blue together are enough to tell the five tints apart.
            EXPECT_NEAR(part->color().r, c.tint.r, 1e-4f) << c.minute;
            EXPECT_NEAR(part->color().b, c.tint.b, 1e-4f) << c.minute;
        }
    }
}

TEST(SwampYards, GravestonesRiseOnlyOnDryOpenCellsUpToTheCap) {
    for (const char* tmpl : {"BackSwamp", "FrontSwamp"}) {
        SwampFixture f;
        MapBase* yard = f.Build(tmpl);
        f.Fight();
        // The cap is 3 and the leftmost column allowed is 2, which also keeps stones out of
        // BackSwamp's negative columns.
        yard->GraveStoneNum = 3;
        yard->GraveStoneLine = 2;
        // Far more minutes than three stones need, so the count shows that the cap holds and not
        // merely that time ran out.
        for (int i = 0; i < 400; ++i) yard->TimeChange(f.sky->time);
        int stones = 0;
        for (Grid* g : yard->GridList()) {
            if (!g->HaveGraveStone()) continue;
            ++stones;
            EXPECT_FALSE(g->isWaterGrid || g->isOccupied) << tmpl << " " << g->Point.x << "," << g->Point.y;
            EXPECT_GE(g->Point.x, 2) << tmpl;
        }
        EXPECT_EQ(stones, 3) << tmpl;
        // The number is a limit on stones standing, not a stock that is used up as they rise.
        EXPECT_EQ(yard->GraveStoneNum, 3) << tmpl << ": the cap does not count down";
    }
}

TEST(SwampYards, NoSkySunsFallOnTheSwampsOrThePvPYard) {
    for (const char* tmpl : {"BackSwamp", "FrontSwamp", "PvPYard"}) {
        SwampFixture f;
        f.Build(tmpl);
        // Camera and daytime are set first, so that the absence of suns comes from the yard and
        // not from the hour or the view.
        f.cam->SetPosition(0, 0);
        f.sky->DirectSetTime(600, false);
        f.h.StepSeconds(40.0f);
        // SkySuns drops dead entries before counting, so this looks at the suns still alive after
        // 40 s.
        EXPECT_EQ(f.SkySuns(), 0) << tmpl;
    }
}
