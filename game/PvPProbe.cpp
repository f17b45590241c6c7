/*
 * Watches the versus lobby after each frame's updates and writes debug lines when something
 * differs from the last frame. Three remembered strings, for the page, the lobby state and the
 * lost targets, decide whether a line is due. Positions are given in window pixels, so that a
 * script can click there.
 */
#include "game/PvPProbe.h"

#include <cstdio>
#include <cstring>

#include "core/CameraControl.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "frontend/PvPLobby.h"
#include "hud/UIPlantCardAnimation.h"
#include "net/PvPSelector.h"
#include "net/SpectatorList.h"

namespace {
// Adding a half before the cut rounds to the nearest pixel: 12.6 becomes 13.
std::string Px(eng::Vec2 screen) {
    char text[48];
    std::snprintf(text, sizeof text, "%d %d", static_cast<int>(screen.x + 0.5f),
                  static_cast<int>(screen.y + 0.5f));
    return text;
}
std::string UiPx(const eng::GameObject* ui) {
    eng::Camera* cam = eng::Camera::Main();
    if (!cam) return "0 0";
    return Px(eng::Canvas::ReferenceToScreen(UIPlantCardAnimation::CanvasPointOf(ui), cam->screenSize()));
}
std::string Join(const std::vector<std::string>& names) {
    std::string s;
    for (const std::string& n : names) s += (s.empty() ? "" : ",") + n;
    return s;
}
}  // namespace

void PvPProbe::LateUpdate() {
    PvPLobby* panel = PvPLobby::Instance();
    std::string page;
    if (panel && panel->IsShown()) {
        // A page scaled to zero counts as hidden. The setting page wins when it shows, otherwise
        // the start page is assumed.
        const bool setting = panel->SettingPage && panel->SettingPage->transform()->localScale().x > 0.0f;
        page = setting ? "setting" : "start";
    }
    if (page != pageLogged_ && !page.empty()) {
        const char* parts[] = {"StartPage/ModeBtn0",       "StartPage/ModeBtn1",
                               "StartPage/ModeBtn2",       "StartPage/ModeBtn3",
                               "StartPage/JoinRedBtn",     "StartPage/JoinBlueBtn",
                               "StartPage/StartBtn",       "StartPage/SettingBtn",
                               "StartPage/AddCard",        "StartPage/DownCard",
                               "SettingPage/TimeInput",    "SettingPage/SunNumInput",
                               "SettingPage/SunChangeBtn", "BackBtn"};
        for (const char* part : parts)
            if (eng::GameObject* child = panel->gameObject()->FindChild(part);
                child && child->transform()->lossyScale().x > 0.0f)
                eng::Log::Debug(std::string("probe: lobby ") +
                                (std::strchr(part, '/') ? std::strchr(part, '/') + 1 : part) + " at " +
                                UiPx(child));
    }
    // Stored even when empty, so closing the lobby and opening it again logs the positions again.
    pageLogged_ = page;

    PvPSelector* lobby = PvPSelector::Instance();
    SpectatorList* spects = SpectatorList::Instance();
    if (lobby) {
        const std::string state = "lobby mode " + std::to_string(static_cast<int>(lobby->CurrMode)) +
                                  " cards " + std::to_string(lobby->CardNum) + " red " +
                                  Join(lobby->RedTeamNames) + " blue " + Join(lobby->BlueTeamNames) +
                                  " watching " + (spects ? Join(spects->SpectsList()) : std::string());
        // The whole line is compared, so a change of mode, card number, team or spectators logs
        // all of them together.
        if (state != stateLogged_) eng::Log::Debug("probe: " + state);
        stateLogged_ = state;
        const std::string lost = "targets lost red " + std::to_string(lobby->RedFailNum) + " blue " +
                                 std::to_string(lobby->BlueFailNum);
        if (lost != lostLogged_) eng::Log::Debug("probe: " + lost);
        lostLogged_ = lost;
    }
}
