#pragma once
#include "engine/base/Object.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class Animator;
class World;
}  // namespace eng
class ZombieBase;

// The relay on a zombie's "Animation" child: the clips fire named events at fixed frames and it
// calls the zombie. Bind runs at every set-up of the zombie, since what a pooled unit subscribed
// to ends with each life.
class ZombieAnimEvent : public eng::Behaviour {
public:
    eng::Ref<ZombieBase> zombie;

    // Points the relay at its zombie and registers the event methods on the animator.
    void Bind(ZombieBase* owner, eng::Animator* animator);

    void AnCanMove();
    void AnDontMove();
    void Attack();
    void FlatAttack();
    void Dead();
    void DropHead();
    void AnimFailSound();
    void SpecialEvent();
    void SpecialEvent2();
    void SpecialEvent3();
    void SpecialEvent4();
    void SpecialEvent5();
    void SpecialEvent6();

    // Lets template files name ZombieAnimEvent.
    static void RegisterClass(eng::World& world);
};
