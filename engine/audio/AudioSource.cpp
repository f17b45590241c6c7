/*
 * Maps one component's main clip and its one-shots to voices of the AudioSystem, holding only
 * their ids, with 0 for no voice. Calls such as Play and Pause act on the voices at once, while
 * Tick, run by the system each frame, starts a play left pending by OnEnable, forgets finished
 * voices and moves a fade. The paused_ flag covers the main voice and the one-shots together.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace eng {

AudioSystem* AudioSource::System() const { return &world().Service<AudioSystem>(); }

void AudioSource::Awake() { System()->AddSource(this); }

void AudioSource::OnEnable() {
    // Decided at the end of the frame, so a flag set after AddComponent still counts.
    pendingPlay_ = true;
}

void AudioSource::OnDisable() {
    pendingPlay_ = false;
    Stop();
}

void AudioSource::OnDestroy() {
    if (auto* s = world().FindService<AudioSystem>()) {
        s->StopVoice(voice_);
        for (auto& shot : shots_) s->StopVoice(shot.id);
        s->RemoveSource(this);
    }
    voice_ = 0;
    shots_.clear();
}

void AudioSource::SetClip(const std::string& name) {
    if (name == clip_) return;
    if (voice_) {
        System()->StopVoice(voice_);
        voice_ = 0;
    }
    clip_ = name;
}

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    // An explicit volume wins over a running fade, which would otherwise overwrite it at the next
    // Tick.
    fading_ = false;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    AudioSystem* s = System();
    s->SetVoiceVolume(voice_, volume_);
    for (auto& shot : shots_) s->SetVoiceVolume(shot.id, volume_ * shot.scale);
}

void AudioSource::Play() {
    pendingPlay_ = false;
    if (!isActiveAndEnabled() || clip_.empty()) return;
    AudioSystem* s = System();
    s->StopVoice(voice_);
    voice_ = s->StartVoice(clip_, volume_, loop_);
    paused_ = false;
    // Clearing paused_ counts for the one-shots too, so those held by an earlier Pause must sound
    // again with it.
    for (auto& shot : shots_) s->ResumeVoice(shot.id);
}

void AudioSource::Stop() {
    pendingPlay_ = false;
    paused_ = false;
    if (auto* s = world().FindService<AudioSystem>()) {
        s->StopVoice(voice_);
        for (auto& shot : shots_) s->StopVoice(shot.id);
    }
    voice_ = 0;
    shots_.clear();
}

void AudioSource::Pause() {
    if (paused_) return;
    paused_ = true;
    AudioSystem* s = System();
    s->PauseVoice(voice_);
    for (auto& shot : shots_) s->PauseVoice(shot.id);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    AudioSystem* s = System();
    s->ResumeVoice(voice_);
    for (auto& shot : shots_) s->ResumeVoice(shot.id);
}

bool AudioSource::isPlaying() const {
    if (paused_) return false;
    const AudioSystem* s = world().FindService<AudioSystem>();
    if (!s) return false;
    if (s->IsVoiceAlive(voice_)) return true;
    return std::any_of(shots_.begin(), shots_.end(), [s](const Shot& x) { return s->IsVoiceAlive(x.id); });
}

bool AudioSource::isPaused() const { return paused_; }

float AudioSource::time() const {
    const AudioSystem* s = world().FindService<AudioSystem>();
    return s ? s->VoiceTime(voice_) : 0.0f;
}

void AudioSource::FadeTo(float target, float seconds, FadeClock clock) {
    target = std::clamp(target, 0.0f, 1.0f);
    if (seconds <= 0.0f) {
        SetVolume(target);
        return;
    }
    fading_ = true;
    fadeTarget_ = target;
    // Going from 1.0 to 0.25 over 3 seconds gives a rate of 0.25 per second. The rate has no sign;
    // Tick picks the direction from the target.
    fadeRate_ = std::abs(target - volume_) / seconds;
    fadeClock_ = clock;
}

void AudioSource::PlayOneShot(const std::string& clip, float volumeScale) {
    if (!isActiveAndEnabled() || clip.empty()) return;
    AudioSystem* s = System();
    // The scale is kept beside the id so that ApplyVolume can work out the shot's volume again
    // when the source's volume changes: source 0.5 and scale 0.5 give 0.25.
    shots_.push_back({s->StartVoice(clip, volume_ * volumeScale, false), volumeScale});
    if (paused_) s->PauseVoice(shots_.back().id);
}

void AudioSource::Tick(float scaledDt, float unscaledDt) {
    if (pendingPlay_) {
        pendingPlay_ = false;
        if (playOnEnable && isActiveAndEnabled()) Play();
    }
    AudioSystem* s = System();
    // Paused voices still count as alive, so a pause does not lose the one-shots here.
    shots_.erase(
        std::remove_if(shots_.begin(), shots_.end(), [s](const Shot& x) { return !s->IsVoiceAlive(x.id); }),
        shots_.end());
    if (voice_ && !s->IsVoiceAlive(voice_)) voice_ = 0;
    if (fading_) {
        float dt = fadeClock_ == FadeClock::Scaled ? scaledDt : unscaledDt;
        float step = fadeRate_ * dt;
        // The last step lands exactly on the target instead of passing it. The small margin
        // absorbs rounding, and a fade whose target equals the current volume ends here on its
        // first tick.
        if (std::abs(fadeTarget_ - volume_) <= step + 1e-6f) {
            volume_ = fadeTarget_;
            fading_ = false;
        } else {
            volume_ += volume_ < fadeTarget_ ? step : -step;
        }
        ApplyVolume();
    }
}

}  // namespace eng
