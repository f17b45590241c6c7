#include "plants/Jalapeno.h"

#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(Jalapeno)
