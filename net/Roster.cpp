/*
 * Screens logins, keeps the admitted guests by connection and tracks which of them still send
 * heartbeats. Admit tests nothing itself, so Refusal has to be asked first. Beat sets a guest's
 * mark and Silent reads and clears it, while dropping the guests Silent lists is left to the
 * caller.
 */
#include "net/Roster.h"

#include <algorithm>

namespace net {

std::string Roster::Refusal(const PlayerInfo& login, const HostState& state) const {
    if (login.CheckId != state.version) return kRefuseVersion + state.version;
    // The host is not in this list: with kMaxGuests at 3, a fourth guest is refused.
    if (guests.size() >= kMaxGuests) return kRefuseFull;
    if (login.Name == host.Name) return kRefuseSameName;
    if (state.inGame) return kRefuseInGame;
    if (login.CmdEnable != state.cmdEnable) return login.CmdEnable ? kRefuseCmdOn : kRefuseCmdOff;
    // Tested last, so during a game a login reusing a guest's name gets the in-game text, not this
    // one.
    if (FindName(login.Name)) return kRefuseSameName;
    return {};
}

void Roster::Admit(ConnId conn, PlayerInfo info) {
    info.Heartbeat = true;  // a guest admitted just before a check survives it
    guests.push_back({conn, std::move(info)});
}

std::optional<Roster::Guest> Roster::Remove(ConnId conn) {
    auto it = std::find_if(guests.begin(), guests.end(), [&](const Guest& g) { return g.conn == conn; });
    if (it == guests.end()) return std::nullopt;
    Guest g = std::move(*it);
    guests.erase(it);
    return g;
}

const Roster::Guest* Roster::Find(ConnId conn) const {
    // The result points into the vector, so Admit or Remove can leave it dangling.
    for (const Guest& g : guests)
        if (g.conn == conn) return &g;
    return nullptr;
}

Roster::Guest* Roster::Find(ConnId conn) {
    for (Guest& g : guests)
        if (g.conn == conn) return &g;
    return nullptr;
}

const Roster::Guest* Roster::FindName(const std::string& name) const {
    for (const Guest& g : guests)
        if (g.info.Name == name) return &g;
    return nullptr;
}

std::string Roster::NameOf(ConnId conn) const {
    const Guest* g = Find(conn);
    return g ? g->info.Name : std::string();
}

OnlinePlayerInfo Roster::Record() const {
    OnlinePlayerInfo r;
    r.HostPlayer = host;
    for (const Guest& g : guests) r.players.push_back(g.info);
    return r;
}

std::vector<std::string> Roster::AllNames() const {
    std::vector<std::string> names{host.Name};
    for (const Guest& g : guests) names.push_back(g.info.Name);
    return names;
}

bool Roster::AllReady() const {
    if (guests.empty()) return false;
    for (const Guest& g : guests)
        if (!g.ready) return false;
    return true;
}

void Roster::Beat(ConnId conn) {
    if (Guest* g = Find(conn)) g->info.Heartbeat = true;
}

std::vector<ConnId> Roster::Silent() {
    std::vector<ConnId> silent;
    for (Guest& g : guests) {
        if (!g.info.Heartbeat) silent.push_back(g.conn);
        // Cleared for the next round: a beat before one check does not count for the following
        // one.
        g.info.Heartbeat = false;
    }
    return silent;
}

}  // namespace net
