#include "plants/Cabbagepult.h"

#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(Cabbagepult)
