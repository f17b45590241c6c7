#pragma once
#include <array>
#include <vector>

#include "engine/base/Vec2.h"

// Board records between the host and its guests.

// A yard's event: found on the guest by the yard's position.
struct SynMap {
    eng::Vec2 pos{};
    std::array<int, 4> SynCode{};
};

// A cell's state: code 2 ladder (second entry 2 right, 1 left), code 1 snow cleared.
struct SynGrid {
    eng::Vec2 GridPos{};
    bool isHave = false;
    std::array<int, 4> SynCode{};
};

// A gravestone raised or removed on the cell at MapPos.
struct GraveStoneSpawn {
    eng::Vec2 MapPos{};
    bool isHave = false;
    int Type = 0;
};

// A portal group made by the host.
struct PortalSpawn {
    int Num = 0;
    int Type = 0;
};

// A puddle made by the host: its id, position and the centres of the cells it covers.
struct PuddleSpawn {
    int OnlineId = 0;
    eng::Vec2 InitPos{};
    std::vector<eng::Vec2> MapPos;
};
