#include "board/Crater.h"

#include "core/Grid.h"
#include "engine/scene/World.h"

void Crater::DestoryThis() {
    if (grid && grid->Crater.Get() == gameObject()) grid->haveCrater = false;
    world().Destroy(gameObject());
}
