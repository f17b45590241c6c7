#pragma once
#include "plants/PlantBase.h"

// Shoots spikes, and grows tall to hit flying zombies.
// Its attack comes with a later issue; for now it stands, blinks and sleeps.
class Cactus : public PlantBase {
public:
    PlantType plantType() const override { return PlantType::Cactus; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override { IdleBlink(clip); }
};
