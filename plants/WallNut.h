#pragma once
#include "engine/render/Sprite.h"
#include "engine/scene/TemplateLoader.h"
#include "plants/PlantBase.h"

// The wall-nut: a wall with many hit points that shows three damage stages and sheds chips when
// hurt. It takes double in player-versus-player levels. The tall-nut is the same wall, taller.
class WallNut : public PlantBase {
public:
    eng::Sprite State2;  // template fields: one picture of each worn look's folder
    eng::Sprite State3;
    int state1 = 0;       // the second stage from here down
    int state2 = 0;       // the third stage below this
    float lastHp = 0.0f;  // hit points after the last update

    PlantType plantType() const override { return PlantType::WallNut; }
    float HandleHurt(float hurt, bool isFlat) override;
    void HurtAudio() override;
    void FrameChangeEvent(eng::ClipPlayer& clip) override;
    void OnInitForPlace() override;
    void OnInitForAll() override;
    void HpUpdateEvents(ZombieBase* zombie, bool isFlat) override;

    template <class Kind>
    static void BindFields(eng::BehaviourBinder<Kind>& b) {
        b.Field("State2", &WallNut::State2).Field("State3", &WallNut::State3);
    }
};
