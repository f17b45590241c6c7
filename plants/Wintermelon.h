#pragma once
#include "plants/Melon.h"

// The winter melon-pult's lob: chills the zombie it lands on by 2 levels, then splashes like a
// melon, chilling every splashed unit by 3 levels before its hurt.
class Wintermelon : public Melon {
public:
    static constexpr int kDirectChill = 2;
    static constexpr int kSplashChill = 3;

    const TemplateRef& Prefab() const override;
    void HitEvent(ZombieBase* zombie, int sortOrder) override;
};
