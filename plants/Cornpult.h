#pragma once
#include "plants/PlantBase.h"

// Lobs kernels and, now and then, butter that stops a zombie.
// Its attack comes with a later issue; for now it stands, blinks and sleeps.
class Cornpult : public PlantBase {
public:
    PlantType plantType() const override { return PlantType::Cornpult; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override { IdleBlink(clip); }
};
