#pragma once
#include "plants/PlantBase.h"

// Lobs cabbages at the nearest enemy ahead in its lane, over anything in the way. The last frame
// of "idel" looks for a target; "shoot" throws at frame 60 and returns to "idel".
class Cabbagepult : public PlantBase {
public:
    static constexpr int kFireFrame = 60;
    static constexpr float kShootSpeed = 3.0f;

    PlantType plantType() const override { return PlantType::Cabbagepult; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override;
    void OnInitForPlace() override;
    void OnInitForAlmanac() override { OnInitForPlace(); }

    // Decides between "shoot" and "idel".
    void CheckAttack();
    // Throws one cabbage (nothing without a target at this moment).
    void CreateCabbage();
};
