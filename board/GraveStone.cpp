#include "board/GraveStone.h"

#include "core/Grid.h"
#include "engine/scene/World.h"

void GraveStone::CreateInit(Grid* cell) {
    grid = cell;
    if (cell) transform()->SetPosition(cell->Position);
}

void GraveStone::DestoryThis() {
    if (Grid* cell = grid.Get()) cell->GraveStoneGone(this);
    world().Destroy(gameObject());
}
