#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/Clip.h"
#include "engine/base/Object.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace eng {

class ClipPlayer;

// Runs a state graph (AnimatorController) over the sequences of a ClipPlayer on the same
// object or on a named child. Each advance (step 5 of the frame, scaled time) it takes at most
// one transition, then moves its player by dt x speed x the state's speed; frames the player
// enters fire the state's events, which call methods registered by name.
class Animator : public Component {
public:
    // --- set-up ------------------------------------------------------------------
    void SetController(const std::string& name);  // assets/animators/NAME.json
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }
    // The player to drive: a child path ("Animation"); empty means this object's own player.
    void SetPlayerPath(const std::string& path) { playerPath_ = path; }
    void SetPlayer(ClipPlayer* player);
    // The driven player (found on first use); null when there is none.
    ClipPlayer* player();

    // --- states ------------------------------------------------------------------
    // Enters the state at normalizedTime (0..1 of its length), also when it is already the
    // current one; the frame it lands on is announced at the next advance.
    void Play(const std::string& state, float normalizedTime = 0.0f);
    const std::string& currentStateName() const;
    bool IsInState(const std::string& state) const { return currentStateName() == state; }
    // Loops played plus the part of the current one; a once-state that finished reads >= 1.
    float normalizedTime() const;

    // --- parameters and speed ------------------------------------------------------
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;  // 0 for an unknown name
    float speed() const { return speed_; }
    void SetSpeed(float s) { speed_ = s > 0.0f ? s : 0.0f; }  // 0 freezes (transitions still run)

    // --- events ------------------------------------------------------------------
    // The method an event of the controller calls by name, owned by owner (see Signal): it ends
    // when the owner is destroyed or pooled. Registering a name again replaces its method. An
    // event with no live method is logged once.
    void RegisterEvent(const Object* owner, const std::string& method, std::function<void()> fn);
    void UnregisterEvent(const std::string& method);

    // Takes a due transition and moves the player by dt seconds of scaled time.
    void Advance(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ClipPlayer;
    friend class AnimSystem;
    void PlayerGone(ClipPlayer* p);
    bool Bind();
    void Enter(const AnimState& state, float normalizedTime);
    void TakeTransition();
    void OnClipFrame(ClipPlayer& clip);
    void WarnOnce(const std::string& key, const std::string& line);

    // Whether the player shows the current state's sequence.
    bool ShowsState(const ClipPlayer& p) const;

    // What each advance reads comes first, side by side.
    std::shared_ptr<const AnimatorController> controller_;
    ClipPlayer* player_ = nullptr;  // see ClipPlayer::driver_
    const AnimState* state_ = nullptr;
    // The sequence Enter gave the player for state_, and its clip (held, so the address stays
    // that sequence's).
    const ClipSequence* stateSeq_ = nullptr;
    float speed_ = 1.0f;
    int animSlot_ = -1;  // place in the AnimSystem's list while registered
    // No transition can be taken until a parameter or the state changes: the last look found
    // none, and none was waiting only for its state to finish.
    bool settled_ = false;
    // The declared parameters, by their place in the controller's parameterNames(); others set
    // by name are kept aside (no condition reads them).
    std::vector<int> values_;
    std::shared_ptr<const Clip> stateClip_;
    std::map<std::string, int> otherParams_;
    std::string playerPath_;
    // Entries are cleared, never erased: a method may unregister itself while it runs.
    std::map<std::string, Signal<>> events_;
    std::set<std::string> warned_;
};

}  // namespace eng
