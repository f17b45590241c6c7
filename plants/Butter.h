#pragma once
#include "plants/BulletPult.h"

// The kernel-pult's one-in-five lob: a pat of butter that glues the zombie it lands on.
class Butter : public BulletPult {
public:
    float Speed() const override { return 6.0f; }
    const TemplateRef& Prefab() const override;
    void HitEvent(ZombieBase* zombie, int sortOrder) override;
};
