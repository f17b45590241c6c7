#pragma once
#include "plants/PlantBase.h"

// Freezes every zombie on its yard at once.
// Its attack comes with a later issue; for now it stands, blinks and sleeps.
class IceShroom : public PlantBase {
public:
    PlantType plantType() const override { return PlantType::IceShroom; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override { IdleBlink(clip); }
};
