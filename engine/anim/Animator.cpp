/*
 * Runs a state machine over one ClipPlayer. On each step Advance binds the player, takes at most
 * one transition, and moves the player by the scaled time; OnClipFrame then fires the methods
 * registered for the frame shown. The current state is a pointer into the controller's state list,
 * so changing the controller drops it, and the next Bind enters the default state. Animator and
 * player point at each other, and both links are cut together in PlayerGone.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimLibrary.h"
#include "engine/anim/AnimSystem.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace eng {

namespace {
// currentStateName returns a reference, so the empty answer needs a string that outlives the call.
const std::string kNone;
}

void Animator::SetController(const std::string& name) {
    SetController(world().Service<AnimLibrary>().GetController(name));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // These point into the old controller and the clip it played, so they must not outlive the
    // switch.
    state_ = nullptr;
    stateSeq_ = nullptr;
    stateClip_.reset();
    settled_ = false;
    values_.clear();
    otherParams_.clear();
    if (controller_) values_ = controller_->parameterDefaults();
}

void Animator::SetPlayer(ClipPlayer* p) {
    if (p == player_) return;
    if (player_) player_->SetDriver(nullptr);
    // The former driver also forgets its state, so it starts from its default state if it gets a
    // player again.
    if (p && p->driver_) p->driver_->PlayerGone(p);  // one driver per player
    player_ = p;
    if (!p) return;
    // The player calls back through driver_, which the side destroyed first clears; the link
    // is part of one object tree, so it survives a pool round trip.
    p->SetDriver(this);
}

void Animator::PlayerGone(ClipPlayer* p) {
    if (p != player_) return;
    p->SetDriver(nullptr);
    player_ = nullptr;
    state_ = nullptr;
    stateSeq_ = nullptr;
    stateClip_.reset();
    settled_ = false;
}

// The lookup is lazy and repeated on each call until a player is found; after that the link is
// kept.
ClipPlayer* Animator::player() {
    if (!player_) {
        ClipPlayer* found = nullptr;
        if (playerPath_.empty())
            found = GetComponent<ClipPlayer>();
        else if (GameObject* child = gameObject()->FindChild(playerPath_))
            found = child->GetComponent<ClipPlayer>();
        if (found) SetPlayer(found);
    }
    return player_;
}

bool Animator::Bind() {
    if (!controller_ || controller_->empty()) return false;
    ClipPlayer* p = player();
    if (!p) {
        WarnOnce("#player",
                 "animator on '" + gameObject()->name() + "' finds no clip player '" + playerPath_ + "'");
        return false;
    }
    // The controller's clip is only a fallback: a clip already set on the player wins.
    if (!p->clip() && !controller_->clip().empty()) p->SetClip(controller_->clip());
    if (!state_) Enter(*controller_->FindState(controller_->defaultState()), 0.0f);
    return true;
}

void Animator::Play(const std::string& state, float normalizedTime) {
    if (!controller_ || controller_->empty()) return;
    const AnimState* st = controller_->FindState(state);
    if (!st) {
        WarnOnce("state:" + state, "animator '" + controller_->name() + "' has no state '" + state + "'");
        return;
    }
    if (!player()) {
        // The controller is known to be usable here, so Bind can only fail on the player and
        // returns before it enters a state.
        Bind();  // logs the missing player
        return;
    }
    if (!player_->clip() && !controller_->clip().empty()) player_->SetClip(controller_->clip());
    Enter(*st, normalizedTime);
}

void Animator::Enter(const AnimState& st, float normalizedTime) {
    state_ = &st;
    settled_ = false;
    ClipPlayer& p = *player_;
    const ClipSequence* seq = p.clip() ? p.clip()->FindSequence(st.sequence) : nullptr;
    stateSeq_ = seq;
    // Shares ownership of the clip, so stateSeq_ stays valid for the comparison in ShowsState even
    // when the player moves to another clip.
    stateClip_ = seq ? p.clip_ : nullptr;
    // The state is already current at this point; only the player is left as it was.
    if (!seq) {
        WarnOnce("seq:" + st.sequence, "clip '" + p.clipName() + "' has no sequence '" + st.sequence +
                                           "' for animator state '" + st.name + "'");
        return;
    }
    p.seq_ = seq;
    p.loop_ = st.loop;
    p.loops_ = 0;
    p.playing_ = true;
    // With 10 frames, 0.25 gives at = 2.5: frame 2, half elapsed. A time of 1 gives at = 10, which
    // is held to frame 9 with progress 0.999.
    float at = std::clamp(normalizedTime, 0.0f, 1.0f) * static_cast<float>(seq->count);
    int frame = std::min(static_cast<int>(std::floor(at)), seq->count - 1);
    p.Jump(frame);
    if (p.dispatching_ == 0) p.accum_ = std::clamp(at - static_cast<float>(frame), 0.0f, 0.999f);
}

const std::string& Animator::currentStateName() const { return state_ ? state_->name : kNone; }

// The name test accepts a sequence of the same name from another clip. It reads state_, so callers
// check that for null first.
bool Animator::ShowsState(const ClipPlayer& p) const {
    return (stateSeq_ && p.seq_ == stateSeq_) || p.sequenceName() == state_->sequence;
}

// Counts whole rounds too: 2 loops of 10 frames plus frame 5 at half progress give 2.55. A looping
// state therefore passes 1 after its first round, which is what lets its whenFinished transitions
// fire.
float Animator::normalizedTime() const {
    const ClipPlayer* p = player_;
    if (!state_ || !p || p->frameCount() == 0 || !ShowsState(*p)) return 0.0f;
    if (!state_->loop && !p->isPlaying()) return 1.0f;  // finished
    float count = static_cast<float>(p->frameCount());
    return (static_cast<float>(p->loopCount()) * count + static_cast<float>(p->currentFrame()) +
            p->frameProgress()) /
           count;
}

void Animator::SetInteger(const std::string& name, int value) {
    const int at = controller_ ? controller_->ParameterIndex(name) : -1;
    if (at >= 0) {
        int& slot = values_[static_cast<size_t>(at)];
        // Writing the same value again leaves settled_ alone, so setting a parameter every frame
        // does not force the transitions to be tested again.
        if (slot != value) settled_ = false;
        slot = value;
        return;
    }
    if (controller_ && !controller_->empty())
        WarnOnce("param:" + name, "animator '" + controller_->name() + "' has no parameter '" + name + "'");
    // Kept so that GetInteger can read it back; no transition looks here, and SetController clears
    // it.
    otherParams_[name] = value;
}

int Animator::GetInteger(const std::string& name) const {
    if (const int at = controller_ ? controller_->ParameterIndex(name) : -1; at >= 0)
        return values_[static_cast<size_t>(at)];
    auto it = otherParams_.find(name);
    return it == otherParams_.end() ? 0 : it->second;
}

// One handler per method name: registering again replaces the earlier one, whoever owned it.
void Animator::RegisterEvent(const Object* owner, const std::string& method, std::function<void()> fn) {
    Signal<>& slot = events_[method];
    slot.Clear();
    slot.Add(owner, std::move(fn));
}

void Animator::UnregisterEvent(const std::string& method) {
    if (auto it = events_.find(method); it != events_.end()) it->second.Clear();
}

// settled_ means that no transition can fire until a parameter or the state changes, so the scan
// is skipped. Transitions are tried in list order and the first match wins.
void Animator::TakeTransition() {
    if (settled_) return;
    const AnimatorController& c = *controller_;
    // The index comes from pointer distance, which requires state_ to point into this controller's
    // own state list.
    const int current = static_cast<int>(state_ - c.states().data());
    bool waiting = false;  // a transition whose conditions hold waits for its state to finish
    auto holds = [&](const AnimTransition& t) {
        for (const AnimCondition& k : t.conditions)
            if (!k.Holds(values_[static_cast<size_t>(k.paramIndex)])) return false;
        if (t.whenFinished && normalizedTime() < 1.0f) {
            waiting = true;
            return false;
        }
        return true;
    };
    // Any-state transitions first (never into the state already playing), then the current state's.
    for (const auto& t : c.transitions())
        if (t.fromIndex < 0 && t.toIndex != current && holds(t))
            return Enter(c.states()[static_cast<size_t>(t.toIndex)], 0.0f);
    for (const auto& t : c.transitions())
        if (t.fromIndex == current && holds(t))
            return Enter(c.states()[static_cast<size_t>(t.toIndex)], 0.0f);
    // A transition waiting for the end depends on time rather than on a parameter, so the scan
    // must run again next step.
    settled_ = !waiting;
}

void Animator::Advance(float dt) {
    if (!(dt > 0.0f) || !Bind()) return;
    TakeTransition();
    // Uses the speed of the state just entered: dt 0.02 with speed_ 1.5 and state speed 2 advances
    // 0.06. A speed of zero or less holds the frame while transitions are still tested.
    if (speed_ > 0.0f && state_->speed > 0.0f) player_->Advance(dt * speed_ * state_->speed);
}

void Animator::OnClipFrame(ClipPlayer& clip) {
    if (!state_ || !ShowsState(clip)) return;
    const AnimState* st = state_;  // a called method may change the state
    const int frame = clip.currentFrame();
    for (const auto& e : st->events) {
        if (e.frame != frame) continue;
        auto it = events_.find(e.method);
        if (it == events_.end() || it->second.Empty()) {
            WarnOnce("event:" + e.method, "animator '" + controller_->name() + "' on '" +
                                              gameObject()->name() + "': no method '" + e.method +
                                              "' for the event of state '" + st->name + "'");
            continue;
        }
        it->second.Fire();  // the method may unregister itself: the entry stays
        // Once a method has moved to another state, the remaining events of the old one are
        // dropped.
        if (state_ != st) break;
    }
}

void Animator::WarnOnce(const std::string& key, const std::string& line) {
    if (warned_.insert(key).second) Log::Warning(line);
}

void Animator::OnEnable() { world().Service<AnimSystem>().Add(this); }

void Animator::OnDisable() { world().Service<AnimSystem>().Remove(this); }

void Animator::OnDestroy() {
    // Clears the player's driver as well, so it keeps no pointer to this animator.
    if (player_) PlayerGone(player_);
}

}  // namespace eng
