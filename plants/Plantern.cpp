#include "plants/Plantern.h"

#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(Plantern)
