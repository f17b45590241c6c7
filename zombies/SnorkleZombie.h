#pragma once
#include "engine/base/Object.h"
#include "engine/base/Signal.h"
#include "engine/render/Sprite.h"
#include "zombies/ZombieBase.h"

namespace eng {
class ClipPlayer;
class Transform;
class World;
}  // namespace eng

// A pool zombie with a snorkel, which no zombie type makes (no level, card or wave sends it).
// It is drawn by its clip's named sequences, with no animator: its state check plays them.
class SnorkleZombie : public ZombieBase {
public:
    // --- data, in declared order ---------------------------------------------------------
    eng::Ref<eng::Transform> anim;  // the "Animation" child
    float animY = 0.0f;             // the drawing's local height at set-up
    eng::Sprite arm, lostArm;

    void InitZombieHpState() override;
    void CheckState() override;

    static void RegisterClass(eng::World& world);
    static void BindFields(eng::BehaviourBinder<SnorkleZombie>& b);

private:
    eng::ClipPlayer* Body() const;
    // Raises the drawing back to animY, 13.3 units a second; no state of the kind starts it.
    eng::Routine MoveUp();
    eng::Signal<eng::ClipPlayer&>::Id deathListener_ = 0;
};
