#pragma once
#include "plants/PlantBase.h"

// An upgrade of the starfruit with brighter, stronger stars.
// Its attack comes with a later issue; for now it stands, blinks and sleeps.
class Glowstarfruit : public PlantBase {
public:
    PlantType plantType() const override { return PlantType::Glowstarfruit; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override { IdleBlink(clip); }
};
