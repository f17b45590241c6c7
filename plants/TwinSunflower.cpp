/*
 * Takes one value from the cell's light for both suns, and makes none without a cell.
 */
#include "plants/TwinSunflower.h"

#include "core/Grid.h"
#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(TwinSunflower)

void TwinSunflower::InstantiateSun() {
    const Grid* g = currGrid();
    if (!g) return;
    const float value = SunValue(g->LightNum);
    MakeSun(value);
    MakeSun(value);
}
