#pragma once
#include "plants/PlantBase.h"

// An upgrade of the repeater that fires volleys of peas.
// Its attack comes with a later issue; for now it stands, blinks and sleeps.
class GatlingPea : public PlantBase {
public:
    PlantType plantType() const override { return PlantType::GatlingPea; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override { IdleBlink(clip); }
};
