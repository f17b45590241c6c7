#pragma once
#include "plants/PlantBase.h"

// A small night mushroom with a short-range spore shot.
// Its attack comes with a later issue; for now it stands, blinks and sleeps.
class PuffShroom : public PlantBase {
public:
    PlantType plantType() const override { return PlantType::PuffShroom; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override { IdleBlink(clip); }
};
