#pragma once
#include "plants/BulletPult.h"

// The melon-pult's lob: a heavy melon that splashes half its damage on every zombie within 2
// and every plant of the other side on a cell closer than 2.25 (the direct target too).
class Melon : public BulletPult {
public:
    static constexpr float kSplashZombies = 2.0f;
    static constexpr float kSplashPlants = 2.25f;

    float Speed() const override { return 6.0f; }
    const TemplateRef& Prefab() const override;
    void HitEvent(ZombieBase* zombie, int sortOrder) override;

protected:
    // The impact sound, the particle of `particle` at the lob, and the splash; with freezeLvl
    // above 0 every splashed unit is chilled by that many levels before its hurt.
    void Splash(const TemplateRef& particle, int sortOrder, int freezeLvl);
};
