#pragma once
#include "engine/render/Sprite.h"
#include "engine/scene/TemplateLoader.h"
#include "plants/PlantBase.h"

// The pumpkin, the protect plant: it wraps the plant of a cell (or hangs on a carrier) and takes
// the blows from the side. It is drawn in two halves: the front (its body) above every plant of
// the lane band and the back (child "Back" with its own clip) behind them, so the plant inside
// draws between the two. Its front cracks in two stages; it takes double in player-versus-player
// levels, like the walls.
class Pumpkin : public PlantBase {
public:
    eng::Sprite State2;  // template fields: one picture of each worn look's folder
    eng::Sprite State3;
    int state1 = 0;
    int state2 = 0;
    eng::Ref<eng::ClipPlayer> backClipController;  // the clip player of "Back"

    static constexpr int kBackOrder = 12;  // within the lane band
    static constexpr int kFrontOrder = 51;

    PlantType plantType() const override { return PlantType::Pumpkin; }
    void OpenBlackAndWhite(bool isOpen) override;
    float HandleHurt(float hurt, bool isFlat) override;
    void HurtAudio() override;
    void OnInitForPlace() override;
    void OnInitForCreate() override;
    void OnInitForAll() override;
    void HpUpdateEvents(ZombieBase* zombie, bool isFlat) override;
    void ResetAnimSpeedEvent() override;
    void OwnerSetColor(eng::Color color) override;

    static void BindFields(eng::BehaviourBinder<Pumpkin>& b) {
        b.Field("State2", &Pumpkin::State2).Field("State3", &Pumpkin::State3);
    }

private:
    // The thresholds and the back half, looked up at the object's first set-up.
    void FirstSetUp();
    bool setUp_ = false;
};
