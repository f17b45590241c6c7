#include "plants/Cactus.h"

#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(Cactus)
