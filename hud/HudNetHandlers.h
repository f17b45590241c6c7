#pragma once

namespace eng {
class World;
}

// Registers the placement records on the World's net service: on the host a guest's plant
// request (1/0), placed under the roster name of the connection it came on, and answered with
// the card's cool-down record; on a guest the host's spawn record (2/0), placed through the same
// stacking rules under the record's id.
void RegisterHudNetHandlers(eng::World& world);
