#pragma once
#include "plants/PlantBase.h"

// Jumps on a zombie next to it and crushes it.
// Its attack comes with a later issue; for now it stands, blinks and sleeps.
class Squash : public PlantBase {
public:
    PlantType plantType() const override { return PlantType::Squash; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override { IdleBlink(clip); }
};
