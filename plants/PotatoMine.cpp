#include "plants/PotatoMine.h"

#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(PotatoMine)
