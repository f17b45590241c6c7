// LAN streams: any bytes cut into frames or end the stream, and any payload decodes to its record
// or is refused.
#include <vector>

#include "fuzz/FuzzWorld.h"
#include "net/Frame.h"
#include "net/NetRecords.h"
#include "net/NetService.h"

namespace {

template <class... R>
void DecodeAs(const std::string& payload, size_t which) {
    size_t i = 0;
    // Each record kind in turn; the frame's subtype picks the one.
    ((i++ == which ? (void)net::NetService::Decode<R>(payload, 1, "fuzz") : (void)0), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::World();
    const std::string bytes = fuzz::Text(data, size);
    net::FrameReader reader;
    std::vector<net::Frame> frames;
    // Fed in uneven chunks, as reads of a socket come.
    for (size_t at = 0, step = 1; at < bytes.size(); at += step, step = step * 2 + 1)
        reader.Feed(std::string_view(bytes).substr(at, step), frames);
    for (const net::Frame& f : frames)
        DecodeAs<PlayerInfo, OnlinePlayerInfo, PvPTeamList, SpectList, PvPModeSyn, SelectCard, SelectPrepare,
                 PlayerMap, LoadLVBag, GameOver, WaveComing, SunNumBag, SunSpawn, ClickedSun, UpdateCardCD,
                 PlantSpawn, ZombieSpawnApply, ZombieSpawn>(f.payload, f.subtype % 18);
    fuzz::TrimLog();
    return 0;
}
