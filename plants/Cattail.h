#pragma once
#include "plants/PlantBase.h"

// An upgrade of the lily pad that shoots homing spikes anywhere.
// Its attack comes with a later issue; for now it stands, blinks and sleeps.
class Cattail : public PlantBase {
public:
    PlantType plantType() const override { return PlantType::Cattail; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override { IdleBlink(clip); }
};
