#pragma once
#include "plants/PlantBase.h"

// A spore shooter that floats on water.
// Its attack comes with a later issue; for now it stands, blinks and sleeps.
class SeaShroom : public PlantBase {
public:
    PlantType plantType() const override { return PlantType::SeaShroom; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override { IdleBlink(clip); }
};
