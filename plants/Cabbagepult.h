#pragma once
#include "plants/PultBase.h"

// Lobs cabbages at the nearest enemy ahead in its lane, over anything in the way. The last frame
// of "idel" looks for a target; "shoot" throws at frame 60 and returns to "idel".
class Cabbagepult : public PultBase {
public:
    static constexpr int kFireFrame = 60;
    static constexpr float kShootSpeed = 3.0f;

    PlantType plantType() const override { return PlantType::Cabbagepult; }

    // Throws one cabbage (nothing without a target at this moment).
    void CreateCabbage();

protected:
    int FireFrame() const override { return kFireFrame; }
    float ShootRate() const override { return kShootSpeed; }
    void Fire() override { CreateCabbage(); }
};
