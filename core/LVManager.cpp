#include "core/LVManager.h"

#include "core/MapManager.h"

bool LVManager::InGame() const {
    MapManager* mm = MapManager::Instance();
    return mm && mm->HaveMaps();
}

void LVManager::SpawnBooty(eng::Vec2 pos) {
    if (bootyPos) return;
    bootyPos = pos;
    BootyIsAppeared = true;
}
