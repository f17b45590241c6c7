#include <gtest/gtest.h>

#include "engine/ui/InputField.h"
#include "hud/PanelFixture.h"

namespace {

using test::ShellFixture;

struct KeysTest : ::testing::Test {
    ShellFixture f;
    std::vector<int> routed;  // 1 for the shovel key, 2 and 3 for the yard keys
    void SetUp() override {
        f.ui->ShovelKey = [this] { routed.push_back(1); };
        f.ui->YardKey = [this](int yard) { routed.push_back(yard); };
    }
    void PressDigits() {
        for (SDL_Keycode k : {SDLK_1, SDLK_2, SDLK_3}) f.Press(k);
    }
};

TEST_F(KeysTest, EscapeOpensThePausePanelOnlyInALevel) {
    f.Press(SDLK_ESCAPE);
    EXPECT_FALSE(f.set->isOpen) << "the start scene has no pause panel";
    EXPECT_FALSE(f.ui->ModalBackground->activeSelf());

    f.AddYard();
    f.Press(SDLK_ESCAPE);
    EXPECT_TRUE(f.set->isOpen);
    EXPECT_TRUE(ShellFixture::Shown(f.set->gameObject()));
    EXPECT_TRUE(f.ui->IsFocused(f.set->gameObject()));
    f.Press(SDLK_ESCAPE);
    EXPECT_FALSE(f.set->isOpen);
    EXPECT_FALSE(f.ui->ModalBackground->activeSelf());
}

TEST_F(KeysTest, DigitsReachTheirScreensUnlessChatOrThePanelHoldsTheKeys) {
    f.AddYard();
    PressDigits();
    EXPECT_EQ(routed, (std::vector<int>{1, 2, 3}));

    routed.clear();
    f.Press(SDLK_t);
    ASSERT_TRUE(f.ui->IsChatBoxOpen());
    EXPECT_TRUE(ShellFixture::Shown(f.ui->ChatBox));
    EXPECT_FALSE(ShellFixture::Shown(f.ui->OutChatBox));
    PressDigits();
    f.Press(SDLK_t);
    EXPECT_TRUE(routed.empty()) << "chat keys are the chat line's";
    EXPECT_TRUE(f.ui->IsChatBoxOpen());
    EXPECT_FALSE(f.set->isOpen);

    // Escape closes the settings panel first, then the chat box.
    f.ui->ShowBattleSetPanel();
    f.Press(SDLK_ESCAPE);
    EXPECT_FALSE(f.set->isOpen);
    EXPECT_TRUE(f.ui->IsChatBoxOpen());
    f.Press(SDLK_ESCAPE);
    EXPECT_FALSE(f.ui->IsChatBoxOpen());
    EXPECT_FALSE(ShellFixture::Shown(f.ui->ChatBox));
    EXPECT_TRUE(ShellFixture::Shown(f.ui->OutChatBox));

    f.Press(SDLK_ESCAPE);  // the pause panel takes the digits too
    ASSERT_TRUE(f.set->isOpen);
    PressDigits();
    EXPECT_TRUE(routed.empty());
}

TEST_F(KeysTest, SlashOpensTheChatWithASlashAndClosingClearsIt) {
    f.Press(SDLK_SLASH);  // works in menus as well
    ASSERT_TRUE(f.ui->IsChatBoxOpen());
    f.h.StepFrames(1);
    eng::InputField* field = f.ui->chatInput.Get();
    EXPECT_EQ(field->text(), "/");
    EXPECT_TRUE(field->isFocused());
    f.Press(SDLK_ESCAPE);
    EXPECT_EQ(field->text(), "");
    EXPECT_FALSE(field->isFocused());

    // A letter typed into another field is that field's own.
    auto* other = f.h.world().CreateObject("Field", f.canvas->transform())->AddComponent<eng::InputField>();
    other->gameObject()->AddComponent<eng::RectTransform>();
    other->ActivateInputField();
    f.h.StepFrames(1);
    f.Press(SDLK_t);
    EXPECT_FALSE(f.ui->IsChatBoxOpen());
}

// A phone's back key is its Escape: it opens the pause panel in a level and closes it again.
TEST_F(KeysTest, ThePhonesBackKeyActsAsEscape) {
    f.AddYard();
    f.Press(SDLK_AC_BACK);
    EXPECT_TRUE(f.set->isOpen);
    f.Press(SDLK_AC_BACK);
    EXPECT_FALSE(f.set->isOpen);
}

// While a dialog holds the screen, T and slash leave the chat box shut: it would sit over the
// dialog and its Return would reach the dialog beneath.
TEST_F(KeysTest, NoChatBoxOverADialog) {
    f.ui->ConfirmPanel->InitEvent(nullptr, "确定退出游戏？", "你即将退出游戏。", "", nullptr);
    f.Press(SDLK_t);
    f.Press(SDLK_SLASH);
    EXPECT_FALSE(f.ui->IsChatBoxOpen());
}

}  // namespace
