// What hosting costs the game thread in a heavy battle. The battle of bench_battle_game (three
// front yards, 135 plants, 150 zombies, 300 peas, all the game's logic) is measured twice: played
// alone, and hosted for three guests on loopback, each guest moving its placement ghost and its
// shovel marker every frame (which the host forwards to the other two) and beating every second.
// BM_HeavyBattleHosting/0/0 hosts with nobody admitted, /3/0 with three silent guests, /3/1 with
// three busy ones. The difference is the host's share: draining and applying the guests' records, forwarding
// them, the heartbeat and liveness clock, and every record the battle itself sends.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/GameManager.h"
#include "engine/scene/GameObject.h"
#include "net/LanPeers.h"
#include "net/SocketServer.h"
#include "tools/HeavyBattle.h"

namespace {

using Battle = battle::HeavyBattle;

// Three guests on loopback, admitted by the host; each reads everything the host sends.
struct Guests {
    std::vector<std::unique_ptr<test::RawPeer>> peers;
    bool Join(eng::World& w, SocketServer* server, uint16_t port) {
        for (int i = 0; i < 3; ++i) {
            peers.push_back(std::make_unique<test::RawPeer>());
            peers.back()->Connect(port);
            peers.back()->Send<net::GuestMsg::Login>(
                PlayerInfo{"0.5", "客" + std::to_string(i), false, false});
        }
        for (int i = 0; i < 2000 && server->noHostPlayerNum() < 3; ++i) {
            w.Step(0.01f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return server->noHostPlayerNum() == 3;
    }
    // A frame of each guest: its ghost and its shovel marker moved; a heartbeat each second.
    void Frame(int64_t frame, const Battle& b) {
        for (size_t i = 0; i < peers.size(); ++i) {
            Grid* g = b.scene.Cell(0, static_cast<int>(frame % 9), static_cast<int>(i));
            peers[i]->Send<net::GuestMsg::PlacePreview>(PlantPreview{"", g->Position, 1, false});
            peers[i]->Send<net::GuestMsg::ShovelPreview>(ShovelPreview{"", g->Position, true});
            if (frame % 100 == 0) peers[i]->Send<net::GuestMsg::Heartbeat>({});
        }
    }
};

void Measure(benchmark::State& state, eng::World& w, Battle& b, Guests* guests) {
    int64_t frames = 0;
    for (auto _ : state) {
        w.Step(0.01f);
        state.PauseTiming();
        ++frames;
        b.TopUp();
        if (guests) guests->Frame(frames, b);
        state.ResumeTiming();
    }
    state.counters["zombies"] = static_cast<double>(b.scene.zombies->zombies.size());
    state.counters["plants"] = static_cast<double>(b.scene.plants->plants.size());
}

void BM_HeavyBattleAlone(benchmark::State& state) {
    eng::World w;
    Battle b(w);
    for (int i = 0; i < 300; ++i) {
        w.Step(0.01f);
        b.TopUp();
    }
    Measure(state, w, b, nullptr);
}
BENCHMARK(BM_HeavyBattleAlone)->Unit(benchmark::kMicrosecond);

// range(0): guests admitted (0 or 3); range(1): whether they move their ghosts every frame.
void BM_HeavyBattleHosting(benchmark::State& state) {
    eng::World w;
    Battle b(w);
    auto* server = w.CreateObject("SocketServer")->AddComponent<SocketServer>();
    server->LocalName = [] { return std::string("主机"); };
    auto port = server->StartServer("127.0.0.1", 0);
    GameManager::Instance()->isOnline = true;
    Guests guests;
    if (!port || (state.range(0) > 0 && !guests.Join(w, server, *port))) {
        state.SkipWithError("the guests did not join");
        return;
    }
    Guests* busy = state.range(1) ? &guests : nullptr;
    for (int i = 0; i < 300; ++i) {
        w.Step(0.01f);
        b.TopUp();
        if (busy) busy->Frame(i, b);
    }
    Measure(state, w, b, busy);
    state.counters["guests"] = server->noHostPlayerNum();
    size_t got = 0;
    for (auto& p : guests.peers) got += p->frames().size();
    state.counters["frames_to_guests"] = static_cast<double>(got);
    server->CloseServer();
}
BENCHMARK(BM_HeavyBattleHosting)->Unit(benchmark::kMicrosecond)->Args({0, 0})->Args({3, 0})->Args({3, 1});

// The host's own share of such a frame, measured alone on the game thread: three guests' frame
// of records (each a ghost, a shovel marker, a pickup request and, every hundredth frame, a
// heartbeat) handed over as the link hands them (decoded on the I/O thread), applied by the game's
// handlers, the forwards written, the clocks ticked and the frame's writes flushed.
void BM_HostLanShareOfAFrame(benchmark::State& state) {
    eng::World w;
    battle::Scene scene(w, 1);
    auto* server = w.CreateObject("SocketServer")->AddComponent<SocketServer>();
    server->LocalName = [] { return std::string("主机"); };
    auto port = server->StartServer("127.0.0.1", 0);
    GameManager::Instance()->isOnline = true;
    Guests guests;
    if (!port || !guests.Join(w, server, *port)) {
        state.SkipWithError("the guests did not join");
        return;
    }
    std::vector<net::ConnId> conns;
    for (const net::Roster::Guest& g : server->roster.guests) conns.push_back(g.conn);
    auto decoded = [](auto code, const auto& rec) {
        return net::NetService::DecodeFromGuest(
            {net::TypeOf(code), net::SubtypeOf(code), net::NetService::Encode(rec)});
    };
    Grid* cell = scene.Cell(0, 3, 2);
    const std::vector<net::DecodedFrame> frame = {
        decoded(net::GuestMsg::PlacePreview, PlantPreview{"", cell->Position, 1, false}),
        decoded(net::GuestMsg::ShovelPreview, ShovelPreview{"", cell->Position, true}),
        decoded(net::GuestMsg::ClickedSun, ClickedSun{12345, false, {}}),
    };
    const net::DecodedFrame beat = decoded(net::GuestMsg::Heartbeat, net::Empty{});
    net::NetService& svc = net::NetService::Of(w);
    int64_t n = 0;
    double now = 0.0;
    for (auto _ : state) {
        for (net::ConnId c : conns) {
            for (const net::DecodedFrame& f : frame) server->OnFrame(c, f);
            if (n % 100 == 0) server->OnFrame(c, beat);
        }
        server->Tick(now += 0.01);
        svc.OnLateFrame(w, 0.01f);
        ++n;
    }
    server->CloseServer();
}
BENCHMARK(BM_HostLanShareOfAFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
