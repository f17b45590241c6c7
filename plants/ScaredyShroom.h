#pragma once
#include "plants/PlantBase.h"

// Shoots from afar, and hides when a zombie comes close.
// Its attack comes with a later issue; for now it stands, blinks and sleeps.
class ScaredyShroom : public PlantBase {
public:
    PlantType plantType() const override { return PlantType::ScaredyShroom; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override { IdleBlink(clip); }
};
