#include "hud/HudNetHandlers.h"

#include <string>

#include "engine/scene/World.h"
#include "hud/SeedBank.h"
#include "net/NetService.h"
#include "net/SocketServer.h"
#include "plants/PlantHooks.h"

void RegisterHudNetHandlers(eng::World& world) {
    net::NetService& svc = net::NetService::Of(world);
    svc.On<net::GuestMsg::PlacePlant>([](net::ConnId from, const PlantSpawn& request) {
        PlantHooks* hooks = PlantHooks::Find();
        const std::string guest = hooks && hooks->guestPlayer ? hooks->guestPlayer(from) : std::string();
        SeedBank* bank = SeedBank::Instance();
        SocketServer* server = SocketServer::Instance();
        if (guest.empty() || !bank || !server) return;  // not an admitted guest: nothing to answer
        if (bank->PlaceGuestPlant(request, guest)) {
            // every guest shows that card cooling
            server->SendMsg<net::HostMsg::CardCD>(UpdateCardCD{guest, request.CardId, false});
        } else {
            // the requester alone: its card's cool-down ends
            server->SendMsg<net::HostMsg::CardCD>(UpdateCardCD{guest, request.CardId, true},
                                                  net::Target::OneOrAll(from));
        }
    });
    svc.On<net::HostMsg::SpawnPlant>([](net::ConnId, const PlantSpawn& record) {
        if (SeedBank* bank = SeedBank::Instance()) bank->ApplyHostSpawn(record);
    });
}
