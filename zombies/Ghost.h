#pragma once
#include "zombies/ZombieBase.h"

namespace eng {
class World;
}

// The ghost: a translucent zombie that drifts towards the houses without ever stopping to eat,
// over water and past lane-change cells, and can be hit only near the centre of a lit cell
// (light count above 0), where it turns solid. Its hit points follow the speed value the host
// rolls for it: the slower the ghost, the tougher it is.
class Ghost : public ZombieBase {
public:
    // --- data, in declared order ---------------------------------------------------------
    bool isLight = false;     // solid: drawn at full alpha, collider on
    float OwnerSpeed = 0.8f;  // its rolled speed value
    int OwnerHp = 26;         // its hit points, from OwnerSpeed

    static constexpr float kLightReach = 0.8f;  // how near a cell's centre the light test looks
    static constexpr float kFadedAlpha = 0.6f;

    float AnToSpeed() const override { return OwnerSpeed; }
    float DefSpeed() const override { return OwnerSpeed; }
    int MaxHP() const override { return OwnerHp; }
    void InitZombieHpState() override;
    void NeedSynInit() override;
    void ServerInitInfo() override;
    void OnlineSyn(const SynItem& syn) override;
    void HpReduceEvent(bool isHard, bool HitSound) override;
    void SpecialAnimEvent1() override;  // the death fade
    void FixedUpdate() override;        // the light test

    // Hit points of a ghost of speed value s: 20 s + 10, plus 20 above 1.5, plus 40 more above 2.
    static int HpForSpeed(float s);

    static void RegisterClass(eng::World& world);
    static void BindFields(eng::BehaviourBinder<Ghost>& b);

private:
    void Solid(bool lit);
};
