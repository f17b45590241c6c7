#pragma once
#include "plants/PlantBase.h"

// Turns the zombie that bites it to the other side.
// Its attack comes with a later issue; for now it stands, blinks and sleeps.
class HypnoShroom : public PlantBase {
public:
    PlantType plantType() const override { return PlantType::HypnoShroom; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override { IdleBlink(clip); }
};
