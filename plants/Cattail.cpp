#include "plants/Cattail.h"

#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(Cattail)
