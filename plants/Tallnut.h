#pragma once
#include "engine/render/Sprite.h"
#include "engine/scene/TemplateLoader.h"
#include "plants/PlantBase.h"

// The tall-nut: the wall-nut's big brother (twice its hit points, the same stages, chips and
// damage rule). Pole-vaulters and pogo zombies bonk against it (they test its plantType). A
// fatal bite also gulps it down with a sound of its own.
class Tallnut : public PlantBase {
public:
    eng::Sprite State2;
    eng::Sprite State3;
    int state1 = 0;
    int state2 = 0;
    float lastHp = 0.0f;

    PlantType plantType() const override { return PlantType::Tallnut; }
    float HandleHurt(float hurt, bool isFlat) override;
    void HurtAudio() override;
    void FrameChangeEvent(eng::ClipPlayer& clip) override;
    void OnInitForPlace() override;
    void OnInitForAll() override;
    void HpUpdateEvents(ZombieBase* zombie, bool isFlat) override;

    static void BindFields(eng::BehaviourBinder<Tallnut>& b) {
        b.Field("State2", &Tallnut::State2).Field("State3", &Tallnut::State3);
    }
};
