/*
 * Registers SeaShroom; its behaviour is PuffShroom's, with the header's values.
 */
#include "plants/SeaShroom.h"

#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(SeaShroom)
