#pragma once
#include "plants/BulletPult.h"

// The kernel-pult's usual lob: a kernel that lands with a crack.
class Kernal : public BulletPult {
public:
    float Speed() const override { return 6.0f; }
    const TemplateRef& Prefab() const override;
    void HitEvent(ZombieBase* zombie, int sortOrder) override;
};
