#include "hud/OverPanel.h"

#include "core/LVManager.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "hud/LogPanel.h"
#include "hud/UIManager.h"
#include "hud/UiPose.h"

void OverPanel::OnEnable() { Pose(); }

void OverPanel::Over() {
    gameObject()->SetActive(true);
    elapsed_ = 0.0f;
    fired_ = false;
    raised_ = false;
    Pose();
}

void OverPanel::AnimtionOver() {
    if (LVManager* lvm = LVManager::Instance()) lvm->OverPanelEvent();
    // The message box would stand over the middle of the sign: the sign goes up, the box below.
    UIManager* ui = UIManager::Instance();
    ::LogPanel* log = ui ? ui->LogPanel.Get() : nullptr;
    if (!log || !log->gameObject()->activeSelf()) return;
    raised_ = true;
    Pose();
    if (auto* rt = log->GetComponent<eng::RectTransform>()) rt->SetAnchoredPosition({0.0f, kMessageY});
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
    float scale = fired_ && elapsed_ == 0.0f ? 1.0f : k < 1.0f ? k * 1.08f : 1.0f;
    if (raised_) scale = kRaisedScale;
    UiPose::Put(Picture.Get(), scale, raised_ ? 1.0f : std::min(1.0f, k * 2.0f));
    if (eng::GameObject* picture = Picture.Get())
        if (auto* rt = picture->GetComponent<eng::RectTransform>())
            rt->SetAnchoredPosition({rt->anchoredPosition().x, raised_ ? kRaisedSignY : kSignY});
}
