#pragma once
#include "plants/BulletPult.h"

// The cabbage-pult's lob: a leafy splash where it lands; a direct hit on a plant splats.
class Cabbage : public BulletPult {
public:
    float Speed() const override { return 6.0f; }
    bool NeedPeaAudio() const override { return true; }
    const TemplateRef& Prefab() const override;
    void HitEvent(ZombieBase* zombie, int sortOrder) override;
};
