#pragma once
#include "plants/PlantBase.h"

// A burning stump that sets the peas passing through it on fire.
// Its attack comes with a later issue; for now it stands, blinks and sleeps.
class Torchwood : public PlantBase {
public:
    PlantType plantType() const override { return PlantType::Torchwood; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override { IdleBlink(clip); }
};
