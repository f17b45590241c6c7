#pragma once
#include <vector>

#include "plants/PlantBase.h"

class ZombieBase;

// The spikeweed lies flat in the lane: zombies walk over it without eating it, and each one
// standing on it (less than 0.66 away in x) is stabbed from below once per attack pass.
// Vehicles that drive onto it wreck themselves and crush it.
class Spike : public PlantBase {
public:
    static constexpr float kReach = 0.66f;
    static constexpr int kStabFrame = 20;   // of "attack"
    static constexpr int kCheckFrame = 51;  // of "idel" (and its last frame)

    PlantType plantType() const override { return PlantType::Spike; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override;

    // Awake and on a cell: starts an attack pass when a zombie stands on it.
    void CheckAttack();
    // Stabs every zombie standing on it.
    void Attack();

    // The zombies of its side in its lane within `reach` in x whose collider is on.
    static std::vector<ZombieBase*> ZombiesOn(const PlantBase& plant, float reach);
    // An upward stab of `damage` to each of them.
    static void Stab(const PlantBase& plant, float reach, int damage);
};
