#include "plants/PeaShooter.h"

#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(PeaShooter)
