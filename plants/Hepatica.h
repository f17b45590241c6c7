#pragma once
#include "plants/PlantBase.h"

// Fires a charged shot by hand.
// Its attack comes with a later issue; for now it stands, blinks and sleeps.
class Hepatica : public PlantBase {
public:
    PlantType plantType() const override { return PlantType::Hepatica; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override { IdleBlink(clip); }
    // It cannot be chilled or iced once it stands on a cell.
    void OnInitForPlace() override {
        canFrozen = false;
        canIce = false;
    }
};
