#pragma once
#include "plants/PlantBase.h"

namespace eng {
template <class T>
class BehaviourBinder;
class SpriteMask;
}  // namespace eng
class ZombieBase;

// The tangle kelp floats on water and waits for a swimming zombie of the other side within 0.8
// of it in its lane; it then grabs it (Tanglekelpgrab) and pulls it under. A zombie of at most
// 1800 hit points drowns, a tougher one takes 500 and swims on; the kelp is used up either way.
// Zombies only eat it while it sleeps.
class Tanglekelp : public PlantBase {
public:
    static constexpr float kReach = 0.8f;

    eng::Ref<ZombieBase> zombie;  // the last candidate found
    bool isAttack = false;        // a grab is under way
    // Hides the seized zombie's lower body under the water during the grab.
    eng::Ref<eng::SpriteMask> WaterMask;

    PlantType plantType() const override { return PlantType::Tanglekelp; }
    bool ZombieCanEat() const override { return isSleeping; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override;
    void OnInitForPlace() override;
    void OnInitForAll() override;

    // Grabs a swimming zombie in reach.
    void Attack();
    // A splash and its sound at the kelp.
    void CreateSplash();

    static void BindFields(eng::BehaviourBinder<Tanglekelp>& b);
};
