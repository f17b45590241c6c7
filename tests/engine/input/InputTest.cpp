#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/Harness.h"
#include "support/PointerLog.h"

namespace {

using eng::Input;
using eng::PointerButton;
using eng::Vec2;

using test::PointerLog;

class InputTest : public ::testing::Test {
protected:
    test::Harness h;
    Input& input() { return h.world().Service<Input>(); }

    // A camera at the origin and a 2x2 box collider at world (x, 0).
    PointerLog* MakeTarget(const std::string& name, float x) {
        if (!eng::Camera::Main()) h.world().CreateObject("Camera")->AddComponent<eng::Camera>();
        auto* obj = h.world().CreateObject(name);
        obj->transform()->SetPosition({x, 0});
        obj->AddComponent<eng::BoxCollider2D>()->SetSize({2, 2});
        return obj->AddComponent<PointerLog>();
    }
};

TEST_F(InputTest, EdgesLastOneFrameAndHeldStatesPersist) {
    h.PointerDown({100, 200}, SDL_BUTTON_RIGHT);
    h.KeyDown(SDLK_ESCAPE);
    h.KeyDown(SDLK_KP_3);
    h.Type("好");
    h.Wheel(2);
    h.StepFrames(1);
    EXPECT_TRUE(input().GetButtonDown(PointerButton::Secondary));
    EXPECT_FALSE(input().GetButtonDown(PointerButton::Primary));
    EXPECT_EQ(input().pointerPosition(), Vec2(100, 200));
    EXPECT_TRUE(input().GetKeyDown(SDLK_ESCAPE));
    EXPECT_TRUE(input().GetDigitDown(3));
    EXPECT_FALSE(input().GetDigitDown(4));
    EXPECT_EQ(input().textInput(), "好");
    EXPECT_FLOAT_EQ(input().wheel(), 2.0f);

    h.KeyDown(SDLK_ESCAPE, true);  // a held key repeating is no new press
    h.StepFrames(1);
    EXPECT_FALSE(input().GetButtonDown(PointerButton::Secondary));
    EXPECT_TRUE(input().GetButton(PointerButton::Secondary));
    EXPECT_FALSE(input().GetKeyDown(SDLK_ESCAPE));
    EXPECT_TRUE(input().GetKey(SDLK_ESCAPE));
    EXPECT_TRUE(input().textInput().empty());
    EXPECT_EQ(input().wheel(), 0.0f);

    h.PointerUp({100, 200}, SDL_BUTTON_RIGHT);
    h.KeyDown(SDLK_KP_ENTER);
    h.StepFrames(1);
    EXPECT_TRUE(input().GetButtonUp(PointerButton::Secondary));
    EXPECT_FALSE(input().GetButton(PointerButton::Secondary));
    EXPECT_TRUE(input().GetSubmitDown());
}

TEST_F(InputTest, WorldCollidersGetEnterDownUpClickExit) {
    auto* a = MakeTarget("A", 0);
    auto* b = MakeTarget("B", 5);
    h.ClickWorld({0.5f, 0.5f});
    EXPECT_EQ(a->calls, "EDUC");
    // Pressed on A, released over B: A gets up without a click, B only hovers.
    h.PointerDown(eng::Camera::Main()->WorldToScreen({0, 0}));
    h.StepFrames(1);
    h.PointerUp(eng::Camera::Main()->WorldToScreen({5, 0}));
    h.StepFrames(1);
    EXPECT_EQ(a->calls, "EDUCDXU");
    EXPECT_EQ(b->calls, "E");
    EXPECT_EQ(input().hoveredWorld(), b->gameObject());
    EXPECT_EQ(input().pointerWorldPosition().x, 5.0f);
}

TEST_F(InputTest, PointerOverUIBlocksWorldColliders) {
    auto* target = MakeTarget("Zombie", 0);
    auto* canvas = h.world().CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
    auto* img = h.world().CreateObject("Panel", canvas->transform())->AddComponent<eng::Image>();
    img->rectTransform()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 300});  // covers the screen centre

    h.ClickWorld({0, 0});
    EXPECT_EQ(target->calls, "");
    EXPECT_TRUE(input().IsPointerOverUI());

    // Hidden by a zero scale, the panel lets the pointer through.
    img->transform()->SetLocalScale({0, 0});
    h.ClickWorld({0, 0});
    EXPECT_FALSE(input().IsPointerOverUI());
    EXPECT_EQ(target->calls, "EDUC");
}

TEST_F(InputTest, TouchIsThePointerAndLeavesWhenLifted) {
    auto* a = MakeTarget("Sun", 0);
    Vec2 p = eng::Camera::Main()->WorldToScreen({0, 0});
    h.Touch(SDL_FINGERDOWN, p);
    h.Touch(SDL_FINGERDOWN, {0, 0}, 2);  // a second finger is ignored
    h.StepFrames(1);
    EXPECT_TRUE(input().GetButtonDown(PointerButton::Primary));
    EXPECT_TRUE(input().pointerIsTouch());
    EXPECT_NEAR(input().pointerPosition().x, p.x, 0.01);
    h.Touch(SDL_FINGERUP, p);
    h.StepFrames(2);
    EXPECT_TRUE(input().GetButton(PointerButton::Primary) == false);
    EXPECT_EQ(a->calls, "EDUCX");
    // Mouse copies of touches are not a second pointer.
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.which = SDL_TOUCH_MOUSEID;
    e.button.button = SDL_BUTTON_LEFT;
    h.Inject(e);
    h.StepFrames(1);
    EXPECT_FALSE(input().GetButtonDown(PointerButton::Primary));
}

}  // namespace

namespace {
// Leaving it removes another object at once (a card that vanishes as the pointer moves on).
struct RemovesOnExit : PointerLog {
    eng::Ref<eng::GameObject> victim;
    void OnPointerExit() override {
        PointerLog::OnPointerExit();
        if (eng::GameObject* v = victim.Get()) world().DestroyImmediate(v);
    }
};
}  // namespace

// The pointer callbacks of one move or release may remove the next object in line: it then
// gets nothing, and nothing reads freed memory.
TEST_F(InputTest, ObjectRemovedByAnEarlierPointerCallbackGetsNoLaterOne) {
    MakeTarget("Camera anchor", -50);
    auto* obj = h.world().CreateObject("A");
    obj->AddComponent<eng::BoxCollider2D>()->SetSize({2, 2});
    auto* a = obj->AddComponent<RemovesOnExit>();
    PointerLog* b = MakeTarget("B", 5);
    a->victim = b->gameObject();
    eng::Camera* cam = eng::Camera::Main();
    h.PointerMove(cam->WorldToScreen({0, 0}));
    h.StepFrames(1);
    EXPECT_EQ(a->calls, "E");
    h.PointerMove(cam->WorldToScreen({5, 0}));
    h.StepFrames(1);
    EXPECT_EQ(a->calls, "EX");
    EXPECT_EQ(h.world().Find("B"), nullptr);
    EXPECT_EQ(input().hoveredWorld(), nullptr);
}

// The hover follows what moves under a still pointer, the topmost collider first; a pointer
// that never came (a phone before its first touch, a headless run) hovers nothing, wherever
// window pixel (0, 0) falls.
TEST_F(InputTest, StillPointerHoversWhatMovesUnderItOnceThePointerCame) {
    PointerLog* low = MakeTarget("Low", 0);
    eng::Camera* cam = eng::Camera::Main();
    const Vec2 corner = cam->ScreenToWorld({0, 0});
    low->transform()->SetPosition(corner);
    PointerLog* high = MakeTarget("High", 40);
    h.StepFrames(3);
    EXPECT_EQ(low->calls, "");
    EXPECT_EQ(input().hoveredWorld(), nullptr);

    h.PointerMove({0, 0});
    h.StepFrames(1);
    EXPECT_EQ(low->calls, "E");
    high->transform()->SetPosition(corner + Vec2{0.5f, 0.5f});  // made later: on top
    h.StepFrames(1);
    EXPECT_EQ(low->calls, "EX");
    EXPECT_EQ(high->calls, "E");
    EXPECT_EQ(input().hoveredWorld(), high->gameObject());
    high->transform()->SetPosition({40, 0});
    h.StepFrames(1);
    EXPECT_EQ(high->calls, "EX");
    EXPECT_EQ(low->calls, "EXE");
}
