// The LAN records: encoded and decoded per second, what refusing a hostile payload costs the
// I/O thread, and the game thread's share of a heavy co-operative frame (three guests, each
// sending a frame's worth of records, cut, decoded and applied).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "net/Frame.h"
#include "net/NetService.h"
#include "support/Harness.h"

namespace {

std::vector<net::Frame> HostFrames() {
    std::vector<net::Frame> out;
    auto add = [&](auto code, const auto& rec) {
        out.push_back({net::TypeOf(code), net::SubtypeOf(code), net::NetService::Encode(rec)});
    };
    add(net::HostMsg::SpawnZombie, ZombieSpawn{1234, "客人", 3, {4.5f, -1.25f}, 2, {1, 1, 0, 0}, true});
    add(net::HostMsg::SpawnPlant, PlantSpawn{77, "主机", {-2.0f, 1.5f}, 5, 0, 0});
    add(net::HostMsg::SynBag, SynItem{88, 2, "客人", {1.0f, 2.0f}, {3, 1, 0, 0}});
    add(net::HostMsg::SpawnSun, SunSpawn{9, "", {0.5f, 3.0f}, true, true, -1.5f});
    add(net::HostMsg::SunNum, SunNumBag{325, true, false});
    return out;
}

void BM_EncodeRecords(benchmark::State& state) {
    const ZombieSpawn z{1234, "客人", 3, {4.5f, -1.25f}, 2, {1, 1, 0, 0}, true};
    const PlantSpawn p{77, "主机", {-2.0f, 1.5f}, 5, 0, 0};
    for (auto _ : state) {
        std::string a = net::EncodeFrame(3, 0, net::NetService::Encode(z));
        std::string b = net::EncodeFrame(2, 0, net::NetService::Encode(p));
        benchmark::DoNotOptimize(a);
        benchmark::DoNotOptimize(b);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_EncodeRecords);

void BM_DecodeRecords(benchmark::State& state) {
    const std::vector<net::Frame> frames = HostFrames();
    for (auto _ : state)
        for (const net::Frame& f : frames) {
            net::DecodedFrame d = net::NetService::DecodeFromHost(f);
            benchmark::DoNotOptimize(d);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(frames.size()));
}
BENCHMARK(BM_DecodeRecords);

// A 4 MiB payload of nested arrays: refused by its size before it is parsed.
void BM_RefuseNested4MiB(benchmark::State& state) {
    const net::Frame f{3, 4, std::string(2 * 1024 * 1024, '[') + std::string(2 * 1024 * 1024, ']')};
    for (auto _ : state) {
        net::DecodedFrame d = net::NetService::DecodeFromHost(f);
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_RefuseNested4MiB)->Unit(benchmark::kMicrosecond);

// The deepest payload under the record limit (16 KiB of brackets): refused by its depth.
void BM_RefuseDeep16KiB(benchmark::State& state) {
    const net::Frame f{3, 4, std::string(8 * 1024, '[') + std::string(8 * 1024, ']')};
    for (auto _ : state) {
        net::DecodedFrame d = net::NetService::DecodeFromHost(f);
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_RefuseDeep16KiB)->Unit(benchmark::kMicrosecond);

// A flood: one read carrying 1000 small valid frames, cut and decoded (the I/O thread's work).
void BM_FloodCutAndDecode(benchmark::State& state) {
    std::string stream;
    for (int i = 0; i < 1000; ++i)
        stream += net::EncodeFrame(1, 2, net::NetService::Encode(ClickedSun{i, false, {1.0f, 2.0f}}));
    for (auto _ : state) {
        net::FrameReader reader;
        std::vector<net::Frame> frames;
        reader.Feed(stream, frames);
        for (const net::Frame& f : frames) {
            net::DecodedFrame d = net::NetService::DecodeFromGuest(f);
            benchmark::DoNotOptimize(d);
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FloodCutAndDecode)->Unit(benchmark::kMicrosecond);

// The game thread's share of a heavy frame: three guests' records (a placement, a pickup, a
// ghost, a click and a heartbeat each) applied from the queue.
void BM_HostAppliesThreeGuestsFrame(benchmark::State& state) {
    test::Harness h;
    net::NetService& svc = net::NetService::Of(h.world());
    int applied = 0;
    svc.On<net::GuestMsg::PlacePlant>([&](net::ConnId, const PlantSpawn&) { ++applied; });
    svc.On<net::GuestMsg::ClickedSun>([&](net::ConnId, const ClickedSun&) { ++applied; });
    svc.On<net::GuestMsg::PlacePreview>([&](net::ConnId, const PlantPreview&) { ++applied; });
    svc.On<net::GuestMsg::SynBag>([&](net::ConnId, const SynItem&) { ++applied; });
    std::vector<net::DecodedFrame> queue;
    for (int g = 0; g < 3; ++g) {
        auto add = [&](auto code, const auto& rec) {
            queue.push_back(net::NetService::DecodeFromGuest(
                {net::TypeOf(code), net::SubtypeOf(code), net::NetService::Encode(rec)}));
        };
        add(net::GuestMsg::PlacePlant, PlantSpawn{0, "", {1.0f, 2.0f}, 3, 0, 1});
        add(net::GuestMsg::ClickedSun, ClickedSun{5, false, {}});
        add(net::GuestMsg::PlacePreview, PlantPreview{"", {1.0f, 2.0f}, 3, false});
        add(net::GuestMsg::SynBag, SynItem{8, 2, "", {}, {1, 0, 0, 0}});
        add(net::GuestMsg::Heartbeat, net::Empty{});
    }
    for (auto _ : state)
        for (size_t i = 0; i < queue.size(); ++i) svc.ApplyFromGuest(static_cast<int>(i % 3), queue[i]);
    benchmark::DoNotOptimize(applied);
}
BENCHMARK(BM_HostAppliesThreeGuestsFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
