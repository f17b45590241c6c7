// The zombie records of the LAN sync record (SynItem with Type 2): how a guest applies the
// host's, what the host accepts of a guest's, and the handlers of the zombie spawn and sync codes.
#include <string>

#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "net/NetRecords.h"
#include "net/NetService.h"
#include "net/SocketServer.h"
#include "net/SynBagRouter.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

namespace {
constexpr int kZombieItem = 2;

// Formats the codes for the log: 0, 6, 3 becomes "[0,6,3]", and an empty list "[]".
std::string Codes(const SynItem& syn) {
    std::string out;
    for (int c : syn.SynCode) out += (out.empty() ? "" : ",") + std::to_string(c);
    return "[" + out + "]";
}
}  // namespace

// The first code picks the group, the second the action, and the third, where used, is its
// argument. The status methods that take a flag get true, which lets them run on a guest and keeps
// them from sending the record again. Unknown codes are ignored.
void ZombieBase::OnlineSynZombie(const SynItem& syn) {
    const auto& code = syn.SynCode;
    switch (code[0]) {
        case 0:  // status
            switch (code[1]) {
                case 0:
                    // The value is the host's final level, so it replaces the local one and
                    // corrects any drift in the thaw.
                    FrozenLevel(code[2]);
                    break;
                case 1:
                    Ice(true);
                    break;
                case 2:
                    Butter(true);
                    break;
                case 3:
                    // A line change already under way is left to finish, and this record is then
                    // skipped.
                    if (!IsRunning(changeLineRoutine)) MovetoLine(code[2]);
                    break;
                case 4:
                    if (code[2] == 1)
                        Hypno(true);
                    else
                        RatThis(true);
                    break;
                case 5:
                    TeleportTo(syn.Twofloat, true);
                    break;
                case 6:
                    // These are seconds to add, on top of what is left here.
                    Dizzy(code[2], true);
                    break;
                default:
                    break;
            }
            break;
        case 1:  // death
            switch (code[1]) {
                case 0:
                    // The holds are released before the health is emptied, so their timers are
                    // stopped and cannot fire on the dead zombie.
                    if (isButter) UnButter();
                    if (isIcetrap) UnIce();
                    if (isDizzy) EndDizzy();  // as the host's death does: the countdown stops too
                    Hp(0);
                    HpReduceEvent(false, false);
                    // Assigned directly, without going through State(), and CheckState then acts
                    // on it.
                    state = ZombieState::Dead;
                    CheckState();
                    ResetAnimationSpeed();
                    break;
                case 1:
                    hp = 0;
                    // In water there is no charred body: the zombie goes through Dead with no
                    // delay.
                    if (inWater)
                        Dead(true, 0.0f);
                    else
                        PlaceCharred();
                    break;
                case 2:
                    // Here Twofloat.x carries the delay in seconds, not a position as in the
                    // teleport record.
                    DirectDead({.canDropItem = code[2] == 1, .delay = syn.Twofloat.x, .synClient = true});
                    break;
                case 3:
                    CleanerDead(true);
                    break;
                default:
                    break;
            }
            break;
        case 2:  // the kind's own
            // The whole record is passed on, so each kind can read its own codes and fields.
            OnlineSyn(syn);
            break;
        default:  // a click comes only from a guest, to the host
            break;
    }
}

void ZombieBase::HostApplyGuestSyn(const SynItem& syn, const std::string& connPlayer) {
    // A guest may only click; whose click it is comes from its connection, never from the record.
    if (syn.SynCode[0] != 3 || syn.SynCode[1] != 0) {
        eng::Log::Warning("zombie record " + Codes(syn) + " from a guest dropped: guests may only click");
        return;
    }
    if (connPlayer.empty()) {
        eng::Log::Warning("zombie click dropped: the connection has no player");
        return;
    }
    // A differing name is only logged; the click still counts, for the connection's player.
    if (!syn.name.empty() && syn.name != connPlayer)
        eng::Log::Warning("zombie click named " + syn.name + " taken as the click of " + connPlayer);
    ClickEvent(connPlayer);
}

// The handlers capture nothing and look the manager up on each message, so they hold no pointer to
// it and do nothing to zombies while there is no manager.
void ZombieManager::RegisterNetHandlers(eng::World& world) {
    net::NetService& svc = net::NetService::Of(world);
    svc.On<net::HostMsg::SpawnZombie>([](net::ConnId, const ZombieSpawn& r) {
        if (ZombieManager* zm = ZombieManager::Instance()) zm->UpdateZombie(r);
    });
    net::SynBagRouter& router = net::SynBagRouter::Of(world);
    router.OnHost(kZombieItem, [](net::ConnId, const SynItem& syn) {
        ZombieManager* zm = ZombieManager::Instance();
        // A missing manager and an unknown id both end as null and share the path below.
        ZombieBase* zombie = zm ? zm->FindByOnlineId(syn.OnlineId) : nullptr;
        if (!zombie) {
            // Already dead and pooled here, or never made: nothing to apply it to.
            eng::Log::Debug("zombie record " + Codes(syn) + " for id " + std::to_string(syn.OnlineId) +
                            " dropped: no such zombie");
            return;
        }
        zombie->OnlineSynZombie(syn);
    });
    router.OnGuest(kZombieItem, [](net::ConnId from, const SynItem& syn) {
        // Guest records are applied only where this process is the server.
        if (!Role::IsServer()) return;
        ZombieManager* zm = ZombieManager::Instance();
        ZombieBase* zombie = zm ? zm->FindByOnlineId(syn.OnlineId) : nullptr;
        if (!zombie) {
            eng::Log::Warning("zombie record " + Codes(syn) + " from connection " + std::to_string(from) +
                              " dropped: no zombie has id " + std::to_string(syn.OnlineId));
            return;
        }
        SocketServer* server = SocketServer::Instance();
        // PlayerOf is a callable that may be unset, so it is tested before the call. With no
        // server or no callable the name stays empty, and HostApplyGuestSyn then drops the click.
        std::string player = server && server->PlayerOf ? server->PlayerOf(from) : std::string();
        zombie->HostApplyGuestSyn(syn, player);
    });
}
