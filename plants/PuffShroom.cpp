#include "plants/PuffShroom.h"

#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(PuffShroom)
