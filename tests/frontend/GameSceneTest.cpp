#include <gtest/gtest.h>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/LV.h"
#include "core/MapManager.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/AddUser.h"
#include "frontend/Adventure.h"
#include "frontend/ChangeUser.h"
#include "frontend/LevelSelector.h"
#include "frontend/MenuButton.h"
#include "frontend/SelectMap.h"
#include "frontend/StartSceneManager.h"
#include "game/GameRoot.h"
#include "hud/ConfirmPanel.h"
#include "hud/LogPanel.h"
#include "hud/UIManager.h"
#include "support/Harness.h"

namespace {

// The whole game scene as the lawn binary builds it, headless.
class GameSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.world().MakeCurrent();
        BuildGameScene(h.world());
        if (WithProfile()) {
            // Written before the first frame, so the game finds it as on a second start.
            UserSave save;
            save.playerName = "tester";
            GameManager* gm = GameManager::Instance();
            gm->LoadSave(save, gm->SavePath + "/tester");
        }
        h.StepFrames(1);
    }
    virtual bool WithProfile() const { return false; }
    bool ModalShown() {
        eng::GameObject* modal = UIManager::Instance()->ModalBackground.Get();
        return modal && modal->activeInHierarchy();
    }
    int Playing(const std::string& clip) {
        auto& counts = AudioManager::Instance()->EfAudioNum;
        auto it = counts.find(clip);
        return it == counts.end() ? 0 : it->second;
    }
    test::Harness h;
};

TEST_F(GameSceneTest, StartsAtTheMenuAndAsksForAProfileWhenThereIsNone) {
    eng::Camera* cam = eng::Camera::Main();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->transform()->position(), eng::Vec2(0, -30));
    ASSERT_NE(AddUser::Instance(), nullptr);
    EXPECT_TRUE(AddUser::Instance()->gameObject()->activeInHierarchy());
    ASSERT_NE(StartSceneManager::Instance(), nullptr);
    EXPECT_NE(StartSceneManager::Instance()->changeUser.Get(), nullptr);
    // The map board behind the dialog is painted, not an empty frame.
    ASSERT_NE(SelectMap::Instance(), nullptr);
    EXPECT_EQ(SelectMap::Instance()->SelectedStone.Get(), nullptr);
    EXPECT_EQ(SelectMap::Instance()->MapSprite->sprite().path, "art/startscene/MapYard.svg");
}

TEST_F(GameSceneTest, SignShowsTheNameOfTheLoadedProfile) {
    UserSave save;
    save.playerName = "小明";
    GameManager* gm = GameManager::Instance();
    gm->LoadSave(save, gm->SavePath + "/小明");
    ChangeUser* sign = StartSceneManager::Instance()->changeUser.Get();
    ASSERT_NE(sign, nullptr);
    ASSERT_NE(sign->NameText.Get(), nullptr);
    EXPECT_EQ(sign->NameText->text(), "小明!");
}

class MenuWithProfileTest : public GameSceneTest {
protected:
    bool WithProfile() const override { return true; }
};

TEST_F(MenuWithProfileTest, NoDialogWhenAProfileExists) {
    EXPECT_FALSE(AddUser::Instance()->gameObject()->activeInHierarchy());
    EXPECT_FALSE(ModalShown());
    EXPECT_EQ(StartSceneManager::Instance()->changeUser->NameText->text(), "tester!");
}

TEST_F(MenuWithProfileTest, QuitAsksFirstAndYesQuits) {
    auto* quit = h.Find("Quit")->GetComponent<MenuButton>();
    quit->OnPointerDown();
    ConfirmPanel* panel = UIManager::Instance()->ConfirmPanel.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_EQ(panel->TitleText->text(), "确定退出游戏？");
    EXPECT_EQ(panel->ContentText->text(), "你即将退出游戏。");
    EXPECT_EQ(panel->WarnText->text(), "");
    EXPECT_TRUE(ModalShown());
    EXPECT_EQ(Playing("Tap") + Playing("Tap2"), 1);

    panel->No();
    EXPECT_FALSE(panel->IsShown());
    EXPECT_FALSE(ModalShown());

    // Yes asks the application to quit.
    eng::Application app;
    quit->OnPointerDown();
    panel->Yes();
    EXPECT_TRUE(app.quitRequested());
}

// Until the battle exists the adventure ends in a refusal the player can read.
TEST_F(MenuWithProfileTest, AdventureBlocksTheSceneThenStartsTheSelectedLevel) {
    eng::AudioSource* music = AudioManager::Instance()->audioSource.Get();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->clip(), "Nor");  // the menu music
    EXPECT_TRUE(music->isPlaying());
    auto* adventure = h.Find("Adventure")->GetComponent<Adventure>();
    adventure->OnPointerDown();
    EXPECT_TRUE(ModalShown());
    EXPECT_FALSE(music->isPlaying());
    h.StepSeconds(3.7f);
    EXPECT_TRUE(ModalShown());
    EXPECT_TRUE(adventure->sequencing());
    EXPECT_FALSE(MapManager::Instance()->HaveMaps());
    h.StepSeconds(0.2f);
    EXPECT_FALSE(adventure->sequencing());
    // The profile's level to continue, on the selector's difficulty.
    EXPECT_EQ(LV::Instance()->CurrLvId, 10001);
    EXPECT_TRUE(LV::Instance()->IsEasy);
    EXPECT_TRUE(MapManager::Instance()->HaveMaps());
    EXPECT_FALSE(LevelSelector::Instance()->IsShown());
}

// 确定 pressed with the mouse on a name the dialog refuses: press and release reach the game in
// one frame, as a quick click does. The field keeps the keys, so T is a letter of the name and
// the chat box stays shut over the dialog.
TEST_F(GameSceneTest, AfterARefusedNameTheFieldKeepsTheKeysAndTIsALetter) {
    AddUser* dialog = AddUser::Instance();
    eng::InputField* field = dialog->inputField.Get();
    ASSERT_NE(field, nullptr);
    eng::GameObject* ok = dialog->gameObject()->FindChild("ConfirmButton");
    ASSERT_NE(ok, nullptr);
    const eng::Vec2 at = ok->GetComponent<eng::RectTransform>()->ScreenPosition();
    h.PointerMove(at);
    h.PointerDown(at);
    h.PointerUp(at);
    h.StepFrames(1);
    EXPECT_TRUE(dialog->ErrorShown()) << "an empty name is refused";
    EXPECT_TRUE(field->isFocused());
    h.StepFrames(1);
    h.KeyDown(SDLK_t);
    h.Type("T");
    h.StepFrames(1);
    h.KeyUp(SDLK_t);
    h.StepFrames(1);
    EXPECT_EQ(field->text(), "T");
    EXPECT_FALSE(UIManager::Instance()->IsChatBoxOpen());

    // With the field let go (a press beside it), T still leaves the chat box shut over the dialog.
    h.Click({40, 40});
    EXPECT_FALSE(field->isFocused());
    h.KeyDown(SDLK_t);
    h.StepFrames(1);
    h.KeyUp(SDLK_t);
    h.StepFrames(1);
    EXPECT_FALSE(UIManager::Instance()->IsChatBoxOpen());
}

}  // namespace
