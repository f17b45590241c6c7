#pragma once
#include "plants/PlantBase.h"

// The flower pot, a carrier for hard ground (the roof) and frozen water as well as land: it
// lifts the plant it holds by its CarryOffset and is not hurt by snow. It has no behaviour of
// its own beyond its stats.
class Pot : public PlantBase {
public:
    PlantType plantType() const override { return PlantType::Pot; }
};
