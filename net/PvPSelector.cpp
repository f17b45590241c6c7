/*
 * Keeps the two teams as lists of player names and answers questions about sides by looking a name
 * up in them. A guest's join button sends a request and changes nothing locally; the host runs
 * JoinRed or JoinBlue, both for itself and for such a request, and sends the new lists out through
 * UpdateNameText. Guests receive them in ClientSynTeam, and the mode in ClientSynMode. During a
 * battle IsSameTeam, GetSeedBankType and TargetDead read the same lists, which is why
 * ClearQuitPlayer leaves them alone then.
 */
#include "net/PvPSelector.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/LV.h"
#include "core/LVManager.h"
#include "net/NetRecords.h"
#include "net/NetService.h"
#include "net/SocketClient.h"
#include "net/SocketServer.h"
#include "net/SpectatorList.h"

namespace {
// An empty name is on no list, so a missing local save or host name counts as being on neither
// team.
bool Holds(const std::vector<std::string>& list, const std::string& name) {
    return !name.empty() && std::find(list.begin(), list.end(), name) != list.end();
}
bool Hosting() {
    SocketServer* s = SocketServer::Instance();
    return s && s->isServerOpen;
}
bool Guest() {
    SocketClient* c = SocketClient::Instance();
    return c && c->online();
}
bool InBattle() {
    LVManager* lvm = LVManager::Instance();
    return lvm && lvm->InGame();
}
bool IsSpectator(const std::string& name) {
    SpectatorList* s = SpectatorList::Instance();
    return s && s->IsSpectator(name);
}
}  // namespace

std::string PvPSelector::LocalName() const {
    GameManager* gm = GameManager::Instance();
    return gm && gm->LocalPlayerSave ? gm->LocalPlayerSave->playerName : std::string();
}

// Tries the override, then the local player's name while hosting, then the name stored in
// GameManager. Without any of them the result is empty and matches no team.
std::string PvPSelector::HostName() const {
    if (!hostName.empty()) return hostName;
    if (Hosting()) return LocalName();
    GameManager* gm = GameManager::Instance();
    return gm ? gm->HostName : std::string();
}

bool PvPSelector::LocalIsRedTeam() const { return Holds(RedTeamNames, LocalName()); }
bool PvPSelector::LocalIsBlueTeam() const { return Holds(BlueTeamNames, LocalName()); }

// --- buttons --------------------------------------------------------------------------------

void PvPSelector::ChooseMode(PvPMode mode) {
    if (Guest()) return;  // a guest's mode buttons are not clickable
    SetCurrMode(mode);
}

void PvPSelector::SetCurrMode(PvPMode mode) {
    if (mode == CurrMode) return;
    CurrMode = mode;
    if (SocketServer* s = SocketServer::Instance(); s && s->isServerOpen)
        s->SynPvPMode(PvPModeSyn{static_cast<int>(mode)});
}

bool PvPSelector::AddCard() {
    if (CardNum >= kCardMax) return false;
    ++CardNum;
    return true;
}

bool PvPSelector::DownCard() {
    if (CardNum <= kCardMin) return false;
    --CardNum;
    return true;
}

void PvPSelector::JoinRedBtn() {
    // A guest is tested first and returns after sending; its lists change when the host's lists
    // arrive. Offline, neither branch applies and the press does nothing.
    if (SocketClient* c = SocketClient::Instance(); c && c->online()) {
        c->ApplyJoinTeam(JoinTeamApply{true});
        return;
    }
    if (Hosting()) JoinRed(LocalName());
}

void PvPSelector::JoinBlueBtn() {
    if (SocketClient* c = SocketClient::Instance(); c && c->online()) {
        c->ApplyJoinTeam(JoinTeamApply{false});
        return;
    }
    if (Hosting()) JoinBlue(LocalName());
}

bool PvPSelector::CanStart() const {
    SocketServer* s = SocketServer::Instance();
    if (!s || !s->isServerOpen) return false;
    SpectatorList* spects = SpectatorList::Instance();
    const int watching = spects ? spects->SpectatorNum() : 0;
    // Spectators count as placed. With two guests, one player on red, one on blue and one watching
    // give 3, which equals 2 + 1 for the host; a player still undecided leaves the sum short.
    const int placed = static_cast<int>(RedTeamNames.size() + BlueTeamNames.size()) + watching;
    return placed == s->noHostPlayerNum() + 1 && !RedTeamNames.empty() && !BlueTeamNames.empty();
}

bool PvPSelector::StartBtn() {
    if (!CanStart()) return false;
    LVManager* lvm = LVManager::Instance();
    if (!lvm) return false;
    lvm->StartGame(nullptr, 1);
    return true;
}

// --- teams ----------------------------------------------------------------------------------

void PvPSelector::JoinRed(const std::string& player) {
    if (player.empty()) return;
    if (SpectatorList* s = SpectatorList::Instance()) s->ClearPlayer(player);
    // This test comes before the erase below, so a player refused by a full red team keeps its
    // place on blue.
    if (Holds(RedTeamNames, player) || static_cast<int>(RedTeamNames.size()) >= kTeamMax) return;
    std::erase(BlueTeamNames, player);
    RedTeamNames.push_back(player);
    UpdateNameText();
}

void PvPSelector::JoinBlue(const std::string& player) {
    if (player.empty()) return;
    if (SpectatorList* s = SpectatorList::Instance()) s->ClearPlayer(player);
    if (Holds(BlueTeamNames, player) || static_cast<int>(BlueTeamNames.size()) >= kTeamMax) return;
    std::erase(RedTeamNames, player);
    BlueTeamNames.push_back(player);
    UpdateNameText();
}

void PvPSelector::UpdateNameText() const { ServerSynTeam(); }

void PvPSelector::ServerSynTeam() const {
    if (SocketServer* s = SocketServer::Instance(); s && s->isServerOpen)
        s->SynTeamList(PvPTeamList{RedTeamNames, BlueTeamNames});
}

void PvPSelector::ClientSynMode(const PvPModeSyn& syn) {
    // The range is tested before the cast because the number arrives from the network and
    // GetSeedBankType switches on the result.
    if (syn.Mode < 0 || syn.Mode > 3) return;
    CurrMode = static_cast<PvPMode>(syn.Mode);
}

void PvPSelector::ClientSynTeam(const PvPTeamList& list) {
    // The host never sends more than a team can hold; a longer list is cut, not trusted.
    RedTeamNames = list.red;
    BlueTeamNames = list.blue;
    if (RedTeamNames.size() > static_cast<size_t>(kTeamMax)) RedTeamNames.resize(kTeamMax);
    if (BlueTeamNames.size() > static_cast<size_t>(kTeamMax)) BlueTeamNames.resize(kTeamMax);
    UpdateNameText();
}

void PvPSelector::ClearQuitPlayer(const std::string& player) {
    // During a battle the names stay, because TargetDead and IsSameTeam still need them to tell
    // the sides apart.
    if (InBattle()) return;
    // Membership is read before the erases; afterwards both lookups would be false and the guests
    // would not be told.
    const bool red = Holds(RedTeamNames, player);
    const bool blue = Holds(BlueTeamNames, player);
    std::erase(RedTeamNames, player);
    std::erase(BlueTeamNames, player);
    if (red || blue) UpdateNameText();
}

void PvPSelector::ResetPvPInfo() {
    RedFailNum = BlueFailNum = 0;
    RedTeamNames.clear();
    BlueTeamNames.clear();
    UpdateNameText();
}

// --- in the battle ----------------------------------------------------------------------------

SeedBankType PvPSelector::GetSeedBankType() const {
    switch (CurrMode) {
        case PvPMode::PlantVsPlant:
            return SeedBankType::SunBank;
        case PvPMode::PlantVsZomibe:
            // Anyone not on red, a spectator included, gets the moon bank here.
            return LocalIsRedTeam() ? SeedBankType::SunBank : SeedBankType::MoonBank;
        case PvPMode::ZombieVsZombie:
            return SeedBankType::MoonBank;
        case PvPMode::PlZomVsPlZom:
            return SeedBankType::SunAndMoonBank;
    }
    return SeedBankType::SunBank;
}

// Watchers are handled before players, and a watching host counts as red throughout. Such a host
// sees red players as its own; a watching guest takes the host's list, which is red unless the
// host plays on blue. For example, with the host watching, a blue player asking about the host
// gets false and a red one gets true.
bool PvPSelector::IsSameTeam(const std::string& player) const {
    LV* lv = LV::Instance();
    if (!lv || lv->CurrLVType != LVType::PvP) return true;
    const std::string host = HostName();
    const bool hostWatches = IsSpectator(host);
    if (Hosting() && hostWatches && Holds(RedTeamNames, player)) return true;
    if (!Hosting() && IsSpectator(LocalName())) {
        if (player == host && hostWatches) return true;
        const auto& hostSide = Holds(BlueTeamNames, host) ? BlueTeamNames : RedTeamNames;
        if (Holds(hostSide, player)) return true;
    }
    if (player == host && hostWatches) return LocalIsRedTeam();
    if (LocalIsRedTeam()) return Holds(RedTeamNames, player);
    if (LocalIsBlueTeam()) return Holds(BlueTeamNames, player);
    return false;
}

bool PvPSelector::IsSameTeam(const std::string& a, const std::string& b) const {
    return (Holds(RedTeamNames, a) && Holds(RedTeamNames, b)) ||
           (Holds(BlueTeamNames, a) && Holds(BlueTeamNames, b));
}

void PvPSelector::TargetDead(const std::string& player) {
    int* count = nullptr;
    bool isRed = false;
    if (Holds(RedTeamNames, player)) {
        count = &RedFailNum;
        isRed = true;
    } else if (Holds(BlueTeamNames, player)) {
        count = &BlueFailNum;
    }
    if (!count) return;
    // Testing for equality makes GameOver run once per count: 0 and 1 just rise, 2 becomes 3 and
    // ends the battle, and a later loss at 3 raises the count without ending it again.
    const bool third = *count == kTargetsToLose - 1;
    ++*count;
    if (third)
        if (LVManager* lvm = LVManager::Instance()) lvm->GameOver({0.0f, 0.0f}, isRed);
}

int PvPSelector::SlotsPerPlayer(int cards, int members) {
    // Each member gets the whole remainder on top of the even share: 10 cards for 3 members give 3
    // + 1 = 4 slots. An empty team gets 0, which also avoids dividing by zero.
    return members > 0 ? cards / members + cards % members : 0;
}

// --- records --------------------------------------------------------------------------------

void PvPSelector::RegisterNetHandlers(eng::World& world) {
    net::NetService& svc = net::NetService::Of(world);
    svc.On<net::HostMsg::TeamList>([](net::ConnId, const PvPTeamList& r) {
        // The lobby is looked up when a record arrives, so a handler that runs after the lobby is
        // gone does nothing.
        if (PvPSelector* lobby = PvPSelector::Instance()) lobby->ClientSynTeam(r);
    });
    svc.On<net::HostMsg::PvPMode>([](net::ConnId, const PvPModeSyn& r) {
        if (PvPSelector* lobby = PvPSelector::Instance()) lobby->ClientSynMode(r);
    });
    // A guest's team change, as the player its connection is bound to.
    svc.On<net::GuestMsg::JoinTeam>([](net::ConnId from, const JoinTeamApply& r) {
        PvPSelector* lobby = PvPSelector::Instance();
        SocketServer* s = SocketServer::Instance();
        if (!lobby || !s || !s->PlayerOf) return;
        const std::string player = s->PlayerOf(from);
        // An empty name means the connection was not admitted.
        if (player.empty()) return;
        if (r.isRed)
            lobby->JoinRed(player);
        else
            lobby->JoinBlue(player);
    });
}
