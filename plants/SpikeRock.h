#pragma once
#include "engine/render/Sprite.h"
#include "engine/scene/TemplateLoader.h"
#include "plants/PlantBase.h"

// The spikerock, an upgrade placed on a spikeweed: it stabs twice per attack pass (25 each,
// reach 0.69) and repeats the pass while zombies stand on it. A crush (a vehicle, a giant's
// smash) costs it one of its nine charges instead of its life; its spikes wear down as the
// charges go, and the ninth crush kills it.
class SpikeRock : public PlantBase {
public:
    int noFlatNum = 9;   // charges left against flat hits
    eng::Sprite State1;  // "_SpecialTex" of the spikes: intact (template field)
    eng::Sprite State2;  // half worn; no texture shows the clip's own, worn-down spikes

    static constexpr int kCharges = 9;
    static constexpr float kReach = 0.69f;
    static constexpr int kStabFrame1 = 26;  // of "attack"
    static constexpr int kStabFrame2 = 56;
    static constexpr int kCheckFrame = 51;  // of "idel" (and its last frame)

    PlantType plantType() const override { return PlantType::SpikeRock; }
    float HandleHurt(float hurt, bool isFlat) override;
    void FrameChangeEvent(eng::ClipPlayer& clip) override;
    void OnInitForAll() override;

    // Awake and on a cell: "attack" while a zombie stands on it, else "idel".
    void CheckAttack();
    void Attack();

    static void BindFields(eng::BehaviourBinder<SpikeRock>& b) {
        b.Field("State1", &SpikeRock::State1).Field("State2", &SpikeRock::State2);
    }

private:
    void SetSpikes(const eng::Sprite& look);
};
