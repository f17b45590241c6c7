#pragma once

namespace eng {
class World;
}

// Registers, on the World's net service, what a guest does with the host's records that the
// battle core applies: gravestones (3/1), cell states (3/7), portal groups (3/6), weather (4/4),
// the clock (4/5), the purses (1/3), sun spawns (2/1) and collections (2/2); and what the host
// does with a guest's sun click (1/2).
void RegisterCoreNetHandlers(eng::World& world);
