#include "plants/Cherry.h"

#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(Cherry)
