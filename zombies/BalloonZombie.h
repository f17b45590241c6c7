#pragma once
#include "engine/render/Sprite.h"
#include "engine/time/Routine.h"
#include "plants/BalloonTarget.h"
#include "zombies/ZombieBase.h"

namespace eng {
class Transform;
class World;
}  // namespace eng

// Floats over everything on a balloon, out of reach of shots that hit by collision, until the
// first damage pops it; then it drops to the ground and walks and eats. The blover blows every
// floating one off the yard. Every peer runs the pop and the fall from its own events.
class BalloonZombie : public ZombieBase, public BalloonTarget {
public:
    // --- data, in declaration order ------------------------------------------------------
    eng::Sprite arm, lostArm;
    eng::Ref<eng::Transform> anim;  // the drawing ("Animation")
    bool isFlying = false;          // the balloon is still up
    float ownerSpeed = 0.0f;        // what DefSpeed returns

    static constexpr float kAnimX = -0.42f;  // the drawing floats 1 up, its feet 0.42 to the right
    static constexpr float kAnimY = 1.0f;
    static constexpr float kLandedY = 0.84f;  // the drawing's height once it stands on the ground
    static constexpr float kSinkSpeed = 1.33f;
    static constexpr float kBlowSpeed = 20.0f;  // blown off to the right, units a second
    static constexpr float kBlownOffX = 10.0f;

    float DefSpeed() const override { return ownerSpeed; }
    void InitZombieHpState() override;
    void HpReduceEvent(bool isHard, bool HitSound) override;
    void SpecialAnimEvent1() override;  // it can be hit again (during "pop")
    void SpecialAnimEvent2() override;  // landed

    bool IsFly() const override { return isFlying; }
    // The blover's wind: a floating balloon zombie is carried off to the right and dies there.
    void Blow();
    void MoveDown();

    static void RegisterClass(eng::World& world);
    static void BindFields(eng::BehaviourBinder<BalloonZombie>& b);
    // Lets the blover reach the balloon zombies of a World.
    static void RegisterOwn(eng::World& world);

private:
    eng::Transform* Drawing() const;
    eng::Routine BlowOut();
    eng::Routine MoveDownRoutine();
    eng::RoutineHandle moveDown_;
};
