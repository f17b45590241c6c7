#include "plants/GoldMagnet.h"

#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(GoldMagnet)
