#pragma once
#include "engine/scene/TemplateLoader.h"
#include "plants/PultBase.h"

// Hurls melons that splash around where they land. "idel" looks for a target at frame 76 and at
// its last frame; "shoot" throws at frame 62. A chill of 7..9 may turn it into a winter melon-pult.
class Melonpult : public PultBase {
public:
    static constexpr int kCheckFrame = 76;
    static constexpr int kFireFrame = 62;
    static constexpr float kShootSpeed = 3.0f;

    eng::Vec2 creatBulletOffsetPos{0.16f, 1.13f};

    PlantType plantType() const override { return PlantType::Melonpult; }

    void CreateMelon();

    static void BindFields(eng::BehaviourBinder<Melonpult>& b) {
        b.Field("creatBulletOffsetPos", &Melonpult::creatBulletOffsetPos);
    }

protected:
    int FireFrame() const override { return kFireFrame; }
    int CheckFrame() const override { return kCheckFrame; }
    float ShootRate() const override { return kShootSpeed; }
    void Fire() override { CreateMelon(); }
};
