/*
 * Makes suns valued by the cell's light, and none without a cell; light 7 gives 7 / 3 * 2 + 10 =
 * 14.
 */
#include "plants/Heronsbill.h"

#include "core/Grid.h"
#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(Heronsbill)

void Heronsbill::InstantiateSun() {
    if (const Grid* g = currGrid()) MakeSun(HeronValue(g->LightNum));
}
