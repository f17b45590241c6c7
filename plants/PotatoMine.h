#pragma once
#include "plants/PlantBase.h"

class ZombieBase;

// The potato mine arms underground for 15 s of awake game time, then blows up when a zombie of
// the other side comes within 0.7 of it in its lane or bites it, hurting every zombie closer
// than 1.2. An unarmed mine dies without a blast. The host (or the offline game) decides the
// blast; a guest's mine goes off when the host's death record runs its deathrattle there.
class PotatoMine : public PlantBase {
public:
    static constexpr int kArmSeconds = 15;
    static constexpr float kTrigger = 0.7f;
    static constexpr float kRadius = 1.2f;

    bool isGrowOver = false;  // armed
    int GlowSeconds = kArmSeconds;
    eng::RoutineHandle GrowCoroutine;
    eng::Ref<ZombieBase> zombieBoom;  // the zombie that set it off by biting; spared by the blast

    PlantType plantType() const override { return PlantType::PotatoMine; }
    void FrameChangeEvent(eng::ClipPlayer& clip) override;
    void OnInitForPlace() override;
    void HpUpdateEvents(ZombieBase* zombie, bool isFlat) override;
    void DeadrattleEvent() override;
    void GoAwakeSpecial() override;
    void GoSleepSpecial() override;

    // Sets the mine off when a zombie stands on it (host or offline).
    void Attack();
    void Boom();

protected:
    void OnDisable() override;

private:
    eng::Routine WaitGrow();
    void StartGrow();
};
