/*
 * Checks the UI layer through a simulated window: layout, hit testing, the pointer and keyboard
 * controls, and the draw items the UI produces. The tests build images under a shared canvas in
 * reference coordinates and convert those to window points before feeding them in as pointer
 * input. Moves, presses, releases and keys are followed by a stepped frame before their effects
 * are read, while a harness click is checked straight away. The text field tests build on the same
 * fixture and start from a field that has already been clicked into focus.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UISystem.h"
#include "support/Harness.h"
#include "support/PointerLog.h"

namespace {

using eng::Vec2;

using test::PointerLog;

// Gives each test its own harness and a canvas that is the default parent for everything MakeImage
// creates.
class UITest : public ::testing::Test {
protected:
    test::Harness h;
    eng::GameObject* canvas = nullptr;

    void SetUp() override {
        canvas = h.world().CreateObject("Canvas");
        canvas->AddComponent<eng::Canvas>();
    }

    // An image of size at a reference point (centre pivot), under parent (the canvas by default).
    eng::Image* MakeImage(const std::string& name, Vec2 center, Vec2 size,
                          eng::GameObject* parent = nullptr) {
        // Without an explicit parent the image goes on the canvas, so SetUp must have run before
        // the first call.
        auto* obj = h.world().CreateObject(name, (parent ? parent : canvas)->transform());
        auto* img = obj->AddComponent<eng::Image>();
        // Both anchors sit at the parent's bottom-left corner, so center counts from there, not
        // from the parent's middle. In a 300 x 300 panel centred on (500, 500), a child at (150,
        // 150) also lands on (500, 500).
        img->rectTransform()->Set({0, 0}, {0.5f, 0.5f}, center, size);
        return img;
    }
    // Pointer input is given in window points, so every reference position goes through here
    // first.
    Vec2 At(Vec2 reference) { return h.ScreenOfUI(reference); }
};

// The panel covers x 760 to 1160 and y 440 to 640 on the canvas, and the expected numbers below
// follow from that.
TEST_F(UITest, RectTransformLaysOutFromAnchorsPivotAndParent) {
    auto* panel = MakeImage("Panel", {960, 540}, {400, 200});
    auto* rt = h.world().CreateObject("Child", panel->transform())->AddComponent<eng::RectTransform>();
    // Stretched across the top half of the panel, 10 px in from each side.
    rt->SetAnchors({0, 0.5f}, {1, 1});
    // With stretched anchors the delta is added to the anchored span: 400 - 20 = 380 wide, and
    // half of 200 plus 0 = 100 high.
    rt->SetSizeDelta({-20, 0});
    // A pivot on the bottom edge puts that edge on the panel's middle line, y = 540, and the left
    // edge at 960 - 380 / 2 = 770.
    rt->SetPivot({0.5f, 0});
    EXPECT_EQ(rt->size(), Vec2(380, 100));
    Vec2 bottomLeft = rt->localToCanvas().Apply(rt->rect().min);
    EXPECT_NEAR(bottomLeft.x, 770, 1e-3);
    EXPECT_NEAR(bottomLeft.y, 540, 1e-3);
    // The pivot in window pixels at 1280x720: scaled by height, y flipped.
    h.world().Service<eng::RenderSystem>().SetScreenSize({1280, 720});
    // The scale is 720 / 1080 = 2/3, so (960, 540) becomes (640, 360).
    Vec2 p = panel->rectTransform()->ScreenPosition();
    EXPECT_NEAR(p.x, 640, 1e-3);
    EXPECT_NEAR(p.y, 360, 1e-3);
    // Parent scale reaches the child.
    panel->transform()->SetLocalScale({2, 2});
    // The child's pivot coincides with the panel's, so scaling leaves it at x = 960 and doubles
    // only the half width of 190, giving 580.
    EXPECT_NEAR(rt->localToCanvas().Apply(rt->rect().min).x, 960 - 2 * 190, 1e-3);
}

// Back covers x 400 to 600 and Front 450 to 650, so x = 540 lies in both and x = 420 in Back
// alone.
TEST_F(UITest, LaterSiblingIsDrawnAboveAndHitFirst) {
    auto* back = MakeImage("Back", {500, 500}, {200, 200});
    auto* front = MakeImage("Front", {550, 500}, {200, 200});
    auto* ui = eng::UISystem::Instance();
    EXPECT_EQ(ui->RaycastAll(At({540, 500})).front(), front);
    EXPECT_EQ(ui->RaycastAll(At({420, 500})).front(), back);

    // Sibling order decides both results: the first sibling is drawn first, hence underneath, and
    // comes later in the hit list.
    front->transform()->SetAsFirstSibling();
    EXPECT_EQ(ui->RaycastAll(At({540, 500})).front(), back);
    const auto& items = h.world().Service<eng::RenderSystem>().BuildDrawList(h.world()).items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].source, front);
    EXPECT_TRUE(items[0].screenSpace);
}

// The child is centred on the panel, so one point tests both, and whichever is hit shows which of
// them is still eligible.
TEST_F(UITest, ZeroScaleInactiveAndNonTargetsAreNotHit) {
    auto* panel = MakeImage("Panel", {500, 500}, {300, 300});
    auto* child = MakeImage("Child", {150, 150}, {100, 100}, panel->gameObject());
    auto* ui = eng::UISystem::Instance();
    auto& rs = h.world().Service<eng::RenderSystem>();
    EXPECT_EQ(ui->RaycastAll(At({500, 500})).front(), child);

    // Only the parent is scaled to zero, yet the child must also drop out of hit testing, drawing
    // and IsVisible.
    panel->transform()->SetLocalScale({0, 0});
    EXPECT_TRUE(ui->RaycastAll(At({500, 500})).empty());
    EXPECT_TRUE(rs.BuildDrawList(h.world()).items().empty());
    EXPECT_FALSE(child->rectTransform()->IsVisible());

    panel->transform()->SetLocalScale({1, 1});
    child->gameObject()->SetActive(false);
    EXPECT_EQ(ui->RaycastAll(At({500, 500})).front(), panel);
    // This switch affects hits alone. The one draw item left is the panel, as the child is still
    // inactive.
    panel->SetRaycastTarget(false);
    EXPECT_TRUE(ui->RaycastAll(At({500, 500})).empty());
    EXPECT_EQ(rs.BuildDrawList(h.world()).items().size(), 1u);  // still drawn
}

TEST_F(UITest, PointerEventsReachBehavioursOnUIImages) {
    auto* img = MakeImage("Icon", {300, 300}, {100, 100});
    auto* log = img->gameObject()->AddComponent<PointerLog>();
    // A label child without behaviours passes its events to the icon.
    auto* label = MakeImage("Label", {50, 50}, {40, 40}, img->gameObject());
    (void)label;
    h.Click(At({300, 300}));
    h.PointerMove(At({900, 900}));
    h.StepFrames(1);
    // The log keeps call order, so this checks the sequence as well as which handlers ran: first
    // those of the click, then the one for the pointer leaving.
    EXPECT_EQ(log->calls, "EDUCX");
    EXPECT_FALSE(h.world().Service<eng::Input>().IsPointerOverUI());
    h.PointerMove(At({300, 300}));
    h.StepFrames(1);
    EXPECT_TRUE(h.world().Service<eng::Input>().IsPointerOverUI());
}

TEST_F(UITest, ButtonHoverBrightensAndClickCallsListeners) {
    auto* img = MakeImage("Start", {960, 540}, {300, 100});
    auto* button = img->gameObject()->AddComponent<eng::Button>();
    int clicks = 0;
    // The listener is registered with the button as its owner and captures a local by reference,
    // so it must not be called after the test body ends.
    button->onClick.Add(button, [&] { ++clicks; });

    h.PointerMove(At({960, 540}));
    h.StepFrames(1);
    EXPECT_FLOAT_EQ(img->GetFloat("_Brightness"), 1.3f);
    h.PointerDown(At({960, 540}));
    h.PointerUp(At({960, 540}));  // press and release in one frame still click
    h.StepFrames(1);
    EXPECT_EQ(clicks, 1);
    h.PointerMove(At({10, 10}));
    h.StepFrames(1);
    EXPECT_FLOAT_EQ(img->GetFloat("_Brightness"), 1.0f);

    // Released away from the button: no click. Not interactable: neither hover nor click.
    h.PointerMove(At({960, 540}));
    // The press lands on the button but the release at (10, 10) does not, so the count has to stay
    // at 1.
    h.PointerDown(At({960, 540}));
    h.StepFrames(1);
    h.PointerUp(At({10, 10}));
    h.StepFrames(1);
    button->SetInteractable(false);
    // The pointer ends up over the disabled button, so a brightness of 1.0 shows that hover is
    // ignored too.
    h.Click(At({960, 540}));
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(img->GetFloat("_Brightness"), 1.0f);
}

// Adds a focused text field, a label that displays its text, and records of what its two events
// reported.
class InputFieldTest : public UITest {
protected:
    eng::InputField* field = nullptr;
    eng::Text* label = nullptr;
    std::vector<std::string> submitted;
    int changes = 0;

    void SetUp() override {
        // The base must run first, because MakeImage needs the canvas it creates.
        UITest::SetUp();
        auto* img = MakeImage("Field", {960, 540}, {600, 80});
        field = img->gameObject()->AddComponent<eng::InputField>();
        label = h.world().CreateObject("Text", img->transform())->AddComponent<eng::Text>();
        label->rectTransform()->Stretch();
        field->SetTextComponent(label);
        field->onSubmit.Add(field, [this](const std::string& s) { submitted.push_back(s); });
        field->onValueChanged.Add(field, [this](const std::string&) { ++changes; });
        // Clicking the field's centre gives it focus, which the tests rely on when they type
        // without activating it.
        h.Click(At({960, 540}));
    }
};

TEST_F(InputFieldTest, TypesCjkAndBackspaceRemovesWholeCharacters) {
    ASSERT_TRUE(field->isFocused());
    h.Type("ab");
    h.Type("植物");
    h.StepFrames(1);
    EXPECT_EQ(field->text(), "ab植物");
    // The caret counts characters, not bytes: the two Chinese characters take six bytes in UTF-8
    // but move it by two.
    EXPECT_EQ(field->caretPosition(), 4);
    h.KeyDown(SDLK_BACKSPACE);
    h.KeyDown(SDLK_BACKSPACE, true);  // key repeat keeps deleting
    h.KeyDown(SDLK_BACKSPACE, true);
    h.StepFrames(1);
    EXPECT_EQ(field->text(), "a");
    EXPECT_EQ(changes, 5);  // two typing events and three deletions
    // The display shows the text (and the caret while focused).
    EXPECT_EQ(label->text().rfind("a", 0), 0u);
}

TEST_F(InputFieldTest, SubmitsOnReturnAndKeypadEnter) {
    for (SDL_Keycode key : {SDLK_RETURN, SDLK_KP_ENTER}) {
        // Submitting drops focus, so the second round has to activate the field again, and Clear
        // removes what the first round left in it.
        field->ActivateInputField();
        field->Clear();
        h.Type("你好");
        h.KeyDown(key);
        h.Type("lost");  // after the submit the field no longer listens
        h.StepFrames(1);
        EXPECT_FALSE(field->isFocused());
    }
    // One entry for each key shows that both submit exactly once. The text itself survives the
    // submit, without the later typing.
    EXPECT_EQ(submitted, (std::vector<std::string>{"你好", "你好"}));
    EXPECT_EQ(field->text(), "你好");
}

TEST_F(InputFieldTest, CharacterLimitCountsCharactersAndFocusFollowsPresses) {
    field->SetCharacterLimit(3);
    // Input over the limit is cut rather than refused: the first three of the four characters are
    // kept. SetText obeys the same limit.
    h.Type("一二三四");
    h.StepFrames(1);
    EXPECT_EQ(field->text(), "一二三");
    field->SetText("abcdef");
    EXPECT_EQ(field->text(), "abc");
    // Pressing elsewhere lets go; typing then changes nothing.
    h.Click(At({100, 100}));
    EXPECT_FALSE(field->isFocused());
    h.KeyDown(SDLK_BACKSPACE);
    h.StepFrames(1);
    EXPECT_EQ(field->text(), "abc");
    // Text sizes come from the font: two lines need twice the height of one.
    label->SetText("一");
    float one = label->preferredHeight();
    label->SetText("一\n二");
    EXPECT_FLOAT_EQ(label->preferredHeight(), 2 * one);
}

// The track runs from x = 300 to 700, so a press at 400 gives (400 - 300) / 400 = 0.25, and 900
// would give 1.5 before clamping.
TEST_F(UITest, SliderFollowsPressAndDrag) {
    auto* img = MakeImage("Volume", {500, 500}, {400, 40});
    auto* slider = img->gameObject()->AddComponent<eng::Slider>();
    auto* fill = h.world().CreateObject("Fill", img->transform())->AddComponent<eng::RectTransform>();
    fill->Stretch();
    slider->SetFillRect(fill);
    std::vector<float> values;
    slider->onValueChanged.Add(slider, [&](float v) { values.push_back(v); });

    h.PointerMove(At({400, 500}));
    h.PointerDown(At({400, 500}));  // a quarter along
    h.StepFrames(1);
    EXPECT_NEAR(slider->value(), 0.25f, 1e-3);
    h.PointerMove(At({900, 500}));  // dragged past the end: clamped
    h.StepFrames(1);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    // The fill shows the value through its right anchor, so it needs no size change of its own.
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 1.0f);
    h.PointerUp(At({900, 500}));
    h.StepFrames(1);
    // This is the track's left end, where a slider still being dragged would read 0.
    h.PointerMove(At({300, 500}));
    h.StepFrames(1);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);  // released: no longer follows
    // Only the press and the drag changed the value. The count is taken before SetValue so that
    // call cannot affect it.
    ASSERT_EQ(values.size(), 2u);
    slider->SetValue(-3);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
}

TEST_F(UITest, ToggleFlipsOnClickAndShowsItsCheckmark) {
    auto* img = MakeImage("FullScreen", {200, 200}, {60, 60});
    auto* toggle = img->gameObject()->AddComponent<eng::Toggle>();
    auto* check = MakeImage("Check", {30, 30}, {40, 40}, img->gameObject())->gameObject();
    toggle->SetCheckmark(check);
    // Attaching the checkmark applies the current state at once, so it is hidden while the toggle
    // is off.
    EXPECT_FALSE(check->activeSelf());
    std::vector<bool> seen;
    toggle->onValueChanged.Add(toggle, [&](bool on) { seen.push_back(on); });
    h.Click(At({200, 200}));
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(check->activeSelf());
    // The checkmark is now active and covers the clicked point, so this click must pass through it
    // to the toggle.
    h.Click(At({200, 200}));
    toggle->SetInteractable(false);
    h.Click(At({200, 200}));
    // The third click adds nothing because the toggle is no longer interactable.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(UITest, ImagesAndTextsBecomeScreenSpaceDrawItems) {
    auto* img = MakeImage("Meter", {960, 100}, {500, 40});
    img->SetSprite("art/ui/Meter.svg");
    img->SetFillMethod(eng::FillMethod::Horizontal);
    // Anything above 1 is clamped, so the draw item carries 1.0.
    img->SetFillAmount(1.7f);
    auto* text = h.world().CreateObject("Caption", img->transform())->AddComponent<eng::Text>();
    text->SetText("<color=#FF0000>开始</color>战斗");
    text->SetFontSize(40);
    text->SetAlignment(eng::TextAlign::Left);
    h.world().Draw();
    // Reads the list left by the Draw call above. The parent image comes before its child text.
    const auto& items = h.world().Service<eng::RenderSystem>().drawList().items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].sprite.path, "art/ui/Meter.svg");
    // The item takes its size from the rectangle given to MakeImage.
    EXPECT_EQ(items[0].sprite.size, Vec2(500, 40));
    EXPECT_EQ(items[0].fillMethod, 1);
    EXPECT_FLOAT_EQ(items[0].fillAmount, 1.0f);
    // The colour tags stay in the string, so interpreting them is left to whatever draws the item.
    EXPECT_EQ(items[1].text, text->text());
    EXPECT_EQ(items[1].fontSize, 40);
    EXPECT_EQ(items[1].textAlign, -1);
    EXPECT_NEAR(items[1].matrix.Apply({0, 0}).x, 960, 1e-3);
}

}  // namespace
