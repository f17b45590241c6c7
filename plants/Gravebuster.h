#pragma once
#include "plants/PlantBase.h"

// Eats the gravestone it is placed on.
// Its attack comes with a later issue; for now it stands, blinks and sleeps.
class Gravebuster : public PlantBase {
public:
    PlantType plantType() const override { return PlantType::Gravebuster; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override { IdleBlink(clip); }
};
