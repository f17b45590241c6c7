#pragma once
#include "plants/PlantBase.h"

// Lobs frozen melons that chill everything they splash.
// Its attack comes with a later issue; for now it stands, blinks and sleeps.
class WinterMelonpult : public PlantBase {
public:
    PlantType plantType() const override { return PlantType::Wintermelonpult; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override { IdleBlink(clip); }
};
