#pragma once
#include "plants/PlantBase.h"

// Arms itself underground and blows up the first zombie on it.
// Its attack comes with a later issue; for now it stands, blinks and sleeps.
class PotatoMine : public PlantBase {
public:
    PlantType plantType() const override { return PlantType::PotatoMine; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override { IdleBlink(clip); }
};
