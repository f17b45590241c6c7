#pragma once
#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

struct PvPTeamList;
struct PvPModeSyn;

namespace eng {
class World;
}

// The player-versus-player lobby: the chosen mode, the two teams, the card count and the
// settings page's values, and during a battle the targets each team has lost. The host owns the
// mode and the teams and sends every change to its guests (1/10, 1/9); guests take what the host
// sends. The panel that shows it (frontend/PvPLobby) reads and presses what is here.
class PvPSelector : public eng::Behaviour {
    ENG_SINGLETON(PvPSelector)
public:
    static constexpr int kTeamMax = 3;
    static constexpr int kCardMin = 6, kCardMax = 15, kCardStart = 10;
    static constexpr int kTargetsToLose = 3;

    PvPMode CurrMode = PvPMode::PlantVsZomibe;
    std::vector<std::string> RedTeamNames;
    std::vector<std::string> BlueTeamNames;
    int RedFailNum = 0, BlueFailNum = 0;
    int CardNum = kCardStart;
    // The settings page's start-minute and start-sun fields, as typed.
    std::string StartTime;
    std::string StartSunNum;
    bool SkySun = false, SkyMoon = false;
    // Overrides the host's name for the side tests (tests); empty: the game's HostName.
    std::string hostName;

    // --- the panel's buttons ------------------------------------------------------------------
    // The mode buttons: take the mode (the host sends it); a guest's buttons do not react.
    void ChooseMode(PvPMode mode);
    // CardNum + 1 up to 15, - 1 down to 6; false at the limits (nothing changes).
    bool AddCard();
    bool DownCard();
    // The local player's join buttons: a guest asks the host, the host joins at once.
    void JoinRedBtn();
    void JoinBlueBtn();
    // The host's start: every player is placed (a team or watching) and both teams have
    // somebody; whether the battle started.
    bool CanStart() const;
    bool StartBtn();

    // --- for other parts ----------------------------------------------------------------------
    // The host's team change for a player (its own, or a guest's request under the roster name):
    // the player leaves the spectators in any case; refused when already there or full.
    void JoinRed(const std::string& player);
    void JoinBlue(const std::string& player);
    // Sets the mode; on the host sends it when it changed.
    void SetCurrMode(PvPMode mode);
    // A guest's handling of the host's 1/10 and 1/9 (modes outside 0..3 are ignored).
    void ClientSynMode(const PvPModeSyn& syn);
    void ClientSynTeam(const PvPTeamList& list);
    // On the host: both lists to every guest.
    void ServerSynTeam() const;
    // Takes a player out of both teams, outside a battle only.
    void ClearQuitPlayer(const std::string& player);
    // Both lists and both counts emptied (the host sends the empty lists).
    void ResetPvPInfo();
    // The local player's seed-bank kind in the current mode.
    SeedBankType GetSeedBankType() const;
    // Whether that player plays on the local player's side (a spectating host watches from red,
    // a spectating guest from the host's side). Outside a player-versus-player battle everybody
    // does.
    bool IsSameTeam(const std::string& player) const;
    // Both names on the red list, or both on the blue list.
    bool IsSameTeam(const std::string& a, const std::string& b) const;
    bool LocalIsRedTeam() const;
    bool LocalIsBlueTeam() const;
    // A target of that player's team fell (host or offline): the third of a team ends the
    // battle with that team as the loser.
    void TargetDead(const std::string& player);
    // The slots of each player of a team of `members` with `cards` cards.
    static int SlotsPerPlayer(int cards, int members);

    static void RegisterNetHandlers(eng::World& world);

private:
    void UpdateNameText() const;
    std::string LocalName() const;
    std::string HostName() const;
};
