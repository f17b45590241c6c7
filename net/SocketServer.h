#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Result.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"
#include "net/LanLink.h"
#include "net/NetRecords.h"
#include "net/NetService.h"
#include "net/Roster.h"

// The LAN host: the listener, the admission of up to three guests, the roster, heartbeats and
// the liveness check, and one sender per message the host originates. Each sender writes its
// record as JSON and hands it to SendMsg with its code and target. Callers send only when this
// peer hosts; sending without a transport does nothing (see NetService).
//
// A guest's frames are applied on the game thread when the net service drains the link, and
// only while its connection is admitted: who sent a record is the roster entry of its
// connection (PlayerOf), never a name inside it.
class SocketServer : public eng::Behaviour, public net::Sink, public net::LinkListener {
    ENG_SINGLETON(SocketServer)
public:
    bool isServerOpen = false;

    // Filled in by the game: the host's profile name, and the current game-rule switches.
    std::function<std::string()> LocalName;
    std::function<CommandBag()> CurrentRules;
    // The player the roster binds to a guest's connection; empty for none. What a guest does is
    // done as this player, whatever name its record carries. Answers from the roster unless a
    // test puts something else here.
    std::function<std::string(net::ConnId)> PlayerOf;
    // What admission and the roster's views read from the game (unset: "0.5", off, not in a
    // level, nothing shown).
    std::function<std::string()> VersionCode;
    std::function<bool()> CmdEnable;
    std::function<bool()> InGame;
    std::function<void(bool)> SetOnline;
    std::function<int()> CurrentPvPMode;
    // The roster changed (null once the host closed): the player lists show it.
    std::function<void(const OnlinePlayerInfo*)> RosterChanged;
    // A guest's ready mark changed (its 1/5), for the battle roster.
    std::function<void(const std::string& name, bool ready)> ReadyChanged;
    // A line for the host's chat: system lines (joins and leaves) are yellow.
    std::function<void(const std::string& line, bool system)> ChatLine;
    // The most characters a chat line's text takes after its author (the chat input's limit): a
    // guest's longer line or whisper is refused.
    static constexpr int kChatChars = 60;
    // A whisper to this player (grey in the chat); unset: it goes to ChatLine.
    std::function<void(const std::string& line)> WhisperLine;
    // One line per admission, refusal, kick and leave, for logs and the headless host.
    std::function<void(const std::string& line)> Report;
    // The lobby's part of an admission (after the mode and spectators went out) and of a leave
    // (after the roster and spectators let the guest go); a guest's watch request under its
    // roster name (unset: the list takes it without a limit).
    std::function<void(const std::string& name)> PlayerJoined;
    std::function<void(const std::string& name)> PlayerLeft;
    std::function<void(const std::string& name, bool isJoin)> JoinSpect;
    // A guest's yard switch and ghosts, under its roster name, for the host's own battle roster.
    std::function<void(const PlayerMap&)> GuestMap;
    std::function<void(const PlantPreview&)> GuestPlantGhost;
    std::function<void(const ::ZombiePreview&)> GuestZombieGhost;

    // A new id for an object shared with the guests; never repeats within the host's life
    // (closing and reopening keeps counting).
    int itemId = 0;
    int ItemId() { return ++itemId; }

    // --- the host ---------------------------------------------------------------------------
    // Listens on `ip` (numeric) and `port` and goes online as the host. Returns the bound port
    // (0 asks for a free one), or why not: then nothing listens and nothing changed.
    eng::Result<uint16_t> StartServer(const std::string& ip, uint16_t port);
    // Ends every connection, stops listening and goes offline.
    void CloseServer();
    // Sends the kick text to that guest and closes its connection; its leave follows.
    void KickPlayer(const std::string& name);
    // A whisper to the guest of that name from `sender`; nothing for an unknown name.
    void SendPrivateChatMsg(const std::string& name, const std::string& content, const std::string& sender);
    int noHostPlayerNum() const { return static_cast<int>(roster.guests.size()); }
    std::vector<std::string> GetAllPlayerNameList() const { return roster.AllNames(); }
    // Whether that connection is an admitted guest's.
    bool IsAdmitted(net::ConnId conn) const { return roster.Find(conn) != nullptr; }
    // The heartbeat and the liveness check, on the host's clock (real seconds).
    void Tick(double now);
    // The clock Update passes to Tick (unset: real seconds); tests put a fake one here.
    std::function<double()> Clock;
    static constexpr double kHeartbeatPeriod = 1.0;
    static constexpr double kLivenessPeriod = 3.0;

    net::Roster roster;
    // The spectators' names (the guests that asked to watch), for the spectator hook.
    std::vector<std::string> spectators;
    bool IsSpectator(const std::string& name) const;
    // The host's start button may end card choosing: every guest is ready or only watches
    // (true without guests).
    bool GuestsReady() const;
    // That guest's ready mark while cards are chosen (a spectator counts as ready).
    bool IsReady(const std::string& name) const;

    // --- the link (the game thread, while draining) ------------------------------------------
    void Send(const std::string& frame, net::Target target) override;
    void Flush() override {
        if (link_) link_->Flush();
    }
    void OnOpened(net::ConnId conn, const std::string& remote) override;
    void OnFrame(net::ConnId conn, const net::DecodedFrame& frame) override;
    void OnClosed(net::ConnId conn, const std::string& why) override;

    template <net::HostMsg C>
    void SendMsg(const net::PayloadOf<C>& payload, net::Target target = net::Target::All()) {
        if (net::NetService* svc = net::NetService::Current()) svc->Send<C>(payload, target);
    }

    // --- the battle -----------------------------------------------------------------------
    void SendSynBag(const SynItem& syn) { SendMsg<net::HostMsg::SynBag>(syn); }
    void SendHostCD(int CardID, bool isOK);
    void GameOver(const ::GameOver& over) { SendMsg<net::HostMsg::GameOver>(over); }
    // A level start also clears every guest's ready mark.
    void LoadLv(const LoadLVBag& loadLV);
    void StartRunLv() { SendMsg<net::HostMsg::StartRunLv>({}); }
    void BigWaveComing(const WaveComing& bigWave) { SendMsg<net::HostMsg::BigWave>(bigWave); }
    void UpdateSunNum(const SunNumBag& SunNum) { SendMsg<net::HostMsg::SunNum>(SunNum); }
    // With the host's name filled in.
    void ChangeMap(PlayerMap map);
    void SelectCard(::SelectCard card);
    void SpawnSun(const SunSpawn& spawn) { SendMsg<net::HostMsg::SpawnSun>(spawn); }
    void ClickedSun(const ::ClickedSun& sun) { SendMsg<net::HostMsg::ClickedSun>(sun); }
    void SpawnPlant(const PlantSpawn& spawn) { SendMsg<net::HostMsg::SpawnPlant>(spawn); }
    // Every guest but `socket` (every guest for kNoConn).
    void PlacePreview(const PlantPreview& spawn, net::ConnId socket = net::kNoConn) {
        SendMsg<net::HostMsg::PlantPreview>(spawn, net::Target::AllBut(socket));
    }
    void ZombiePreview(const ::ZombiePreview& spawn, net::ConnId socket = net::kNoConn) {
        SendMsg<net::HostMsg::ZombiePreview>(spawn, net::Target::AllBut(socket));
    }
    void ShovelPreview(const ::ShovelPreview& spawn, net::ConnId socket = net::kNoConn) {
        SendMsg<net::HostMsg::ShovelPreview>(spawn, net::Target::AllBut(socket));
    }
    void SendShovelAnim(const ShovelApply& apply) { SendMsg<net::HostMsg::ShovelAnim>(apply); }
    void SpawnZombie(const ZombieSpawn& spawn) { SendMsg<net::HostMsg::SpawnZombie>(spawn); }

    // --- the board and the sky ------------------------------------------------------------
    void SpawnGraveStone(const GraveStoneSpawn& spawn) { SendMsg<net::HostMsg::GraveStone>(spawn); }
    void SpawnPuddle(const PuddleSpawn& spawn) { SendMsg<net::HostMsg::Puddle>(spawn); }
    void SpawnLightning(const LightingSpawn& spawn) { SendMsg<net::HostMsg::Lightning>(spawn); }
    void SendMapSyn(const ::SynMap& cmd) { SendMsg<net::HostMsg::MapSyn>(cmd); }
    void SpawnPortal(const PortalSpawn& spawn) { SendMsg<net::HostMsg::Portal>(spawn); }
    void SendGridState(const SynGrid& apply) { SendMsg<net::HostMsg::GridState>(apply); }
    void SendSynBooty(const SynBooty& Syn) { SendMsg<net::HostMsg::Booty>(Syn); }
    void SendWeatherCmd(const WeatherChange& cmd) { SendMsg<net::HostMsg::Weather>(cmd); }
    void SendTimeCmd(const TimeCmd& cmd) { SendMsg<net::HostMsg::Time>(cmd); }

    // --- lobby, chat and rules ------------------------------------------------------------
    void SendChatMsg(const std::string& content) { SendMsg<net::HostMsg::Chat>(net::Text{content}); }
    void SynTeamList(const PvPTeamList& over) { SendMsg<net::HostMsg::TeamList>(over); }
    // That guest alone, or every guest for kNoConn.
    void SynPvPMode(const PvPModeSyn& syn, net::ConnId socket = net::kNoConn) {
        SendMsg<net::HostMsg::PvPMode>(syn, net::Target::OneOrAll(socket));
    }
    void SynSpectList(const SpectList& over) { SendMsg<net::HostMsg::SpectList>(over); }
    // The current switches (CurrentRules), to that guest alone or every guest for kNoConn.
    void SendCommandBag(net::ConnId socket = net::kNoConn);

    // --- connections ----------------------------------------------------------------------
    void SendRefusal(const std::string& text, net::ConnId socket) {
        SendMsg<net::HostMsg::Refuse>(net::Text{text}, net::Target::OneOrAll(socket));
    }
    void SendPlayerList(const OnlinePlayerInfo& roster) { SendMsg<net::HostMsg::PlayerList>(roster); }
    void SendHeartbeat() { SendMsg<net::HostMsg::Heartbeat>({}); }
    void SendSystemLine(const std::string& text) { SendMsg<net::HostMsg::SystemLine>(net::Text{text}); }
    void SendPrivateChatMsg(const PrivateChatMsg& msg, net::ConnId socket) {
        SendMsg<net::HostMsg::PrivateChat>(msg, net::Target::OneOrAll(socket));
    }

protected:
    void Awake() override;
    void Update() override { Tick(Clock ? Clock() : RealNow()); }
    void OnDestroy() override;

private:
    std::string Name() const { return LocalName ? LocalName() : std::string(); }
    static double RealNow();
    void Admission(net::ConnId conn, const PlayerInfo& login);
    void AddNewPlayer(net::ConnId conn, const PlayerInfo& player);
    void RemovePlayer(net::ConnId conn, const std::string& why);
    void Announce(const std::string& line);
    void Tell(const std::string& line) {
        if (Report) Report(line);
    }
    void RegisterGuestHandlers();

    std::unique_ptr<net::LanLink> link_;
    std::unique_ptr<net::LanLink> retired_;  // closed while draining: goes at the next Tick
    double nextBeat_ = -1.0;                 // unset until the first Tick after opening
    double nextCheck_ = -1.0;
    double lastBeatCall_ = -1.0;
    bool clockStarted_ = false;
};
