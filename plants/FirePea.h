#pragma once
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "plants/BulletBase.h"

// The burning pea (template "FirePea1"), made only by a pea passing a torchwood's fire: twice
// the pea's damage, a splash of a third around the hit, thaws what it hits, and burns out for
// one second where it stopped before it goes back to the pool.
class FirePea : public BulletBase {
public:
    static constexpr float kSpeed = 6.0f;
    static constexpr float kSplashRange = 0.65f;
    static constexpr float kBurnTime = 1.0f;

    eng::Ref<eng::SpriteRenderer> peaRenderer;  // the burning pea (template field)
    eng::Ref<eng::ClipPlayer> fireRenderer;     // the burn-out flame (template field)
    eng::Ref<eng::Animator> animator;           // "FirePeaShark" flying, "FirePeaDead" burning out

    void Init(eng::Vec2 pos, int attackvalue, int line, eng::Vec2 dirct, int sortOrder, bool ishyp);

    void SetSortingOrder(int sorting) override;
    void DestoryBullet() override;
    void UpdateThis() override;
    void TriggerEnter(eng::Collider2D* collision) override;

    static void RegisterClass(eng::World& world);

private:
    eng::Routine Fire();
    void StartFire();
    eng::RoutineHandle fire_;
};
