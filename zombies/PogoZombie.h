#pragma once
#include "engine/render/Sprite.h"
#include "engine/time/Routine.h"
#include "zombies/ZombieBase.h"

namespace eng {
class Transform;
class World;
}  // namespace eng

// Bounces along on a pogo stick. In front of a plant it eats it hops three times ever higher
// and then leaps over it during one hop; a tall-nut stops the leap (it bonks and loses the
// stick), and so does a magnet that takes the stick: from then on it walks and eats like an
// ordinary zombie. Every peer bounces from its own frames and animation events.
class PogoZombie : public ZombieBase {
public:
    // --- data, in declaration order ------------------------------------------------------
    eng::Ref<eng::Transform> anim;    // the drawing ("Animation")
    float animY = 4.1f;               // the drawing's resting height on the stick
    bool isGoUp = true;               // on the way up of a hop
    int jumpNum = 0;                  // 0 bouncing along, 1..3 hopping before a plant, 4 leaping
    float jumpHigh = 0.8f;            // height factor of a hop
    float ownerSpeed = 0.0f;          // what DefSpeed and AnToSpeed return
    ZombiePart Pogo;                  // the stick ("_PogoTex")
    eng::Sprite Pogo1, Pogo2, Pogo3;  // intact, worn, nearly broken
    eng::Sprite arm, lostArm;

    static constexpr float kAnimX = -6.0f;  // the drawing's local x (its feet lie 6 to the right)
    static constexpr float kAnimStartY = 4.0f;
    static constexpr float kFeetY = 4.0f;      // the drawing's height on its feet, without the stick
    static constexpr float kStopReach = 0.7f;  // how near the plant's cell centre it stops
    static constexpr float kHopBase = 1.2f;    // a hop's speed: 1.2 + 0.7 per count, units a second
    static constexpr float kHopStep = 0.7f;
    static constexpr float kFallFactor = 1.2f;  // it sinks 1.2 times as fast as it rises
    static constexpr float kLeapSpeed = 1.0f;   // the speed value of the leap (1.33 units a second)
    static constexpr int kLeap = 4;
    static constexpr float kSinkSpeed = 3.0f;  // MoveDown, units a second

    float DefSpeed() const override { return ownerSpeed; }
    float AnToSpeed() const override { return ownerSpeed; }
    void InitZombieHpState() override;
    // The almanac figure keeps bouncing (silently).
    void AlmanacInitZombie() override {
        IsOVer = false;
        almanacFigure_ = true;
    }
    void CheckState() override;
    void PlaceCharred() override;
    ZombiePart GetEquipSprite(bool needClearEquip) override;
    void HpReduceEvent(bool isHard, bool HitSound) override;
    void UpdateThis() override;
    void SpecialAnimEvent1() override;  // take-off of a hop
    void SpecialAnimEvent2() override;  // the top of a hop
    void SpecialAnimEvent3() override;  // the bottom of a hop
    void SpecialAnimEvent4() override;  // the tall-nut test of the leap

    bool OnStick() const { return Pogo.Shown(); }
    // The drawing's height above its rest on the stick.
    float HopHeight() const;
    void MoveDown();

    static void RegisterClass(eng::World& world);
    static void BindFields(eng::BehaviourBinder<PogoZombie>& b);

private:
    void BindParts();
    eng::Transform* Drawing() const;
    // The stick is gone (a bonk or a magnet): an ordinary walker from now on.
    void LoseStick();
    eng::Routine MoveDownRoutine();
    eng::RoutineHandle moveDown_;
    bool almanacFigure_ = false;
};
