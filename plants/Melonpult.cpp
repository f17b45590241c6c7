#include "plants/Melonpult.h"

#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(Melonpult)
