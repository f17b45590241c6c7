#pragma once
#include "zombies/SequenceZombie.h"

namespace eng {
class World;
}  // namespace eng

// A pool zombie riding a dolphin, which no zombie type makes (no level, card or wave sends it).
// It is drawn by its clip's named sequences, with no animator: its state check plays them.
class DolphinriderZombie : public SequenceZombie {
public:
    // --- data, in declared order (the drawing and the arm are the base's) -------------------
    bool isJump = false;  // picks the second walk and eat; never set in play

    void InitZombieHpState() override;
    void CheckState() override;

    static void RegisterClass(eng::World& world);
    static void BindFields(eng::BehaviourBinder<DolphinriderZombie>& b);
};
