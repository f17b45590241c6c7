#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"
#include "net/LanLink.h"
#include "net/NetRecords.h"
#include "net/NetService.h"

// A guest's side of the game: joining a host, the requests and news it sends, and what it does
// with the host's frames (each applied through the net service's handler table on the game
// thread). The host applies a guest's requests after checking them against this guest's
// connection, so nothing here names the sender.
class SocketClient : public eng::Behaviour, public net::Sink, public net::LinkListener {
    ENG_SINGLETON(SocketClient)
public:
    template <net::GuestMsg C>
    void SendMsg(const net::PayloadOf<C>& payload) {
        if (net::NetService* svc = net::NetService::Current()) svc->Send<C>(payload);
    }

    void SendLogin(const PlayerInfo& login) { SendMsg<net::GuestMsg::Login>(login); }
    void SendHeartbeat() { SendMsg<net::GuestMsg::Heartbeat>({}); }
    void SendChatMsg(const std::string& msg) { SendMsg<net::GuestMsg::Chat>(net::Text{msg}); }
    void SendPrivateChatMsg(const std::string& name, const std::string& content) {
        SendMsg<net::GuestMsg::PrivateChat>(PrivateChatMsg{name, content});
    }
    void ApplyPlacePlant(const PlantSpawn& spawn) { SendMsg<net::GuestMsg::PlacePlant>(spawn); }
    void ApplyShovel(const ShovelApply& apply) { SendMsg<net::GuestMsg::Shovel>(apply); }
    void ClickedSun(const ::ClickedSun& sun) { SendMsg<net::GuestMsg::ClickedSun>(sun); }
    void ChangeMap(const PlayerMap& map) { SendMsg<net::GuestMsg::ChangeMap>(map); }
    void SelectCard(const ::SelectCard& card) { SendMsg<net::GuestMsg::SelectCard>(card); }
    void SelectPrepare(const ::SelectPrepare& prepare) { SendMsg<net::GuestMsg::SelectPrepare>(prepare); }
    void SendSynBag(const SynItem& syn) { SendMsg<net::GuestMsg::SynBag>(syn); }
    void ApplyPlacePreview(const PlantPreview& spawn) { SendMsg<net::GuestMsg::PlacePreview>(spawn); }
    void UpdateCD(int cardID, bool Ok) { SendMsg<net::GuestMsg::CardCD>(UpdateCardCD{"", cardID, Ok}); }
    void ApplyShovelPreview(const ShovelPreview& spawn) { SendMsg<net::GuestMsg::ShovelPreview>(spawn); }
    void ApplyPlaceZombie(const ZombieSpawnApply& spawn) { SendMsg<net::GuestMsg::PlaceZombie>(spawn); }
    void ApplyZombiePreview(const ZombiePreview& spawn) { SendMsg<net::GuestMsg::ZombiePreview>(spawn); }
    void ApplyJoinTeam(const JoinTeamApply& spawn) { SendMsg<net::GuestMsg::JoinTeam>(spawn); }
    void ApplyJoinSpect(const JoinSpecApply& spawn) { SendMsg<net::GuestMsg::JoinSpect>(spawn); }

    // --- joining ----------------------------------------------------------------------------
    // What the guest reads from the game and tells it (unset: nothing happens there).
    std::function<PlayerInfo()> LoginRecord;  // name, version, commands switch
    std::function<bool()> IsOnline;           // this peer hosts or is a guest already
    std::function<void(bool)> SetOnline;
    // The roster changed (null once the connection is over).
    std::function<void(const OnlinePlayerInfo*)> RosterChanged;
    // The join completed: the join dialog and its message close.
    std::function<void()> ConnectSuccess;
    // The join time-out ran out: the pending message panel is confirmed.
    std::function<void()> JoinTimedOut;
    // A message for the player: the host's refusal of a join (`wasOnline` false), or, once the
    // connection of an online guest is over and its battle left, the host's kick text or the
    // lost-host text (`wasOnline` true).
    std::function<void(const std::string& text, bool wasOnline)> ShowMessage;
    // The connection is over during a battle: leave it for the start scene.
    std::function<void()> LeaveBattle;
    // A guest's ready mark as the host forwarded it, for the battle roster.
    std::function<void(const std::string& name, bool ready)> ReadyChanged;
    // A line for the chat: system lines (joins and leaves) are yellow.
    std::function<void(const std::string& line, bool system)> ChatLine;
    // A whisper to this player (grey in the chat); unset: it goes to ChatLine.
    std::function<void(const std::string& line)> WhisperLine;

    // Connects to the host and logs in (nothing while online or hosting). The join ends after
    // kJoinTimeout seconds without the host's roster, also when the connection failed or was
    // refused before (a port no endpoint takes, outside 0..65535, is never connected).
    void JoinGame(const std::string& ip, long port);
    // Leaves without the disconnection message.
    void CloseClient();
    bool connecting() const { return link_ != nullptr && !online_; }
    bool online() const { return online_; }
    // The host's name and the spectators, as the host last sent them.
    const OnlinePlayerInfo& hostRoster() const { return roster_; }
    const std::vector<std::string>& spectators() const { return spectators_; }
    bool IsSpectator(const std::string& name) const;
    // A guest's ready mark as the host last forwarded it (cleared at each level start); a
    // spectator counts as ready.
    bool IsReady(const std::string& name) const;
    // The join time-out, the heartbeat and the liveness check, on the guest's clock.
    void Tick(double now);
    static constexpr double kJoinTimeout = 5.0;
    // The clock Update passes to Tick (unset: real seconds); tests put a fake one here.
    std::function<double()> Clock;
    static constexpr double kHeartbeatPeriod = 1.0;
    static constexpr double kLivenessPeriod = 3.0;

    void Send(const std::string& frame, net::Target target) override;
    void Flush() override {
        if (link_) link_->Flush();
    }
    void OnOpened(net::ConnId conn, const std::string& remote) override;
    void OnFrame(net::ConnId conn, const net::DecodedFrame& frame) override;
    void OnClosed(net::ConnId conn, const std::string& why) override;

    static constexpr const char* kLostHost = "与服务器断开连接。";

protected:
    void Awake() override;
    void Update() override { Tick(Clock ? Clock() : RealNow()); }
    void OnDestroy() override;

private:
    static double RealNow();
    void ConnectOver();
    void EndLink();

    std::unique_ptr<net::LanLink> link_;
    std::unique_ptr<net::LanLink> retired_;  // ended while draining: goes at the next Tick
    net::ConnId conn_ = net::kNoConn;
    bool online_ = false;
    bool needLog_ = false;
    bool onlineCheck_ = false;
    bool clockStarted_ = false;
    bool joinTimerRunning_ = false;
    double joinStart_ = -1.0;  // set at the first Tick after JoinGame
    double nextBeat_ = 0.0;
    double nextCheck_ = 0.0;
    double lastBeatCall_ = 0.0;
    double lastNow_ = 0.0;
    std::string hostText_;  // the host's kick text, shown when the connection is over
    OnlinePlayerInfo roster_;
    std::vector<std::string> spectators_;
    std::vector<std::string> ready_;  // the guests whose last ready mark was set
};
