#pragma once
#include "engine/base/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Behaviour.h"

namespace eng {
class World;
}
class ZombieBase;

// The swamp front's totem: a running challenge to kill a number of the yard's zombies before its
// timer of clock ticks runs out. A won cycle rains sky suns beside it, raises the target and
// shortens the next cycle; a lost one starts again with the same target.
class Swampx : public eng::Behaviour {
public:
    eng::Ref<eng::TextMesh> upText, downText;                  // both show the kills still needed
    eng::Ref<eng::SpriteRenderer> time1, time2, time3, time4;  // the cycle's time markers
    int GetNum = 0;                                            // cycles won
    int NormalZombieNum = 3;                                   // kills needed per cycle
    int NormalTime = 50;                                       // length of a cycle in ticks
    int zombieNum = 3;                                         // kills still needed this cycle
    int time = 50;                                             // ticks left in this cycle

    static constexpr int kStartTarget = 3;
    static constexpr int kStartTime = 50;
    static constexpr int kMaxTarget = 15;

    // The starting values (the totem's clip calls it as an event too).
    void StartInit();
    // A new cycle: the full target and length, every marker back.
    void ResetTime();
    // One tick of the cycle's timer; at 0 the cycle is lost.
    void TimeChange();
    // A zombie of the yard died or turned while the battle is fighting.
    void ZombieDead(ZombieBase* zombie);
    // A won cycle: sky suns fall beside the totem, the next cycle is harder.
    void GiveAward();

    // Suns a win drops with the target it was won at.
    static int AwardSuns(int target) { return target < 9 ? target + 2 : 10; }

    static void RegisterClass(eng::World& world);

private:
    void ShowCount();
};
