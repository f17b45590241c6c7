#pragma once
#include "plants/PlantBase.h"

// Blows flying zombies and fog away.
// Its attack comes with a later issue; for now it stands, blinks and sleeps.
class Blover : public PlantBase {
public:
    PlantType plantType() const override { return PlantType::Blover; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override { IdleBlink(clip); }
};
