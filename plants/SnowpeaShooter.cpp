#include "plants/SnowpeaShooter.h"

#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(SnowpeaShooter)
