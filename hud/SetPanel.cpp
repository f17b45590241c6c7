/*
 * Runs the settings panel, which doubles as the pause panel of a battle. ShowPanel is the centre:
 * it shows or hides the panel by scale, pauses or resumes an offline game and picks the buttons
 * that fit the player's role. Volumes go straight to the AudioManager, while the five extra
 * options live as flags in other objects and are reached by index through OptionFlag. Restart and
 * return to the menu pass through the confirm panel first and then end in CloseSetPanel.
 */
#include "hud/SetPanel.h"

#include "board/GobalLight.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/LV.h"
#include "core/LVManager.h"
#include "core/PlayerManager.h"
#include "core/SaveRecords.h"
#include "core/SkyManager.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "hud/ConfirmPanel.h"
#include "hud/SeedBank.h"
#include "hud/UIManager.h"
#include "hud/UiSound.h"
#include "net/SocketClient.h"

namespace {
// Scale zero serves as hidden, so the object stays active. A missing object is ignored.
void ScaleTo(eng::GameObject* obj, float s) {
    if (obj) obj->transform()->SetLocalScale({s, s});
}
// Without a GameManager the game counts as offline, so the panel may stop and start the clock.
bool Online() {
    GameManager* gm = GameManager::Instance();
    return gm && gm->isOnline;
}
bool Guest() {
    GameManager* gm = GameManager::Instance();
    return gm && gm->isClient();
}
// Where each option lives: the flag of its owner, or the panel's own copy without one.
bool* OptionFlag(int index, std::array<bool, 5>& own) {
    // The index must be 0 to 4, because the array access at the end is unchecked. A case whose
    // owner does not exist breaks out to that same fallback. The pointer leads into a live object,
    // so use it at once and do not keep it.
    switch (index) {
        case 0:
            if (GobalLight* light = GobalLight::Instance()) return &light->LightingNotDark;
            break;
        case 1:
            if (SeedBank* bank = SeedBank::Instance()) return &bank->IsCdDown;
            break;
        case 2:
            if (PlayerManager* pm = PlayerManager::Instance()) return &pm->NormalSunUp;
            break;
        case 3:
            if (PlayerManager* pm = PlayerManager::Instance()) return &pm->GetSunUp;
            break;
        case 4:
            if (SkyManager* sky = SkyManager::Instance()) return &sky->SlowSunAutoCollect;
            break;
        default:
            break;
    }
    return &own[static_cast<size_t>(index)];
}
// Puts a slider at v without telling the audio; its fill hides at 0 (an empty fill would draw its
// picture at the picture's own size).
void ShowValue(eng::Slider* slider, float v) {
    if (!slider) return;
    slider->SetValueWithoutNotify(v);
    // The value is read back from the slider, and the fill shows only above 0.01: 0.005 hides it,
    // 0.02 shows it.
    if (eng::GameObject* fill = slider->gameObject()->FindChild("Fill"))
        if (auto* img = fill->GetComponent<eng::Image>()) img->SetEnabled(slider->value() > 0.01f);
}
void SetResolution(int w, int h) {
    if (eng::Application* app = eng::Application::Instance()) app->SetResolution(w, h);
}
}  // namespace

void SetPanel::Start() {
    GameManager* gm = GameManager::Instance();
    // On Android the 1080p box is taken away altogether.
    if (gm && gm->isAndroid)
        if (eng::Image* box = T1080P.Get()) box->gameObject()->SetActive(false);
}

void SetPanel::Click() { PlayUiClip("ButtonClick", transform()->position()); }

// isBattle chooses between the pause layout and the menu layout. Closing goes through here as
// well, with both arguments false from CloseSetPanel.
void SetPanel::ShowPanel(bool isShow, bool isBattle) {
    isOpen = isShow;
    Click();
    AudioManager* audio = AudioManager::Instance();
    if (isShow) {
        // The sliders show the volumes in force (also before any settings file was written).
        if (audio) {
            ShowValue(MusicSlider.Get(), audio->BgmVolume);
            ShowValue(SoundSlider.Get(), audio->SoundVolume);
        }
        ScaleTo(gameObject(), 1.0f);
    } else {
        // Settings are saved once, on closing, and not at each slider movement.
        if (GameManager* gm = GameManager::Instance()) gm->SaveSetting();
        ScaleTo(gameObject(), 0.0f);
        // The extra page is closed too, so it is not already open the next time the panel appears.
        ScaleTo(MoreOptionPage.Get(), 0.0f);
    }
    // An online battle goes on for the other players, so its clock and music are left alone.
    // Offline, every call other than opening in a battle sets the time scale back to 1.
    if (!Online()) {
        if (isShow && isBattle) {
            eng::Time::SetTimeScale(0.0f);
            PlayUiClip("Pause", transform()->position());
            if (audio) audio->StopBgAudio();
        } else {
            eng::Time::SetTimeScale(1.0f);
            if (audio) audio->PlayBgAudio();
        }
    }
    std::string caption = kMenuCaption;
    if (isBattle) {
        const bool guest = Guest();
        LV* lv = LV::Instance();
        const bool pvp = lv && lv->CurrLVType == LVType::PvP;
        // A guest sees only the quit button. Others see the way back to the menu, and also restart
        // unless the level is PvP.
        ScaleTo(ClientQuit.Get(), guest ? 1.0f : 0.0f);
        ScaleTo(BackMenu.Get(), guest ? 0.0f : 1.0f);
        ScaleTo(Restart.Get(), guest || pvp ? 0.0f : 1.0f);
        ScaleTo(MoreOption.Get(), 0.0f);
        // A lost battle has nothing to go on with: the button only goes back to its message.
        LVManager* lvm = LVManager::Instance();
        caption = lvm && lvm->IsLost() ? kLostCaption : kBattleCaption;
    } else {
        ScaleTo(MoreOption.Get(), 1.0f);
        ScaleTo(BackMenu.Get(), 0.0f);
        ScaleTo(Restart.Get(), 0.0f);
        ScaleTo(ClientQuit.Get(), 0.0f);
    }
    if (eng::Text* t = ContinueText.Get()) t->SetText(caption);
    if (eng::Text* t = ContinueText2.Get()) t->SetText(caption);
    // This runs when closing as well, which is why CloseSetPanel calls CloseUI after ShowPanel and
    // not before it.
    if (UIManager* ui = UIManager::Instance()) ui->OpenAndFocusUI(gameObject());
}

void SetPanel::CloseSetPanel() {
    ShowPanel(false, false);
    if (UIManager* ui = UIManager::Instance()) ui->CloseUI();
}

// Both volumes are set together; a missing slider contributes the volume already in force.
// SetVolume takes sound first, then music.
void SetPanel::VolumeChange() {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    const float sound = SoundSlider ? SoundSlider->value() : audio->SoundVolume;
    const float music = MusicSlider ? MusicSlider->value() : audio->BgmVolume;
    audio->SetVolume(sound, music);
}

// Applies saved settings. The sliders are moved silently and the audio is then set once with both
// values. For the screen, only the flags and ticks are restored here; the resolution is not
// touched.
void SetPanel::VolumeInit(const SettingSave& save) {
    ShowValue(MusicSlider.Get(), save.bgmVolume);
    ShowValue(SoundSlider.Get(), save.soundVolume);
    if (AudioManager* audio = AudioManager::Instance()) audio->SetVolume(save.soundVolume, save.bgmVolume);
    isFullScreen = save.isFullScreen;
    is1080P = save.isF1080P;
    Tick(FullScreen.Get(), isFullScreen);
    Tick(T1080P.Get(), is1080P);
}

namespace {
// A restart or a return to the menu from the pause panel: an offline battle's clock runs again
// and its music stops before the battle is torn down.
void LeaveOfflinePause() {
    if (Online()) return;
    eng::Time::SetTimeScale(1.0f);
    if (AudioManager* audio = AudioManager::Instance()) audio->StopBgAudio();
}
}  // namespace

void SetPanel::RestartScene() {
    // A guest cannot restart the battle, and without a confirm panel nothing happens at all.
    if (Guest()) return;
    UIManager* ui = UIManager::Instance();
    if (!ui || !ui->ConfirmPanel) return;
    // The callback runs later, upon confirmation, so it holds a reference it can test instead of a
    // bare this.
    eng::Ref<SetPanel> self(this);
    ui->ConfirmPanel->InitEvent(
        [self] {
            // Comes before the check of self, so the clock runs again even if the panel has gone
            // in the meantime.
            LeaveOfflinePause();
            if (!self) return;
            self->Click();
            if (LVManager* lvm = LVManager::Instance()) lvm->ReStartGame();
            self->CloseSetPanel();
        },
        "重新开始本关卡？", "你确定要重新开始本关吗？", "", gameObject());
}

void SetPanel::BackMainScene() {
    if (Guest()) return;
    UIManager* ui = UIManager::Instance();
    if (!ui || !ui->ConfirmPanel) return;
    LVManager* lvm = LVManager::Instance();
    // The extra warning about unsaved progress appears only once the battle has started.
    const std::string warn = lvm && lvm->GameIsStart() ? "*当前版本无法保存当前进度*" : "";
    eng::Ref<SetPanel> self(this);
    ui->ConfirmPanel->InitEvent(
        [self] {
            LeaveOfflinePause();
            if (!self) return;
            self->Click();
            // Works like RestartScene's callback, except that the battle is left instead of begun
            // again.
            if (LVManager* lvm = LVManager::Instance()) lvm->QuitBattleGame();
            self->CloseSetPanel();
        },
        "返回到主菜单？", "你确定要返回到主菜单吗？", warn, gameObject());
}

void SetPanel::DoClientQuit() {
    // The counterpart of BackMainScene: this one is for guests only, that one for everybody else.
    if (!Guest()) return;
    // Leaving by choice shows no disconnection message; the guest's disconnect handling takes
    // it back to the start scene once the link is gone, its profile untouched.
    if (SocketClient* client = SocketClient::Instance()) client->CloseClient();
    CloseSetPanel();
}

void SetPanel::OpenMoreOption() {
    ScaleTo(MoreOptionPage.Get(), 1.0f);
    Click();
}

void SetPanel::CloseMoreOption() {
    // Saving happens once as the page closes, so several flips cost a single write.
    if (GameManager* gm = GameManager::Instance()) gm->SaveUserInfo();
    ScaleTo(MoreOptionPage.Get(), 0.0f);
    Click();
}

// Inverts option index and returns its previous value: false becomes true and false is returned.
bool SetPanel::Flip(int index) {
    bool* flag = OptionFlag(index, moreOptions);
    const bool was = *flag;
    *flag = !was;
    // Keeps the panel's copy in step with the owner's flag. Without an owner, flag already points
    // at this element and the line changes nothing.
    moreOptions[static_cast<size_t>(index)] = *flag;
    ShowOption(index);
    Click();
    return was;
}

void SetPanel::LightningBtn() { Flip(0); }
void SetPanel::CDDownBtn() { Flip(1); }
void SetPanel::NormalSunBtn() { Flip(2); }
void SetPanel::SunUpBtn() { Flip(3); }
void SetPanel::SlowSunBtn() { Flip(4); }

void SetPanel::ShowOption(int index) {
    // The order of the boxes must match the cases in OptionFlag, or a tick would show another
    // option's state.
    eng::Image* boxes[5] = {LightningBt.Get(), CdDownBt.Get(), NormalSunBt.Get(), SunUpBt.Get(),
                            SlowSunBt.Get()};
    Tick(boxes[index], *OptionFlag(index, moreOptions));
}

void SetPanel::MoreOptionRead(const std::vector<bool>& options) {
    // A shorter list leaves the rest untouched: three entries set options 0 to 2 while 3 and 4
    // keep their values. Entries beyond the fifth are ignored.
    for (size_t i = 0; i < moreOptions.size() && i < options.size(); ++i) {
        moreOptions[i] = options[i];
        *OptionFlag(static_cast<int>(i), moreOptions) = options[i];
    }
    for (int i = 0; i < 5; ++i) ShowOption(i);
}

std::vector<bool> SetPanel::MoreOptionWrite() const {
    // OptionFlag needs a writable array and this method is const, so it gets a copy. An owner's
    // live flag takes precedence over the copy, and the result has the index order that
    // MoreOptionRead expects.
    std::array<bool, 5> own = moreOptions;
    std::vector<bool> out;
    for (int i = 0; i < 5; ++i) out.push_back(*OptionFlag(i, own));
    return out;
}

void SetPanel::FullScreenButton() {
    isFullScreen = !isFullScreen;
    Tick(FullScreen.Get(), isFullScreen);
    // 1280x720 applies only with both boxes off; full screen uses 1920x1080 even if the 1080p box
    // is not ticked.
    if (!isFullScreen && !is1080P)
        SetResolution(1280, 720);
    else
        SetResolution(1920, 1080);
    if (eng::Application* app = eng::Application::Instance()) app->SetFullScreen(isFullScreen);
    Click();
}

void SetPanel::T1080PButton() {
    is1080P = !is1080P;
    Tick(T1080P.Get(), is1080P);
    // Only the 1080p flag counts here, so unticking it selects 1280x720 in full screen too.
    if (is1080P)
        SetResolution(1920, 1080);
    else
        SetResolution(1280, 720);
    Click();
}

void SetPanel::Tick(eng::Image* box, bool on) const {
    // CheckBox2 is the ticked picture. Boxes that are not present are skipped, so callers need no
    // check.
    if (box) box->SetSprite(on ? CheckBox2 : CheckBox);
}
