#pragma once
#include "plants/PlantBase.h"

// Lurks in the water and drags the first zombie under.
// Its attack comes with a later issue; for now it stands, blinks and sleeps.
class Tanglekelp : public PlantBase {
public:
    PlantType plantType() const override { return PlantType::Tanglekelp; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override { IdleBlink(clip); }
    // Zombies only eat it while it sleeps.
    bool ZombieCanEat() const override { return isSleeping; }
};
