#pragma once
#include "engine/scene/TemplateLoader.h"
#include "plants/PultBase.h"

// The melon-pult's upgrade: hurls frozen melons that chill what they splash. It cannot be
// chilled or iced itself. Same frames as the melon-pult; its clip rates are set directly.
class WinterMelonpult : public PultBase {
public:
    static constexpr int kCheckFrame = 76;
    static constexpr int kFireFrame = 62;
    static constexpr float kShootRate = 2.5f;

    eng::Vec2 creatBulletOffsetPos{0.26f, 1.13f};

    PlantType plantType() const override { return PlantType::Wintermelonpult; }
    void OnInitForAll() override;

    void CreateMelon();

    static void BindFields(eng::BehaviourBinder<WinterMelonpult>& b) {
        b.Field("creatBulletOffsetPos", &WinterMelonpult::creatBulletOffsetPos);
    }

protected:
    int FireFrame() const override { return kFireFrame; }
    int CheckFrame() const override { return kCheckFrame; }
    float ShootRate() const override { return kShootRate; }
    bool DirectRate() const override { return true; }
    void Fire() override { CreateMelon(); }
};
