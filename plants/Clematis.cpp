#include "plants/Clematis.h"

#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(Clematis)
