#pragma once
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"
#include "net/NetRecords.h"
#include "net/NetService.h"

// A guest's side of the game: the requests and news it sends to the host. The host applies
// them after checking them against this guest's connection, so nothing here names the sender.
class SocketClient : public eng::Behaviour {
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
};
