#pragma once
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

// The players of a LAN game who watch instead of play. The host keeps the list (in its
// SocketServer) and sends it whole after every change (1/11); a guest keeps the last copy
// received. At most as many names as there are guests, so at least one player plays. The start
// scene's panel (frontend/SpectatorPanel) shows it and presses Press.
class SpectatorList : public eng::Behaviour {
    ENG_SINGLETON(SpectatorList)
public:
    // The list as this peer knows it (empty offline).
    const std::vector<std::string>& SpectsList() const;
    bool IsSpectator(const std::string& name) const;
    bool LocalIsSpectator() const;
    int SpectatorNum() const { return static_cast<int>(SpectsList().size()); }

    // The panel's join button (online only): a guest asks the host; the host joins or leaves
    // itself, refused while the list already holds as many names as there are guests.
    void Press();
    // The host's handling of a guest's request, under the connection's roster name. A join
    // first takes the player out of both teams (outside a battle), also when it is refused.
    void ClientJoinSpect(const std::string& player, bool isJoin);
    // Takes a player out (it joined a team, or left the game); then, when everybody would be
    // watching and the host is among them, the host leaves the list.
    void ClearPlayer(const std::string& player);
    // On the host: the whole list to every guest.
    void ServerSynSpectList() const;
    // On the host: the host and the guests in roster order without the spectators; elsewhere
    // none.
    std::vector<std::string> GetNoSpectatorPlayerList() const;

private:
    std::vector<std::string>* HostList() const;
    std::string LocalName() const;
    int Guests() const;
};
