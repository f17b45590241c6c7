#pragma once
#include "plants/PlantBase.h"

// Shoots forwards and backwards.
// Its attack comes with a later issue; for now it stands, blinks and sleeps.
class SplitPea : public PlantBase {
public:
    PlantType plantType() const override { return PlantType::SplitPea; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override { IdleBlink(clip); }
};
