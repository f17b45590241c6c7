#pragma once
#include <vector>

#include "net/NetRecords.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

// Clock record to the guests: the minute plus 10000 for a direct set, a plain minute otherwise.
struct TimeCmd {
    int time = 0;
};

// The LAN host. (Interface first; hosting comes with LAN play.)
class SocketServer : public eng::Behaviour {
    ENG_SINGLETON(SocketServer)
public:
    void Awake() override { world().SetInstance(this); }
    bool isServerOpen = false;

    // Clock records sent to the guests, in order (the sending comes with LAN play).
    std::vector<TimeCmd> sentTimeCmds;
    void SendTimeCmd(const TimeCmd& cmd) { sentTimeCmds.push_back(cmd); }

    // Board records sent to the guests, in order.
    std::vector<GraveStoneSpawn> sentGraveStones;
    std::vector<SynGrid> sentGridStates;
    std::vector<SynMap> sentMapSyns;
    void SpawnGraveStone(const GraveStoneSpawn& r) { sentGraveStones.push_back(r); }
    void SendGridState(const SynGrid& r) { sentGridStates.push_back(r); }
    void SendMapSyn(const SynMap& r) { sentMapSyns.push_back(r); }
    std::vector<PuddleSpawn> sentPuddles;
    void SpawnPuddle(const PuddleSpawn& r) { sentPuddles.push_back(r); }
    // A new id for an object shared with the guests.
    int itemId = 0;
    int ItemId() { return ++itemId; }
};
