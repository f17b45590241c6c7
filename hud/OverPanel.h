#pragma once
#include "engine/base/Object.h"
#include "engine/scene/Behaviour.h"

// The game-over panel, a child of the battle HUD named "OverPanel": the loss picture grows in
// over the frozen yard; at the end of its "OverPanel" timeline it hands over to the battle core
// (AnimtionOver), which offers the restart. Inactive until a loss; the battle reset hides it.
class OverPanel : public eng::Behaviour {
public:
    static constexpr float kLength = 3.0f;
    // Once the game-over message shows, the sign stands higher and smaller and the message
    // below it, so that both read (canvas points from the centre).
    static constexpr float kSignY = 40.0f;
    static constexpr float kRaisedSignY = 250.0f;
    static constexpr float kRaisedScale = 0.72f;
    static constexpr float kMessageY = -255.0f;

    // Activates the panel and plays its timeline from the start.
    void Over();
    // End event of the timeline: LVManager.OverPanelEvent.
    void AnimtionOver();
    float normalizedTime() const { return elapsed_ / kLength; }

    // The picture that grows in (the panel's own child).
    eng::Ref<eng::GameObject> Picture;

    void Update() override;

protected:
    void OnEnable() override;

private:
    void Pose();
    float elapsed_ = 0.0f;
    bool fired_ = true;
    bool raised_ = false;  // the message has been laid out below the sign
};
