/*
 * Shows the hand with its masks and plays its clip once from the start, while a frame listener
 * registered in Start shrinks the masks to nothing at the chosen frame.
 */
#include "frontend/AdventureHand.h"

#include "engine/scene/GameObject.h"

void AdventureHand::Awake() {
    if (!clip) clip = gameObject()->GetComponent<eng::ClipPlayer>();
}

void AdventureHand::Start() {
    // An id of 0 means not registered, which keeps the listener from being added twice.
    if (clip && listener_ == 0)
        listener_ = clip->onFrameChanged.Add(this, [this](eng::ClipPlayer& p) { OnFrame(p); });
}

void AdventureHand::OnDestroy() {
    if (clip && listener_ != 0) clip->onFrameChanged.Remove(listener_);
    listener_ = 0;
}

void AdventureHand::StartPlay() {
    transform()->SetLocalScale({2.2f, 2.2f});
    for (auto& mask : Masks)
        if (mask) mask->SetLocalScale({0.65f, 0.46f});
    if (!clip) return;
    clip->SetLoop(false);
    clip->SetSequence(kSequence);
    clip->Restart();
}

void AdventureHand::OnFrame(eng::ClipPlayer& player) {
    if (player.currentFrame() != kMasksGoneFrame) return;
    for (auto& mask : Masks)
        if (mask) mask->SetLocalScale({0.0f, 0.0f});
}
