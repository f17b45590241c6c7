#pragma once
#include "plants/PlantBase.h"

// An upgrade of the snow pea that shoots two frozen peas at a time.
// Its attack comes with a later issue; for now it stands, blinks and sleeps.
class SnowRepeater : public PlantBase {
public:
    PlantType plantType() const override { return PlantType::SnowRepeater; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override { IdleBlink(clip); }
};
