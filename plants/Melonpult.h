#pragma once
#include "plants/PlantBase.h"

// Lobs heavy melons that splash around.
// Its attack comes with a later issue; for now it stands, blinks and sleeps.
class Melonpult : public PlantBase {
public:
    PlantType plantType() const override { return PlantType::Melonpult; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override { IdleBlink(clip); }
};
