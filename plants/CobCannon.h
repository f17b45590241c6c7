#pragma once
#include "plants/PlantBase.h"

// A two-cell cannon fired by hand at any point of the yard.
// Its attack comes with a later issue; for now it stands, blinks and sleeps.
class CobCannon : public PlantBase {
public:
    PlantType plantType() const override { return PlantType::CobCannon; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override { IdleBlink(clip); }
};
