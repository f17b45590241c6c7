/*
 * Keeps the list of watching players through one accessor, HostList, which yields the server's own
 * vector while this peer hosts and null otherwise. The methods that edit the list change that
 * vector in place, then send it whole through ServerSynSpectList; without a host list they do
 * nothing. A guest reads its client's copy instead, and its button press only sends a request.
 */
#include "net/SpectatorList.h"

#include <algorithm>

#include "core/GameManager.h"
#include "net/PvPSelector.h"
#include "net/SocketClient.h"
#include "net/SocketServer.h"

namespace {
// SpectsList returns a reference, so its empty answer needs an object that outlives the call.
const std::vector<std::string> kNone;
bool Holds(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}
}  // namespace

std::vector<std::string>* SpectatorList::HostList() const {
    SocketServer* s = SocketServer::Instance();
    return s && s->isServerOpen ? &s->spectators : nullptr;
}

// On the host this is the live vector: a reference or iterator into it must not be held across a
// join or leave.
const std::vector<std::string>& SpectatorList::SpectsList() const {
    if (std::vector<std::string>* host = HostList()) return *host;
    // A guest's copy of the host's list (emptied when its connection ends).
    if (SocketClient* c = SocketClient::Instance()) return c->spectators();
    return kNone;
}

bool SpectatorList::IsSpectator(const std::string& name) const { return Holds(SpectsList(), name); }

bool SpectatorList::LocalIsSpectator() const { return IsSpectator(LocalName()); }

std::string SpectatorList::LocalName() const {
    GameManager* gm = GameManager::Instance();
    return gm && gm->LocalPlayerSave ? gm->LocalPlayerSave->playerName : std::string();
}

int SpectatorList::Guests() const {
    SocketServer* s = SocketServer::Instance();
    return s ? s->noHostPlayerNum() : 0;
}

void SpectatorList::Press() {
    if (SocketClient* c = SocketClient::Instance(); c && c->online()) {
        // Asks for the opposite of what the guest's copy says now; that copy is not touched here.
        c->ApplyJoinSpect(JoinSpecApply{!LocalIsSpectator()});
        return;
    }
    std::vector<std::string>* list = HostList();
    if (!list) return;
    const std::string me = LocalName();
    if (Holds(*list, me)) {
        std::erase(*list, me);
    } else {
        // With two guests a list of two refuses the host; with none, 0 >= 0 refuses it too.
        if (static_cast<int>(list->size()) >= Guests()) return;
        if (PvPSelector* lobby = PvPSelector::Instance()) lobby->ClearQuitPlayer(me);
        list->push_back(me);
    }
    ServerSynSpectList();
}

void SpectatorList::ClientJoinSpect(const std::string& player, bool isJoin) {
    std::vector<std::string>* list = HostList();
    if (!list || player.empty()) return;
    if (isJoin) {
        if (PvPSelector* lobby = PvPSelector::Instance()) lobby->ClearQuitPlayer(player);
        // A repeated join ends here without a send, so a name is never listed twice.
        if (Holds(*list, player) || static_cast<int>(list->size()) >= Guests()) return;
        list->push_back(player);
    } else {
        if (!Holds(*list, player)) return;
        std::erase(*list, player);
    }
    ServerSynSpectList();
}

void SpectatorList::ClearPlayer(const std::string& player) {
    std::vector<std::string>* list = HostList();
    if (!list) return;
    bool changed = false;
    if (Holds(*list, player)) {
        std::erase(*list, player);
        changed = true;
    }
    const std::string host = LocalName();
    // Guests() + 1 counts everybody, host included. Say the host and one of two guests watch and
    // the other guest leaves: two names >= 1 + 1, so the host drops out. The leaver must already
    // be off the roster, or 2 >= 3 fails and nobody is left playing.
    if (static_cast<int>(list->size()) >= Guests() + 1 && Holds(*list, host)) {
        std::erase(*list, host);
        changed = true;
    }
    if (changed) ServerSynSpectList();
}

void SpectatorList::ServerSynSpectList() const {
    SocketServer* s = SocketServer::Instance();
    if (s && s->isServerOpen) s->SynSpectList(SpectList{s->spectators});
}

std::vector<std::string> SpectatorList::GetNoSpectatorPlayerList() const {
    std::vector<std::string> names;
    SocketServer* s = SocketServer::Instance();
    if (!s || !s->isServerOpen) return names;
    for (const std::string& n : s->GetAllPlayerNameList())
        if (!s->IsSpectator(n)) names.push_back(n);
    return names;
}
