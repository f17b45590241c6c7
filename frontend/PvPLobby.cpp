/*
 * Draws the versus lobby and turns its button presses into calls on PvPSelector, which holds the
 * mode, card count, teams and sky flags. Presses go one way, from a button's callback through a
 * PvPLobby method to PvPSelector; Show then reads everything back, and Update repeats that each
 * frame so changes made elsewhere appear too. Visibility is the panel's active flag together with
 * its scale, and OpenAndInit and CloseSelector must stay a pair because they also take and give
 * back UIManager's focus. BuildPvPLobby creates the widgets, fills the Ref fields and connects the
 * socket callbacks.
 */
#include "frontend/PvPLobby.h"

#include <string>

#include "core/AudioConf.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/LVManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/UIManager.h"
#include "hud/UiKit.h"
#include "net/PvPSelector.h"
#include "net/SocketClient.h"
#include "net/SocketServer.h"
#include "net/SpectatorList.h"

namespace {
using eng::Vec2;
using UiKit::SvgCentre;
using UiKit::SvgSize;
// Size of the panel drawing. The positions and sizes passed to SvgCentre and SvgSize below are in
// its units, so a new drawing size means revisiting the whole layout.
constexpr Vec2 kSvg{1100, 760};
constexpr const char* kSideArt[3] = {"art/ui/PvPModePlant.svg", "art/ui/PvPModeZombie.svg",
                                     "art/ui/PvPModePlantAndZombie.svg"};
// The mode display's pictures (0 plant, 1 zombie, 2 both) on the left and the right.
constexpr int kLeft[4] = {0, 0, 1, 2};
// Read together with kLeft by mode number: mode 1 gives 0 and 1, plant against zombie, while mode
// 2 gives 1 and 1, zombies on both sides.
constexpr int kRight[4] = {0, 1, 1, 2};

// True only with a connected SocketClient. A host, or a scene with no client, is not a guest and
// keeps the start, settings and mode controls.
bool Guest() {
    SocketClient* c = SocketClient::Instance();
    return c && c->online();
}
void Scale(eng::GameObject* obj, float s) {
    if (obj) obj->transform()->SetLocalScale({s, s});
}
// Reading x is enough because Scale writes the same value to both axes. An empty Ref reads as 0,
// the same as hidden.
float ScaleOf(const eng::Ref<eng::GameObject>& obj) { return obj ? obj->transform()->localScale().x : 0.0f; }
void PlayAll(const AudioClipRef& clip) {
    if (AudioManager* am = AudioManager::Instance()) am->PlayEFAudio(clip, 0.0f, 0.0f, true);
}
}  // namespace

// Both conditions matter: the builder and CloseSelector clear the flag and the scale together, and
// OpenAndInit restores both.
bool PvPLobby::IsShown() const { return gameObject()->activeSelf() && transform()->localScale().x != 0.0f; }

void PvPLobby::TapAudio() const {
    if (!IsShown()) return;
    // Picks one of two click clips at random; without a current World the choice falls to Tap2.
    const bool first = eng::World::Current() && eng::World::Current()->random().Range(0, 2) == 1;
    PlayAll(first ? AudioConf::Get().Tap : AudioConf::Get().Tap2);
}

void PvPLobby::Buzz() const { PlayAll(AudioConf::Get().Buzzer); }

// Reopening starts from the start page, even if the panel was closed from the settings page.
// Whether the player is a guest is decided here once per opening for the buttons' look, while
// ModeBtn and StartBtn test it again when pressed.
void PvPLobby::OpenAndInit() {
    gameObject()->SetActive(true);
    Scale(gameObject(), 1.0f);
    Scale(StartPage.Get(), 1.0f);
    Scale(SettingPage.Get(), 0.0f);
    if (UIManager* ui = UIManager::Instance()) ui->OpenAndFocusUI(gameObject());
    const bool guest = Guest();
    Scale(StartBtnTr.Get(), guest ? 0.0f : 1.0f);
    Scale(SettingBtnTr.Get(), guest ? 0.0f : 1.0f);
    for (auto& b : ModeButtons)
        if (eng::Button* button = b.Get()) button->SetInteractable(!guest);
    // Besides painting the panel, this records the current mode in shownMode_, so a mode changed
    // while the panel was closed does not make Update click on opening.
    Show();
}

void PvPLobby::CloseSelector() {
    // Ends text editing in both fields before the panel holding them is hidden.
    if (TimeInput) TimeInput->DeactivateInputField();
    if (SunNumInput) SunNumInput->DeactivateInputField();
    Scale(gameObject(), 0.0f);
    gameObject()->SetActive(false);
    // Gives back the focus taken by OpenAndFocusUI in OpenAndInit.
    if (UIManager* ui = UIManager::Instance()) ui->CloseUI();
}

// The mode is the button's index, 0 to 3, cast straight to PvPMode, so the enum's order,
// kModeNames and the side picture tables must agree.
void PvPLobby::ModeBtn(int mode) {
    if (Guest()) return;
    TapAudio();
    if (PvPSelector* lobby = PvPSelector::Instance()) lobby->ChooseMode(static_cast<PvPMode>(mode));
    Show();
}

void PvPLobby::AddCard() {
    TapAudio();
    if (PvPSelector* lobby = PvPSelector::Instance()) lobby->AddCard();
    Show();
}

void PvPLobby::DownCard() {
    TapAudio();
    if (PvPSelector* lobby = PvPSelector::Instance()) lobby->DownCard();
    Show();
}

// Unlike the card buttons, joining does not repaint here; the changed team names appear when
// Update next calls Show. JoinBlueBtn works the same way.
void PvPLobby::JoinRedBtn() {
    TapAudio();
    if (PvPSelector* lobby = PvPSelector::Instance()) lobby->JoinRedBtn();
}

void PvPLobby::JoinBlueBtn() {
    TapAudio();
    if (PvPSelector* lobby = PvPSelector::Instance()) lobby->JoinBlueBtn();
}

void PvPLobby::StartBtn() {
    PvPSelector* lobby = PvPSelector::Instance();
    // The lobby test must come before CanStart, which is called through that pointer. A refused
    // start buzzes and leaves the panel open.
    if (Guest() || !lobby || !lobby->CanStart()) {
        Buzz();
        return;
    }
    TapAudio();
    // The panel is not closed here. Update does that once LVManager reports a running game, which
    // gives host and guest the same closing path.
    lobby->StartBtn();
}

void PvPLobby::SettingBtn() {
    TapAudio();
    // Pages are swapped by scale alone and both stay active, so Update can keep reading the
    // settings fields whichever page is showing.
    Scale(StartPage.Get(), 0.0f);
    Scale(SettingPage.Get(), 1.0f);
}

void PvPLobby::BackBtn() {
    TapAudio();
    // On the settings page the button only returns to the start page; a second press, now with
    // SettingPage at scale 0, closes the lobby.
    if (ScaleOf(SettingPage) > 0.0f) {
        Scale(StartPage.Get(), 1.0f);
        Scale(SettingPage.Get(), 0.0f);
        return;
    }
    CloseSelector();
}

// The flag lives in PvPSelector, not in the check box; Show picks the box's picture from it.
// MoonChangeBtn does the same for SkyMoon.
void PvPLobby::SunChangeBtn() {
    if (PvPSelector* lobby = PvPSelector::Instance()) lobby->SkySun = !lobby->SkySun;
    Show();
}

void PvPLobby::MoonChangeBtn() {
    if (PvPSelector* lobby = PvPSelector::Instance()) lobby->SkyMoon = !lobby->SkyMoon;
    Show();
}

void PvPLobby::Update() {
    PvPSelector* lobby = PvPSelector::Instance();
    if (!lobby) return;
    // A battle starting (the host's start reaching a guest too) closes the lobby.
    if (LVManager* lvm = LVManager::Instance(); lvm && lvm->InGame() && IsShown()) {
        // Returning here also skips the copying of the fields below, so the start values stay as
        // the previous Update left them.
        CloseSelector();
        return;
    }
    // The settings page's fields are what the level reads.
    if (TimeInput) lobby->StartTime = TimeInput->text();
    // Both fields are copied as raw text on each pass, so a value written to StartTime or
    // StartSunNum elsewhere is overwritten while this panel updates and the fields exist.
    if (SunNumInput) lobby->StartSunNum = SunNumInput->text();
    // The host's mode choice reaches a guest's panel: the same click as a press.
    const int mode = static_cast<int>(lobby->CurrMode);
    // Must run before Show, which overwrites shownMode_. If the panel showed mode 1 and the host
    // picks 2, this frame clicks, Show stores 2, and the next frame is silent. The initial -1
    // means nothing has been shown yet and makes no sound.
    if (mode != shownMode_ && shownMode_ >= 0 && Guest()) TapAudio();
    Show();
}

// Copies PvPSelector's state into the widgets and changes nothing there, so it may be called at
// any time. Widgets whose Ref is empty are skipped.
void PvPLobby::Show() {
    PvPSelector* lobby = PvPSelector::Instance();
    if (!lobby) return;
    const int mode = static_cast<int>(lobby->CurrMode);
    shownMode_ = mode;
    for (int i = 0; i < 4; ++i)
        if (eng::Text* t = ModeTexts[static_cast<size_t>(i)].Get()) t->SetColor(i == mode ? kChosen : kOther);
    // Guards the four-entry picture tables. A mode outside 0 to 3 keeps the previous pictures and
    // leaves all four labels in kOther.
    if (mode >= 0 && mode < 4) {
        if (eng::Image* l = LeftImg.Get()) l->SetSprite(kSideArt[kLeft[mode]]);
        if (eng::Image* r = RightImg.Get()) r->SetSprite(kSideArt[kRight[mode]]);
    }
    if (eng::Text* t = CardNumText.Get()) t->SetText(std::to_string(lobby->CardNum));
    // Each team has three slots: missing names blank their slot, so a player who left disappears,
    // and a fourth name would not be shown.
    for (size_t i = 0; i < 3; ++i) {
        if (eng::Text* t = RedNameTexts[i].Get())
            t->SetText(i < lobby->RedTeamNames.size() ? lobby->RedTeamNames[i] : std::string());
        if (eng::Text* t = BlueNameTexts[i].Get())
            t->SetText(i < lobby->BlueTeamNames.size() ? lobby->BlueTeamNames[i] : std::string());
    }
    const char* on = "art/ui/CheckBoxOn.svg";
    const char* off = "art/ui/CheckBoxOff.svg";
    if (eng::Image* i = SkySunImg.Get()) i->SetSprite(lobby->SkySun ? on : off);
    if (eng::Image* i = SkyMoonImg.Get()) i->SetSprite(lobby->SkyMoon ? on : off);
}

// --- building --------------------------------------------------------------------------------

namespace {
// Binds a button to a member function through a Ref, looked up at the time of the click, so the
// callback does nothing when the Ref yields null.
std::function<void()> Call(eng::Ref<PvPLobby> ref, void (PvPLobby::*fn)()) {
    return [ref, fn] {
        if (PvPLobby* p = ref.Get()) (p->*fn)();
    };
}

// The lobby and the spectators meet the LAN ends: an admitted guest gets the teams, a guest who
// left leaves both teams and the spectators, a guest's watch request goes through the limit, and
// a guest whose connection ended forgets both.
void WireLobby(eng::World& world) {
    (void)world;
    // Callbacks are set only on the socket objects present now, so those must exist before
    // BuildPvPLobby runs. Each callback looks its target up when it fires instead of holding a
    // pointer, and these assignments replace any earlier handler.
    if (SocketServer* s = SocketServer::Instance()) {
        s->PlayerJoined = [](const std::string&) {
            if (PvPSelector* lobby = PvPSelector::Instance()) lobby->ServerSynTeam();
        };
        s->PlayerLeft = [](const std::string& name) {
            if (PvPSelector* lobby = PvPSelector::Instance()) lobby->ClearQuitPlayer(name);
            if (SpectatorList* spects = SpectatorList::Instance()) spects->ClearPlayer(name);
        };
        s->JoinSpect = [](const std::string& name, bool isJoin) {
            if (SpectatorList* spects = SpectatorList::Instance()) spects->ClientJoinSpect(name, isJoin);
        };
        s->CurrentPvPMode = [] {
            PvPSelector* lobby = PvPSelector::Instance();
            // Mode 1 is the answer when there is no PvPSelector to ask.
            return lobby ? static_cast<int>(lobby->CurrMode) : 1;
        };
    }
    if (SocketClient* c = SocketClient::Instance()) {
        // RosterChanged may already have a listener, so it is kept and called first. Each run of
        // WireLobby would add another layer; the builder's early return avoids that while a panel
        // exists.
        auto before = c->RosterChanged;
        c->RosterChanged = [before](const OnlinePlayerInfo* roster) {
            if (before) before(roster);
            // A null roster marks the ended connection; any other roster leaves the lobby's state
            // alone.
            if (!roster)
                if (PvPSelector* lobby = PvPSelector::Instance()) lobby->ResetPvPInfo();
        };
    }
}
}  // namespace

PvPLobby* BuildPvPLobby(eng::World& world, eng::GameObject* canvas) {
    // A second call hands back the existing panel and ignores the canvas given.
    if (PvPLobby* existing = PvPLobby::Instance()) return existing;
    if (!PvPSelector::Instance()) world.CreateObject("PvPSelector")->AddComponent<PvPSelector>();
    if (!SpectatorList::Instance()) world.CreateObject("SpectatorList")->AddComponent<SpectatorList>();
    WireLobby(world);

    eng::Image* face =
        UiKit::MakeImage(world, canvas, "PvPLobby", "art/ui/PvPLobbyPanel.svg", {}, SvgSize(kSvg));
    eng::GameObject* obj = face->gameObject();
    // The component sits on the face image's own object, so scaling that object hides or shows the
    // face and everything under it.
    auto* lobby = obj->AddComponent<PvPLobby>();
    eng::Ref<PvPLobby> ref(lobby);
    eng::Text* title = UiKit::MakeText(world, obj, "Title", "对战大厅", SvgCentre(kSvg, {340, 8}, {420, 48}),
                                       SvgSize({420, 48}), 32);

    // Both pages stretch over the panel, which lets their children share the drawing's
    // coordinates.
    auto page = [&](const char* name) {
        eng::GameObject* p = world.CreateObject(name, obj->transform());
        p->AddComponent<eng::RectTransform>()->Stretch();
        return p;
    };
    eng::GameObject* start = page("StartPage");
    eng::GameObject* setting = page("SettingPage");
    lobby->StartPage = start;
    lobby->SettingPage = setting;
    // The settings page has its own face: the start page's boxes would show behind its fields.
    UiKit::MakeImage(world, setting, "Face", "art/ui/PvPSettingsPanel.svg", {}, SvgSize(kSvg));

    // The mode row.
    for (int i = 0; i < 4; ++i) {
        // Buttons 226 wide placed 242 apart leave gaps of 16: x is 72, 314, 556 and 798. The index
        // is captured by value, so each callback keeps its own mode number.
        eng::Button* b = UiKit::MakeButton(
            world, start, "ModeBtn" + std::to_string(i), "art/ui/Button.svg", PvPLobby::kModeNames[i],
            SvgCentre(kSvg, {72.0f + 242.0f * i, 110}, {226, 76}), SvgSize({226, 76}), lobby, [ref, i] {
                if (PvPLobby* p = ref.Get()) p->ModeBtn(i);
            });
        lobby->ModeButtons[static_cast<size_t>(i)] = b;
        // Keeps the label so that Show can colour the chosen mode; without a child named "Text"
        // the entry stays empty and is skipped there.
        if (eng::GameObject* label = b->gameObject()->FindChild("Text"))
            lobby->ModeTexts[static_cast<size_t>(i)] = label->GetComponent<eng::Text>();
    }
    // The mode display and the card counter between its pictures.
    lobby->LeftImg = UiKit::MakeImage(world, start, "LeftImg", kSideArt[0],
                                      SvgCentre(kSvg, {120, 219}, {180, 180}), SvgSize({180, 180}));
    lobby->RightImg = UiKit::MakeImage(world, start, "RightImg", kSideArt[1],
                                       SvgCentre(kSvg, {800, 219}, {180, 180}), SvgSize({180, 180}));
    UiKit::MakeText(world, start, "CardLabel", "每队卡片数", SvgCentre(kSvg, {390, 226}, {320, 50}),
                    SvgSize({320, 50}), 26);
    lobby->CardNumText = UiKit::MakeText(world, start, "CardNumText", "10",
                                         SvgCentre(kSvg, {490, 286}, {120, 70}), SvgSize({120, 70}), 40);
    UiKit::MakeButton(world, start, "DownCard", "art/ui/ButtonSmall.svg", "-",
                      SvgCentre(kSvg, {400, 290}, {80, 64}), SvgSize({80, 64}), lobby,
                      Call(ref, &PvPLobby::DownCard));
    UiKit::MakeButton(world, start, "AddCard", "art/ui/ButtonSmall.svg", "+",
                      SvgCentre(kSvg, {620, 290}, {80, 64}), SvgSize({80, 64}), lobby,
                      Call(ref, &PvPLobby::AddCard));
    UiKit::MakeText(world, start, "VsText", "VS", SvgCentre(kSvg, {490, 350}, {120, 46}), SvgSize({120, 46}),
                    32);

    // The two teams.
    UiKit::MakeText(world, start, "RedTitle", "红方", SvgCentre(kSvg, {60, 422}, {470, 40}),
                    SvgSize({470, 40}), 26, eng::Color::White());
    UiKit::MakeText(world, start, "BlueTitle", "蓝方", SvgCentre(kSvg, {570, 422}, {470, 40}),
                    SvgSize({470, 40}), 26, eng::Color::White());
    for (size_t i = 0; i < 3; ++i) {
        // Gives y 472, 528 and 584. With slots 50 high the last one ends at 634, clear of the
        // button row at 652.
        const float y = 472.0f + 56.0f * static_cast<float>(i);
        eng::Image* r =
            UiKit::MakeImage(world, start, "RedSlot" + std::to_string(i), "art/ui/TeamSlotRed.svg",
                             SvgCentre(kSvg, {75, y}, {440, 50}), SvgSize({440, 50}));
        lobby->RedNameTexts[i] =
            UiKit::MakeText(world, r->gameObject(), "Name", "", {8.0f, 0.0f}, {360.0f, 40.0f}, 26);
        eng::Image* b =
            UiKit::MakeImage(world, start, "BlueSlot" + std::to_string(i), "art/ui/TeamSlotBlue.svg",
                             SvgCentre(kSvg, {585, y}, {440, 50}), SvgSize({440, 50}));
        lobby->BlueNameTexts[i] =
            UiKit::MakeText(world, b->gameObject(), "Name", "", {8.0f, 0.0f}, {360.0f, 40.0f}, 26);
    }
    // The button row: join red, settings, start, back, join blue.
    UiKit::MakeButton(world, start, "JoinRedBtn", "art/ui/ButtonRed.svg", "加入红方",
                      SvgCentre(kSvg, {60, 652}, {200, 70}), SvgSize({200, 70}), lobby,
                      Call(ref, &PvPLobby::JoinRedBtn));
    // This button and the start button are kept as objects because OpenAndInit scales them to 0
    // for a guest.
    lobby->SettingBtnTr = UiKit::MakeButton(world, start, "SettingBtn", "art/ui/Button.svg", "设置",
                                            SvgCentre(kSvg, {290, 652}, {160, 70}), SvgSize({160, 70}), lobby,
                                            Call(ref, &PvPLobby::SettingBtn))
                              ->gameObject();
    lobby->StartBtnTr = UiKit::MakeButton(world, start, "StartBtn", "art/ui/ButtonGreen.svg", "开始",
                                          SvgCentre(kSvg, {470, 652}, {160, 70}), SvgSize({160, 70}), lobby,
                                          Call(ref, &PvPLobby::StartBtn))
                            ->gameObject();
    UiKit::MakeButton(world, start, "JoinBlueBtn", "art/ui/Button.svg", "加入蓝方",
                      SvgCentre(kSvg, {840, 652}, {200, 70}), SvgSize({200, 70}), lobby,
                      Call(ref, &PvPLobby::JoinBlueBtn));
    // The back button serves both pages.
    UiKit::MakeButton(world, obj, "BackBtn", "art/ui/ButtonRed.svg", "返回",
                      SvgCentre(kSvg, {650, 652}, {160, 70}), SvgSize({160, 70}), lobby,
                      Call(ref, &PvPLobby::BackBtn));

    // The settings page.
    UiKit::MakeText(world, setting, "TimeLabel", "开始时间(分钟)", SvgCentre(kSvg, {90, 130}, {360, 70}),
                    SvgSize({360, 70}), 28);
    lobby->TimeInput = UiKit::MakeInputField(world, setting, "TimeInput", "480",
                                             SvgCentre(kSvg, {470, 130}, {420, 70}), SvgSize({420, 70}), 6);
    UiKit::MakeText(world, setting, "SunLabel", "初始阳光", SvgCentre(kSvg, {90, 230}, {360, 70}),
                    SvgSize({360, 70}), 28);
    lobby->SunNumInput = UiKit::MakeInputField(world, setting, "SunNumInput", "50",
                                               SvgCentre(kSvg, {470, 230}, {420, 70}), SvgSize({420, 70}), 6);
    // Update copies these texts into PvPSelector, so they are the start values in force until
    // someone edits the fields.
    lobby->TimeInput->SetText("480");
    lobby->SunNumInput->SetText("50");
    auto toggle = [&](const char* name, const char* label, float y, void (PvPLobby::*fn)()) {
        eng::Button* b =
            UiKit::MakeButton(world, setting, name, "art/ui/CheckBoxOff.svg", "",
                              SvgCentre(kSvg, {470, y}, {70, 70}), SvgSize({70, 70}), lobby, Call(ref, fn));
        UiKit::MakeText(world, setting, std::string(name) + "Label", label,
                        SvgCentre(kSvg, {90, y}, {360, 70}), SvgSize({360, 70}), 28);
        // Returns the button's own Image, which lets Show swap the on and off pictures; the off
        // picture set here lasts only until the first Show that finds a PvPSelector.
        return b->gameObject()->GetComponent<eng::Image>();
    };
    lobby->SkySunImg = toggle("SunChangeBtn", "天降阳光", 340, &PvPLobby::SunChangeBtn);
    lobby->SkyMoonImg = toggle("MoonChangeBtn", "天降月光", 440, &PvPLobby::MoonChangeBtn);

    title->transform()->SetAsLastSibling();  // over the settings page's face
    // Ends in the same state CloseSelector leaves, scale 0 and inactive, so IsShown is false until
    // OpenAndInit. UIManager's focus has not been touched yet.
    Scale(setting, 0.0f);
    Scale(obj, 0.0f);
    obj->SetActive(false);
    return lobby;
}
