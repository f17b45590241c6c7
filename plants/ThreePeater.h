#pragma once
#include "plants/PlantBase.h"

// Shoots peas down its own lane and both lanes beside it.
// Its attack comes with a later issue; for now it stands, blinks and sleeps.
class ThreePeater : public PlantBase {
public:
    PlantType plantType() const override { return PlantType::ThreePeater; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override { IdleBlink(clip); }
};
