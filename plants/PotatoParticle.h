#pragma once
#include "engine/anim/Animator.h"
#include "plants/PoolParticle.h"

// The potato mine's blast: the mashed potato and the "spudow" picture over a burst of chips.
// It plays its animator's "PotatoShake" at the first frame and is destroyed when the particles
// stop (the pool makes a new copy next time).
class PotatoParticle : public PoolParticle {
public:
    eng::Ref<eng::SpriteRenderer> mashed;
    eng::Ref<eng::SpriteRenderer> sproing;
    eng::Ref<eng::Animator> animator;

    const TemplateRef* PoolKey() const override { return nullptr; }
    void OnFirstFrame() override;
    // Group order sortOrder + 1, mashed at sortOrder, sproing at sortOrder + 1.
    void CreateInit(int sortOrder);

    static void RegisterClass(eng::World& world);
};
