#pragma once
#include "engine/scene/Behaviour.h"

struct Grid;

// A crater left by a big explosion. (Interface first: its looks and timer replace these bodies
// when the craters come.)
class Crater : public eng::Behaviour {
public:
    bool isWater = false;
    eng::Ref<Grid> grid;  // reads empty once the cell is retired

    void CreateInit(bool water, Grid* cell) {
        isWater = water;
        grid = cell;
    }
    // Clears the cell's crater and removes the object.
    void DestoryThis();
};
