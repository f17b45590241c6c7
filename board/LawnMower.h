#pragma once
#include "engine/base/Vec2.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class World;
}
struct Grid;

// The lawn mower at the left end of a lane. (Interface first: the launch, drive and kills come
// with the lane cleaners; the yards lay one per lane and the guests start them by index.)
class LawnMower : public eng::Behaviour {
public:
    int OnlineID = 0;
    eng::Ref<Grid> grid;  // reads empty once the cell is retired
    bool launched = false;

    // Stands the mower at pos, drawn in the cell's lane band.
    void Init(Grid* cell, eng::Vec2 pos);
    void Launch(bool synClient);

    // Lets template files name LawnMower (template "LawnMover": children "Animation", the mower,
    // and "Shadow").
    static void RegisterClass(eng::World& world);
};
