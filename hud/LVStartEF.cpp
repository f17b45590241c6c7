/*
 * Plays one banner at a time as a timed state: Play sets the name, length and event time and
 * restarts the clock, and Update advances it, poses the pictures and calls the state's end event
 * once. An end event may start the next banner, as BigWaveShowOver does for the final wave, or
 * clear state_ and deactivate the object. An empty state_ means that nothing plays.
 */
#include "hud/LVStartEF.h"

#include "core/LVManager.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "hud/UiPose.h"
#include "hud/UiSound.h"

void LVStartEF::Awake() { gameObject()->SetActive(false); }

void LVStartEF::Play(const std::string& state, float length, float eventAt) {
    state_ = state;
    length_ = length;
    eventAt_ = eventAt;
    elapsed_ = 0.0f;
    eventFired_ = false;
    Pose();
}

// A banner without a length counts as finished, which also avoids dividing by zero.
float LVStartEF::normalizedTime() const { return length_ > 0.0f ? elapsed_ / length_ : 1.0f; }

void LVStartEF::Show() {
    PlayUiClip("ReadySetPlant", transform()->position());
    gameObject()->SetActive(true);
    isStart = false;
    showFinal = false;
    Play("LVStartEF", kStartLength, kStartEventAt);
    startOverEvent = true;
}

void LVStartEF::LVStartShowOver() {
    if (!startOverEvent) return;
    startOverEvent = false;
    isStart = true;
    if (LVManager* lvm = LVManager::Instance()) lvm->LVStartEFOver();
}

void LVStartEF::StopAll() {
    startOverEvent = false;
    isStart = false;
    showFinal = false;
    state_.clear();
    gameObject()->SetActive(false);
}

void LVStartEF::ShowBigWave() {
    gameObject()->SetActive(true);
    PlayUiClip("HugeWave", transform()->position());
    Play("BigWave", kBigWaveLength, kBigWaveLength);
}

void LVStartEF::ShowFinalWave() {
    // Set before the banner starts, so that its end event at 2.5 s goes on to the 2 s final banner
    // instead of hiding.
    showFinal = true;
    ShowBigWave();
}

void LVStartEF::BigWaveShowOver() {
    if (!showFinal) {
        state_.clear();
        gameObject()->SetActive(false);
        return;
    }
    showFinal = false;
    PlayUiClip("FinalWave", transform()->position());
    Play("LastWave", kLastWaveLength, kLastWaveLength);
}

void LVStartEF::CloseLast() {
    state_.clear();
    gameObject()->SetActive(false);
}

void LVStartEF::Update() {
    if (state_.empty()) return;
    elapsed_ += eng::Time::deltaTime();
    Pose();
    if (!eventFired_ && elapsed_ >= eventAt_) {
        // Set before the handler runs, because a handler that calls Play resets it for the next
        // banner.
        eventFired_ = true;
        // A copy, since the handlers clear or replace state_.
        const std::string state = state_;
        if (state == "LVStartEF")
            LVStartShowOver();
        else if (state == "BigWave")
            BigWaveShowOver();
        else if (state == "LastWave")
            CloseLast();
    }
    // The start banner stays until its picture has faded.
    if (isStart && state_ == "LVStartEF" && normalizedTime() >= 1.0f) {
        // isStart became true at 2.0 s; this closes the banner at 2.4 s.
        isStart = false;
        state_.clear();
        gameObject()->SetActive(false);
    }
}

void LVStartEF::Pose() {
    const float t = elapsed_;
    const bool start = state_ == "LVStartEF";
    // Signs outside the current state get time -1, which lies before their windows.
    UiPose::Pop(ReadyWord.Get(), start ? t : -1.0f, 0.0f, 0.6f, 0.12f, 0.08f, 1.6f);
    UiPose::Pop(SetWord.Get(), start ? t : -1.0f, 0.6f, 1.2f, 0.12f, 0.08f, 1.6f);
    UiPose::Pop(PlantWord.Get(), start ? t : -1.0f, 1.2f, kStartLength, 0.15f, 0.4f, 2.2f);
    UiPose::Pop(BigWaveSign.Get(), state_ == "BigWave" ? t : -1.0f, 0.0f, kBigWaveLength, 0.25f, 0.4f, 1.8f);
    UiPose::Pop(LastWaveSign.Get(), state_ == "LastWave" ? t : -1.0f, 0.0f, kLastWaveLength, 0.2f, 0.35f,
                2.4f);
}
