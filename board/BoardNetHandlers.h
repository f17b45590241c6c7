#pragma once

namespace eng {
class World;
}

// Registers, on the World's net service, what a guest does with the host's records that the
// yards apply: yard events (3/4) and puddles (3/2).
void RegisterBoardNetHandlers(eng::World& world);
