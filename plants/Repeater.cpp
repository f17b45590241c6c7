#include "plants/Repeater.h"

#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(Repeater)
