#include "plants/WinterMelonpult.h"

#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(WinterMelonpult)
