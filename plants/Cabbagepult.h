#pragma once
#include "plants/PlantBase.h"

// Lobs cabbages over obstacles.
// Its attack comes with a later issue; for now it stands, blinks and sleeps.
class Cabbagepult : public PlantBase {
public:
    PlantType plantType() const override { return PlantType::Cabbagepult; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override { IdleBlink(clip); }
};
