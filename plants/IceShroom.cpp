#include "plants/IceShroom.h"

#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(IceShroom)
