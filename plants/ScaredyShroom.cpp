#include "plants/ScaredyShroom.h"

#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(ScaredyShroom)
