/*
 * Checks the settings panel, its confirm dialog and the battle UI on the shell that ShellFixture
 * builds. Tests open the panel, act on it by click or direct call, and compare what it shows with
 * the state of the managers behind it. Pausing is read from the global time scale: 0 while an
 * offline battle has the panel open, 1 otherwise. Choices that end a battle pass through the
 * confirm dialog, so those tests follow both its answers.
 */
#include <gtest/gtest.h>

#include "core/PlayerManager.h"
#include "core/SkyManager.h"
#include "engine/io/JsonRecord.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "hud/PanelFixture.h"
#include "hud/SeedBank.h"
#include "net/SocketServer.h"

namespace {

using test::ShellFixture;

enum class Role { Offline, Host, Guest };

// The role lives in two flags: a host is online with the server open, a guest is online with it
// closed, and offline clears both.
void SetRole(ShellFixture& f, Role role) {
    f.gm->isOnline = role != Role::Offline;
    SocketServer::Instance()->isServerOpen = role == Role::Host;
}

// Which of the three battle buttons and the options button a mode shows, and whether it pauses.
struct ModeCase {
    const char* name;
    bool battle;
    Role role;
    bool pvp;
    bool backMenu, restart, clientQuit, moreOption, paused;
    // Expected on both continue labels, ContinueText and ContinueText2.
    const char* caption;
};

class PanelModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(PanelModes, ShowTheirButtonsAndPauseOnlyAnOfflineBattle) {
    const ModeCase& c = GetParam();
    ShellFixture f;
    f.AddYard();
    SetRole(f, c.role);
    if (c.pvp) LV::Instance()->CurrLVType = LVType::PvP;
    // The yard, the role and the level type are in place before the panel opens, because the
    // checks below look at what it shows straight after this call.
    f.set->ShowPanel(true, c.battle);
    EXPECT_TRUE(f.set->isOpen);
    EXPECT_EQ(ShellFixture::Shown(f.set->BackMenu), c.backMenu);
    EXPECT_EQ(ShellFixture::Shown(f.set->Restart), c.restart);
    EXPECT_EQ(ShellFixture::Shown(f.set->ClientQuit), c.clientQuit);
    EXPECT_EQ(ShellFixture::Shown(f.set->MoreOption), c.moreOption);
    EXPECT_EQ(f.set->ContinueText->text(), c.caption);
    EXPECT_EQ(f.set->ContinueText2->text(), c.caption);
    EXPECT_EQ(eng::Time::timeScale(), c.paused ? 0.0f : 1.0f);
    EXPECT_EQ(f.Playing("Pause"), c.paused ? 1 : 0);
    // The exact comparison of doubles is intended: at a time scale of 0 a second of frames adds
    // nothing, so both readings are identical, while at 1 they differ.
    const double before = eng::Time::time();
    f.h.StepSeconds(1.0f);
    EXPECT_EQ(eng::Time::time() == before, c.paused) << "the battle clock stands only while paused";

    f.set->CloseSetPanel();
    EXPECT_FALSE(f.set->isOpen);
    // Also holds for the modes that never paused, so closing has to leave a running clock at 1.
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_FALSE(f.ui->ModalBackground->activeSelf());
}

// The rows differ by who may do what: a host keeps BackMenu and Restart but loses Restart in PvP,
// a guest gets ClientQuit alone, and the menu shows only MoreOption. OfflineBattle is the one row
// that pauses.
INSTANTIATE_TEST_SUITE_P(
    SetPanel, PanelModes,
    ::testing::Values(
        ModeCase{"Menu", false, Role::Offline, false, false, false, false, true, false, "确定"},
        ModeCase{"OfflineBattle", true, Role::Offline, false, true, true, false, false, true, "继续游戏"},
        ModeCase{"HostBattle", true, Role::Host, false, true, true, false, false, false, "继续游戏"},
        ModeCase{"HostPvP", true, Role::Host, true, true, false, false, false, false, "继续游戏"},
        ModeCase{"GuestBattle", true, Role::Guest, false, false, false, true, false, false, "继续游戏"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PanelConfirm, CancellingARestartReturnsToThePausedPanel) {
    ShellFixture f;
    f.AddYard();
    // With a yard loaded, Escape brings the panel up with Restart on it and the clock stopped,
    // which the rest of the test builds on.
    f.Press(SDLK_ESCAPE);
    ASSERT_TRUE(f.set->isOpen);
    f.Click(f.set->Restart.Get());
    ASSERT_TRUE(f.ConfirmShown());
    EXPECT_EQ(f.ui->ConfirmPanel->TitleText->text(), "重新开始本关卡？");
    EXPECT_EQ(f.ui->ConfirmPanel->ContentText->text(), "你确定要重新开始本关吗？");
    // Focus moves to the dialog while it is open and has to return to the panel after No.
    EXPECT_TRUE(f.ui->IsFocused(f.ui->ConfirmPanel->gameObject()));

    f.Click(f.ui->ConfirmPanel->gameObject()->FindChild("NoButton"));
    EXPECT_FALSE(f.ConfirmShown());
    EXPECT_TRUE(f.set->isOpen);
    EXPECT_TRUE(f.ui->IsFocused(f.set->gameObject())) << "the background goes back behind the panel";
    EXPECT_EQ(eng::Time::timeScale(), 0.0f) << "still paused";

    // Confirmed: the game runs again and the panel and background are gone.
    f.set->RestartScene();
    // RestartScene only raises the dialog; nothing restarts and the clock stays stopped until Yes
    // is clicked.
    f.Click(f.ui->ConfirmPanel->gameObject()->FindChild("YesButton"));
    EXPECT_FALSE(f.ConfirmShown());
    EXPECT_FALSE(f.set->isOpen);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_FALSE(f.ui->ModalBackground->activeSelf());
}

// One panel goes through several situations in turn. Each No() dismisses the dialog, so the next
// check can't pass on one left open.
TEST(PanelConfirm, BackToMenuWarnsOnlyDuringTheFightAndAGuestIsNotAsked) {
    ShellFixture f;
    f.AddYard();
    f.ui->ShowBattleSetPanel();
    f.set->BackMainScene();
    ASSERT_TRUE(f.ConfirmShown());
    EXPECT_EQ(f.ui->ConfirmPanel->TitleText->text(), "返回到主菜单？");
    EXPECT_EQ(f.ui->ConfirmPanel->WarnText->text(), "");
    f.ui->ConfirmPanel->No();

    // The warning is chosen on each call: the same BackMainScene gave an empty text before the
    // state became Fighting.
    LVManager::Instance()->currLVState = LVState::Fighting;
    f.set->BackMainScene();
    EXPECT_EQ(f.ui->ConfirmPanel->WarnText->text(), "*当前版本无法保存当前进度*");
    f.ui->ConfirmPanel->No();

    SetRole(f, Role::Guest);
    f.set->BackMainScene();
    f.set->RestartScene();
    // The dialog was dismissed just above, so this shows that neither guest call raised a new one.
    EXPECT_FALSE(f.ConfirmShown());
    EXPECT_TRUE(f.set->isOpen);

    // Confirmed on the host or offline: the battle is left for the start scene.
    SetRole(f, Role::Offline);
    // Opened so that finding it hidden after Yes proves a change and not merely its starting
    // state.
    f.ui->OpenBattleUI();
    f.set->BackMainScene();
    f.ui->ConfirmPanel->Yes();
    EXPECT_FALSE(f.set->isOpen);
    EXPECT_FALSE(ShellFixture::Shown(f.ui->BattleUI));
    EXPECT_EQ(eng::Camera::Main()->transform()->position(), (eng::Vec2{0.0f, -30.0f}));
    EXPECT_FALSE(f.ui->ModalBackground->activeSelf());
}

TEST(PanelOptions, TogglesReachTheirOwnersAndAProfileListAppliesItsFirstFive) {
    ShellFixture f;
    SeedBank* bank = SeedBank::Instance();
    PlayerManager* pm = PlayerManager::Instance();
    // Each call flips its option. The first sets IsCdDown and shows the CheckBox2 picture, and the
    // second clears it and brings CheckBox back.
    f.set->CDDownBtn();
    f.set->SunUpBtn();
    EXPECT_TRUE(bank->IsCdDown);
    EXPECT_TRUE(pm->GetSunUp);
    EXPECT_EQ(f.set->CdDownBt->sprite().path, f.set->CheckBox2);
    f.set->CDDownBtn();
    EXPECT_FALSE(bank->IsCdDown);
    EXPECT_EQ(f.set->CdDownBt->sprite().path, f.set->CheckBox);

    // Seven values go in and five come out, so the two trailing false entries must not reach any
    // option.
    f.set->MoreOptionRead({true, true, true, true, true, false, false});
    EXPECT_EQ(f.set->MoreOptionWrite(), (std::vector<bool>(5, true)));
    EXPECT_TRUE(SkyManager::Instance()->SlowSunAutoCollect);
    for (eng::Image* box : {f.set->LightningBt.Get(), f.set->SlowSunBt.Get()})
        EXPECT_EQ(box->sprite().path, f.set->CheckBox2);
    f.set->MoreOptionRead(std::vector<bool>(10, false));
    EXPECT_EQ(f.set->MoreOptionWrite(), (std::vector<bool>(5, false)));
    // SunUpBtn ticked this box at the start of the test, so reading a profile has to clear old
    // ticks as well as set new ones.
    EXPECT_EQ(f.set->SunUpBt->sprite().path, f.set->CheckBox);
}

TEST(PanelSettings, VolumesAndTheScreenSwitchesAreWrittenWhenThePanelCloses) {
    ShellFixture f;
    // The settings file is looked up again after the panel closes, so the test stops here when
    // there is no save path.
    ASSERT_FALSE(f.gm->SavePath.empty());
    f.ui->ShowSetPanel();
    f.set->MusicSlider->SetValue(0.25f);
    f.set->SoundSlider->SetValue(0.5f);
    // A slider takes effect on the audio manager at once, while the file is checked only after the
    // panel has closed.
    EXPECT_FLOAT_EQ(AudioManager::Instance()->BgmVolume, 0.25f);
    EXPECT_FLOAT_EQ(AudioManager::Instance()->SoundVolume, 0.5f);
    f.set->T1080PButton();
    EXPECT_EQ(f.set->T1080P->sprite().path, f.set->CheckBox2);
    f.set->CloseSetPanel();

    auto saved = eng::Json::Load<SettingSave>(f.gm->SettingFilePath());
    // Fatal, because the record is dereferenced below.
    ASSERT_TRUE(saved);
    EXPECT_FLOAT_EQ(saved->bgmVolume, 0.25f);
    EXPECT_FLOAT_EQ(saved->soundVolume, 0.5f);
    EXPECT_TRUE(saved->isF1080P);

    // The record read back at start-up sets the sliders and ticks.
    SettingSave next = *saved;
    // The values are chosen to differ from the panel's present state: the music goes from 0.25 to
    // 0.75 and the 1080P tick from on to off. VolumeInit therefore has to clear a tick as well as
    // set one.
    next.bgmVolume = 0.75f;
    next.isFullScreen = true;
    next.isF1080P = false;
    f.set->VolumeInit(next);
    EXPECT_FLOAT_EQ(f.set->MusicSlider->value(), 0.75f);
    EXPECT_FLOAT_EQ(AudioManager::Instance()->BgmVolume, 0.75f);
    EXPECT_EQ(f.set->FullScreen->sprite().path, f.set->CheckBox2);
    EXPECT_EQ(f.set->T1080P->sprite().path, f.set->CheckBox);
}

}  // namespace

namespace {

TEST(PanelBattleUI, OpensWithTheShovelButtonOnlyWhenTheProfileHasIt) {
    ShellFixture f;
    eng::GameObject* shovel = f.h.world().CreateObject("Shovel", f.ui->BattleUI->transform());
    // A bare object takes the button's place, so its scale can be read without building the real
    // one.
    f.ui->ShovelButton = shovel;
    // The locked pass runs first and leaves the button at scale 0, so the unlocked pass must bring
    // it back to 1.
    for (bool unlocked : {false, true}) {
        UserSave save;
        save.ShovelUnLock = unlocked;
        // The profile is replaced before the battle UI opens, since opening is what applies it to
        // the button.
        f.gm->LocalPlayerSave = save;
        f.ui->OpenBattleUI();
        EXPECT_TRUE(ShellFixture::Shown(f.ui->BattleUI));
        EXPECT_EQ(shovel->transform()->localScale().x, unlocked ? 1.0f : 0.0f) << unlocked;
        f.ui->CloseBattleUI();
        EXPECT_FALSE(ShellFixture::Shown(f.ui->BattleUI));
    }
}

}  // namespace
