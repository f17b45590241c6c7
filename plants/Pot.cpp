/*
 * Enters Pot in the plant registry; its behaviour is inherited from PlantBase.
 */
#include "plants/Pot.h"

#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(Pot)
