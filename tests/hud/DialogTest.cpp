#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameRoot.h"
#include "hud/ConfirmPanel.h"
#include "hud/DialogBuilder.h"
#include "hud/LogPanel.h"
#include "hud/UIManager.h"
#include "support/Harness.h"

namespace {

class DialogTest : public ::testing::Test {
protected:
    test::Harness h;
    eng::GameObject* canvas = nullptr;
    UIManager* ui = nullptr;
    eng::GameObject* panelA = nullptr;
    eng::GameObject* panelB = nullptr;

    void SetUp() override {
        h.world().MakeCurrent();
        CreateCoreManagers(h.world());
        canvas = h.world().CreateObject("Canvas");
        canvas->AddComponent<eng::Canvas>();
        ui = BuildSharedDialogs(h.world(), canvas);
        panelA = MakePanel("A");
        panelB = MakePanel("B");
    }
    eng::GameObject* MakePanel(const std::string& name) {
        auto* img = h.world().CreateObject(name, canvas->transform())->AddComponent<eng::Image>();
        img->rectTransform()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 300});
        img->gameObject()->SetActive(false);
        return img->gameObject();
    }
    eng::GameObject* bg() { return ui->ModalBackground.Get(); }
    int Index(eng::GameObject* o) { return o->transform()->GetSiblingIndex(); }
    void Click(eng::GameObject* root, const std::string& child) {
        h.Click(root->FindChild(child)->GetComponent<eng::RectTransform>()->ScreenPosition());
    }
};

TEST_F(DialogTest, ModalBackgroundSitsDirectlyBehindTheFocusedPanel) {
    EXPECT_FALSE(bg()->activeSelf());
    EXPECT_EQ(Index(bg()), 0);
    for (eng::GameObject* p : {panelB, panelA, panelB}) {  // behind a later, then an earlier sibling
        ui->OpenAndFocusUI(p);
        EXPECT_TRUE(p->activeSelf());
        EXPECT_TRUE(bg()->activeSelf());
        EXPECT_EQ(Index(bg()) + 1, Index(p));
        EXPECT_TRUE(ui->IsFocused(p));
    }
    EXPECT_EQ(panelA->transform()->localScale().x, 1.0f) << "the panel's scale is left alone";
    // Anything drawn behind the background takes no click.
    EXPECT_FALSE(ui->IsFocused(panelA));
    panelA->SetActive(false);
    panelB->SetActive(false);
    ui->CloseUI();
    EXPECT_FALSE(bg()->activeSelf());
    EXPECT_EQ(Index(bg()), 0);
    ui->OpenAndFocusUI(nullptr);
    EXPECT_TRUE(bg()->activeSelf());
}

// Each panel focused over another stays modal until it closes: closing the top one (however it
// closes) puts the background behind the nearest open one below, and its field gets the keys back.
TEST_F(DialogTest, FocusFallsBackToTheOpenPanelBelow) {
    auto* field = h.world().CreateObject("Field", panelA->transform())->AddComponent<eng::InputField>();
    field->gameObject()->AddComponent<eng::RectTransform>();
    ui->OpenAndFocusUI(panelA);
    field->ActivateInputField();
    ui->OpenAndFocusUI(panelB);
    EXPECT_FALSE(field->isFocused()) << "no keys for a panel behind the background";

    panelB->SetActive(false);
    ui->CloseUI();
    EXPECT_TRUE(ui->IsFocused(panelA));
    EXPECT_TRUE(field->isFocused());

    // Closed without a word: the background does not stay behind nothing.
    ui->OpenAndFocusUI(panelB);
    panelB->transform()->SetLocalScale({0, 0});
    h.StepFrames(1);
    EXPECT_TRUE(ui->IsFocused(panelA));
    panelA->SetActive(false);
    h.StepFrames(1);
    EXPECT_FALSE(bg()->activeSelf());

    // A question with no panel to refocus, over an open panel: yes and no both leave it modal.
    ConfirmPanel* confirm = ui->ConfirmPanel.Get();
    ui->OpenAndFocusUI(panelA);
    for (const char* answer : {"NoButton", "YesButton"}) {
        SCOPED_TRACE(answer);
        confirm->InitEvent([] {}, "t", "c", "w", nullptr);
        Click(confirm->gameObject(), answer);
        EXPECT_FALSE(confirm->IsShown());
        EXPECT_TRUE(ui->IsFocused(panelA));
    }
}

TEST_F(DialogTest, ConfirmPanelYesRunsTheActionAndNoRefocuses) {
    ConfirmPanel* confirm = ui->ConfirmPanel.Get();
    ASSERT_NE(confirm, nullptr);
    EXPECT_FALSE(confirm->IsShown());
    ui->OpenAndFocusUI(panelA);
    int runs = 0;

    confirm->InitEvent([&] { ++runs; }, "确定退出游戏？", "你即将退出游戏。", "", panelA);
    h.StepFrames(1);
    EXPECT_TRUE(confirm->IsShown());
    EXPECT_EQ(confirm->TitleText->text(), "确定退出游戏？");
    EXPECT_EQ(confirm->ContentText->text(), "你即将退出游戏。");
    EXPECT_TRUE(ui->IsFocused(confirm->gameObject()));
    EXPECT_GT(Index(confirm->gameObject()), Index(panelA)) << "drawn over the panel that asked";
    Click(confirm->gameObject(), "NoButton");
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(confirm->IsShown());
    EXPECT_TRUE(ui->IsFocused(panelA));
    panelA->SetActive(false);

    confirm->InitEvent([&] { ++runs; }, "t", "c", "w", nullptr);
    Click(confirm->gameObject(), "NoButton");
    EXPECT_FALSE(bg()->activeSelf());

    confirm->InitEvent([&] { ++runs; }, "t", "c", "w", panelA);
    Click(confirm->gameObject(), "YesButton");
    Click(confirm->gameObject(), "YesButton");  // hidden now: a second click reaches nothing
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(confirm->IsShown());
    EXPECT_FALSE(bg()->activeSelf());
}

TEST_F(DialogTest, LogPanelShowsAMessageAndRunsItsActionOnce) {
    LogPanel* log = ui->LogPanel.Get();
    ASSERT_NE(log, nullptr);
    EXPECT_FALSE(log->gameObject()->activeSelf());
    int runs = 0;
    log->DisplayLog("与服务器断开连接。", [&] { ++runs; });
    EXPECT_TRUE(log->gameObject()->activeSelf());
    EXPECT_TRUE(ui->IsFocused(log->gameObject()));
    EXPECT_EQ(log->LogText->text(), "与服务器断开连接。");
    EXPECT_EQ(log->ButtonText->text(), "确定");
    Click(log->gameObject(), "ConfirmButton");
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(log->gameObject()->activeSelf());
    EXPECT_FALSE(bg()->activeSelf());

    // A message the player only waits on, then one whose action focuses another panel.
    log->DisplayLog("连接中...", nullptr);
    log->CancelConfirm();
    EXPECT_FALSE(log->ConfirmButton->activeSelf());
    log->DisplayLog("x", [&] { ui->OpenAndFocusUI(panelB); });
    EXPECT_TRUE(log->ConfirmButton->activeSelf());
    log->Confirm();
    EXPECT_FALSE(log->gameObject()->activeSelf());
    EXPECT_TRUE(ui->IsFocused(panelB));
}

// An action that shows the next message or question in the same box, even one without an action
// of its own (a wait such as "连接中..."), leaves that one on screen.
TEST_F(DialogTest, AnActionThatShowsTheNextMessageKeepsTheBoxOpen) {
    LogPanel* log = ui->LogPanel.Get();
    log->DisplayLog("a", [&] { log->DisplayLog("连接中...", nullptr); });
    log->Confirm();
    EXPECT_TRUE(log->gameObject()->activeSelf());
    EXPECT_EQ(log->LogText->text(), "连接中...");
    EXPECT_TRUE(bg()->activeSelf());

    ConfirmPanel* confirm = ui->ConfirmPanel.Get();
    confirm->InitEvent([&] { confirm->InitEvent(nullptr, "t", "c", "", nullptr); }, "a", "b", "", nullptr);
    confirm->Yes();
    EXPECT_TRUE(confirm->IsShown());
    EXPECT_EQ(confirm->TitleText->text(), "t");
}

}  // namespace
