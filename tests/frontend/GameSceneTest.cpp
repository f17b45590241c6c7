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

}  // namespace

TEST_F(GameSceneTest, APressOnTheOpenDialogNeverReachesTheSignBehindIt) {
    eng::GameObject* sign = h.Find("Adventure");
    ASSERT_NE(sign, nullptr);
    eng::Vec2 centre = eng::Camera::Main()->WorldToScreen(sign->transform()->position());
    // The sign's centre, and the dialog's title and label rows above its input field.
    for (eng::Vec2 p : {centre, eng::Vec2{960, 450}, eng::Vec2{960, 420}, eng::Vec2{1000, 470}}) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        h.Click(p);
        h.StepFrames(5);
        EXPECT_FALSE(sign->GetComponent<Adventure>()->isSparkle);
    }
    EXPECT_TRUE(AddUser::Instance()->gameObject()->activeInHierarchy());
}

TEST_F(GameSceneTest, TypingANameAndReturnCreatesTheProfileWithoutPressingTheSign) {
    eng::GameObject* sign = h.Find("Adventure");
    ASSERT_NE(sign, nullptr);
    eng::InputField* field = AddUser::Instance()->inputField.Get();
    ASSERT_NE(field, nullptr);
    eng::Vec2 at = field->GetComponent<eng::RectTransform>()->ScreenPosition();
    h.Click(at);
    h.Type("Tom");
    h.StepFrames(1);
    h.KeyDown(SDLK_RETURN);
    h.StepFrames(1);
    h.KeyUp(SDLK_RETURN);
    h.StepFrames(30);
    EXPECT_FALSE(AddUser::Instance()->gameObject()->activeInHierarchy());
    EXPECT_EQ(GameManager::Instance()->LocalPlayerSave->playerName, "Tom");
    EXPECT_FALSE(sign->GetComponent<Adventure>()->isSparkle);
}
