#pragma once
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Routine.h"
#include "plants/BulletBase.h"

// The plain pea (template "Pea"): hurts the first zombie of its lane it touches or the plant of
// the other side it reaches, turns into a fire pea in the fire of a torchwood of its lane, and
// may glide sideways into a neighbouring lane right after its launch (the three-peater's outer
// shots).
class Pea : public BulletBase {
public:
    static constexpr float kSpeed = 6.0f;
    static constexpr float kSpinPerFrame = -1.5f;  // degrees about z, every frame in flight
    static constexpr float kGlideStep = 0.06f;
    static constexpr float kGlideWait = 0.005f;

    eng::Ref<eng::SpriteRenderer> sprite;  // the pea's picture, found on the root

    void Init(int attackValue, eng::Vec2 pos, int currLine, eng::Vec2 dirct, int sortOrder, bool isHyp);
    void HitEff();
    // Starts the sideways glide by distance (up when positive) of a pea just set up.
    void StartVerticalMove(float distance);

    void SetSortingOrder(int sorting) override;
    void DestoryBullet() override;
    void UpdateThis() override;
    void TriggerEnter(eng::Collider2D* collision) override;

    int SpriteOrder() const;
    static void RegisterClass(eng::World& world);

private:
    eng::Routine VerticalMove(float distance);
    eng::RoutineHandle glide_;
};
