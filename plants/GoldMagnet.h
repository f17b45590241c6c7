#pragma once
#include "plants/PlantBase.h"

// An upgrade of the magnet-shroom that pulls coins in.
// Its attack comes with a later issue; for now it stands, blinks and sleeps.
class GoldMagnet : public PlantBase {
public:
    PlantType plantType() const override { return PlantType::GoldMagnet; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override { IdleBlink(clip); }
};
