/*
 * Carries one connection to a host from the join through play to its end. JoinGame starts the link
 * and the join clock, OnOpened sends the login, and the first player list in OnFrame completes the
 * join; game records go on to the net service's handlers, some of them set in Awake. A lost
 * connection, a silent host and a join time-out meet in ConnectOver. Tick has to keep running,
 * since it drives the time-out and the heartbeats and frees links that have ended.
 */
#include "net/SocketClient.h"

#include <algorithm>
#include <chrono>

#include "engine/base/Log.h"
#include "net/BeatClock.h"

double SocketClient::RealNow() {
    using namespace std::chrono;
    // A steady clock is not moved by changes of the system time, which would otherwise upset the
    // time-outs. Its readings matter just as differences.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void SocketClient::Awake() {
    net::NetService& svc = net::NetService::Of(world());
    using net::HostMsg;
    svc.On<HostMsg::SpectList>([this](net::ConnId, const SpectList& r) { spectators_ = r.names; });
    svc.On<HostMsg::SelectPrepare>([this](net::ConnId, const ::SelectPrepare& r) {
        // Erasing first keeps a name on the list at most once, even when the same mark arrives
        // twice.
        std::erase(ready_, r.PlayerName);
        if (r.isPrepare) ready_.push_back(r.PlayerName);
        if (ReadyChanged) ReadyChanged(r.PlayerName, r.isPrepare);
    });
    svc.On<HostMsg::Chat>([this](net::ConnId, const net::Text& line) {
        if (ChatLine) ChatLine(line.text, false);
    });
    svc.On<HostMsg::SystemLine>([this](net::ConnId, const net::Text& line) {
        if (ChatLine) ChatLine(line.text, true);
    });
    svc.On<HostMsg::PrivateChat>([this](net::ConnId, const PrivateChatMsg& r) {
        const std::string whisper = "玩家" + r.PlayerName + "悄悄对你说:" + r.content;
        if (WhisperLine)
            WhisperLine(whisper);
        else if (ChatLine)
            ChatLine(whisper, false);
    });
}

void SocketClient::OnDestroy() {
    // EndLink parks the link in retired_, and no Tick follows to free it, so that is done here.
    EndLink();
    retired_.reset();
}

bool SocketClient::IsSpectator(const std::string& name) const {
    return std::find(spectators_.begin(), spectators_.end(), name) != spectators_.end();
}

bool SocketClient::IsReady(const std::string& name) const {
    return IsSpectator(name) || std::find(ready_.begin(), ready_.end(), name) != ready_.end();
}

void SocketClient::JoinGame(const std::string& ip, long port) {
    if ((IsOnline && IsOnline()) || online_) return;
    EndLink();  // a join still connecting is replaced, its time-out with it
    link_ = std::make_unique<net::LanLink>(net::LanLink::Side::Guest, *this);
    net::NetService& svc = net::NetService::Of(world());
    svc.SetSink(this);
    svc.SetSource(link_.get());
    needLog_ = true;
    hostText_.clear();
    // The timer starts before the port is tested, so an unusable port such as 70000 still leads to
    // the time-out and back to the join dialog.
    joinTimerRunning_ = true;
    // Negative means not yet started: the first Tick stores its own time, so the start comes from
    // the same clock as the later readings.
    joinStart_ = -1.0;
    if (port >= 0 && port <= 65535) conn_ = link_->Connect(ip, static_cast<uint16_t>(port));
}

void SocketClient::CloseClient() {
    // Cleared before the close, so ConnectOver finds no reason to show the lost-host text.
    needLog_ = false;
    if (link_ && conn_ != net::kNoConn) link_->Close(conn_);
}

void SocketClient::EndLink() {
    if (!link_) return;
    net::NetService& svc = net::NetService::Of(world());
    if (svc.sink() == this) svc.SetSink(nullptr);
    svc.SetSource(nullptr);
    link_->CloseAll();
    // EndLink can be called from inside a callback of this very link, so the link must outlive the
    // call.
    retired_ = std::move(link_);
    conn_ = net::kNoConn;
}

// The target is ignored: a guest has one peer, the host.
void SocketClient::Send(const std::string& frame, net::Target) {
    if (link_ && conn_ != net::kNoConn) link_->Send(conn_, frame);
}

void SocketClient::OnOpened(net::ConnId conn, const std::string& remote) {
    if (conn != conn_) return;
    eng::Log::Debug("net: connected to " + remote);
    SendLogin(LoginRecord ? LoginRecord() : PlayerInfo{});
}

void SocketClient::OnFrame(net::ConnId conn, const net::DecodedFrame& frame) {
    if (conn != conn_) return;  // an old connection's frames are never acted on
    if (!frame.known) {
        eng::Log::Debug("net: dropped code " + std::to_string(frame.type) + "/" +
                        std::to_string(frame.subtype) + " from the host");
        return;
    }
    if (frame.verdict != net::Verdict::Ok) {
        net::NetService::LogRefused(true, conn, frame);
        return;
    }
    const uint16_t code = net::CodeValue(frame.type, frame.subtype);
    if (code == static_cast<uint16_t>(net::HostMsg::Heartbeat)) {
        onlineCheck_ = true;
        return;
    }
    if (code == static_cast<uint16_t>(net::HostMsg::Refuse)) {
        // A refusal or a kick: the host's own words replace the disconnection message.
        // Online, the text shows once the guest has left its battle (the end of the connection
        // follows); a refused join shows it at once.
        needLog_ = false;
        const std::string& text = std::any_cast<const net::Text&>(frame.value).text;
        link_->Close(conn_);
        if (online_)
            hostText_ = text;
        else if (ShowMessage)
            ShowMessage(text, false);
        return;
    }
    if (code == static_cast<uint16_t>(net::HostMsg::PlayerList)) {
        if (!online_) {
            online_ = true;
            joinTimerRunning_ = false;
            onlineCheck_ = false;
            // The beat schedule starts afresh, so times left from an earlier connection do not
            // count.
            clockStarted_ = false;
            if (SetOnline) SetOnline(true);
            if (ConnectSuccess) ConnectSuccess();
        }
        roster_ = std::any_cast<const OnlinePlayerInfo&>(frame.value);
        if (RosterChanged) RosterChanged(&roster_);
    }
    // Every level start clears the ready marks (before the level's own handler runs).
    if (code == static_cast<uint16_t>(net::HostMsg::LoadLv) &&
        std::any_cast<const LoadLVBag&>(frame.value).LoadType == 0)
        ready_.clear();
    net::NetService::Of(world()).ApplyFromHost(conn, frame);
}

void SocketClient::OnClosed(net::ConnId conn, const std::string& why) {
    if (conn != conn_) return;
    eng::Log::Debug("net: the connection to the host ended: " + why);
    ConnectOver();
}

void SocketClient::ConnectOver() {
    EndLink();
    // A join that never completed: the refusal explains it, and the join time-out, which runs
    // on, brings the join dialog back.
    if (!online_) return;
    joinTimerRunning_ = false;
    online_ = false;
    if (SetOnline) SetOnline(false);
    if (LeaveBattle) LeaveBattle();
    spectators_.clear();
    ready_.clear();
    roster_ = OnlinePlayerInfo{};
    if (RosterChanged) RosterChanged(nullptr);
    // The host's kick text wins over the lost-host text. After a deliberate leave needLog_ is
    // false, and the lost-host text stays away.
    if (!hostText_.empty() && ShowMessage)
        ShowMessage(hostText_, true);
    else if (needLog_ && ShowMessage)
        ShowMessage(kLostHost, true);
    hostText_.clear();
    needLog_ = false;
}

void SocketClient::Tick(double now) {
    retired_.reset();
    lastNow_ = now;
    if (joinTimerRunning_) {
        if (joinStart_ < 0.0) joinStart_ = now;
        if (now - joinStart_ >= kJoinTimeout) {
            eng::Log::Debug("net: no answer from the host in 5 s");
            ConnectOver();
            // ConnectOver leaves the timer running for a join that never completed, so it is
            // stopped here. That happens before the callback, which could otherwise have a new
            // join's timer switched off behind it.
            joinTimerRunning_ = false;
            if (JoinTimedOut) JoinTimedOut();
            return;
        }
    }
    if (!online_) return;
    const net::BeatDue due = net::StepBeats(now, clockStarted_, lastBeatCall_, nextBeat_, nextCheck_,
                                            kHeartbeatPeriod, kLivenessPeriod);
    if (due.beat) SendHeartbeat();
    if (due.check) {
        SendHeartbeat();
        // After a gap in the ticks the host's beats may still be unread, so the check is postponed
        // and not taken as silence.
        if (!onlineCheck_ && due.afterGap) {
            net::PostponeCheck(now, nextCheck_, kHeartbeatPeriod);
            return;
        }
        const bool heard = onlineCheck_;
        // The mark is used up by this check, so the host must be heard again before the next one.
        onlineCheck_ = false;
        if (!heard) {
            eng::Log::Debug("net: no heartbeat of the host in 3 s");
            ConnectOver();
        }
    }
}
