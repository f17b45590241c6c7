#pragma once
#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

namespace eng {
class World;
class SpriteRenderer;
class TextMesh;
}  // namespace eng

// The level's reward, dropped where the last zombie of the last wave fell (template
// GameConf.Moneybag: children "Money" with the bag or the level's picture, "Card" with a plant
// card and its "SunNum" cost text; an animator with the states "BootyNormal" and "BootyShine",
// whose events call FillScreen, FlyGold and flash). On a first pass it shows the level's prize,
// on later passes a money bag. A press on the host or offline collects it: the level's reward
// hooks run, money is paid on a later pass, the next level opens, the profile and the progress
// are saved, and it flies to the screen's centre and shines, which leads to the white flash, the
// win and the award screen. A plain copy, destroyed when it goes.
class Booty : public eng::Behaviour {
public:
    // Money of a later pass.
    static constexpr int kEasyMoney = 250;
    static constexpr int kHardMoney = 400;

    bool isClicked = false;
    eng::Ref<eng::SpriteRenderer> MoneyREderer;
    eng::Ref<eng::SpriteRenderer> CardREderer;
    eng::Ref<eng::TextMesh> SunNumText;
    bool IsFirstPass = false;

    // Prepares a freshly spawned reward: first pass or not, and what it shows.
    void InitThis();
    // The collection (a press on the host or offline, the host's record on a guest, the
    // console's win command).
    void CollectBooty();
    // Flies the reward to target, growing as it goes.
    eng::Routine DoFly(eng::Vec2 target);
    // Animation event: the white flash of the effect panel, which ends in the win.
    void FillScreen();
    // Plays "BootyNormal" (the award screen shows it).
    void StartShow();
    // Animation event without effect.
    void FlyGold() {}
    // Animation event: the collected reward pulses while it stays collected.
    eng::Routine flash();
    // Forgets LVManager.OnlyBooty and destroys the reward.
    void DestroyThis();

    // A press collects on the host or offline, once.
    void OnPointerDown() override;

    // Whether the level's current record makes this a first pass: a record whose pass counts of
    // both difficulties are 0.
    static bool FirstPassNow();

    // Lets template files name Booty.
    static void RegisterClass(eng::World& world);

protected:
    void Awake() override;

private:
    void BindParts();
    eng::RoutineHandle fly_;
    eng::RoutineHandle flash_;
    bool eventsBound_ = false;
};
