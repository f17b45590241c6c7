#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "core/CameraControl.h"
#include "core/GameManager.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/GameObject.h"
#include "frontend/StartSceneAreas.h"
#include "game/GameRoot.h"
#include "support/Harness.h"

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

int Diff(unsigned a, unsigned b) {
    return std::abs(static_cast<int>((a >> 16) & 0xFF) - static_cast<int>((b >> 16) & 0xFF)) +
           std::abs(static_cast<int>((a >> 8) & 0xFF) - static_cast<int>((b >> 8) & 0xFF)) +
           std::abs(static_cast<int>(a & 0xFF) - static_cast<int>(b & 0xFF));
}

// Share of an edge along which its outermost two pixels differ sharply from the pixels a few
// steps further in. A strip of something foreign along the edge (a neighbour's backdrop, the end
// of a picture, a dark line) shows up over much of the edge; an outline that merely crosses it
// does not.
float StripShare(SDL_Surface* s, int edge) {
    const int len = edge < 2 ? s->h : s->w;
    int strip = 0;
    for (int i = 0; i < len; ++i) {
        auto px = [&](int depth) {
            switch (edge) {
                case 0:
                    return eng::Screenshot::PixelAt(s, depth, i);
                case 1:
                    return eng::Screenshot::PixelAt(s, s->w - 1 - depth, i);
                case 2:
                    return eng::Screenshot::PixelAt(s, i, depth);
                default:
                    return eng::Screenshot::PixelAt(s, i, s->h - 1 - depth);
            }
        };
        int worst = 0;
        for (int d = 0; d < 2; ++d) worst = std::max(worst, Diff(px(d), px(d + 5)));
        if (worst > 90) ++strip;
    }
    return static_cast<float>(strip) / static_cast<float>(len);
}

// Share of an edge's outermost pixels where nothing was drawn (the cleared black beyond a
// backdrop that ends inside the view).
float BlankShare(SDL_Surface* s, int edge) {
    const int len = edge < 2 ? s->h : s->w;
    int blank = 0;
    for (int i = 0; i < len; ++i) {
        int x = edge == 0 ? 0 : edge == 1 ? s->w - 1 : i;
        int y = edge < 2 ? i : edge == 2 ? 0 : s->h - 1;
        if ((eng::Screenshot::PixelAt(s, x, y) & 0xFFFFFF) == 0) ++blank;
    }
    return static_cast<float>(blank) / static_cast<float>(len);
}

class StartSceneEdgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.world().MakeCurrent();
        BuildGameScene(h.world());
        UserSave save;
        save.playerName = "tester";
        save.StoreLvl = 1;
        save.AlmanacUnLock = true;
        GameManager* gm = GameManager::Instance();
        gm->LoadSave(save, gm->SavePath + "/tester");
        h.StepSeconds(1.0f);
    }
    // The camera rests on one area (the scene keeps only the areas in view live).
    void LookAt(const Area& area) {
        CameraControl::Instance()->SetPosition(area.camera.x, area.camera.y);
        h.StepFrames(2);
    }
    test::Harness h;
};

TEST_F(StartSceneEdgeTest, EveryAreaReachesEveryScreenEdgeWithItsOwnScene) {
    const char* edges[] = {"left", "right", "top", "bottom"};
    for (const Area& area : kAreas) {
        LookAt(area);
        for (const Shape& shape : kShapes) {
            SDL_Surface* shot = eng::Screenshot::RenderWorld(h.world(), shape.w, shape.h);
            ASSERT_NE(shot, nullptr);
            for (int e = 0; e < 4; ++e) {
                EXPECT_LT(StripShare(shot, e), 0.2f)
                    << area.root << " at " << shape.w << "x" << shape.h << ", " << edges[e] << " edge";
                EXPECT_LT(BlankShare(shot, e), 0.02f)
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
    EXPECT_LT(StripShare(shot, 0), 0.2f);
    EXPECT_LT(BlankShare(shot, 3), 0.02f);
    SDL_Rect band{0, 0, 2, shot->h};
    SDL_FillRect(shot, &band, SDL_MapRGB(shot->format, 150, 60, 200));
    EXPECT_GT(StripShare(shot, 0), 0.9f);
    SDL_Rect below{0, shot->h - 3, shot->w, 3};
    SDL_FillRect(shot, &below, SDL_MapRGB(shot->format, 0, 0, 0));
    EXPECT_GT(BlankShare(shot, 3), 0.9f);
    SDL_FreeSurface(shot);
}

}  // namespace
