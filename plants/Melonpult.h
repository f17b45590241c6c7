#pragma once
#include "engine/scene/TemplateLoader.h"
#include "plants/PlantBase.h"

// Hurls melons that splash around where they land. "idel" looks for a target at frame 76 and at
// its last frame; "shoot" throws at frame 62. A chill of 7..9 may turn it into a winter melon-pult.
class Melonpult : public PlantBase {
public:
    static constexpr int kCheckFrame = 76;
    static constexpr int kFireFrame = 62;
    static constexpr float kShootSpeed = 3.0f;

    eng::Vec2 creatBulletOffsetPos{0.16f, 1.13f};

    PlantType plantType() const override { return PlantType::Melonpult; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override;
    void OnInitForPlace() override;
    void OnInitForAlmanac() override { OnInitForPlace(); }

    void CheckAttack();
    void CreateMelon();

    static void BindFields(eng::BehaviourBinder<Melonpult>& b) {
        b.Field("creatBulletOffsetPos", &Melonpult::creatBulletOffsetPos);
    }
};
