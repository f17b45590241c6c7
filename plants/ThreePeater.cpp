#include "plants/ThreePeater.h"

#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(ThreePeater)
