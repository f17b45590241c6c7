#include "plants/Cornpult.h"

#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(Cornpult)
