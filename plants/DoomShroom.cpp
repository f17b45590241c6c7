#include "plants/DoomShroom.h"

#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(DoomShroom)
