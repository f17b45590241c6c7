// What a player sees of the start scene, drawn by the software renderer: the zombie hand's first
// moments, which areas are live at each camera position, and every label against its board.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/CameraControl.h"
#include "core/GameManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "frontend/Adventure.h"
#include "frontend/AdventureHand.h"
#include "frontend/ChangeUser.h"
#include "frontend/MenuButton.h"
#include "frontend/StartSceneAreas.h"
#include "frontend/StartSceneManager.h"
#include "game/GameRoot.h"
#include "support/Harness.h"

namespace {

using eng::Vec2;

struct Box {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;  // inclusive pixel bounds; empty while x1 < x0
    bool empty() const { return x1 < x0; }
    void Add(int x, int y) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
};

// Pixels that differ between two pictures of the same size, within [x0,x1) x [y0,y1).
Box Differences(SDL_Surface* a, SDL_Surface* b, int x0 = 0, int y0 = 0, int x1 = 1 << 30, int y1 = 1 << 30) {
    Box box;
    x1 = std::min(x1, a->w);
    y1 = std::min(y1, a->h);
    x0 = std::max(0, x0);
    for (int y = std::max(0, y0); y < y1; ++y) {
        auto* ra = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a->pixels) + y * a->pitch);
        auto* rb = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b->pixels) + y * b->pitch);
        for (int x = x0; x < x1; ++x)
            if (ra[x] != rb[x]) box.Add(x, y);
    }
    return box;
}

// The game scene as the lawn binary builds it, with a profile, a second into the menu.
class StartScenePictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.world().MakeCurrent();
        BuildGameScene(h.world());
        UserSave save;
        save.playerName = "园丁";
        save.StoreLvl = 1;
        save.AlmanacUnLock = true;
        GameManager* gm = GameManager::Instance();
        gm->LoadSave(save, gm->SavePath + "/园丁");
        h.StepSeconds(1.0f);
    }
    void TearDown() override {
        for (SDL_Surface* s : shots_) SDL_FreeSurface(s);
    }
    // Draws the current frame at w x h; the conversions then answer for that size too.
    SDL_Surface* Shot(int w, int h) {
        SDL_Surface* s = eng::Screenshot::RenderWorld(world(), w, h);
        EXPECT_NE(s, nullptr);
        shots_.push_back(s);
        world().Service<eng::RenderSystem>().SetScreenSize({static_cast<float>(w), static_cast<float>(h)});
        return s;
    }
    void JumpTo(Vec2 area) {
        CameraControl::Instance()->SetPosition(area);
        h.StepFrames(1);
    }
    eng::World& world() { return h.world(); }
    eng::Camera* cam() { return eng::Camera::Main(); }
    std::vector<eng::Transform*> Areas() {
        std::vector<eng::Transform*> out;
        for (auto& a : StartSceneManager::Instance()->Areas) out.push_back(a.Get());
        return out;
    }

    test::Harness h;
    std::vector<SDL_Surface*> shots_;
};

// The hand rises out of the mound: below the ground line the picture is the one without the
// hand (no box from the mask pass, no hand or sleeve under the ground), above it the hand shows.
TEST_F(StartScenePictureTest, HandRisesOutOfTheMoundWithNothingBelowTheGroundLine) {
    constexpr int kW = 1280, kH = 720;
    world().Find("Adventure")->GetComponent<Adventure>()->OnPointerDown();
    AdventureHand* hand = AdventureHand::Instance();
    ASSERT_NE(hand, nullptr);
    float elapsed = 0.0f;
    for (float at : {0.1f, 0.25f, 0.45f}) {
        SCOPED_TRACE(testing::Message() << at << " s");
        h.StepSeconds(at - elapsed);
        elapsed = at;
        SDL_Surface* with = Shot(kW, kH);
        Vec2 scale = hand->transform()->localScale();
        hand->transform()->SetLocalScale({0, 0});
        SDL_Surface* without = Shot(kW, kH);
        hand->transform()->SetLocalScale(scale);
        ASSERT_TRUE(with && without);

        // The ground line is the hand's own origin; the hand is at most 2 units wide.
        Vec2 ground = cam()->WorldToScreen(hand->transform()->position());
        float ppu = cam()->pixelsPerUnit();
        int left = static_cast<int>(ground.x - 1.2f * ppu), right = static_cast<int>(ground.x + 1.2f * ppu);
        int line = static_cast<int>(ground.y);
        Box below = Differences(with, without, left, line + 2, right, line + static_cast<int>(4 * ppu));
        EXPECT_TRUE(below.empty()) << "drawn below the ground line: x " << below.x0 << ".." << below.x1
                                   << ", y " << below.y0 << ".." << below.y1 << " (ground at y " << line
                                   << ")";
        if (at > 0.4f) {
            Box above = Differences(with, without, left, line - static_cast<int>(3 * ppu), right, line - 2);
            EXPECT_FALSE(above.empty()) << "the hand is out of the ground by now";
        }
    }
}

// Only the area the camera is on is live (drawn and pressable); while it glides, the two it
// glides between. Every control of a live area lies in the camera's design view, which every
// window shape shows whole.
TEST_F(StartScenePictureTest, OnlyTheAreaInViewIsLive) {
    const std::vector<Vec2> spots = {StartSceneAreas::kMenu,        StartSceneAreas::kMoreGames,
                                     StartSceneAreas::kMultiplayer, StartSceneAreas::kHelp,
                                     StartSceneAreas::kStore,       StartSceneAreas::kAlmanac};
    std::vector<eng::Transform*> areas = Areas();
    ASSERT_EQ(areas.size(), spots.size());
    for (size_t i = 0; i < spots.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "camera at area " << i);
        JumpTo(spots[i]);
        for (size_t j = 0; j < areas.size(); ++j)
            EXPECT_EQ(areas[j]->gameObject()->activeInHierarchy(), i == j) << j;
        Vec2 half = cam()->designHalfExtents();
        std::vector<eng::BoxCollider2D*> boxes =
            areas[i]->gameObject()->GetComponentsInChildren<eng::BoxCollider2D>();
        EXPECT_FALSE(boxes.empty());
        for (eng::BoxCollider2D* box : boxes) {
            Vec2 c = box->transform()->TransformPoint(box->offset()) - spots[i];
            Vec2 scale = box->transform()->lossyScale();
            Vec2 s{box->size().x * 0.5f * scale.x, box->size().y * 0.5f * scale.y};
            EXPECT_LE(std::fabs(c.x) + s.x, half.x + 1e-3f) << box->gameObject()->name();
            EXPECT_LE(std::fabs(c.y) + s.y, half.y + 1e-3f) << box->gameObject()->name();
        }
    }
    // The change-user sign belongs to the menu.
    EXPECT_FALSE(StartSceneManager::Instance()->changeUser->gameObject()->activeInHierarchy());

    // On a wide phone the menu's edge still shows at the more-games area: a menu sign under the
    // pointer when the menu goes to sleep is no longer lit when it comes back.
    JumpTo(StartSceneAreas::kMenu);
    world().Service<eng::RenderSystem>().SetScreenSize({2520, 1080});
    eng::GameObject* more = world().Find("MoreGameButton");
    Vec2 sign = more->transform()->position() + Vec2{0.0f, 0.9f};
    h.PointerMove({(sign.x - StartSceneAreas::kMoreGames.x + 14.0f) * 90.0f,
                   (StartSceneAreas::kMenu.y - sign.y + 6.0f) * 90.0f});
    CameraControl::Instance()->MoveTo(StartSceneAreas::kMoreGames);
    h.StepSeconds(3.0f);
    ASSERT_EQ(cam()->transform()->position(), StartSceneAreas::kMoreGames);
    h.PointerMove({1260, 100});
    JumpTo(StartSceneAreas::kMenu);
    EXPECT_FALSE(more->GetComponent<MenuButton>()->highlighted());
    EXPECT_FLOAT_EQ(more->GetComponent<eng::SpriteRenderer>()->GetFloat("_Brightness"), 1.0f);
    world().Service<eng::RenderSystem>().SetScreenSize({1920, 1080});

    JumpTo(StartSceneAreas::kMenu);
    CameraControl::Instance()->MoveTo(StartSceneAreas::kMoreGames);
    h.StepSeconds(0.2f);
    EXPECT_TRUE(areas[0]->gameObject()->activeInHierarchy());
    EXPECT_TRUE(areas[1]->gameObject()->activeInHierarchy());
    EXPECT_FALSE(areas[2]->gameObject()->activeInHierarchy());
    h.StepSeconds(3.0f);
    EXPECT_EQ(cam()->transform()->position(), StartSceneAreas::kMoreGames);
    EXPECT_FALSE(areas[0]->gameObject()->activeInHierarchy());
    EXPECT_TRUE(areas[1]->gameObject()->activeInHierarchy());
}

// Each label of each area, drawn over its area, stays inside the board it declares, at both
// supported resolutions: around each board (as far again on every side) every pixel the labels
// change lies on that board or on another label's.
TEST_F(StartScenePictureTest, EveryLabelFitsItsBoard) {
    // A player with a long name: the sign's plate still holds it.
    StartSceneManager::Instance()->SetUserName("春夏秋冬东南西北的园丁们!");
    struct Rect {
        float x0, y0, x1, y1;
        bool Holds(int x, int y) const {
            return x + 0.5f >= x0 && x + 0.5f <= x1 && y + 0.5f >= y0 && y + 0.5f <= y1;
        }
    };
    // (the store's and the almanac's texts are filled and shown by their screens)
    for (Vec2 spot : {StartSceneAreas::kMenu, StartSceneAreas::kMoreGames, StartSceneAreas::kMultiplayer,
                      StartSceneAreas::kHelp}) {
        JumpTo(spot);
        std::vector<eng::TextMesh*> labels;
        for (eng::Transform* area : Areas())
            if (area->gameObject()->activeInHierarchy())
                for (eng::TextMesh* t : area->gameObject()->GetComponentsInChildren<eng::TextMesh>())
                    // (an empty name row of the player list, or the leave plank hidden offline,
                    // draws nothing)
                    if (!t->text().empty() && t->transform()->lossyScale().x > 0.0f) labels.push_back(t);
        ASSERT_FALSE(labels.empty());
        for (auto [w, hgt] : {std::pair{1920, 1080}, std::pair{1280, 720}}) {
            for (eng::TextMesh* t : labels) t->SetEnabled(false);
            SDL_Surface* bare = Shot(w, hgt);
            for (eng::TextMesh* t : labels) t->SetEnabled(true);
            SDL_Surface* shot = Shot(w, hgt);
            // The boards on screen (labels are never turned).
            std::vector<Rect> boards;
            for (eng::TextMesh* t : labels) {
                Vec2 half = t->boxSize() * 0.5f;
                Vec2 a = cam()->WorldToScreen(t->transform()->TransformPoint({-half.x, half.y}));
                Vec2 b = cam()->WorldToScreen(t->transform()->TransformPoint({half.x, -half.y}));
                boards.push_back({a.x, a.y, b.x, b.y});
            }
            for (size_t i = 0; i < labels.size(); ++i) {
                SCOPED_TRACE(testing::Message() << labels[i]->text() << " at " << w << "x" << hgt);
                EXPECT_TRUE(labels[i]->fitsBoard());
                const Rect& r = boards[i];
                float mw = r.x1 - r.x0, mh = r.y1 - r.y0;
                Box ink = Differences(shot, bare, static_cast<int>(r.x0), static_cast<int>(r.y0),
                                      static_cast<int>(r.x1) + 1, static_cast<int>(r.y1) + 1);
                EXPECT_FALSE(ink.empty()) << "not drawn";
                int strays = 0;
                Box around = Differences(shot, bare, static_cast<int>(r.x0 - mw), static_cast<int>(r.y0 - mh),
                                         static_cast<int>(r.x1 + mw), static_cast<int>(r.y1 + mh));
                if (around.empty()) continue;
                for (int y = around.y0; y <= around.y1; ++y)
                    for (int x = around.x0; x <= around.x1; ++x) {
                        if (eng::Screenshot::PixelAt(shot, x, y) == eng::Screenshot::PixelAt(bare, x, y))
                            continue;
                        if (x + 0.5f < r.x0 - mw || x + 0.5f > r.x1 + mw || y + 0.5f < r.y0 - mh ||
                            y + 0.5f > r.y1 + mh)
                            continue;
                        bool onABoard = false;
                        for (const Rect& other : boards) onABoard = onABoard || other.Holds(x, y);
                        strays += onABoard ? 0 : 1;
                    }
                EXPECT_EQ(strays, 0) << "pixels off the board";
            }
        }
    }
}

}  // namespace
