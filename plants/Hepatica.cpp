#include "plants/Hepatica.h"

#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(Hepatica)
