#pragma once
#include "core/AudioConf.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

namespace eng {
class World;
}

// A money pickup dropped on the board: it jumps out in a small arc, lands with a sound and lies
// for up to 10 seconds. Pressing it flies it to the coin counter and pays its value into the
// local profile; a gold magnet pulls it instead. Pickups are local to each peer. They are taken
// from the pool but destroyed when they go.
class Allcoin : public eng::Behaviour {
public:
    static constexpr float kLifeTime = 10.0f;

    // On its way to the counter or to a magnet.
    bool isFlying = false;

    // --- what each kind states (in slot order) ---------------------------------------------
    // The value added to the profile's money.
    virtual int money() const = 0;
    // Played when the player presses the pickup.
    virtual AudioClipRef sound() const = 0;
    // Played when it lands.
    virtual AudioClipRef dropSound() const = 0;

    // Places a freshly taken pickup at (x, y), starts its jump and schedules its removal.
    void InitForItem(float x, float y);
    // Pulled to a magnet; nothing when it is already flying.
    void DoFlytoMagnet(eng::Vec2 target);
    // Flies it to a point (an animation event).
    void FlyAnimation(eng::Vec2 target);
    // Takes it off the coin list, ends its routines and delayed calls and destroys it.
    void Destroy();

    // The press that collects it; nothing while it flies.
    void Collect();
    void OnPointerDown() override { Collect(); }

    // Whether its money has been paid (at most once per pickup).
    bool paid() const { return paid_; }
    bool landed() const { return landed_; }

    // Where a pressed pickup flies: the coin counter's text through the HUD's hook, else a point
    // near the bottom-left corner of the screen.
    static eng::Vec2 CounterWorldPos();

    static void RegisterClass(eng::World& world);

protected:
    eng::Routine DoJump();
    eng::Routine DoFly(eng::Vec2 target);
    eng::Routine Fly(eng::Vec2 target);

private:
    // The removal due 10 s after InitForItem. A pickup already on its way has been collected: it
    // pays before it goes.
    void LifeOver();
    void Pay();
    void PlayAt(const AudioClipRef& clip) const;

    bool paid_ = false;
    bool landed_ = false;
    bool gone_ = false;
    eng::RoutineHandle jump_;
    eng::RoutineHandle fly_;
};
