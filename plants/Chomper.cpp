#include "plants/Chomper.h"

#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(Chomper)
