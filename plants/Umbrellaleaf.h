#pragma once
#include "plants/PlantBase.h"

// Shields the plants around it from lobbed shots and drops from above.
// Its attack comes with a later issue; for now it stands, blinks and sleeps.
class Umbrellaleaf : public PlantBase {
public:
    PlantType plantType() const override { return PlantType::Umbrellaleaf; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override { IdleBlink(clip); }
    // It takes a lightning strike in place of the cells around it (the reaction comes later).
    void StruckThis() { ++struckCount; }
    int struckCount = 0;
};
