#pragma once
#include <initializer_list>

#include "engine/base/Object.h"
#include "engine/base/Signal.h"
#include "engine/render/Sprite.h"
#include "zombies/ZombieBase.h"

namespace eng {
class ClipPlayer;
class Transform;
}  // namespace eng

// What the two pool kinds drawn by their clip's named sequences share (the dolphin rider and the
// snorkel zombie): no animator, so the kind's state check plays the sequences on the body clip of
// "Animation" itself, and the death's removal comes at the last frame of the death sequence.
class SequenceZombie : public ZombieBase {
public:
    eng::Ref<eng::Transform> anim;  // the "Animation" child
    eng::Sprite arm, lostArm;

protected:
    eng::ClipPlayer* Body() const;
    // The set-up's common part: "Animation" as the drawing, no headgear, the arm on "_ArmTex", and
    // the removal at the last frame of any of `deaths` (the sequences a death plays) while dead.
    void SetUpBody(std::initializer_list<const char*> deaths);

    template <class K>
    static void BindSequenceFields(eng::BehaviourBinder<K>& b) {
        b.Field("arm", &SequenceZombie::arm).Field("lostArm", &SequenceZombie::lostArm);
    }

private:
    eng::Signal<eng::ClipPlayer&>::Id deathListener_ = 0;
};
