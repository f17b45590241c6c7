#pragma once
#include "plants/PlantBase.h"

// Blows up everything around it once it has swelled.
// Its attack comes with a later issue; for now it stands, blinks and sleeps.
class Cherry : public PlantBase {
public:
    PlantType plantType() const override { return PlantType::Cherry; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override { IdleBlink(clip); }
};
