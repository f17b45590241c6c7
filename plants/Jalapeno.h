#pragma once
#include "plants/PlantBase.h"

// Burns its whole lane at once.
// Its attack comes with a later issue; for now it stands, blinks and sleeps.
class Jalapeno : public PlantBase {
public:
    PlantType plantType() const override { return PlantType::Jalapeno; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override { IdleBlink(clip); }
};
