#include "plants/Magnetshroom.h"

#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(Magnetshroom)
