#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace eng {

class Collider2D;

// A component with frame callbacks, routines and delayed calls. Game classes derive from it.
class Behaviour : public Component {
public:
    Behaviour();
    ~Behaviour() override;

    // Runs the routine at once up to its first wait; it then belongs to this behaviour and ends
    // when the behaviour is disabled, destroyed or pooled.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);  // clears the handle
    void StopAllRoutines();
    bool IsRunning(RoutineHandle handle) const;

    // Delayed calls by name: cancelled by name, all at once, or when destroyed or pooled.
    void Invoke(const std::string& name, float delay, std::function<void()> fn);
    void InvokeRepeating(const std::string& name, float first, float period, std::function<void()> fn);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;

    bool started() const { return started_; }

    // Called once per object lifetime, before its first Update (not again when reused from a pool).
    virtual void Start() {}
    // The defaults of the three below do nothing but note that this behaviour's class does not
    // take the call; the World then leaves it out of that pass for good. An override must not
    // call them.
    // Once per frame while active and enabled; dt 0 while paused.
    virtual void Update() { takes_[kUpdatePass] = false; }
    // Once per physics step (0.02 s of scaled time).
    virtual void FixedUpdate() { takes_[kFixedPass] = false; }
    // After the frame's routines, animators and clips.
    virtual void LateUpdate() { takes_[kLatePass] = false; }

    // Trigger contacts of a collider on this object with another one (physics step). Each
    // default takes nothing: the trigger pass notes that and sends this behaviour no more of
    // that kind (a pair that no behaviour of either object takes makes no event of it).
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) { takesTriggerEnter_ = false; }
    virtual void OnTriggerStay2D(Collider2D* /*other*/) { takesTriggerStay_ = false; }
    virtual void OnTriggerExit2D(Collider2D* /*other*/) { takesTriggerExit_ = false; }

    // Pointer on a collider of this object (after the interface had its turn).
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    virtual void OnPointerClick() {}

private:
    friend class World;
    friend class PhysicsWorld;
    friend class Scheduler;
    // The World's lists of behaviours, one per pass, each in registration order.
    enum Pass : uint8_t { kStartPass, kFixedPass, kUpdatePass, kLatePass, kPassCount };
    static constexpr uint32_t kNoSlot = UINT32_MAX;

    bool started_ = false;
    // Until the default OnTriggerEnter2D / Stay2D / Exit2D has run once.
    bool takesTriggerEnter_ = true;
    bool takesTriggerStay_ = true;
    bool takesTriggerExit_ = true;
    bool takes_[kPassCount] = {true, true, true, true};  // until the default has run once
    uint64_t order_ = 0;                                 // registration order within the World
    uint32_t passSlot_[kPassCount] = {kNoSlot, kNoSlot, kNoSlot, kNoSlot};  // index in each list
    uint32_t firstRoutine_ = kNoSlot;  // the scheduler's slot of its newest routine
};

}  // namespace eng
