#pragma once
#include "plants/PeaShooter.h"

// Shoots forwards and backwards: a zombie of its lane on either side starts a volley of one pea
// forward (frame 60) and two backward (frames 45 and 105).
class SplitPea : public PeaShooter {
public:
    static constexpr int kFrontFrame = 60;
    static constexpr int kBackFrames[] = {45, 105};

    eng::Vec2 backOffset{-0.9f, 0.28f};

    PlantType plantType() const override { return PlantType::SplitPea; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override;
    void CheckAttack() override;
    void CreatePea() override { CreateFrontPea(); }
    void CreateFrontPea() { PeaShooter::CreatePea(); }
    void CreateBackPea();
};
