#pragma once
#include "plants/PlantBase.h"

// A huge blast that leaves a crater.
// Its attack comes with a later issue; for now it stands, blinks and sleeps.
class DoomShroom : public PlantBase {
public:
    PlantType plantType() const override { return PlantType::DoomShroom; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override { IdleBlink(clip); }
    // An awake doom-shroom dies without the squashed look, a sleeping one with it.
    void GoAwakeSpecial() override { needFlatDead = false; }
    void GoSleepSpecial() override { needFlatDead = true; }
};
