#pragma once
#include "plants/PlantBase.h"

// Pulls metal gear off zombies.
// Its attack comes with a later issue; for now it stands, blinks and sleeps.
class Magnetshroom : public PlantBase {
public:
    PlantType plantType() const override { return PlantType::Magnetshroom; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override { IdleBlink(clip); }
};
