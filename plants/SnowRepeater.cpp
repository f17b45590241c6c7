#include "plants/SnowRepeater.h"

#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(SnowRepeater)
