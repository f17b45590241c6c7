#include "hud/HudNetHandlers.h"

#include <string>

#include "board/Placement.h"
#include "core/GameTypes.h"
#include "core/PlayerManager.h"
#include "core/SkyManager.h"
#include "engine/scene/World.h"
#include "hud/ChooserNet.h"
#include "hud/GuestBanks.h"
#include "hud/SeedBank.h"
#include "net/NetService.h"
#include "net/SocketServer.h"
#include "plants/PlantManager.h"
#include "zombies/ZombieManager.h"

namespace {

// The roster name of the guest on a connection; "" for a connection that has none.
std::string GuestOn(net::ConnId from) {
    SocketServer* server = SocketServer::Instance();
    return server && server->PlayerOf ? server->PlayerOf(from) : std::string();
}

void Answer(net::ConnId from, const std::string& guest, int CardId, bool placed) {
    SocketServer* server = SocketServer::Instance();
    if (!server) return;
    if (placed) {
        // every guest shows that card cooling
        server->SendMsg<net::HostMsg::CardCD>(UpdateCardCD{guest, CardId, false});
    } else {
        // the requester alone: its card's cool-down ends
        server->SendMsg<net::HostMsg::CardCD>(UpdateCardCD{guest, CardId, true}, net::Target::OneOrAll(from));
    }
}

}  // namespace

void RegisterHudNetHandlers(eng::World& world) {
    net::NetService& svc = net::NetService::Of(world);
    eng::World* w = &world;
    ChooserNet::RegisterHandlers(world);
    // Host: a guest's placement is checked against that guest's own bank and purse; the placer is
    // the connection's roster entry, never a name the record carries.
    svc.On<net::GuestMsg::PlacePlant>([w](net::ConnId from, const PlantSpawn& request) {
        Placement* rules = Placement::Find();
        const std::string guest = GuestOn(from);
        if (guest.empty() || !rules) return;  // not an admitted guest: nothing to answer
        GuestBanks& banks = GuestBanks::Of(*w);
        const double now = w->time().time;
        const auto kind = static_cast<PlantType>(request.plantType);
        const bool placed = banks.Ready(guest, request.CardId, kind, request.SPcode, ZombieType::Nope, now) &&
                            rules->PlaceGuestPlant(request, guest);
        if (placed) banks.Placed(guest, request.CardId, kind, ZombieType::Nope, now);
        Answer(from, guest, request.CardId, placed);
    });
    svc.On<net::GuestMsg::PlaceZombie>([w](net::ConnId from, const ZombieSpawnApply& request) {
        Placement* rules = Placement::Find();
        const std::string guest = GuestOn(from);
        if (guest.empty() || !rules) return;
        GuestBanks& banks = GuestBanks::Of(*w);
        const double now = w->time().time;
        const auto kind = static_cast<ZombieType>(request.Type);
        const bool placed = kind != ZombieType::Nope &&
                            banks.Ready(guest, request.CardId, PlantType::Nope, 0, kind, now) &&
                            rules->PlaceGuestZombie(request, guest);
        if (placed) banks.Placed(guest, request.CardId, PlantType::Nope, kind, now);
        Answer(from, guest, request.CardId, placed);
    });
    // Host: a guest's card choices fill the host's copy of that guest's bank, and the other
    // players learn of them under the guest's roster name.
    svc.On<net::GuestMsg::SelectCard>([w](net::ConnId from, const ::SelectCard& record) {
        const std::string guest = GuestOn(from);
        if (guest.empty()) return;
        GuestBanks::Of(*w).OnSelect(guest, record);
        ::SelectCard relay = record;
        relay.PlayerName = guest;
        if (SocketServer* server = SocketServer::Instance())
            server->SendMsg<net::HostMsg::SelectCard>(relay, net::Target::AllBut(from));
    });
    // Host: a guest's own cool-down clear (its mint), honoured only as far as that guest's bank
    // earned it; the other players learn of it under the guest's roster name.
    svc.On<net::GuestMsg::CardCD>([w](net::ConnId from, const UpdateCardCD& record) {
        const std::string guest = GuestOn(from);
        if (guest.empty() || !record.OK || !GuestBanks::Of(*w).ClearCD(guest, record.CardId)) return;
        if (SocketServer* server = SocketServer::Instance())
            server->SendMsg<net::HostMsg::CardCD>(UpdateCardCD{guest, record.CardId, true},
                                                  net::Target::AllBut(from));
    });
    // Guest: the host refused this player's placement, so the card is ready again.
    svc.On<net::HostMsg::CardCD>([](net::ConnId, const UpdateCardCD& record) {
        SeedBank* bank = SeedBank::Instance();
        if (bank && record.OK && record.name == SeedBank::LocalName()) bank->PlantFailClearCD(record.CardId);
    });
    // Guest: the host's game-rule switches.
    svc.On<net::HostMsg::Commands>([](net::ConnId, const CommandBag& rules) {
        if (PlantManager* plants = PlantManager::Instance()) plants->PlantInvincible = rules.Pinv;
        if (ZombieManager* zombies = ZombieManager::Instance()) zombies->ZombieInvincible = rules.Zinv;
        if (SkyManager* sky = SkyManager::Instance()) sky->DayLightCycle = rules.DLiCy;
        if (PlayerManager* purse = PlayerManager::Instance()) purse->SunInfinite(rules.SnInf);
        if (SeedBank* bank = SeedBank::Instance()) bank->isNoCD = rules.CdCle;
    });
    svc.On<net::HostMsg::SpawnPlant>([](net::ConnId, const PlantSpawn& record) {
        if (Placement* rules = Placement::Find()) rules->ApplyHostSpawn(record);
    });
}
