#include "plants/GloomShroom.h"

#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(GloomShroom)
