#include "plants/Umbrellaleaf.h"

#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(Umbrellaleaf)
