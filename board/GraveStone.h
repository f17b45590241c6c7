#pragma once
#include "engine/scene/Behaviour.h"

struct Grid;

// A gravestone on a cell. (Interface first: the stone's rise, looks and look sync replace these
// bodies when the gravestones come.)
class GraveStone : public eng::Behaviour {
public:
    int TypeId = 0;       // the stone's sprite index, sent to the guests
    eng::Ref<Grid> grid;  // reads empty once the cell is retired

    // Stands the stone on the cell.
    void CreateInit(Grid* cell);
    // Takes the stone off its cell and out of the scene.
    void DestoryThis();
    // The host's sprite index on a guest.
    void ClientSynType(int type) { TypeId = type; }
};
