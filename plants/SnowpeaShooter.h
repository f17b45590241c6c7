#pragma once
#include "plants/PeaShooter.h"

// Shoots snow peas that chill what they hit by one level. Freezing and ice traps do not touch
// it (the stat table clears canFrozen and canIce).
class SnowpeaShooter : public PeaShooter {
public:
    PlantType plantType() const override { return PlantType::SnowPea; }
    void CreatePea() override;
};
