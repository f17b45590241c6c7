#include "plants/Gravebuster.h"

#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(Gravebuster)
