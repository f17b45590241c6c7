#pragma once
#include "plants/PlantBase.h"

// Swallows a zombie in front of it whole, then chews a while.
// Its attack comes with a later issue; for now it stands, blinks and sleeps.
class Chomper : public PlantBase {
public:
    PlantType plantType() const override { return PlantType::Chomper; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override { IdleBlink(clip); }
};
