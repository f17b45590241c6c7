#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/AudioConf.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"
#include "engine/time/Routine.h"

class EFAudio;

// Plays all sound: the music (with a slow fade-and-swap), the rain and wind loops, and the
// pooled one-shot effect sounds. Effect sounds are capped at 5 live copies per clip name and,
// unless played for every view, sound only on the yard the camera shows. The first copy in a
// World is the only one: a later copy destroys its own object.
class AudioManager : public eng::Behaviour {
    ENG_SINGLETON(AudioManager)
public:
    static constexpr int kMaxCopiesPerClip = 5;

    eng::Ref<eng::AudioSource> audioSource;  // the music, on this object
    eng::Ref<eng::AudioSource> windAudio;    // child "WindAudio"
    eng::Ref<eng::AudioSource> wetherAudio;  // child "WeatherAudio": rain (also used for snow)
    // Live effect sounds bound to the shown yard.
    std::vector<eng::Ref<EFAudio>> CurrEFAudios;
    // Live copies per clip name; a name goes when its count reaches 0.
    std::map<std::string, int> EfAudioNum;
    float BgmVolume = 1.0f;
    float SoundVolume = 1.0f;
    eng::RoutineHandle WindCoroutine;
    eng::RoutineHandle WeatherCoroutine;

    // Loops at `sound`, music at `bgm`, both kept for later sounds.
    void SetVolume(float sound, float bgm);
    // No clip: resumes the paused music. Otherwise stops the music and plays the clip (looping).
    void PlayBgAudio(const AudioClipRef& clip = {});
    // Pauses the music.
    void StopBgAudio();
    // Each 0.2 s of game time lowers the music by 0.01 until silent, then plays the clip at
    // BgmVolume. Fades are not tracked: a second one runs beside the first.
    eng::Routine FadeBg(AudioClipRef clip);
    void FadeBgAndPlayNew(const AudioClipRef& clip);
    // The clip the latest fade ends on (none before the first).
    AudioClipRef nextBgm;
    // Switches the rain loop on or off; a fade only when switched on from silence.
    void SetWeatherVolume(bool isStart, bool needFade);
    // The same for the wind loop.
    void SetWindVolume(bool isStart, bool needFade);
    // A one-shot effect at (x, y); isAll plays it whatever yard is shown. None when the clip
    // already has 5 live copies or the point is not on the shown yard.
    EFAudio* PlayEFAudio(const AudioClipRef& clip, float x, float y, bool isAll = false);
    // Takes a sound off CurrEFAudios and lowers its clip's count.
    void RemoveEFAudio(EFAudio* eFAudio, const std::string& name);
    // Closes every sound bound to the shown yard (yard switch, battle reset).
    void ChangeMapReset();

protected:
    void Awake() override;

private:
    eng::Routine ChangeWeather(bool isStart);
    eng::Routine ChangeWind(bool isStart);
    eng::Routine FadeLoop(eng::Ref<eng::AudioSource> source, bool isStart);
    void SwitchLoop(eng::Ref<eng::AudioSource>& source, eng::RoutineHandle& routine, bool isStart,
                    bool needFade, bool wind);
    void LowerCount(const std::string& name);
};
