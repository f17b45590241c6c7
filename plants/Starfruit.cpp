#include "plants/Starfruit.h"

#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(Starfruit)
