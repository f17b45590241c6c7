#include "plants/HypnoShroom.h"

#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(HypnoShroom)
