#pragma once
#include "plants/PlantBase.h"

// Shoots frozen peas that chill what they hit.
// Its attack comes with a later issue; for now it stands, blinks and sleeps.
class SnowpeaShooter : public PlantBase {
public:
    PlantType plantType() const override { return PlantType::SnowPea; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override { IdleBlink(clip); }
};
