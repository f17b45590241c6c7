/*
 * Sets up a World's router on first use, hooking one handler per direction into the net service;
 * each passes its record on by Type.
 */
#include "net/SynBagRouter.h"

#include "engine/scene/World.h"

namespace net {

SynBagRouter& SynBagRouter::Of(eng::World& world) {
    // Must be asked before Service, which creates the router; otherwise the handlers would never
    // be installed.
    bool fresh = world.FindService<SynBagRouter>() == nullptr;
    SynBagRouter& router = world.Service<SynBagRouter>();
    if (fresh) {
        NetService& svc = NetService::Of(world);
        SynBagRouter* r = &router;
        svc.On<HostMsg::SynBag>([r](ConnId from, const SynItem& syn) { r->DeliverFromHost(from, syn); });
        svc.On<GuestMsg::SynBag>([r](ConnId from, const SynItem& syn) { r->DeliverFromGuest(from, syn); });
    }
    return router;
}

}  // namespace net
