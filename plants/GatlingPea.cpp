#include "plants/GatlingPea.h"

#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(GatlingPea)
