#include "plants/Torchwood.h"

#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(Torchwood)
