#include "plants/Squash.h"

#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(Squash)
