#include "plants/CobCannon.h"

#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(CobCannon)
