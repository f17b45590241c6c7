#pragma once
#include "plants/PlantBase.h"

// Lights up the cells around it through the fog.
// Its attack comes with a later issue; for now it stands, blinks and sleeps.
class Plantern : public PlantBase {
public:
    PlantType plantType() const override { return PlantType::Plantern; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override { IdleBlink(clip); }
};
