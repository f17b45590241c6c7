#pragma once
#include <vector>

#include "engine/scene/World.h"
#include "net/NetService.h"

namespace test {

// Records what the World sends over the LAN and reads it back as records.
class NetCapture {
public:
    explicit NetCapture(eng::World& world) : svc_(net::NetService::Of(world)) {
        svc_.SetCapture(true);
        svc_.ClearCaptured();
    }
    ~NetCapture() { svc_.SetCapture(false); }

    const std::vector<net::SentMessage>& all() const { return svc_.captured(); }

    // The payloads sent with that code, in order (a payload that does not decode is left out,
    // and the log says so).
    template <auto C>
    std::vector<net::PayloadOf<C>> Sent() const {
        std::vector<net::PayloadOf<C>> out;
        for (const net::SentMessage& m : svc_.captured())
            if (m.Is(C))
                if (auto v = net::NetService::Decode<net::PayloadOf<C>>(m.payload, net::kNoConn, "captured"))
                    out.push_back(*v);
        return out;
    }

private:
    net::NetService& svc_;
};

}  // namespace test
