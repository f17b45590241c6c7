#pragma once
#include "plants/PeaShooter.h"

// Shoots peas down its own lane and both lanes beside it. It looks for targets at frame 0 of
// every sequence (a zombie ahead in the lane below, its own, the lane above; then a plant of the
// other side in its own, below, above) and fires three peas at frame 32 of "shoot": the outer
// two glide into their lanes. It keeps its play rate.
class ThreePeater : public PeaShooter {
public:
    static constexpr int kShootFrame3 = 32;
    static constexpr float kUpGlide = 1.4f;
    static constexpr float kDownGlide = -1.1f;

    bool isAttack = false;

    PlantType plantType() const override { return PlantType::ThreePeater; }
    void OnInitForCreate() override { isAttack = false; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override;
    void CheckAttack() override;
    void CreatePea() override;
    // The head hooks of the single shooters do not apply.
    void OnInitForPlace() override {}
    void OnInitForAlmanac() override {}
    void OnInitForAll() override {}
    void GameOverSpecial() override {}
    void ResetAnimSpeedEvent() override {}
};
