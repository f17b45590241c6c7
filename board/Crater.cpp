#include "board/Crater.h"

#include "core/Grid.h"
#include "engine/scene/World.h"

void Crater::DestoryThis() {
    if (Grid* cell = grid.Get()) cell->CraterGone(gameObject());
    world().Destroy(gameObject());
}
