/*
 * Routes plant records from the net to the plant with the matching online id. Registration
 * installs one handler for each direction: the host's records are applied as they come, while a
 * guest's must first pass a check that needs the player name behind its connection. Both paths end
 * in the plant's OnlineSynPlant.
 */
#include "plants/PlantNetHandlers.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "net/NetRecords.h"
#include "net/SocketServer.h"
#include "net/SynBagRouter.h"
#include "plants/PlantBase.h"
#include "plants/PlantHooks.h"
#include "plants/PlantManager.h"

namespace {
// Null when there is no manager or no plant has the id; both callers then return false.
PlantBase* PlantOf(const SynItem& syn) {
    PlantManager* pm = PlantManager::Instance();
    return pm ? pm->FindByOnlineId(syn.OnlineId) : nullptr;
}
}  // namespace

bool ApplyHostPlantRecord(const SynItem& syn) {
    PlantBase* plant = PlantOf(syn);
    if (!plant) return false;
    plant->OnlineSynPlant(syn);
    return true;
}

bool ApplyGuestPlantRecord(const SynItem& syn, const std::string& player, int conn) {
    PlantBase* plant = PlantOf(syn);
    // Deaths, sleep, chill, ice and turning are the host's to decide: a guest never sends them.
    if (!plant || syn.SynCode[0] != 0 || player.empty() || !plant->AcceptGuestRecord(syn, player)) {
        eng::Log::Warning("plant record from a guest refused: plant " + std::to_string(syn.OnlineId) +
                          ", code " + std::to_string(syn.SynCode[0]) + "/" + std::to_string(syn.SynCode[1]));
        // Only a code 0 record for a known plant and player gets here; the default conn of -1
        // skips the call.
        if (plant && syn.SynCode[0] == 0 && !player.empty() && conn >= 0) plant->RefuseGuestRecord(syn, conn);
        return false;
    }
    plant->OnlineSynPlant(syn);
    return true;
}

void RegisterPlantNetHandlers(eng::World& world) {
    // A guest's player is the one the roster binds to its connection.
    PlantHooks& hooks = PlantHooks::Of(world);
    // A resolver that is already set stays in place.
    if (!hooks.guestPlayer)
        hooks.guestPlayer = [](int conn) {
            SocketServer* server = SocketServer::Instance();
            // Without a server the name is empty, so the guest's record is refused.
            return server && server->PlayerOf ? server->PlayerOf(conn) : std::string();
        };
    net::SynBagRouter& router = net::SynBagRouter::Of(world);
    for (int type : {0, 1}) {
        router.OnHost(type, [](net::ConnId, const SynItem& syn) { ApplyHostPlantRecord(syn); });
        router.OnGuest(type, [](net::ConnId from, const SynItem& syn) {
            // Looked up per record, so a resolver replaced after registration takes effect.
            PlantHooks* hooks = PlantHooks::Find();
            std::string player = hooks && hooks->guestPlayer ? hooks->guestPlayer(from) : std::string();
            ApplyGuestPlantRecord(syn, player, from);
        });
    }
}
