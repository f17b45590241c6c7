#include "board/GraveStone.h"

#include "core/Grid.h"
#include "engine/scene/World.h"

void GraveStone::CreateInit(Grid* cell) {
    grid = cell;
    if (cell) transform()->SetPosition(cell->Position);
}

void GraveStone::DestoryThis() {
    if (grid && grid->GraveStone.Get() == this) grid->haveGraveStone = false;
    world().Destroy(gameObject());
}
