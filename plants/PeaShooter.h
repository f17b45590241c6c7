#pragma once
#include "plants/PlantBase.h"

// Shoots peas down its lane.
// Its attack comes with a later issue; for now it stands, blinks and sleeps.
class PeaShooter : public PlantBase {
public:
    PlantType plantType() const override { return PlantType::PeaShooter; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override { IdleBlink(clip); }
};
