/*
 * Passes routines and delayed calls on to the World's scheduler with this behaviour as their
 * owner, which is how they can be stopped together. The routine methods check gameObject() first,
 * because world() dereferences a pointer that is null until the component is attached. The Invoke
 * family has no such check and must be called only after attaching.
 */
#include "engine/scene/Behaviour.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace eng {

Behaviour::Behaviour() = default;
Behaviour::~Behaviour() = default;

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!gameObject() || !isActiveAndEnabled()) {
        Log::Warning("routine not started: object \"" +
                     (gameObject() ? gameObject()->name() : std::string()) + "\" is inactive");
        return {};
    }
    return world().scheduler().Start(this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle& handle) {
    // The handle is reset below even when there was nothing to stop.
    if (handle && gameObject()) world().scheduler().Stop(handle);
    handle = {};
}

void Behaviour::StopAllRoutines() {
    if (gameObject()) world().scheduler().StopAll(this);
}

bool Behaviour::IsRunning(RoutineHandle handle) const {
    return gameObject() && world().scheduler().IsRunning(handle);
}

void Behaviour::Invoke(const std::string& name, float delay, std::function<void()> fn) {
    // The same scheduler call as InvokeRepeating, with -1 in place of a period.
    world().scheduler().Invoke(this, name, delay, -1.0f, std::move(fn));
}

void Behaviour::InvokeRepeating(const std::string& name, float first, float period,
                                std::function<void()> fn) {
    world().scheduler().Invoke(this, name, first, period, std::move(fn));
}

void Behaviour::CancelInvoke(const std::string& name) { world().scheduler().CancelInvoke(this, name); }

void Behaviour::CancelInvoke() { world().scheduler().CancelInvokes(this); }

bool Behaviour::IsInvoking(const std::string& name) const {
    return world().scheduler().IsInvoking(this, name);
}

bool Behaviour::IsInvoking() const { return world().scheduler().IsInvoking(this); }

}  // namespace eng
