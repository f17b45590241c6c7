#pragma once
#include "engine/render/Sprite.h"
#include "engine/scene/TemplateLoader.h"
#include "plants/PlantBase.h"

// The garlic: a small wall that sends every zombie biting it into a neighbouring lane (the
// zombie's own disgust reaction, ZombieBase::Yuck). It wears down in the walls' three stages.
class Garlic : public PlantBase {
public:
    eng::Sprite State2;
    eng::Sprite State3;
    int state1 = 0;
    int state2 = 0;

    PlantType plantType() const override { return PlantType::Garlic; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override;
    void OnInitForPlace() override;
    void OnInitForAll() override;
    void HpUpdateEvents(ZombieBase* zombie, bool isFlat) override;

    static void BindFields(eng::BehaviourBinder<Garlic>& b) {
        b.Field("State2", &Garlic::State2).Field("State3", &Garlic::State3);
    }
};
