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

// A pool zombie riding a dolphin, which no zombie type makes (no level, card or wave sends it).
// It is drawn by its clip's named sequences, with no animator: its state check plays them.
class DolphinriderZombie : public ZombieBase {
public:
    // --- data, in declared order ---------------------------------------------------------
    eng::Sprite arm, lostArm;
    eng::Ref<eng::Transform> anim;  // the "Animation" child
    bool isJump = false;            // picks the second walk and eat; never set in play

    void InitZombieHpState() override;
    void CheckState() override;

    static void RegisterClass(eng::World& world);
    static void BindFields(eng::BehaviourBinder<DolphinriderZombie>& b);

private:
    eng::ClipPlayer* Body() const;
    eng::Signal<eng::ClipPlayer&>::Id deathListener_ = 0;
};
