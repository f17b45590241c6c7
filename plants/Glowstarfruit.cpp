#include "plants/Glowstarfruit.h"

#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(Glowstarfruit)
