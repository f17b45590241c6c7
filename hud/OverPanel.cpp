#include "hud/OverPanel.h"

#include "core/LVManager.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "hud/UiPose.h"

void OverPanel::OnEnable() { Pose(); }

void OverPanel::Over() {
    gameObject()->SetActive(true);
    elapsed_ = 0.0f;
    fired_ = false;
    Pose();
}

void OverPanel::AnimtionOver() {
    if (LVManager* lvm = LVManager::Instance()) lvm->OverPanelEvent();
}

void OverPanel::Update() {
    if (fired_) return;
    // The battle is frozen, not paused: the panel runs on the game clock like its animation.
    elapsed_ += eng::Time::deltaTime();
    Pose();
    if (elapsed_ >= kLength) {
        fired_ = true;
        AnimtionOver();
    }
}

void OverPanel::Pose() {
    // Grows from a speck to full size over the first half, with a small overshoot.
    const float k = UiPose::Ramp(elapsed_, 0.0f, kLength * 0.5f);
    const float scale = fired_ && elapsed_ == 0.0f ? 1.0f : k < 1.0f ? k * 1.08f : 1.0f;
    UiPose::Put(Picture.Get(), scale, std::min(1.0f, k * 2.0f));
}
