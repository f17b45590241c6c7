#pragma once
#include "plants/PlantBase.h"

// An upgrade of the fume-shroom that fumes all around it.
// Its attack comes with a later issue; for now it stands, blinks and sleeps.
class GloomShroom : public PlantBase {
public:
    PlantType plantType() const override { return PlantType::GloomShroom; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override { IdleBlink(clip); }
};
