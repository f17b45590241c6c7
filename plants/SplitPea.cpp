#include "plants/SplitPea.h"

#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(SplitPea)
