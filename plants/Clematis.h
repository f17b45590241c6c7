#pragma once
#include "plants/PlantBase.h"

// Charges up and strikes when clicked.
// Its attack comes with a later issue; for now it stands, blinks and sleeps.
class Clematis : public PlantBase {
public:
    PlantType plantType() const override { return PlantType::Clematis; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override { IdleBlink(clip); }
    // It takes a lightning strike in place of the cells around it (the reaction comes later).
    void StruckThis() { ++struckCount; }
    int struckCount = 0;
};
