/*
 * Keeps a component's cached active-and-enabled flag and its OnEnable and OnDisable callbacks in
 * step with its own switch and its object's state.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace eng {

uint32_t Component::Life() const { return gameObject_ && Table() ? gameObject_->Life() : 0u; }

void Component::RefreshActiveAndEnabled() {
    if (gameObject_) ++gameObject_->flagsVersion_;
    activeAndEnabled_ =
        enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !gameObject_->isDestroyed();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || discarded_) return;
    if (gameObject_) ++gameObject_->world().changes_;
    enabled_ = enabled;
    RefreshActiveAndEnabled();
    if (!gameObject_) return;
    bool shouldLive = enabled_ && gameObject_->activeInHierarchy();
    // live_ changes before the callback runs, so a callback that calls SetEnabled again sees the
    // new state and OnEnable is not repeated.
    if (shouldLive && !live_) {
        live_ = true;
        OnEnable();
    } else if (!shouldLive && live_) {
        live_ = false;
        if (isBehaviour_) gameObject_->world().scheduler().StopAll(static_cast<Behaviour*>(this));
        OnDisable();
    }
}

}  // namespace eng
