/*
 * Drives three HUD pieces through simulated time and input: a clock text, a coin counter that
 * hides itself and a switch that moves the camera between yards. The clock and the counter are fed
 * through GameHooks, so the base fixture registers the hooks before a test builds a widget. The
 * yard tests add managers, a camera and shared dialogs, then call Yards() before they press keys,
 * because the switch loads from the maps created there.
 */
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "board/FrontYard.h"
#include "core/CameraControl.h"
#include "core/GameHooks.h"
#include "core/MapManager.h"
#include "core/SkyManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/Coinbank.h"
#include "hud/DialogBuilder.h"
#include "hud/GoOtherMap.h"
#include "hud/HudHooks.h"
#include "hud/Timetable.h"
#include "hud/UIManager.h"
#include "support/Harness.h"

namespace {

struct HudFixture : ::testing::Test {
    test::Harness h;
    // The comma expression drops the call's result and yields true; the member exists so that
    // registration runs after h is built and before canvas.
    bool hooks = (RegisterHudHooks(h.world()), true);
    eng::GameObject* canvas = [this] {
        eng::GameObject* c = h.world().CreateObject("Canvas");
        c->AddComponent<eng::Canvas>();
        return c;
    }();
};

TEST_F(HudFixture, ClockReadsHoursAndMinutes) {
    Timetable* clock = Timetable::Build(h.world(), canvas);
    struct Case {
        int minute;
        const char* text;
    };
    // The cases sit where zero padding changes: 599 is 9 * 60 + 59, so "09:59", while 605 is 10 *
    // 60 + 5, so "10:05".
    for (Case c : {Case{0, "00:00"}, Case{5, "00:05"}, Case{480, "08:00"}, Case{599, "09:59"},
                   Case{600, "10:00"}, Case{605, "10:05"}, Case{1439, "23:59"}}) {
        GameHooks::Call(&GameHooks::showTime, c.minute);
        EXPECT_EQ(clock->TimeText->text(), c.text) << c.minute;
    }
}

TEST_F(HudFixture, CoinCounterStaysFiveSecondsAfterTheLastPickup) {
    Coinbank* bank = Coinbank::Build(h.world(), canvas);
    h.StepFrames(1);
    EXPECT_FALSE(bank->IsShown());
    GameHooks::Call(&GameHooks::showMoney, 1250);
    EXPECT_EQ(bank->CoinbankText->text(), "1250");
    GameHooks::Call(&GameHooks::showCoinbank);
    EXPECT_TRUE(bank->IsShown());
    h.StepSeconds(3.0f);
    // The first call would hide the counter at 5 s. This one, at 3 s, moves that to 8 s, so it
    // still shows at 7 s and is gone at 8.1 s.
    GameHooks::Call(&GameHooks::showCoinbank);  // a second pickup: the hide moves on
    h.StepSeconds(4.0f);
    EXPECT_TRUE(bank->IsShown());
    h.StepSeconds(1.1f);
    EXPECT_FALSE(bank->IsShown());
    // Coins fly to the amount text, which sits in the bottom-left corner.
    std::optional<eng::Vec2> pos = GameHooks::Find()->coinbankTextPos();
    ASSERT_TRUE(pos);
    eng::Vec2 screen = canvas->GetComponent<eng::Canvas>()->screenSize();
    EXPECT_LT(pos->x, screen.x * 0.3f);
    EXPECT_GT(pos->y, screen.y * 0.7f);
}

// Yards stacked 30 apart, a camera and the switch.
struct YardSwitchFixture : HudFixture {
    SkyManager* sky = h.Make<SkyManager>("SkyManager");
    MapManager* maps = h.Make<MapManager>("MapManager");
    CameraControl* cam = [this] {
        eng::GameObject* obj = h.world().CreateObject("Main Camera");
        obj->AddComponent<eng::Camera>();
        return obj->AddComponent<CameraControl>();
    }();
    UIManager* ui = BuildSharedDialogs(h.world(), canvas);
    GoOtherMap* sw = GoOtherMap::Build(h.world(), canvas);

    void Yards(int n) {
        FrontYard::RegisterClass(h.world());
        // The class is registered before templates name it, and the maps exist before LoadInit()
        // runs.
        maps->CreateMap(std::vector<TemplateRef>(static_cast<size_t>(n), TemplateRef("FrontYard")));
        sw->LoadInit();
        h.StepFrames(1);
    }
    // The release gets its own frame, so pressing the same key again counts as a new press.
    void Key(SDL_Keycode key) {
        h.KeyDown(key);
        h.StepFrames(1);
        h.KeyUp(key);
        h.StepFrames(1);
    }
    // Rounding absorbs small float errors in the camera position: y = 60 at a spacing of 30 gives
    // yard 2.
    int Shown() {
        return static_cast<int>(std::lround(cam->transform()->position().y / MapManager::kYardSpacing));
    }
};

TEST_F(YardSwitchFixture, OneYardShowsNoButtonsAndIgnoresTheKeys) {
    Yards(1);
    EXPECT_FALSE(sw->GotoMap1->gameObject()->activeSelf());
    EXPECT_FALSE(sw->GotoMap2->gameObject()->activeSelf());
    Key(SDLK_2);
    Key(SDLK_3);
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(sw->MapIds, std::vector<int>{0});
}

TEST_F(YardSwitchFixture, ThreeYardsSwitchByBothKeyRows) {
    Yards(3);
    EXPECT_TRUE(sw->GotoMap1->gameObject()->activeSelf());
    EXPECT_TRUE(sw->GotoMap2->gameObject()->activeSelf());
    struct Step {
        SDL_Keycode key;
        int shown;
    };
    // Each key belongs to one yard and toggles it with yard 0. Key 2 leads to yard 1 from yard 0
    // or 2, but from yard 1 it returns to 0; key 3 does the same for yard 2.
    for (Step s : {Step{SDLK_2, 1}, Step{SDLK_3, 2}, Step{SDLK_KP_2, 1}, Step{SDLK_2, 0}, Step{SDLK_KP_3, 2},
                   Step{SDLK_3, 0}}) {
        Key(s.key);
        EXPECT_EQ(Shown(), s.shown) << SDL_GetKeyName(s.key);
        EXPECT_EQ(sw->MapIds[0], s.shown);
    }
    // Typed into the open chat box, the keys are text.
    ui->SetIsChatBoxOpen(true);
    Key(SDLK_2);
    EXPECT_EQ(Shown(), 0);
    ui->SetIsChatBoxOpen(false);
    // Sorted as a copy, since the order depends on the switches made.
    std::vector<int> ids = sw->MapIds;
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2}));  // every yard once
}

TEST_F(YardSwitchFixture, SwitchWaitsForTheCameraPan) {
    Yards(2);
    cam->MoveTo({5.0f, 0.0f});
    ASSERT_TRUE(cam->isMoving());
    sw->GoOtherYard();
    EXPECT_EQ(sw->MapIds, (std::vector<int>{0, 1}));
    // The pan runs along x, so the row stays 0 unless the switch itself moved the camera.
    EXPECT_EQ(Shown(), 0);
    h.StepSeconds(3.0f);
    sw->GoOtherYard();
    EXPECT_EQ(sw->MapIds, (std::vector<int>{1, 0}));
    EXPECT_EQ(Shown(), 1);
}

}  // namespace
