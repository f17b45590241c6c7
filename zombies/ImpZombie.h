#pragma once
#include "engine/base/Vec2.h"
#include "engine/render/Sprite.h"
#include "zombies/ZombieBase.h"

namespace eng {
class World;
}

// The imp: a small zombie the giant throws ahead of itself (it can also come on its own). A
// thrown imp flies in a straight line from above the giant's shoulder to its landing point, lands,
// and then walks and eats like an ordinary zombie.
class ImpZombie : public ZombieBase {
public:
    // --- data, in declared order ---------------------------------------------------------
    eng::Sprite arm, lostArm;
    eng::Vec2 scale{1.0f, 1.0f};  // its own scale, kept while a thrown imp is drawn at zero

    static constexpr float kFlightSpeed = 5.0f;

    void InitZombieHpState() override;
    void ZombieOnDead(bool dropItem) override;
    void PlaceCharred() override;
    void HpReduceEvent(bool isHard, bool HitSound) override;
    void SpecialAnimEvent1() override;  // landing in water
    void SpecialAnimEvent2() override;  // landing

    // Turns a freshly made imp into a thrown one flying to `goal`.
    void ThrowInit(eng::Vec2 goal, bool haveDuckytube);
    // In the air between the throw and the landing.
    bool Flying() const { return flying_; }

    static void RegisterClass(eng::World& world);
    static void BindFields(eng::BehaviourBinder<ImpZombie>& b);

private:
    eng::Routine MoveToGround(eng::Vec2 goal);
    void Land();
    bool hidden_ = false;  // drawn at scale zero until its flight's first step
    bool flying_ = false;
};
