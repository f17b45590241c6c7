#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/CameraControl.h"
#include "core/GameConf.h"
#include "core/GameManager.h"
#include "core/MapManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"
#include "frontend/EdgeCheck.h"
#include "frontend/WholeGameFixture.h"
#include "game/GameRoot.h"

namespace {

struct Shape {
    int w, h;
};
// 16:9, 4:3, a phone's 19.5:9 and 21:9.
const Shape kShapes[] = {{1920, 1080}, {1024, 768}, {2340, 1080}, {2520, 1080}};
// Every yard picture is 38.6 x 18.4 units around its yard: a middle of 28.6 x 12.4 and a margin
// around it that wider and taller windows see.
constexpr float kMiddleHalfW = 14.3f, kMiddleHalfH = 6.2f;

const char* const kYards[] = {"FrontYard", "BackYard", "Roof", "FrontSwamp", "BackSwamp"};

// One case a yard, so the yards are drawn side by side.
class BattleYardEdgeTest : public test::WholeGameFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        WholeGameFixture::SetUp();
        const GameConf& conf = GameConf::Get();
        MapManager::Instance()->CreateMap(
            {conf.FrontYard, conf.BackYard, conf.Roof, conf.FrontSwamp, conf.BackSwamp});
        h.StepFrames(5);
    }
};

// Each yard where the battle's camera rests (the fight) and where it shows the zombies waiting
// (the preview), at every window shape: the yard's own scene reaches every edge, and no hard
// line runs where the picture's middle meets its margin (the house's siding and roof, the
// sidewalks, the flower bed all go on across it).
TEST_P(BattleYardEdgeTest, FillsEveryShapeWithoutASeam) {
    const char* edges[] = {"left", "right", "top", "bottom"};
    const char* keep = std::getenv("LAWN_EDGE_SHOTS");  // a folder to look at the frames in
    CameraControl* cam = CameraControl::Instance();
    const int yard = GetParam();
    const float y = MapManager::kYardSpacing * static_cast<float>(yard);
    for (float x : {-CameraControl::kStartPanX, CameraControl::kStartPanX}) {
        cam->SetPosition(x, y);
        h.StepFrames(1);
        for (const Shape& shape : kShapes) {
            SDL_Surface* shot = eng::Screenshot::RenderWorld(h.world(), shape.w, shape.h);
            ASSERT_NE(shot, nullptr);
            const std::string where = std::string(kYards[yard]) + " at " + std::to_string(shape.w) + "x" +
                                      std::to_string(shape.h) + (x < 0 ? ", fight" : ", preview");
            if (keep)
                eng::Screenshot::SavePng(shot, std::string(keep) + "/" + kYards[yard] + "-" +
                                                   std::to_string(shape.w) + (x < 0 ? "-fight" : "-preview") +
                                                   ".png");
            // Lamps, shrubs and the house's trim stand across these edges: only a blank counts.
            for (int e = 0; e < 4; ++e)
                EXPECT_LT(test::BlankShare(shot, e), 0.02f) << where << ", " << edges[e] << " edge blank";
            // The middle's borders, in window pixels (the camera shows 12 units of height, or
            // 21.33 of width on windows narrower than 16:9).
            const float ppu = std::min(shape.h / 12.0f, shape.w / (12.0f * 16.0f / 9.0f));
            const float cx = shape.w * 0.5f - x * ppu;
            for (float side : {-1.0f, 1.0f}) {
                const int col = static_cast<int>(std::lround(cx + side * kMiddleHalfW * ppu));
                const int row = static_cast<int>(std::lround(shape.h * 0.5f + side * kMiddleHalfH * ppu));
                EXPECT_LT(test::SeamShare(shot, col, true), 0.2f) << where << ", seam at column " << col;
                EXPECT_LT(test::SeamShare(shot, row, false), 0.2f) << where << ", seam at row " << row;
            }
            SDL_FreeSurface(shot);
        }
    }
}
INSTANTIATE_TEST_SUITE_P(EveryYard, BattleYardEdgeTest, ::testing::Range(0, 5),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(kYards[info.param]);
                         });

// The seam check itself: two pictures meeting along a column are caught, a picture's own
// outline there is not.
TEST(BattleYardSeam, AMeetingOfTwoPicturesIsCaughtAnOutlineIsNot) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 200, 180, 140));
    EXPECT_LT(test::SeamShare(s, 32, true), 0.2f);
    SDL_Rect line{31, 0, 2, 64};  // an outline two pixels wide
    SDL_FillRect(s, &line, SDL_MapRGB(s->format, 60, 40, 20));
    EXPECT_LT(test::SeamShare(s, 32, true), 0.2f);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 200, 180, 140));
    SDL_Rect other{32, 0, 32, 64};  // another picture from column 32 on
    SDL_FillRect(s, &other, SDL_MapRGB(s->format, 90, 90, 100));
    EXPECT_GT(test::SeamShare(s, 32, true), 0.9f);
    SDL_FreeSurface(s);
}

}  // namespace
