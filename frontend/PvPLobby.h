#pragma once
#include <array>

#include "engine/base/Object.h"
#include "engine/render/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

namespace eng {
class Button;
class GameObject;
class Image;
class InputField;
class Text;
}  // namespace eng

// The versus lobby's panel, opened from the multiplayer area's lobby slab while online: the four
// mode buttons, the mode's two side pictures, the card counter, the red and blue teams with their
// join buttons, the start and settings buttons (the host's only) and, on the settings page, the
// start minute, the start sun and the two sky toggles. It shows the lobby (net/PvPSelector) and
// hands it the presses; a guest's mode buttons do not react and its start and settings buttons
// are hidden. Shown and hidden by its scale, with the shell's modal focus while shown.
class PvPLobby : public eng::Behaviour {
    ENG_SINGLETON(PvPLobby)
public:
    static constexpr eng::Color kChosen{100 / 255.0f, 1.0f, 0.0f, 1.0f};
    static constexpr eng::Color kOther{1.0f, 190 / 255.0f, 0.0f, 1.0f};
    static constexpr const char* kModeNames[4] = {"植物对植物", "植物对僵尸", "僵尸对僵尸", "植僵对植僵"};

    eng::Ref<eng::GameObject> StartPage, SettingPage, StartBtnTr, SettingBtnTr;
    std::array<eng::Ref<eng::Button>, 4> ModeButtons;
    std::array<eng::Ref<eng::Text>, 4> ModeTexts;
    eng::Ref<eng::Image> LeftImg, RightImg, SkySunImg, SkyMoonImg;
    eng::Ref<eng::Text> CardNumText;
    std::array<eng::Ref<eng::Text>, 3> RedNameTexts, BlueNameTexts;
    eng::Ref<eng::InputField> TimeInput, SunNumInput;

    void OpenAndInit();
    void CloseSelector();
    bool IsShown() const;

    // The buttons.
    void ModeBtn(int mode);
    void AddCard();
    void DownCard();
    void JoinRedBtn();
    void JoinBlueBtn();
    void StartBtn();
    void SettingBtn();
    void BackBtn();
    void SunChangeBtn();
    void MoonChangeBtn();
    // The click, only while the panel is shown.
    void TapAudio() const;
    void Buzz() const;

protected:
    void Update() override;

private:
    void Show();
    int shownMode_ = -1;
};

// The panel under the interface canvas, hidden; also wires the lobby and the spectators to the
// LAN ends (admissions, leaves, requests) and makes both if the scene has none.
PvPLobby* BuildPvPLobby(eng::World& world, eng::GameObject* canvas);
