/*
 * Builds covers of box lists with eng::RunCover and checks them pixel by pixel on a small grid.
 * CheckCover paints the boxes into one map and counts the rectangles in another, then compares the
 * two and returns the summed area. The first test runs it over hand-made and random lists; the
 * second also pins the exact area and shape for two layouts. One RunCover and one output vector
 * serve successive builds, so rectangles left from an earlier list would fail the next check.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/render/RunCover.h"

namespace {

constexpr int kW = 320, kH = 200;

// Every pixel of every box in exactly one rectangle, no rectangle outside the boxes' bounding
// box; the area the cover takes.
long CheckCover(const std::vector<SDL_Rect>& boxes, const std::vector<SDL_Rect>& cover) {
    // Boxes must lie wholly inside the kW x kH grid, since their pixels are marked without a
    // bounds check; rectangles are clipped when counted.
    std::vector<int> count(kW * kH, 0);
    std::vector<bool> inBox(kW * kH, false);
    SDL_Rect bound{0, 0, 0, 0};
    for (const SDL_Rect& b : boxes) {
        if (b.w <= 0 || b.h <= 0) continue;
        // Empty boxes are skipped above, so a zero width can only mean that no box has been taken
        // yet.
        if (bound.w == 0)
            bound = b;
        else
            SDL_UnionRect(&bound, &b, &bound);
        for (int y = b.y; y < b.y + b.h; ++y)
            for (int x = b.x; x < b.x + b.w; ++x) inBox[y * kW + x] = true;
    }
    long area = 0;
    for (const SDL_Rect& r : cover) {
        EXPECT_GT(r.w, 0);
        EXPECT_GT(r.h, 0);
        SDL_Rect in;
        // With no box of any size, bound stays empty and nothing intersects it, so a single
        // rectangle in the cover fails here.
        EXPECT_TRUE(SDL_IntersectRect(&r, &bound, &in) && SDL_RectEquals(&in, &r))
            << "a rectangle beyond the boxes: " << r.x << "," << r.y << " " << r.w << "x" << r.h;
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x)
                if (x >= 0 && y >= 0 && x < kW && y < kH) ++count[y * kW + x];
        area += static_cast<long>(r.w) * r.h;
    }
    int missed = 0, twice = 0;
    for (int i = 0; i < kW * kH; ++i) {
        // A covered pixel outside the boxes is no error: joining close boxes may fill the space
        // between them.
        if (inBox[i] && count[i] == 0) ++missed;
        if (count[i] > 1) ++twice;
    }
    EXPECT_EQ(missed, 0) << "box pixels no rectangle covers";
    EXPECT_EQ(twice, 0) << "pixels covered more than once";
    return area;
}

TEST(RunCover, CoversEveryBoxOnceAndNothingBeyond) {
    const int band = eng::RunCover::kBandRows, gap = eng::RunCover::kJoinGap;
    struct Case {
        const char* name;
        std::vector<SDL_Rect> boxes;
    };
    std::vector<Case> cases = {
        {"none", {}},
        {"empty boxes only", {{10, 10, 0, 5}, {20, 20, 5, 0}}},
        {"one", {{30, 40, 50, 60}}},
        {"far apart in the same bands", {{0, 20, 30, 40}, {200, 25, 30, 40}}},
        {"overlapping", {{10, 10, 60, 60}, {40, 30, 60, 60}, {20, 50, 10, 10}}},
        {"just closer than the gap", {{0, 0, 20, 20}, {20 + gap, 0, 20, 20}}},
        {"just beyond the gap", {{0, 0, 20, 20}, {21 + gap, 0, 20, 20}}},
        {"edges on a band's first and last rows",
         {{5, band - 1, 40, 1}, {5, band, 40, 1}, {60, 2 * band - 1, 30, 2}, {60, 3 * band, 30, band}}},
        {"a tall box beside short ones", {{0, 0, 20, kH}, {30, 7, 20, 3}, {100, 90, 20, 40}}},
        {"nested", {{10, 10, 100, 100}, {40, 40, 10, 10}}},
    };
    std::mt19937 rng(7);
    for (int n : {3, 40, 300}) {
        Case c{"random", {}};
        for (int i = 0; i < n; ++i) {
            int w = 1 + static_cast<int>(rng() % 60), h = 1 + static_cast<int>(rng() % 60);
            // Sides are at most 60, so both divisors stay positive and x + w ends at 319 or less,
            // inside the grid.
            c.boxes.push_back({static_cast<int>(rng() % (kW - w)), static_cast<int>(rng() % (kH - h)), w, h});
        }
        cases.push_back(c);
    }
    eng::RunCover cover;
    std::vector<SDL_Rect> out;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(c.boxes.size()) + " boxes");
        cover.Build(c.boxes.data(), c.boxes.size(), out);
        CheckCover(c.boxes, out);
    }
}

// Boxes far apart in a band take their own area, not the span between them; a column of boxes
// one over the other with the same sides is one rectangle.
TEST(RunCover, BoxesApartTakeTheirOwnAreaAndAColumnIsOneRectangle) {
    eng::RunCover cover;
    std::vector<SDL_Rect> out;
    std::vector<SDL_Rect> apart = {{0, 3, 20, 50}, {150, 10, 20, 50}, {290, 0, 20, 50}};
    cover.Build(apart.data(), apart.size(), out);
    EXPECT_EQ(CheckCover(apart, out), 3L * 20 * 50);
    std::vector<SDL_Rect> column = {{40, 5, 30, 20}, {40, 25, 30, 40}, {40, 65, 30, 70}};
    cover.Build(column.data(), column.size(), out);
    CheckCover(column, out);
    // Stops the test here on a wrong count, before out[0] is read from what may be an empty
    // vector.
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].y, 5);
    // The heights add up: 20 + 40 + 70 = 130, rows 5 to 134.
    EXPECT_EQ(out[0].h, 130);
}

}  // namespace
