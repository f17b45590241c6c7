#include "hud/HudNetHandlers.h"

#include <string>

#include "engine/scene/World.h"
#include "hud/SeedBank.h"
#include "net/NetService.h"
#include "net/SocketServer.h"

void RegisterHudNetHandlers(eng::World& world) {
    net::NetService& svc = net::NetService::Of(world);
    svc.On<net::GuestMsg::PlacePlant>([](net::ConnId from, const PlantSpawn& request) {
        SeedBank* bank = SeedBank::Instance();
        SocketServer* server = SocketServer::Instance();
        const std::string guest = server && server->PlayerOf ? server->PlayerOf(from) : std::string();
        if (guest.empty() || !bank) return;  // not an admitted guest: nothing to answer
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
