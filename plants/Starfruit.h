#pragma once
#include "plants/PlantBase.h"

// Shoots stars in five directions.
// Its attack comes with a later issue; for now it stands, blinks and sleeps.
class Starfruit : public PlantBase {
public:
    PlantType plantType() const override { return PlantType::Starfruit; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override { IdleBlink(clip); }
};
