/*
 * Runs the host's end of the network: it listens, admits guests into the roster, forwards what
 * they send and drops those that fall silent. A new connection has to log in through Admission;
 * after AddNewPlayer its other records reach the registered handlers, which take the sender's name
 * from the roster. Departures go through RemovePlayer, except that CloseServer empties the roster
 * itself. Tick must keep running, because it sends heartbeats, checks the guests and frees closed
 * links.
 */
#include "net/SocketServer.h"

#include <algorithm>
#include <chrono>

#include "engine/base/Log.h"
#include "engine/ui/InputField.h"
#include "net/BeatClock.h"

void SocketServer::SendHostCD(int CardID, bool isOK) {
    SendMsg<net::HostMsg::CardCD>(UpdateCardCD{Name(), CardID, isOK});
}

void SocketServer::ChangeMap(PlayerMap map) {
    map.PlayerName = Name();
    SendMsg<net::HostMsg::ChangeMap>(map);
}

void SocketServer::SelectCard(::SelectCard card) {
    card.PlayerName = Name();
    SendMsg<net::HostMsg::SelectCard>(card);
}

void SocketServer::SendCommandBag(net::ConnId socket) {
    CommandBag bag = CurrentRules ? CurrentRules() : CommandBag{};
    bag.CdInf = false;
    SendMsg<net::HostMsg::Commands>(bag, net::Target::OneOrAll(socket));
}

double SocketServer::RealNow() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void SocketServer::Awake() {
    // PvPSelector's join handler uses this to learn which player a connection stands for; it gets
    // an empty name when there is none.
    PlayerOf = [this](net::ConnId conn) { return roster.NameOf(conn); };
    RegisterGuestHandlers();
}

void SocketServer::OnDestroy() {
    if (link_) CloseServer();
    // CloseServer leaves the link in retired_ for the next Tick, which will not come any more.
    retired_.reset();
}

bool SocketServer::IsSpectator(const std::string& name) const {
    return std::find(spectators.begin(), spectators.end(), name) != spectators.end();
}

// A name without a guest entry is not ready, even if it is on the spectator list; the host has no
// such entry.
bool SocketServer::IsReady(const std::string& name) const {
    const net::Roster::Guest* g = roster.FindName(name);
    return g && (g->ready || IsSpectator(name));
}

// With no guests the answer is true, unlike Roster::AllReady. Spectators need no mark.
bool SocketServer::GuestsReady() const {
    for (const net::Roster::Guest& g : roster.guests)
        if (!g.ready && !IsSpectator(g.info.Name)) return false;
    return true;
}

void SocketServer::LoadLv(const LoadLVBag& loadLV) {
    // Guests clear their own copies of the marks on the same LoadType, so both ends start the
    // level with none set.
    if (loadLV.LoadType == 0)
        for (net::Roster::Guest& g : roster.guests) g.ready = false;
    SendMsg<net::HostMsg::LoadLv>(loadLV);
}

// --- opening and closing ------------------------------------------------------------------

eng::Result<uint16_t> SocketServer::StartServer(const std::string& ip, uint16_t port) {
    if (isServerOpen) return eng::Error{"the host is already open"};
    auto link = std::make_unique<net::LanLink>(net::LanLink::Side::Host, *this);
    // Listening comes before any member changes, so a failed bind leaves the host closed and its
    // state as it was.
    auto bound = link->Listen(ip, port);
    if (!bound) return bound;
    link_ = std::move(link);
    net::NetService& svc = net::NetService::Of(world());
    svc.SetSink(this);
    svc.SetSource(link_.get());
    isServerOpen = true;
    roster = net::Roster{};
    roster.host.Name = Name();
    spectators.clear();
    clockStarted_ = false;
    if (SetOnline) SetOnline(true);
    if (RosterChanged) {
        OnlinePlayerInfo r = roster.Record();
        RosterChanged(&r);
    }
    eng::Log::Debug("net: host listening on " + ip + ":" + std::to_string(*bound));
    return bound;
}

void SocketServer::CloseServer() {
    if (!isServerOpen) return;
    // Each guest goes as if it left; nothing reaches them, their connections being closed.
    while (!roster.guests.empty()) {
        // Copied before the erase, since the name is still needed. With the entry gone, a later
        // OnClosed for that connection finds nobody in RemovePlayer and announces no second
        // departure.
        net::Roster::Guest g = roster.guests.front();
        roster.guests.erase(roster.guests.begin());
        if (ChatLine) ChatLine(g.info.Name + net::kLeft, true);
        Tell("leave " + g.info.Name + " (the host closed)");
    }
    net::NetService& svc = net::NetService::Of(world());
    if (svc.sink() == this) svc.SetSink(nullptr);
    svc.SetSource(nullptr);
    // The link may be draining right now (a command in a guest's record): it goes at the next
    // Tick; its connections and listener end at once.
    if (link_) {
        link_->StopListening();
        link_->CloseAll();
        retired_ = std::move(link_);
    }
    isServerOpen = false;
    spectators.clear();
    if (SetOnline) SetOnline(false);
    if (RosterChanged) RosterChanged(nullptr);
}

// --- the clock ----------------------------------------------------------------------------

void SocketServer::Tick(double now) {
    retired_.reset();
    if (!isServerOpen) return;
    const net::BeatDue due = net::StepBeats(now, clockStarted_, lastBeatCall_, nextBeat_, nextCheck_,
                                            kHeartbeatPeriod, kLivenessPeriod);
    if (due.beat) SendHeartbeat();
    if (!due.check) return;
    auto silent = [](const net::Roster::Guest& g) { return !g.info.Heartbeat; };
    // After a gap in the ticks, beats may be waiting unread. This test looks at the marks without
    // clearing them, so those already set still count at the postponed check.
    if (due.afterGap && std::any_of(roster.guests.begin(), roster.guests.end(), silent)) {
        net::PostponeCheck(now, nextCheck_, kHeartbeatPeriod);
        return;
    }
    // Silent returns a list of its own and clears the marks for the next period, so kicks may
    // change the roster while the loop runs. A guest that sent a single beat since the last check
    // passes.
    for (net::ConnId conn : roster.Silent()) KickPlayer(roster.NameOf(conn));
}

// --- sending ------------------------------------------------------------------------------

void SocketServer::Send(const std::string& frame, net::Target target) {
    if (!link_) return;
    if (target.kind == net::Target::Kind::One) {
        // One connection, admitted or not (a refusal goes to a login that was not admitted).
        link_->Send(target.conn, frame);
        return;
    }
    // Going through the roster keeps broadcasts away from connections that have not logged in.
    // AllBut skips the one connection named in the target, such as the author of a chat line.
    for (const net::Roster::Guest& g : roster.guests)
        if (target.kind == net::Target::Kind::All || g.conn != target.conn) link_->Send(g.conn, frame);
}

void SocketServer::KickPlayer(const std::string& name) {
    const net::Roster::Guest* g = roster.FindName(name);
    if (!g || !link_) return;
    Tell("kick " + name);
    // The text has to be sent before the close. The departure itself is announced by RemovePlayer,
    // once OnClosed reports the end of the connection.
    SendRefusal(net::kKicked, g->conn);
    link_->Close(g->conn, true);
}

void SocketServer::SendPrivateChatMsg(const std::string& name, const std::string& content,
                                      const std::string& sender) {
    if (const net::Roster::Guest* g = roster.FindName(name))
        SendPrivateChatMsg(PrivateChatMsg{sender, content}, g->conn);
}

void SocketServer::Announce(const std::string& line) {
    if (ChatLine) ChatLine(line, true);
    SendSystemLine(line);
    SendPlayerList(roster.Record());
    if (RosterChanged) {
        OnlinePlayerInfo r = roster.Record();
        RosterChanged(&r);
    }
}

// --- what arrives -------------------------------------------------------------------------

void SocketServer::OnOpened(net::ConnId conn, const std::string& remote) {
    eng::Log::Debug("net: " + remote + " connected as connection " + std::to_string(conn));
}

void SocketServer::OnFrame(net::ConnId conn, const net::DecodedFrame& frame) {
    if (!frame.known) {
        eng::Log::Debug("net: dropped code " + std::to_string(frame.type) + "/" +
                        std::to_string(frame.subtype) + " from connection " + std::to_string(conn));
        return;
    }
    // A malformed record also ends its connection (the link closes it after this frame).
    if (frame.verdict != net::Verdict::Ok) {
        net::NetService::LogRefused(false, conn, frame);
        return;
    }
    const uint16_t code = net::CodeValue(frame.type, frame.subtype);
    if (code == static_cast<uint16_t>(net::GuestMsg::Heartbeat)) {
        roster.Beat(conn);
        return;
    }
    // A login is handled ahead of the admission test, because it is the record that gets a
    // connection admitted.
    if (code == static_cast<uint16_t>(net::GuestMsg::Login)) {
        Admission(conn, std::any_cast<const PlayerInfo&>(frame.value));
        return;
    }
    // Nothing of a connection that is not admitted is acted on.
    if (IsAdmitted(conn)) net::NetService::Of(world()).ApplyFromGuest(conn, frame);
}

void SocketServer::OnClosed(net::ConnId conn, const std::string& why) {
    eng::Log::Debug("net: connection " + std::to_string(conn) + " ended: " + why);
    RemovePlayer(conn, why);
}

void SocketServer::Admission(net::ConnId conn, const PlayerInfo& login) {
    if (IsAdmitted(conn)) return;  // one login per connection; a second changes nothing
    net::HostState state;
    state.version = VersionCode ? VersionCode() : std::string("0.5");
    state.cmdEnable = CmdEnable && CmdEnable();
    state.inGame = InGame && InGame();
    std::string refusal = roster.Refusal(login, state);
    if (!refusal.empty()) {
        Tell("refuse " + login.Name + ": " + refusal);
        SendRefusal(refusal, conn);
        if (link_) link_->Close(conn, true);
        return;
    }
    AddNewPlayer(conn, login);
}

void SocketServer::AddNewPlayer(net::ConnId conn, const PlayerInfo& player) {
    // The roster entry comes first because the player list sent by Announce goes to roster
    // members, and its arrival is what completes the join on the guest's side. The rules, mode and
    // spectators follow, so the guest handles them when it is already online.
    roster.Admit(conn, player);
    Tell("join " + player.Name);
    Announce(player.Name + net::kJoined);
    SendCommandBag(conn);
    SynPvPMode(PvPModeSyn{CurrentPvPMode ? CurrentPvPMode() : 0}, conn);
    SynSpectList(SpectList{spectators});
    if (PlayerJoined) PlayerJoined(player.Name);
}

void SocketServer::RemovePlayer(net::ConnId conn, const std::string& why) {
    // Connections that never logged in, were refused or were already removed give nothing here and
    // leave without an announcement.
    std::optional<net::Roster::Guest> gone = roster.Remove(conn);
    if (!gone) return;
    Tell("leave " + gone->info.Name + " (" + why + ")");
    auto it = std::find(spectators.begin(), spectators.end(), gone->info.Name);
    if (it != spectators.end()) {
        // Left in place, the name would turn a later guest of the same name into a spectator.
        spectators.erase(it);
        SynSpectList(SpectList{spectators});
    }
    Announce(gone->info.Name + net::kLeft);
    if (PlayerLeft) PlayerLeft(gone->info.Name);
}

// --- guest records the host itself applies --------------------------------------------------

void SocketServer::RegisterGuestHandlers() {
    net::NetService& svc = net::NetService::Of(world());
    using net::GuestMsg;
    // A chat line begins with its author's name in angle brackets: only the name admitted for
    // that connection is taken, and a line under any other is dropped.
    svc.On<GuestMsg::Chat>([this](net::ConnId from, const net::Text& line) {
        // For a guest named P1 the prefix is four characters long with its brackets; that prefix
        // followed by hi passes and leaves 2 characters to count. A line shorter than the prefix
        // compares unequal and is dropped, so the substr below starts within the text.
        const std::string author = "<" + roster.NameOf(from) + ">";
        if (line.text.compare(0, author.size(), author) != 0) {
            Tell("refuse a chat line of " + roster.NameOf(from) + " under another name");
            return;
        }
        if (eng::InputField::CharCount(line.text.substr(author.size())) > kChatChars) {
            Tell("refuse a chat line of " + roster.NameOf(from) + " longer than the chat line takes");
            return;
        }
        if (ChatLine) ChatLine(line.text, false);
        SendMsg<net::HostMsg::Chat>(line, net::Target::AllBut(from));
    });
    svc.On<GuestMsg::PrivateChat>([this](net::ConnId from, const PrivateChatMsg& msg) {
        const std::string sender = roster.NameOf(from);
        if (eng::InputField::CharCount(msg.content) > kChatChars) {
            Tell("refuse a whisper of " + sender + " longer than the chat line takes");
            return;
        }
        // PlayerName is the receiver on the way in and the sender on the way out. A whisper to the
        // host is shown here and forwarded to nobody; for another guest the message is built anew
        // under the sender's roster name. If no guest has the receiver's name, the whisper is
        // dropped without an answer.
        if (msg.PlayerName == Name()) {
            const std::string whisper = "玩家" + sender + "悄悄对你说:" + msg.content;
            if (WhisperLine)
                WhisperLine(whisper);
            else if (ChatLine)
                ChatLine(whisper, false);
        } else {
            SendPrivateChatMsg(msg.PlayerName, msg.content, sender);
        }
    });
    // The roster's yard, ready mark and ghosts go on under the sender's roster name.
    svc.On<GuestMsg::ChangeMap>([this](net::ConnId from, const PlayerMap& r) {
        PlayerMap map = r;
        map.PlayerName = roster.NameOf(from);
        SendMsg<net::HostMsg::ChangeMap>(map);
        if (GuestMap) GuestMap(map);
    });
    svc.On<GuestMsg::SelectPrepare>([this](net::ConnId from, const ::SelectPrepare& r) {
        ::SelectPrepare ready = r;
        ready.PlayerName = roster.NameOf(from);
        // The mark is stored before the news goes out, so IsReady and GuestsReady already agree
        // with it when ReadyChanged runs.
        if (net::Roster::Guest* g = roster.Find(from)) g->ready = r.isPrepare;
        SendMsg<net::HostMsg::SelectPrepare>(ready);
        if (ReadyChanged) ReadyChanged(ready.PlayerName, ready.isPrepare);
    });
    svc.On<GuestMsg::PlacePreview>([this](net::ConnId from, const PlantPreview& r) {
        PlantPreview ghost = r;
        ghost.PlayerName = roster.NameOf(from);
        PlacePreview(ghost, from);
        if (GuestPlantGhost) GuestPlantGhost(ghost);
    });
    svc.On<GuestMsg::ZombiePreview>([this](net::ConnId from, const ::ZombiePreview& r) {
        ::ZombiePreview ghost = r;
        ghost.PlayerName = roster.NameOf(from);
        ZombiePreview(ghost, from);
        if (GuestZombieGhost) GuestZombieGhost(ghost);
    });
    svc.On<GuestMsg::JoinSpect>([this](net::ConnId from, const JoinSpecApply& r) {
        const std::string name = roster.NameOf(from);
        // A set JoinSpect takes over the request completely, and the list handling below is
        // skipped.
        if (JoinSpect) {
            JoinSpect(name, r.isJoin);
            return;
        }
        auto it = std::find(spectators.begin(), spectators.end(), name);
        // Repeating a request changes nothing and sends nothing: joining twice, or leaving while
        // not on the list, ends in the plain return.
        if (r.isJoin && it == spectators.end())
            spectators.push_back(name);
        else if (!r.isJoin && it != spectators.end())
            spectators.erase(it);
        else
            return;
        SynSpectList(SpectList{spectators});
    });
}
