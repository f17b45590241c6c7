#pragma once
#include "engine/time/Routine.h"
#include "zombies/SequenceZombie.h"

namespace eng {
class World;
}  // namespace eng

// A pool zombie with a snorkel, which no zombie type makes (no level, card or wave sends it).
// It is drawn by its clip's named sequences, with no animator: its state check plays them.
class SnorkleZombie : public SequenceZombie {
public:
    // --- data, in declared order (the drawing and the arm are the base's) -------------------
    float animY = 0.0f;  // the drawing's local height at set-up

    void InitZombieHpState() override;
    void CheckState() override;

    static void RegisterClass(eng::World& world);
    static void BindFields(eng::BehaviourBinder<SnorkleZombie>& b);

private:
    // Raises the drawing back to animY, 13.3 units a second; no state of the kind starts it.
    eng::Routine MoveUp();
};
