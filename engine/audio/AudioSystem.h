#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/ClipBank.h"
#include "engine/audio/SynthRecipe.h"
#include "engine/scene/WorldService.h"

struct SDL_Thread;

namespace eng {

class AudioSource;

// Handle of one playing sound; 0 is none.
using VoiceId = uint32_t;

// The World's sound: the device (SDL_mixer), the clip bank and the playing voices.
//
// The engine's clock is the authority on what plays: a voice lasts its clip's length of unscaled
// frame time (looping voices until stopped), and the device only renders it. Headless runs,
// the dummy driver and the silent backend therefore agree on isPlaying and time.
//
// Opening tries the drivers in order ("" is SDL's own choice, which honours SDL_AUDIODRIVER),
// then "dummy"; when every one fails the system is silent: one log line, every call still works.
// The device is a process resource: Worlds in one process share it and draw channels from one pool.
class AudioSystem : public WorldService {
public:
    AudioSystem();
    ~AudioSystem() override;

    // Opens the device (once; later calls return the state). Called by the first voice too.
    bool Open();
    bool Open(const std::vector<std::string>& drivers);
    // Releases the device (the last World to close it shuts it); voices go on silently.
    void Close();
    bool isOpen() const { return opened_; }
    bool hasDevice() const { return hasDevice_; }
    // The driver in use, or "silent".
    const std::string& driver() const { return driver_; }

    ClipBank& clips() { return clips_; }
    // A clip this large (a tune) is let go from the bank as soon as no voice plays it.
    static constexpr size_t kReleaseBytes = 1u << 20;
    // A synthesised sound effect this large (three quarters of a second and more at 44.1 kHz
    // stereo: a level's opening call, a wave's siren, a moan) is let go at a scene change when
    // no voice plays it.
    static constexpr size_t kSceneReleaseBytes = 128u << 10;

    // The scene changed (a battle's start from the menu, the return to it). Once
    // kSceneSettleFrames more frames have gone (the old scene's last voices ended), the
    // synthesised clips of kSceneReleaseBytes or more that no voice plays and the new scene has
    // not played go, noted as the scene's left behind. Those the change before let go (the scene
    // entered now, the last time it was left) are made again on helper threads at once, so its
    // first sounds find them made and the frame that plays them does not synthesise them; a
    // voice of a clip still being made keeps time and sounds once the clip is handed over, as a
    // tune's does. Nothing is let go without a device.
    void SceneChanged();
    static constexpr int kSceneSettleFrames = 100;
    // Names of the clips the last settled scene change let go.
    const std::vector<std::string>& leftAtSceneChange() const { return leftBehind_; }
    // Whether a clip is being made on a helper thread.
    bool IsBeingMade(const std::string& clip) const;

    // A looping voice of a synthesised clip not made yet (a tune) keeps time from now but sounds
    // once the clip is made on a helper thread, a few frames later, so that starting the music
    // does not hold up the frame (the first one of a run above all).
    VoiceId StartVoice(const std::string& clip, float volume, bool loop);
    void StopVoice(VoiceId id);
    void PauseVoice(VoiceId id);
    void ResumeVoice(VoiceId id);
    void SetVoiceVolume(VoiceId id, float volume);
    bool IsVoiceAlive(VoiceId id) const;
    bool IsVoicePaused(VoiceId id) const;
    // Seconds into the clip (wrapped for loops); 0 for a dead voice.
    float VoiceTime(VoiceId id) const;
    // Mixer channel of a voice, -1 without a device. Tests ask the mixer about it.
    int VoiceChannel(VoiceId id) const;
    size_t voiceCount() const { return voices_.size(); }

    // Scales every voice; 0..1.
    float masterVolume() const { return masterVolume_; }
    void SetMasterVolume(float v);

    // Advances voices on unscaled time and the sources' fades.
    void OnLateFrame(World& world, float dt) override;

    // Sources register so the system can tick their fades and start them on enable.
    void AddSource(AudioSource* s);
    void RemoveSource(AudioSource* s);

private:
    struct Voice {
        VoiceId id = 0;
        std::string name;
        AudioClip* clip = nullptr;  // null while its clip is being made
        // A tune played once and made aside ends when its clip would, whenever the helper
        // hands the clip over, so what waits on its end does not hang on the machine's load.
        double length = -1.0;
        int channel = -1;
        double time = 0.0;
        float volume = 1.0f;
        bool loop = false;
        bool paused = false;
    };
    Voice* FindVoice(VoiceId id);
    const Voice* FindVoice(VoiceId id) const;
    void EndVoice(Voice& v);
    void ApplyVolume(const Voice& v);
    bool TryDriver(const std::string& name);
    // Hands the tunes made on helper threads to the bank and their voices (waiting for them all
    // when asked to).
    void AdoptMade(bool wait);
    // Starts making a synthesised clip on a helper thread (once per name).
    void MakeAside(const std::string& name, const SynthRecipe& recipe);
    // The settled scene change's release (SceneChanged).
    void ReleaseLeftBehind();

    // A tune being made: its recipe and the device's format go with it to the helper, which runs
    // as an SDL thread (SDL's own per-thread state is let go when it ends).
    struct Making {
        std::string name;
        SynthRecipe recipe;
        uint32_t seed = 0;
        AudioSpec spec;
        std::unique_ptr<AudioClip> clip;
        std::atomic<bool> done{false};
        SDL_Thread* thread = nullptr;
        void Make();
        void Wait();
    };
    std::vector<std::unique_ptr<Making>> making_;
    std::vector<std::string> leftBehind_;
    std::vector<std::string> keep_;  // made for the new scene or played since the change
    int releaseIn_ = 0;              // frames until the scene change's release

    ClipBank clips_;
    std::vector<Voice> voices_;
    std::vector<AudioSource*> sources_;
    VoiceId nextId_ = 1;
    float masterVolume_ = 1.0f;
    bool opened_ = false;
    bool hasDevice_ = false;
    std::string driver_ = "silent";
};

}  // namespace eng
