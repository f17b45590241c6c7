#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

struct SettingSave;

namespace eng {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace eng

// The settings panel, also the pause panel of a battle. Shown and hidden by scale.
//
// Menu mode (the start scene's options sign): volumes, the two screen switches and the page of
// five extra options. Battle mode (Escape): volumes and screen switches plus back-to-menu and,
// outside player-versus-player battles, restart for the host or a single player, or quit for a
// guest; an offline battle is paused (time scale 0, music paused) while it is open. Closing
// always writes the settings file.
//
// The five extra options, by index in the profile's list: 0 lighting never darkens
// (GobalLight), 1 cool-downs run down faster (SeedBank), 2 more start sun, 3 double sun gains
// (PlayerManager), 4 slow sun auto-collection (SkyManager). Where an option's owner is missing
// the panel keeps the value itself.
class SetPanel : public eng::Behaviour {
    ENG_SINGLETON(SetPanel)
public:
    // Opens (isShow) or closes the panel; isBattle picks the pause panel.
    void ShowPanel(bool isShow, bool isBattle);
    // Closes the panel and hides the modal background.
    void CloseSetPanel();
    // The sliders' change handler: effect and music volume to the audio.
    void VolumeChange();
    // Sliders and check boxes from the settings file.
    virtual void VolumeInit(const SettingSave& save);
    void RestartScene();
    void BackMainScene();
    void DoClientQuit();
    void OpenMoreOption();
    // Writes the profile (with the five options) and hides the page.
    void CloseMoreOption();
    void CDDownBtn();
    void LightningBtn();
    void NormalSunBtn();
    void SunUpBtn();
    void SlowSunBtn();
    // Copies entries 0..4 (where present) into the live options and their check boxes.
    virtual void MoreOptionRead(const std::vector<bool>& options);
    // The five live options in index order.
    virtual std::vector<bool> MoreOptionWrite() const;
    void FullScreenButton();
    void T1080PButton();

    // The caption of the close button in each mode.
    static constexpr const char* kBattleCaption = "继续游戏";
    static constexpr const char* kLostCaption = "返回";
    static constexpr const char* kMenuCaption = "确定";

    eng::Ref<eng::Slider> MusicSlider, SoundSlider;
    eng::Ref<eng::Text> ContinueText, ContinueText2;
    eng::Ref<eng::GameObject> BackMenu, Restart, ClientQuit;
    eng::Ref<eng::GameObject> MoreOption;
    eng::Ref<eng::GameObject> MoreOptionPage;
    eng::Ref<eng::Image> SunUpBt, NormalSunBt, CdDownBt, LightningBt, SlowSunBt;
    eng::Ref<eng::Image> FullScreen, T1080P;
    // The unticked and the ticked check box (sprite paths).
    std::string CheckBox = "art/ui/CheckBoxOff.svg";
    std::string CheckBox2 = "art/ui/CheckBoxOn.svg";

    bool isOpen = false;
    bool isFullScreen = false;
    bool is1080P = false;
    std::array<bool, 5> moreOptions{};

    void Start() override;

private:
    bool Flip(int index);
    void ShowOption(int index);
    void Tick(eng::Image* box, bool on) const;
    void Click();
};
