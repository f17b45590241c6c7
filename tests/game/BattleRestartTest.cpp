#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "board/Booty.h"
#include "board/MapBase.h"
#include "core/CameraControl.h"
#include "core/GameManager.h"
#include "core/LV.h"
#include "core/LVManager.h"
#include "core/MapManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "frontend/LevelSelector.h"
#include "frontend/WholeGameFixture.h"
#include "game/GameRoot.h"
#include "hud/AwardScence.h"
#include "hud/ConfirmPanel.h"
#include "hud/LogPanel.h"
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

// The whole game as the lawn binary builds it, headless, with a profile that has the first
// plants: the battle is started, ended and restarted through the screens a player presses.
class BattleRestart : public test::WholeGameFixture {
protected:
    BattleRestart() : WholeGameFixture(0.02f) {}
    void Profile(UserSave& save) override {
        save.UnlockedPlants = {PlantType::SunFlower, PlantType::PeaShooter};
    }

    // Picks the given plants in the chooser, waits for them to land in the bank, starts the fight.
    void PickAndFight(const std::vector<PlantType>& kinds) {
        ASSERT_TRUE(StepUntil([&] { return ChooserWaits(); }, 30.0f)) << "the chooser never came";
        for (PlantType kind : kinds) {
            UIPlantCardNC* card = SeedChooser::Instance()->GetCardInfo(kind);
            ASSERT_NE(card, nullptr);
            card->OnPointerClick();
            h.StepSeconds(1.0f);
        }
        ASSERT_EQ(BankKinds(), kinds);
        SeedChooser::Instance()->startButton->OnPointerClick();
        ASSERT_TRUE(StepUntil([] { return LVManager::Instance()->GameIsStart(); }, 30.0f))
            << "the fight did not start";
    }

    // The plants in the bank's slots, left to right, empty slots left out.
    static std::vector<PlantType> BankKinds() {
        std::vector<PlantType> out;
        SeedBank* bank = SeedBank::Instance();
        for (int i = 0; bank && i < bank->SlotCount(); ++i)
            if (PlantCard* card = bank->Slot(i); card && card->isChoosed) out.push_back(card->CardPlantType);
        return out;
    }

    // Zombies that walk: those that moved over a second of play (the preview's stand).
    int Walking() {
        std::vector<std::pair<eng::Ref<ZombieBase>, float>> before;
        for (const auto& ref : ZombieManager::Instance()->zombies)
            if (ZombieBase* z = ref.Get()) before.emplace_back(ref, z->transform()->position().x);
        h.StepSeconds(1.0f);
        int n = 0;
        for (auto& [ref, x] : before)
            if (ZombieBase* z = ref.Get(); z && std::abs(z->transform()->position().x - x) > 0.05f) ++n;
        return n;
    }

    // Steps the fight until the first wave's zombies walk on the lawn.
    void UntilZombiesWalk() {
        ASSERT_TRUE(StepUntil([&] { return Walking() > 0; }, 60.0f)) << "no zombie came";
        h.StepSeconds(2.0f);
    }

    // The first walking zombie is put just short of its yard's end line and walks over it.
    void LoseNow() {
        LVManager* lvm = LVManager::Instance();
        ZombieBase* walker = nullptr;
        for (const auto& ref : ZombieManager::Instance()->zombies)
            if (ZombieBase* z = ref.Get(); z && !walker) walker = z;
        ASSERT_NE(walker, nullptr);
        MapBase* yard = walker->CurrMap();
        ASSERT_NE(yard, nullptr);
        const eng::Vec2 at = walker->transform()->position();
        walker->transform()->SetPosition({yard->EndLine() + 0.05f, at.y});
        ASSERT_TRUE(StepUntil([&] { return lvm->IsLost(); }, 10.0f)) << "the zombie did not cross";
    }

    // After the restart the level is back at its choosing: the camera pans, the chooser waits,
    // nothing walks, the bank is empty until the player picks again.
    void ExpectBackAtTheChooser() {
        ASSERT_TRUE(StepUntil([&] { return ChooserWaits(); }, 30.0f)) << "the chooser never came back";
        LVManager* lvm = LVManager::Instance();
        EXPECT_FALSE(lvm->IsLost());
        EXPECT_FALSE(lvm->GameIsStart());
        EXPECT_TRUE(BankKinds().empty());
        h.StepSeconds(20.0f);  // longer than any level's first-wave delay
        EXPECT_FALSE(lvm->GameIsStart()) << "the fight began without the start button";
        EXPECT_EQ(Walking(), 0) << "zombies walk while the player chooses";
    }
};

TEST_F(BattleRestart, RestartFromTheGameOverMessageGoesBackToTheChooser) {
    LevelSelector::Instance()->StartGame();
    PickAndFight({PlantType::SunFlower, PlantType::PeaShooter});
    UntilZombiesWalk();
    LoseNow();
    LogPanel* log = UIManager::Instance()->LogPanel.Get();
    ASSERT_TRUE(StepUntil([&] { return log->gameObject()->activeInHierarchy(); }, 10.0f))
        << "no game-over message";
    log->Confirm();
    ExpectBackAtTheChooser();
    // The second battle plays like the first.
    PickAndFight({PlantType::PeaShooter, PlantType::SunFlower});
    UntilZombiesWalk();
}

TEST_F(BattleRestart, RestartFromThePausePanelGoesBackToTheChooser) {
    LevelSelector::Instance()->StartGame();
    PickAndFight({PlantType::SunFlower, PlantType::PeaShooter});
    UntilZombiesWalk();
    UIManager::Instance()->ShowBattleSetPanel();
    h.StepFrames(2);
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    UIManager::Instance()->SetPanel->RestartScene();
    UIManager::Instance()->ConfirmPanel->Confirm();
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    ExpectBackAtTheChooser();
    PickAndFight({PlantType::SunFlower});
}

// A won level continues to the next one: its chooser, an empty bank of the profile's slots, its
// own waves; a restart there plays that level again.
TEST_F(BattleRestart, ContinuingAfterAWinStartsTheNextLevelAtItsChooser) {
    LevelSelector::Instance()->StartGame();
    PickAndFight({PlantType::SunFlower, PlantType::PeaShooter});
    LVManager* lvm = LVManager::Instance();
    lvm->SpawnBooty({0.0f, 0.0f});
    Booty* booty = lvm->OnlyBooty.Get();
    ASSERT_NE(booty, nullptr);
    booty->CollectBooty();
    eng::Camera* cam = eng::Camera::Main();
    ASSERT_TRUE(StepUntil(
        [&] { return eng::Vec2::Distance(cam->transform()->position(), AwardScence::kPosition) < 0.5f; },
        20.0f))
        << "no award screen";
    EXPECT_EQ(GameManager::Instance()->LocalPlayerSave->LastAdventureId, 10002);
    AwardScence::Instance()->Continue();
    EXPECT_EQ(LV::Instance()->CurrLvId, 10002);
    ExpectBackAtTheChooser();
    EXPECT_EQ(SeedBank::Instance()->SlotCount(), 6);
    PickAndFight({PlantType::SunFlower, PlantType::PeaShooter, PlantType::WallNut});
    UntilZombiesWalk();
    LoseNow();
    LogPanel* log = UIManager::Instance()->LogPanel.Get();
    ASSERT_TRUE(StepUntil([&] { return log->gameObject()->activeInHierarchy(); }, 10.0f));
    log->Confirm();
    EXPECT_EQ(LV::Instance()->CurrLvId, 10002);
    ExpectBackAtTheChooser();
}

}  // namespace
