#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/Booty.h"
#include "board/MapBase.h"
#include "core/AudioManager.h"
#include "core/CameraControl.h"
#include "core/GameManager.h"
#include "core/LV.h"
#include "core/LVManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/Adventure.h"
#include "frontend/LevelSelector.h"
#include "frontend/WholeGameFixture.h"
#include "game/GameRoot.h"
#include "hud/AwardScence.h"
#include "hud/ConfirmPanel.h"
#include "hud/LogPanel.h"
#include "hud/OverPanel.h"
#include "hud/PlantCard.h"
#include "hud/SeedBank.h"
#include "hud/SeedChooser.h"
#include "hud/SetPanel.h"
#include "hud/StartButton.h"
#include "hud/UIManager.h"
#include "hud/UIPlantCardNC.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

namespace {

// The whole game as the lawn binary builds it, headless, played as a new player meets it: level
// 1-1 from the level selector, keys and presses through the input as the window sends them.
class NewPlayerBattle : public test::WholeGameFixture {
protected:
    NewPlayerBattle() : WholeGameFixture(0.02f) {}
    void Profile(UserSave& save) override {
        save.UnlockedPlants = {PlantType::SunFlower, PlantType::PeaShooter};
    }

    void Fight() {
        ASSERT_TRUE(StepUntil([&] { return ChooserWaits(); }, 30.0f)) << "the chooser never came";
        SeedChooser::Instance()->GetCardInfo(PlantType::PeaShooter)->OnPointerClick();
        h.StepSeconds(1.0f);
        SeedChooser::Instance()->startButton->OnPointerClick();
        ASSERT_TRUE(StepUntil([] { return LVManager::Instance()->GameIsStart(); }, 30.0f));
    }

    void Lose() {
        LVManager* lvm = LVManager::Instance();
        ASSERT_TRUE(
            StepUntil([&] { return !ZombieManager::Instance()->zombies.empty() && Walker(); }, 60.0f));
        ZombieBase* walker = Walker();
        MapBase* yard = walker->CurrMap();
        ASSERT_NE(yard, nullptr);
        walker->transform()->SetPosition({yard->EndLine() + 0.05f, walker->transform()->position().y});
        ASSERT_TRUE(StepUntil([&] { return lvm->IsLost(); }, 10.0f));
        LogPanel* log = UIManager::Instance()->LogPanel.Get();
        ASSERT_TRUE(StepUntil([&] { return log->gameObject()->activeInHierarchy(); }, 10.0f));
    }
    static ZombieBase* Walker() {
        for (const auto& ref : ZombieManager::Instance()->zombies)
            if (ZombieBase* z = ref.Get(); z && z->CurrMap() && z->State() == ZombieState::Walk) return z;
        return nullptr;
    }

    void Key(SDL_Keycode k) {
        h.KeyDown(k);
        h.StepFrames(1);
        h.KeyUp(k);
        h.StepFrames(1);
    }
    // A press and release that reach the game in one frame, as a quick click does.
    void Press(eng::GameObject* obj) {
        ASSERT_NE(obj, nullptr);
        const eng::Vec2 at = obj->GetComponent<eng::RectTransform>()->ScreenPosition();
        h.PointerMove(at);
        h.PointerDown(at);
        h.PointerUp(at);
        h.StepFrames(2);
    }
    // Canvas rectangle of a UI object as drawn (its own and its parents' scales).
    static eng::UIRect Drawn(eng::GameObject* obj) {
        auto* rt = obj->GetComponent<eng::RectTransform>();
        const eng::UIRect r = rt->rect();
        const eng::Affine2 m = rt->localToCanvas();
        const eng::Vec2 a = m.Apply(r.min), b = m.Apply(r.max());
        return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::abs(b.x - a.x), std::abs(b.y - a.y)}};
    }
    static bool Overlap(const eng::UIRect& a, const eng::UIRect& b) {
        return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
    }
    static int Place(eng::GameObject* obj) { return obj->transform()->GetSiblingIndex(); }

    static int Playing(const std::string& clip) {
        auto& counts = AudioManager::Instance()->EfAudioNum;
        auto it = counts.find(clip);
        return it == counts.end() ? 0 : it->second;
    }
    UIManager* ui() { return UIManager::Instance(); }
    SetPanel* set() { return ui()->SetPanel.Get(); }
};

// Escape while the chooser is shown: the pause panel comes in front of the chooser, its buttons
// take the presses, and the chooser's cards behind it take none.
TEST_F(NewPlayerBattle, ThePausePanelOpensAboveTheChooserAndTakesItsClicks) {
    LevelSelector::Instance()->StartGame();
    ASSERT_TRUE(StepUntil([&] { return ChooserWaits(); }, 30.0f));
    Key(SDLK_ESCAPE);
    ASSERT_TRUE(set()->isOpen);
    eng::GameObject* chooser = SeedChooser::Instance()->gameObject();
    ASSERT_EQ(chooser->transform()->parent(), set()->transform()->parent());
    EXPECT_GT(Place(set()->gameObject()), Place(chooser)) << "the panel opened later is drawn under";
    EXPECT_TRUE(ui()->IsFocused(set()->gameObject()));

    // A card of the chooser left uncovered by the panel: pressed, it stays in the chooser.
    UIPlantCardNC* card = SeedChooser::Instance()->GetCardInfo(PlantType::SunFlower);
    Press(card->gameObject());
    EXPECT_FALSE(card->IsChoosed());

    Press(set()->BackMenu.Get());
    ConfirmPanel* confirm = ui()->ConfirmPanel.Get();
    ASSERT_TRUE(confirm->IsShown()) << "the back-to-menu button took no click";
    EXPECT_EQ(confirm->TitleText->text(), "返回到主菜单？");
    EXPECT_GT(Place(confirm->gameObject()), Place(set()->gameObject()));
    Press(confirm->gameObject()->FindChild("YesButton"));
    EXPECT_FALSE(LVManager::Instance()->InGame()) << "back at the menu";
    EXPECT_FALSE(set()->isOpen);
}

// The loss: the sign and the game-over message stand apart; Escape on the message opens the
// settings in front of it, with nothing to "go on" with, and closing them returns to the message.
TEST_F(NewPlayerBattle, TheLossShowsItsSignAndMessageApartAndEscapeOpensTheSettingsAbove) {
    LevelSelector::Instance()->StartGame();
    Fight();
    Lose();
    LogPanel* log = ui()->LogPanel.Get();
    OverPanel* over = ui()->OverPanel.Get();
    ASSERT_TRUE(over->gameObject()->activeInHierarchy());
    EXPECT_FALSE(Overlap(Drawn(over->Picture.Get()), Drawn(log->gameObject())))
        << "the game-over message covers the sign";
    for (eng::GameObject* obj : {over->Picture.Get(), log->gameObject()}) {
        const eng::UIRect r = Drawn(obj);
        EXPECT_GE(r.min.y, 0.0f);  // canvas points from the bottom-left of 1920 x 1080
        EXPECT_LE(r.max().y, 1080.0f) << obj->name() << " leaves the screen";
    }

    Key(SDLK_ESCAPE);
    ASSERT_TRUE(set()->isOpen);
    EXPECT_GT(Place(set()->gameObject()), Place(log->gameObject()));
    EXPECT_EQ(set()->ContinueText->text(), SetPanel::kLostCaption);
    Press(set()->Restart.Get());
    ASSERT_TRUE(ui()->ConfirmPanel->IsShown()) << "the restart button took no click";
    Press(ui()->ConfirmPanel->gameObject()->FindChild("NoButton"));
    Key(SDLK_ESCAPE);
    EXPECT_FALSE(set()->isOpen);
    EXPECT_TRUE(log->gameObject()->activeInHierarchy());
    EXPECT_TRUE(ui()->IsFocused(log->gameObject()));
    const int graves = Playing("GraveButton");
    Press(log->ConfirmButton.Get());
    EXPECT_FALSE(LVManager::Instance()->IsLost()) << "the message's button restarts";
    EXPECT_GT(Playing("GraveButton"), graves) << "the message's button plays GraveButton";
}

// A win from the level selector: the award screen holds the plant won on its pedestal, below a
// title that no card covers; back at the menu the adventure stone reads the next level and
// starts it.
TEST_F(NewPlayerBattle, TheAwardShowsThePlantAndTheStoneMovesOnToTheNextLevel) {
    LevelSelector::Instance()->StartGame();
    Fight();
    LVManager* lvm = LVManager::Instance();
    lvm->SpawnBooty({0.0f, 0.0f});
    Booty* booty = lvm->OnlyBooty.Get();
    ASSERT_NE(booty, nullptr);
    booty->CollectBooty();
    AwardScence* award = AwardScence::Instance();
    eng::Camera* cam = eng::Camera::Main();
    ASSERT_TRUE(StepUntil(
        [&] { return eng::Vec2::Distance(cam->transform()->position(), AwardScence::kPosition) < 0.5f; },
        20.0f));
    h.StepSeconds(0.5f);

    eng::SpriteRenderer* card = booty->CardREderer.Get();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->isActiveAndEnabled());
    const eng::Vec2 scale = card->transform()->lossyScale();
    const eng::Vec2 half{card->sprite().size.x * scale.x * 0.5f, card->sprite().size.y * scale.y * 0.5f};
    const eng::Vec2 mid = card->transform()->position() - award->transform()->position();
    const float titleLetters = AwardScence::kTitleY - 0.45f;  // 80-pixel letters, 0.9 units tall
    EXPECT_LT(mid.y + half.y, titleLetters) << "the card covers the title";
    EXPECT_GT(half.y * 2.0f, 2.0f) << "too small to show the plant";
    EXPECT_GT(mid.y - half.y, award->ItemName->transform()->localPosition().y + 0.5f)
        << "the card covers the plant's name";

    // The picture: where the card stands, the screen shows it (its plant) and not the pedestal.
    auto shoot = [&] { return eng::Screenshot::RenderWorld(h.world(), 960, 540); };
    SDL_Surface* with = shoot();
    card->SetEnabled(false);
    SDL_Surface* without = shoot();
    card->SetEnabled(true);
    ASSERT_TRUE(with && without);
    const eng::Vec2 centre = cam->WorldToScreen(card->transform()->position());
    const float ppu = 540.0f / 12.0f;
    int differ = 0, all = 0;
    for (int dy = -10; dy <= 10; ++dy)
        for (int dx = -10; dx <= 10; ++dx) {
            const int x = static_cast<int>(centre.x * 0.5f + dx * half.x * ppu / 12.0f);
            const int y = static_cast<int>(centre.y * 0.5f + dy * half.y * ppu / 12.0f);
            ++all;
            if (eng::Screenshot::PixelAt(with, x, y) != eng::Screenshot::PixelAt(without, x, y)) ++differ;
        }
    SDL_FreeSurface(with);
    SDL_FreeSurface(without);
    EXPECT_GT(differ, all * 3 / 4) << "the pedestal shows no plant";

    // Back at the menu from the next level's chooser: the stone reads 1-2 and starts it.
    award->Continue();
    ASSERT_TRUE(StepUntil([&] { return ChooserWaits(); }, 30.0f));
    Key(SDLK_ESCAPE);
    set()->BackMainScene();
    ui()->ConfirmPanel->Yes();
    h.StepFrames(2);
    ASSERT_FALSE(lvm->InGame());
    EXPECT_EQ(LevelSelector::Instance()->AdventureText->text(), "1-2");
    auto* adventure = h.Find("Adventure")->GetComponent<Adventure>();
    adventure->OnPointerDown();
    ASSERT_TRUE(StepUntil([&] { return !adventure->sequencing(); }, 10.0f));
    EXPECT_EQ(LV::Instance()->CurrLvId, 10002);
}

}  // namespace
