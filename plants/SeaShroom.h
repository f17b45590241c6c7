#pragma once
#include "plants/PuffShroom.h"

// The puff-shroom of the water lanes: placed on open water only (not on grass, not on a carrier,
// no pumpkin), it shoots the same short low puffs on its own frames.
class SeaShroom : public PuffShroom {
public:
    SeaShroom() { creatBulletOffsetPos = {0.3f, 0.55f}; }
    PlantType plantType() const override { return PlantType::SeaShroom; }

protected:
    int IdleCheckFrame() const override { return 61; }
    int FireFrame() const override { return 36; }
};
