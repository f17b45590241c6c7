#pragma once
#include "engine/base/Vec2.h"
#include "engine/render/Sprite.h"
#include "engine/time/Routine.h"
#include "zombies/ZombieBase.h"

namespace eng {
class World;
}

// The crocodile of the swamp yards: it swims where it cannot be hit, lunges at what stands ahead
// and bites it for 2000 (a zombie of the other side with no more than that is gone at once), then
// holds still and chews for a time that grows with the victim's hit points. In the left part of
// the yard it patrols its pond, turning where the water ends; from column 7 on it climbs ashore
// and walks on. The swamp giant throws it into its lane (ThrowInit).
class Crocodile : public ZombieBase {
public:
    // --- data, in declared order ---------------------------------------------------------
    eng::Sprite NormalBody, WaterBody;
    ZombiePart BodyRenderer;
    float InWaterX = 0.0f;     // the x before the lunge, to which it returns
    float RandomSpeed = 4.0f;  // its walking speed value, rolled by the host
    bool needMove = false;     // thrown, flying to groundPos
    eng::Vec2 groundPos{};

    static constexpr float kBite = 2000.0f;
    static constexpr int kChewDivisor = 80;
    static constexpr int kZombieChewBase = 2, kPlantChewBase = 5;
    static constexpr int kAshoreColumn = 7;  // from this column on it leaves the water
    static constexpr float kTurnReach = 0.4f;
    static constexpr float kFlightSpeed = 6.0f;

    float InWaterDistance() const override { return -0.3f; }
    float OutWaterDistance() const override { return -0.2f; }
    float DefSpeed() const override { return RandomSpeed; }
    void InitZombieHpState() override;
    void NeedSynInit() override;
    void ServerInitInfo() override;
    void CheckState() override;
    void OnlineSyn(const SynItem& syn) override;
    void InWaterChangeEvent() override;
    void UpdateThis() override;
    void SpecialAnimEvent1() override;  // the bite
    void SpecialAnimEvent2() override;  // a yell
    void SpecialAnimEvent3() override;  // the death yell
    void SpecialAnimEvent4() override;  // the lunge
    void SpecialAnimEvent5() override;  // back to where it lunged from

    // A freshly made crocodile flies to `goal` and lands there.
    void ThrowInit(eng::Vec2 goal);
    void ChewEnd();
    bool Chewing() const { return IsRunning(chewRoutine_); }
    // The chew time of a victim with these hit points (a zombie, or else a plant), in seconds.
    static int ChewSeconds(int victimHp, bool zombie);

    static void RegisterClass(eng::World& world);
    static void BindFields(eng::BehaviourBinder<Crocodile>& b);

private:
    void ShoreRule();
    void Flight();
    void ReturnFromLunge();
    void Look(bool water);
    eng::Routine ChewFor(float seconds);
    eng::RoutineHandle chewRoutine_;
    bool lunged_ = false;  // moved by a lunge and not yet back
};
