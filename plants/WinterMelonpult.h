#pragma once
#include "engine/scene/TemplateLoader.h"
#include "plants/PlantBase.h"

// The melon-pult's upgrade: hurls frozen melons that chill what they splash. It cannot be
// chilled or iced itself. Same frames as the melon-pult; its clip rates are set directly.
class WinterMelonpult : public PlantBase {
public:
    static constexpr int kCheckFrame = 76;
    static constexpr int kFireFrame = 62;
    static constexpr float kShootRate = 2.5f;

    eng::Vec2 creatBulletOffsetPos{0.26f, 1.13f};

    PlantType plantType() const override { return PlantType::Wintermelonpult; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override;
    void OnInitForAll() override;
    void OnInitForPlace() override;
    void OnInitForAlmanac() override { OnInitForPlace(); }
    void ResetAnimSpeedEvent() override;

    void CheckAttack();
    void CreateMelon();

    static void BindFields(eng::BehaviourBinder<WinterMelonpult>& b) {
        b.Field("creatBulletOffsetPos", &WinterMelonpult::creatBulletOffsetPos);
    }

private:
    void SetRate(float rate);
    float rate_ = 1.0f;  // the direct play rate of the clip playing, before speedRate
};
