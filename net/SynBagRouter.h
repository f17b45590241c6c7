#pragma once
#include <functional>
#include <map>

#include "engine/scene/WorldService.h"
#include "net/NetRecords.h"
#include "net/NetService.h"

namespace eng {
class World;
}

namespace net {

// The state record (SynItem) carries plants (Type 0 and 1) and zombies (Type 2) under one code
// each way, so its handlers are kept here by Type: each subsystem registers the Types it
// applies, and the one NetService handler of each direction hands a record to its Type's
// handler. A record of a Type nobody registered is dropped.
class SynBagRouter : public eng::WorldService {
public:
    using Handler = std::function<void(ConnId from, const SynItem& syn)>;

    // The World's router; the first call installs the two SynBag handlers on the net service.
    static SynBagRouter& Of(eng::World& world);

    // The host's records of that Type, applied on a guest.
    void OnHost(int type, Handler handler) { fromHost_[type] = std::move(handler); }
    // A guest's records of that Type, applied on the host (check them against `from`).
    void OnGuest(int type, Handler handler) { fromGuest_[type] = std::move(handler); }

    bool DeliverFromHost(ConnId from, const SynItem& syn) const { return Deliver(fromHost_, from, syn); }
    bool DeliverFromGuest(ConnId from, const SynItem& syn) const { return Deliver(fromGuest_, from, syn); }

private:
    static bool Deliver(const std::map<int, Handler>& table, ConnId from, const SynItem& syn) {
        auto it = table.find(syn.Type);
        if (it == table.end() || !it->second) return false;
        it->second(from, syn);
        return true;
    }
    std::map<int, Handler> fromHost_;
    std::map<int, Handler> fromGuest_;
};

}  // namespace net
