#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Component.h"

namespace eng {

// Which clock a volume fade runs on.
enum class FadeClock {
    Unscaled,  // real time: a fade started as the game pauses still completes
    Scaled,    // game time: stands while the time scale is 0
};

// Plays clips by name on its object. No 3D: the game decides what is audible and sets volumes.
// Disabling the object stops it; with playOnEnable it starts its clip at the end of every frame
// in which it was enabled (pooled copies sound on activation, and builders may set the clip
// after adding the component).
class AudioSource : public Component {
public:
    const std::string& clip() const { return clip_; }
    // Another clip stops what plays; Play starts the new one.
    void SetClip(const std::string& name);
    bool loop() const { return loop_; }
    // Takes effect at the next Play.
    void SetLoop(bool loop) { loop_ = loop; }
    float volume() const { return volume_; }
    // Sets the volume at once and ends a running fade.
    void SetVolume(float v);
    bool playOnEnable = false;

    // Starts the clip from the beginning (restarts it when playing). Ignored while inactive.
    void Play();
    void Stop();  // also ends the one-shots
    void Pause();
    void UnPause();
    // The clip or a one-shot is sounding (not paused).
    bool isPlaying() const;
    bool isPaused() const;
    // Seconds into the main clip.
    float time() const;

    // Moves the volume linearly to target over seconds; 0 seconds sets it at once.
    void FadeTo(float target, float seconds, FadeClock clock = FadeClock::Unscaled);
    bool isFading() const { return fading_; }

    // Plays a clip over whatever plays, at volume x volumeScale; Stop ends it too.
    void PlayOneShot(const std::string& clip, float volumeScale = 1.0f);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    AudioSystem* System() const;
    // Called by the system each frame.
    void Tick(float scaledDt, float unscaledDt);
    void ApplyVolume();

    std::string clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    VoiceId voice_ = 0;
    struct Shot {
        VoiceId id;
        float scale;
    };
    std::vector<Shot> shots_;
    bool paused_ = false;
    bool pendingPlay_ = false;
    bool fading_ = false;
    float fadeTarget_ = 0.0f;
    float fadeRate_ = 0.0f;
    FadeClock fadeClock_ = FadeClock::Unscaled;
};

}  // namespace eng
