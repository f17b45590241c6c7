#include "plants/FumeShroom.h"

#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(FumeShroom)
