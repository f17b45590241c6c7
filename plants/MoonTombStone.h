#pragma once
#include "engine/render/Sprite.h"
#include "engine/scene/TemplateLoader.h"
#include "plants/PlantBase.h"

// The moon tombstone, a plant of the zombie side paid in moon: every 24 s (the first time after
// 12 s) it glows and makes a moon of 25, with no roll. It never sleeps, is never shown squashed,
// and its stone cracks in two stages as it is hurt.
class MoonTombStone : public PlantBase {
public:
    float createSunTime = 24.0f;
    float lightTime = 1.5f;
    eng::Sprite State2;  // damaged stone (template field: one picture of the look's folder)
    eng::Sprite State3;  // badly damaged stone
    int state1 = 0;      // two thirds of its health: the second look from here down
    int state2 = 0;      // a third: the third look below it

    static constexpr float kMoonValue = 25.0f;

    PlantType plantType() const override { return PlantType::MoonTombStone; }
    void OnlineSynPlant(const SynItem& syn) override;
    void OnInitForPlace() override;
    void OnInitForAll() override;
    void HpUpdateEvents(ZombieBase* zombie, bool isFlat) override;
    void GoSleepSpecial() override;

    void CreateMoon();
    void InstantiateMoon();

    static void BindFields(eng::BehaviourBinder<MoonTombStone>& b) {
        b.Field("State2", &MoonTombStone::State2).Field("State3", &MoonTombStone::State3);
    }

private:
    void Glow();
};
