#include "plants/Tanglekelp.h"

#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(Tanglekelp)
