#pragma once
#include "plants/PlantBase.h"

// Breathes fumes that pass through everything in front of it.
// Its attack comes with a later issue; for now it stands, blinks and sleeps.
class FumeShroom : public PlantBase {
public:
    PlantType plantType() const override { return PlantType::FumeShroom; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override { IdleBlink(clip); }
};
