#include "plants/Blover.h"

#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(Blover)
