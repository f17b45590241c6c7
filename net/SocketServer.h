#pragma once
#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"
#include "net/NetRecords.h"
#include "net/NetService.h"

// The LAN host's side of the game: one sender per message the host originates. Each writes its
// record as JSON and hands it to SendMsg with its code and target. Callers send only when this
// peer hosts; sending without a transport does nothing (see NetService).
class SocketServer : public eng::Behaviour {
    ENG_SINGLETON(SocketServer)
public:
    bool isServerOpen = false;

    // Filled in by the game: the host's profile name, and the current game-rule switches.
    std::function<std::string()> LocalName;
    std::function<CommandBag()> CurrentRules;
    // The player the roster binds to a guest's connection; empty (or unset) for none. What a
    // guest does is done as this player, whatever name its record carries.
    std::function<std::string(net::ConnId)> PlayerOf;

    // A new id for an object shared with the guests.
    int itemId = 0;
    int ItemId() { return ++itemId; }

    template <net::HostMsg C>
    void SendMsg(const net::PayloadOf<C>& payload, net::Target target = net::Target::All()) {
        if (net::NetService* svc = net::NetService::Current()) svc->Send<C>(payload, target);
    }

    // --- the battle -----------------------------------------------------------------------
    void SendSynBag(const SynItem& syn) { SendMsg<net::HostMsg::SynBag>(syn); }
    void SendHostCD(int CardID, bool isOK);
    void GameOver(const ::GameOver& over) { SendMsg<net::HostMsg::GameOver>(over); }
    void LoadLv(const LoadLVBag& loadLV) { SendMsg<net::HostMsg::LoadLv>(loadLV); }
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

private:
    std::string Name() const { return LocalName ? LocalName() : std::string(); }
};
