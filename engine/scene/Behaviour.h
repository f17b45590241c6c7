#pragma once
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
    // Once per frame while active and enabled; dt 0 while paused.
    virtual void Update() {}
    // Once per physics step (0.02 s of scaled time).
    virtual void FixedUpdate() {}
    // After the frame's routines, animators and clips.
    virtual void LateUpdate() {}

    // Trigger contacts of a collider on this object with another one (physics step).
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    // The default takes no stays: the trigger pass notes that and sends this behaviour no more.
    virtual void OnTriggerStay2D(Collider2D* /*other*/) { takesTriggerStay_ = false; }
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}

    // Pointer on a collider of this object (after the interface had its turn).
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    virtual void OnPointerClick() {}

private:
    friend class World;
    friend class PhysicsWorld;
    bool started_ = false;
    bool takesTriggerStay_ = true;  // until the default OnTriggerStay2D has run once
    size_t registryIndex_ = 0;
};

}  // namespace eng
