#pragma once
#include "plants/PlantBase.h"

// Shoots two peas at a time down its lane.
// Its attack comes with a later issue; for now it stands, blinks and sleeps.
class Repeater : public PlantBase {
public:
    PlantType plantType() const override { return PlantType::Repeater; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override { IdleBlink(clip); }
};
