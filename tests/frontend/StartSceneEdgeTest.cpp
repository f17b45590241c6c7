/*
 * Draws the menu, more-games, multiplayer and help areas at four window shapes and measures all
 * four edges of each picture for a foreign strip and for undrawn pixels. The fixture prepares a
 * profile and lets the scene run for a second, then LookAt moves the camera before a picture is
 * taken. Each picture is a surface the test must free itself. The edge number passed to StripShare
 * and BlankShare follows the order left, right, top, bottom.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/CameraControl.h"
#include "core/GameManager.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/GameObject.h"
#include "frontend/EdgeCheck.h"
#include "frontend/StartSceneAreas.h"
#include "frontend/WholeGameFixture.h"
#include "game/GameRoot.h"

namespace {

struct Area {
    const char* root;
    eng::Vec2 camera;
};
const Area kAreas[] = {
    {"MenuArea", StartSceneAreas::kMenu},
    {"MoreGamesArea", StartSceneAreas::kMoreGames},
    {"MultiplayerArea", StartSceneAreas::kMultiplayer},
    {"HelpArea", StartSceneAreas::kHelp},
};
struct Shape {
    int w, h;
};
// 16:9, a phone's 19.5:9, 4:3 and 21:9.
const Shape kShapes[] = {{1920, 1080}, {1920, 886}, {1024, 768}, {2520, 1080}};

class StartSceneEdgeTest : public test::WholeGameFixture {
protected:
    // A store level above zero and an unlocked almanac make the menu show both entrances, so the
    // pictures include them.
    void Profile(UserSave& save) override {
        save.StoreLvl = 1;
        save.AlmanacUnLock = true;
    }
    void SetUp() override {
        WholeGameFixture::SetUp();
        h.StepSeconds(1.0f);
    }
    // The camera rests on one area (the scene keeps only the areas in view live).
    void LookAt(const Area& area) {
        CameraControl::Instance()->SetPosition(area.camera.x, area.camera.y);
        // Areas are woken and put to sleep as the scene steps, so a picture taken right after the
        // jump could still show the previous area's state.
        h.StepFrames(2);
    }
};

TEST_F(StartSceneEdgeTest, EveryAreaReachesEveryScreenEdgeWithItsOwnScene) {
    const char* edges[] = {"left", "right", "top", "bottom"};
    for (const Area& area : kAreas) {
        LookAt(area);
        for (const Shape& shape : kShapes) {
            SDL_Surface* shot = eng::Screenshot::RenderWorld(h.world(), shape.w, shape.h);
            ASSERT_NE(shot, nullptr);
            for (int e = 0; e < 4; ++e) {
                EXPECT_LT(test::StripShare(shot, e), 0.2f)
                    << area.root << " at " << shape.w << "x" << shape.h << ", " << edges[e] << " edge";
                EXPECT_LT(test::BlankShare(shot, e), 0.02f)
                    << area.root << " at " << shape.w << "x" << shape.h << ", " << edges[e] << " edge blank";
            }
            SDL_FreeSurface(shot);
        }
    }
}

// The checks themselves: a two-pixel band of another colour down an edge, and an edge where
// nothing is drawn, are caught.
TEST_F(StartSceneEdgeTest, ABandOrABlankAlongTheEdgeIsCaught) {
    LookAt(kAreas[0]);
    SDL_Surface* shot = eng::Screenshot::RenderWorld(h.world(), 480, 270);
    ASSERT_NE(shot, nullptr);
    // The untouched picture must pass first; otherwise the high shares measured after painting
    // would prove nothing.
    EXPECT_LT(test::StripShare(shot, 0), 0.2f);
    EXPECT_LT(test::BlankShare(shot, 3), 0.02f);
    SDL_Rect band{0, 0, 2, shot->h};
    SDL_FillRect(shot, &band, SDL_MapRGB(shot->format, 150, 60, 200));
    EXPECT_GT(test::StripShare(shot, 0), 0.9f);
    // At 480x270 this covers rows 267 to 269, the last three, so it touches the bottom edge,
    // number 3.
    SDL_Rect below{0, shot->h - 3, shot->w, 3};
    SDL_FillRect(shot, &below, SDL_MapRGB(shot->format, 0, 0, 0));
    EXPECT_GT(test::BlankShare(shot, 3), 0.9f);
    SDL_FreeSurface(shot);
}

}  // namespace
