/*
 * Runs the music, two weather loops and pooled effect sounds. Awake creates the sources that the
 * music and loop calls use, and those calls reach them through Refs, since a source may be gone.
 * PlayEFAudio counts a sound in EfAudioNum and may list it in CurrEFAudios; the sound's own Close
 * comes back through RemoveEFAudio to undo both. SwitchLoop keeps one routine handle per loop, so
 * a new weather call ends that loop's running fade.
 */
#include "core/AudioManager.h"

#include <algorithm>

#include "board/MapBase.h"
#include "core/CameraControl.h"
#include "core/EFAudio.h"
#include "core/GameManager.h"
#include "core/MapManager.h"
#include "core/PoolManager.h"
#include "core/SkyManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {
int RainLevel() {
    SkyManager* sky = SkyManager::Instance();
    return sky ? sky->rainScale : 0;
}

eng::AudioSource* MakeLoop(eng::World& world, const char* name, eng::Transform* parent) {
    auto* src = world.CreateObject(name, parent)->AddComponent<eng::AudioSource>();
    src->SetLoop(true);
    src->SetEnabled(false);  // silent until a weather setter switches it on
    return src;
}
}  // namespace

void AudioManager::Awake() {
    auto* src = GetComponent<eng::AudioSource>();
    if (!src) src = gameObject()->AddComponent<eng::AudioSource>();
    audioSource = eng::Ref<eng::AudioSource>(src);
    // The music source comes with the menu music, playing from the start; battles swap it.
    src->SetLoop(true);
    if (src->clip().empty()) src->SetClip(AudioConf::Get().Nor.name);
    src->Play();
    windAudio = eng::Ref<eng::AudioSource>(MakeLoop(world(), "WindAudio", transform()));
    wetherAudio = eng::Ref<eng::AudioSource>(MakeLoop(world(), "WeatherAudio", transform()));
}

// --- volumes and music ------------------------------------------------------------------------

void AudioManager::SetVolume(float sound, float bgm) {
    // Later sounds and fades read these two values. Effect sounds already playing keep the volume
    // Init gave them, and a loop that is fading in jumps to the new level.
    SoundVolume = sound;
    BgmVolume = bgm;
    if (auto* w = windAudio.Get()) w->SetVolume(sound);
    if (auto* w = wetherAudio.Get()) w->SetVolume(sound);
    if (auto* m = audioSource.Get()) m->SetVolume(bgm);
}

void AudioManager::PlayBgAudio(const AudioClipRef& clip) {
    eng::AudioSource* music = audioSource.Get();
    if (!music) return;
    if (!clip) {
        music->UnPause();
        return;
    }
    music->Stop();
    music->SetClip(clip.name);
    music->SetLoop(true);
    music->Play();
}

void AudioManager::StopBgAudio() {
    if (auto* music = audioSource.Get()) music->Pause();
}

// The clip is taken by value because the routine outlives the call that started it. From a volume
// of 0.6 the fade takes 60 steps of 0.2 s, about 12 s; a SetVolume call on the way puts the level
// back to bgm, and the fade goes on down from there.
eng::Routine AudioManager::FadeBg(AudioClipRef clip) {
    for (;;) {
        eng::AudioSource* music = audioSource.Get();
        if (!music) co_return;
        if (music->volume() <= 0.0f) break;
        co_await eng::Wait(0.2f);
        music = audioSource.Get();
        if (!music) co_return;
        float v = music->volume() - 0.01f;
        music->SetVolume(v < 0.005f ? 0.0f : v);  // 100 steps from 1, whatever the rounding
    }
    // No null check is needed: the loop breaks right after finding a live source, with no wait in
    // between.
    eng::AudioSource* music = audioSource.Get();
    music->SetVolume(BgmVolume);
    music->Stop();
    music->SetClip(clip.name);
    music->SetLoop(true);
    music->Play();
}

void AudioManager::FadeBgAndPlayNew(const AudioClipRef& clip) {
    nextBgm = clip;
    StartRoutine(FadeBg(clip));
}

// --- weather loops -----------------------------------------------------------------------------

void AudioManager::SetWeatherVolume(bool isStart, bool needFade) {
    SwitchLoop(wetherAudio, WeatherCoroutine, isStart, needFade, false);
}

void AudioManager::SetWindVolume(bool isStart, bool needFade) {
    SwitchLoop(windAudio, WindCoroutine, isStart, needFade, true);
}

void AudioManager::SwitchLoop(eng::Ref<eng::AudioSource>& source, eng::RoutineHandle& routine, bool isStart,
                              bool needFade, bool wind) {
    // The old fade has to end first, or it would go on stepping the volume against the level set
    // below.
    StopRoutine(routine);
    eng::AudioSource* loop = source.Get();
    if (!loop) return;
    // FadeLoop begins a fade-in at volume 0, which would cut out a loop that is already sounding,
    // so an enabled loop gets its level at once.
    if (!needFade || loop->enabled())
        loop->SetVolume(isStart ? SoundVolume : 0.0f);
    else
        routine = StartRoutine(wind ? ChangeWind(isStart) : ChangeWeather(isStart));

    const AudioConf& clips = AudioConf::Get();
    int rain = RainLevel();
    const AudioClipRef* clip = nullptr;
    if (wind) {
        // A level outside 4 to 11 leaves the wind with the clip it had. Level 4 gives SmallWind
        // with Rain1, level 7 SmallWind with Rain2, and level 8 BigWind with Rain3.
        if (rain >= 4 && rain <= 7)
            clip = &clips.SmallWind;
        else if (rain >= 8 && rain <= 11)
            clip = &clips.BigWind;
    } else {
        clip = rain <= 4 ? &clips.Rain1 : rain <= 7 ? &clips.Rain2 : &clips.Rain3;
    }
    if (clip && loop->clip() != clip->name) loop->SetClip(clip->name);

    loop->SetEnabled(isStart);
    if (isStart) loop->Play();
}

eng::Routine AudioManager::ChangeWeather(bool isStart) { return FadeLoop(wetherAudio, isStart); }

eng::Routine AudioManager::ChangeWind(bool isStart) { return FadeLoop(windAudio, isStart); }

// The Ref is passed by value so the routine holds its own handle across the waits. Fading in
// re-reads SoundVolume on each step and stops exactly there: at 0.5 that is about 50 steps, or 10
// s.
eng::Routine AudioManager::FadeLoop(eng::Ref<eng::AudioSource> source, bool isStart) {
    eng::AudioSource* loop = source.Get();
    if (!loop) co_return;
    if (isStart) {
        loop->SetEnabled(true);
        loop->SetVolume(0.0f);
        while (loop->volume() < SoundVolume) {
            co_await eng::Wait(0.2f);
            if (!(loop = source.Get())) co_return;
            loop->SetVolume(std::min(SoundVolume, loop->volume() + 0.01f));
        }
    } else {
        while (loop->volume() > 0.0f) {
            co_await eng::Wait(0.2f);
            if (!(loop = source.Get())) co_return;
            float v = loop->volume() - 0.01f;
            loop->SetVolume(v < 0.005f ? 0.0f : v);
        }
        loop->SetEnabled(false);
    }
}

// --- effect sounds ----------------------------------------------------------------------------

void AudioManager::LowerCount(const std::string& name) {
    auto it = EfAudioNum.find(name);
    if (it == EfAudioNum.end()) return;
    if (--it->second <= 0) EfAudioNum.erase(it);
}

EFAudio* AudioManager::PlayEFAudio(const AudioClipRef& clip, float x, float y, bool isAll) {
    if (!clip) return nullptr;
    auto it = EfAudioNum.find(clip.name);
    // A count of 4 lets one more in and becomes 5, where the next request is refused. The place is
    // taken before the yard and pool checks, so each failure below gives it back through
    // LowerCount.
    if (it != EfAudioNum.end() && it->second >= kMaxCopiesPerClip) return nullptr;
    ++EfAudioNum[clip.name];

    if (!isAll) {
        // Bound to the shown yard; outside a battle neither yard exists and the sound plays.
        MapManager* mm = MapManager::Instance();
        CameraControl* cam = CameraControl::Instance();
        MapBase* yard = mm ? mm->GetCurrMap({x, y}) : nullptr;
        MapBase* shown = cam ? cam->CurrMap.Get() : nullptr;
        // Two nulls compare equal, while a point off every yard differs from a shown yard and
        // stays silent.
        if (yard != shown) {
            LowerCount(clip.name);
            return nullptr;
        }
    }

    eng::GameObject* obj = PoolManager::Instance().GetObj(AudioConf::Get().EFAudio);
    EFAudio* ef = obj ? obj->GetComponent<EFAudio>() : nullptr;
    if (!ef) {
        LowerCount(clip.name);
        if (obj) world().Destroy(obj);
        return nullptr;
    }
    obj->transform()->SetParent(transform(), false);
    ef->Init(clip, SoundVolume);
    // A sound for every view is counted but not listed: ChangeMapReset lets it play on, and
    // RemoveEFAudio still lowers its count.
    if (!isAll) CurrEFAudios.push_back(eng::Ref<EFAudio>(ef));
    return ef;
}

void AudioManager::RemoveEFAudio(EFAudio* eFAudio, const std::string& name) {
    CurrEFAudios.erase(
        std::remove_if(CurrEFAudios.begin(), CurrEFAudios.end(),
                       [eFAudio](const eng::Ref<EFAudio>& r) { return !r || r.Get() == eFAudio; }),
        CurrEFAudios.end());
    LowerCount(name);
}

void AudioManager::ChangeMapReset() {
    // Close calls RemoveEFAudio, which erases from CurrEFAudios, so the loop walks a copy to keep
    // its iterators valid.
    std::vector<eng::Ref<EFAudio>> live = CurrEFAudios;
    for (auto& ref : live)
        if (EFAudio* ef = ref.Get()) ef->Close();
    CurrEFAudios.clear();
}
