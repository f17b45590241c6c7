#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/audio/SynthRecipe.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace eng {

namespace {

// The sound device is one per process: the Worlds of a process (a LAN test runs several) share
// it and its channels. This is the only process-wide state of the audio layer.
struct SharedDevice {
    // Systems that hold the device now; one that found no device is not counted.
    int users = 0;
    std::string driver;
    AudioSpec spec;
    std::vector<bool> channelUsed;
};
SharedDevice g_device;
constexpr int kInitialChannels = 32;

int AcquireChannel() {
    auto& used = g_device.channelUsed;
    for (size_t i = 0; i < used.size(); ++i)
        if (!used[i]) {
            used[i] = true;
            return static_cast<int>(i);
        }
    // Out of channels: grow instead of stealing, the game caps copies per clip itself.
    size_t old = used.size();
    // With all 32 channels in use the pool grows to 64 and channel 32, the first new one, is
    // handed out. The kInitialChannels floor covers an empty list, where doubling 0 would add
    // nothing.
    used.resize(std::max<size_t>(kInitialChannels, old * 2), false);
    Mix_AllocateChannels(static_cast<int>(used.size()));
    used[old] = true;
    return static_cast<int>(old);
}

void ReleaseChannel(int ch) {
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    if (static_cast<size_t>(ch) < g_device.channelUsed.size())
        g_device.channelUsed[static_cast<size_t>(ch)] = false;
}

// MIX_MAX_VOLUME is 128, so 0.5 becomes 64.
int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

void AudioSystem::Making::Make() {
    clip = std::make_unique<AudioClip>(name, Synth::Render(recipe, seed), true);
    clip->Chunk(spec);
    done = true;
}

void AudioSystem::Making::Wait() {
    if (thread) SDL_WaitThread(thread, nullptr);
    thread = nullptr;
}

AudioSystem::AudioSystem() = default;

AudioSystem::~AudioSystem() {
    for (auto& m : making_) m->Wait();
    making_.clear();
    for (auto& v : voices_) ReleaseChannel(v.channel);
    voices_.clear();
    Close();
}

bool AudioSystem::Open() { return Open({"", "dummy"}); }

bool AudioSystem::TryDriver(const std::string& name) {
    // The override priority makes this driver win over the environment's choice; the hint is reset
    // straight after the attempt so that it does not affect later ones.
    if (!name.empty()) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name.c_str(), SDL_HINT_OVERRIDE);
    bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!name.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!ok) return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    int freq = 0, channels = 0;
    Uint16 format = 0;
    // The device may open with a format other than the one asked for; chunks are converted to what
    // this query returns.
    Mix_QuerySpec(&freq, &format, &channels);
    g_device.spec = {freq, format, channels};
    const char* d = SDL_GetCurrentAudioDriver();
    g_device.driver = d ? d : name;
    g_device.channelUsed.assign(kInitialChannels, false);
    Mix_AllocateChannels(kInitialChannels);
    return true;
}

bool AudioSystem::Open(const std::vector<std::string>& drivers) {
    // The first attempt's result stands until Close, a failed one included, so StartVoice does not
    // search for a device again with every sound.
    if (opened_) return hasDevice_;
    opened_ = true;
    if (g_device.users == 0) {
        std::string tried;
        for (const auto& d : drivers) {
            if (TryDriver(d)) {
                g_device.users = 1;
                break;
            }
            tried += (tried.empty() ? "" : ", ") + (d.empty() ? std::string("default") : d);
        }
        if (g_device.users == 0) {
            Log::Warning("Audio: no sound device (tried " + tried + ": " + SDL_GetError() +
                         "); playing silently");
            hasDevice_ = false;
            driver_ = "silent";
            clips_.SetDevice(nullptr);
            return false;
        }
    } else {
        ++g_device.users;
    }
    hasDevice_ = true;
    driver_ = g_device.driver;
    clips_.SetDevice(&g_device.spec);
    // Voices started before the device existed keep their clock and stay silent.
    return true;
}

void AudioSystem::Close() {
    if (!opened_) return;
    AdoptMade(true);
    opened_ = false;
    if (!hasDevice_) return;
    std::vector<std::string> names;
    for (auto& v : voices_) {
        ReleaseChannel(v.channel);
        v.channel = -1;
        names.push_back(v.name);
    }
    clips_.Clear();  // chunks belong to this device
    clips_.SetDevice(nullptr);
    hasDevice_ = false;
    driver_ = "silent";
    if (--g_device.users == 0) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        g_device.channelUsed.clear();
    }
    // Voices without a channel go on by the clock; their clips are made again on demand.
    for (size_t i = 0; i < voices_.size(); ++i) voices_[i].clip = clips_.Get(names[i]);
}

AudioSystem::Voice* AudioSystem::FindVoice(VoiceId id) {
    for (auto& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

const AudioSystem::Voice* AudioSystem::FindVoice(VoiceId id) const {
    for (auto& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

void AudioSystem::ApplyVolume(const Voice& v) {
    if (v.channel >= 0) Mix_Volume(v.channel, MixVolume(v.volume * masterVolume_));
}

VoiceId AudioSystem::StartVoice(const std::string& clip, float volume, bool loop) {
    if (!opened_) Open();
    Voice v;
    v.id = nextId_++;
    if (nextId_ == 0) nextId_ = 1;
    v.name = clip;
    v.volume = volume;
    v.loop = loop;
    if (releaseIn_ > 0 && std::find(keep_.begin(), keep_.end(), clip) == keep_.end()) keep_.push_back(clip);
    // A loop or a tune played once (seconds of music, some milliseconds of synthesis) is
    // synthesised and converted on a helper thread (the recipe is read here: the bank is not
    // shared); the voice keeps time meanwhile and sounds once AdoptMade hands the clip over. So
    // does a voice of a clip a scene change is making aside already.
    if (hasDevice_ && !clips_.IsCached(clip) && !clips_.HasSoundFile(clip)) {
        const bool made = IsBeingMade(clip);
        SynthRecipe recipe;
        if (made || loop || (recipe = clips_.RecipeFor(clip)).isTune()) {
            if (made || loop) recipe = clips_.RecipeFor(clip);
            if (!made) MakeAside(clip, recipe);
            if (!loop) v.length = recipe.isTune() ? Synth::TuneLength(recipe) : recipe.Duration();
            voices_.push_back(v);
            return v.id;
        }
    }
    v.clip = clips_.Get(clip);
    if (hasDevice_) {
        if (Mix_Chunk* chunk = v.clip->Chunk(g_device.spec)) {
            v.channel = AcquireChannel();
            ApplyVolume(v);
            if (Mix_PlayChannel(v.channel, chunk, loop ? -1 : 0) < 0) {
                ReleaseChannel(v.channel);
                v.channel = -1;
            }
        }
    }
    voices_.push_back(v);
    return v.id;
}

bool AudioSystem::IsBeingMade(const std::string& clip) const {
    return std::any_of(making_.begin(), making_.end(), [&](const auto& m) { return m->name == clip; });
}

void AudioSystem::MakeAside(const std::string& name, const SynthRecipe& recipe) {
    if (IsBeingMade(name)) return;
    auto m = std::make_unique<Making>();
    m->name = name;
    m->recipe = recipe;
    m->seed = SynthRecipe::HashName(name);
    m->spec = g_device.spec;
    m->thread = SDL_CreateThread(
        [](void* self) {
            static_cast<Making*>(self)->Make();
            return 0;
        },
        "tune", m.get());
    if (!m->thread) m->Make();  // no helper to be had: made here, at once
    making_.push_back(std::move(m));
}

void AudioSystem::SceneChanged() {
    // Without a device a clip is its samples alone, made on the frame that first plays it: kept.
    if (!hasDevice_) return;
    if (releaseIn_ > 0) ReleaseLeftBehind();  // changed again before the last one settled
    keep_.clear();
    for (const std::string& name : leftBehind_)
        if (!clips_.IsCached(name) && !clips_.HasSoundFile(name)) {
            MakeAside(name, clips_.RecipeFor(name));
            keep_.push_back(name);
        }
    releaseIn_ = kSceneSettleFrames;
}

void AudioSystem::ReleaseLeftBehind() {
    releaseIn_ = 0;
    leftBehind_.clear();
    auto kept = [&](const std::string& name) {
        return std::find(keep_.begin(), keep_.end(), name) != keep_.end();
    };
    for (const std::string& name : clips_.CachedOfAtLeast(kSceneReleaseBytes)) {
        AudioClip* clip = clips_.Get(name);
        // Tunes go as their last voice ends (kReleaseBytes); sound files are decoded, not made aside.
        if (!clip->synthesised() || clip->bytes() >= kReleaseBytes || kept(name) || IsBeingMade(name) ||
            std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.clip == clip; }))
            continue;
        clips_.Release(name);
        leftBehind_.push_back(name);
    }
    keep_.clear();
}

void AudioSystem::EndVoice(Voice& v) {
    ReleaseChannel(v.channel);
    v.channel = -1;
    v.id = 0;
    // A long clip (a tune) that no voice plays any more is let go, so the music of a scene left
    // behind does not stay in memory; it is made again when it is next played.
    AudioClip* clip = v.clip;
    if (clip && clip->bytes() >= kReleaseBytes &&
        std::none_of(voices_.begin(), voices_.end(),
                     [&](const Voice& o) { return &o != &v && o.id != 0 && o.clip == clip; })) {
        v.clip = nullptr;
        const std::string name = clip->name();  // the clip goes with its name
        clips_.Release(name);
    }
}

void AudioSystem::StopVoice(VoiceId id) {
    if (Voice* v = id ? FindVoice(id) : nullptr) {
        EndVoice(*v);
        voices_.erase(
            std::remove_if(voices_.begin(), voices_.end(), [](const Voice& x) { return x.id == 0; }),
            voices_.end());
    }
}

void AudioSystem::PauseVoice(VoiceId id) {
    if (Voice* v = id ? FindVoice(id) : nullptr; v && !v->paused) {
        v->paused = true;
        if (v->channel >= 0) Mix_Pause(v->channel);
    }
}

void AudioSystem::ResumeVoice(VoiceId id) {
    if (Voice* v = id ? FindVoice(id) : nullptr; v && v->paused) {
        v->paused = false;
        if (v->channel >= 0) Mix_Resume(v->channel);
    }
}

void AudioSystem::SetVoiceVolume(VoiceId id, float volume) {
    if (Voice* v = id ? FindVoice(id) : nullptr) {
        v->volume = volume;
        ApplyVolume(*v);
    }
}

bool AudioSystem::IsVoiceAlive(VoiceId id) const { return id && FindVoice(id); }

bool AudioSystem::IsVoicePaused(VoiceId id) const {
    const Voice* v = id ? FindVoice(id) : nullptr;
    return v && v->paused;
}

float AudioSystem::VoiceTime(VoiceId id) const {
    const Voice* v = id ? FindVoice(id) : nullptr;
    return v ? static_cast<float>(v->time) : 0.0f;
}

int AudioSystem::VoiceChannel(VoiceId id) const {
    const Voice* v = id ? FindVoice(id) : nullptr;
    return v ? v->channel : -1;
}

void AudioSystem::SetMasterVolume(float v) {
    masterVolume_ = std::clamp(v, 0.0f, 1.0f);
    for (auto& voice : voices_) ApplyVolume(voice);
}

void AudioSystem::AddSource(AudioSource* s) {
    if (std::find(sources_.begin(), sources_.end(), s) == sources_.end()) sources_.push_back(s);
}

void AudioSystem::RemoveSource(AudioSource* s) {
    // A null takes the source's place so that indices stay valid when a source goes away during a
    // Tick; OnLateFrame removes the nulls after its loop.
    std::replace(sources_.begin(), sources_.end(), s, static_cast<AudioSource*>(nullptr));
}

void AudioSystem::AdoptMade(bool wait) {
    for (size_t i = 0; i < making_.size();) {
        Making& m = *making_[i];
        if (!wait && !m.done) {
            ++i;
            continue;
        }
        m.Wait();
        AudioClip* clip = clips_.Adopt(std::move(m.clip));
        bool heard = false;
        for (Voice& v : voices_) {
            if (v.id == 0 || v.clip || v.name != m.name) continue;
            v.clip = clip;
            heard = true;
            if (v.loop && clip->length() > 0) v.time = std::fmod(v.time, clip->length());
            Mix_Chunk* chunk = hasDevice_ ? clip->Chunk(g_device.spec) : nullptr;
            if (!chunk) continue;
            v.channel = AcquireChannel();
            ApplyVolume(v);
            if (Mix_PlayChannel(v.channel, chunk, v.loop ? -1 : 0) < 0) {
                ReleaseChannel(v.channel);
                v.channel = -1;
            } else if (v.paused) {
                Mix_Pause(v.channel);
            }
        }
        const std::string name = m.name;
        making_.erase(making_.begin() + static_cast<long>(i));
        // Stopped before it was made: let go at once, as a tune no voice plays.
        if (!heard && clip->bytes() >= kReleaseBytes) clips_.Release(name);
    }
}

void AudioSystem::OnLateFrame(World& world, float dt) {
    const float real = world.time().unscaledDeltaTime;
    bool ended = false;
    if (!making_.empty()) AdoptMade(false);
    if (releaseIn_ > 0 && --releaseIn_ == 0) ReleaseLeftBehind();
    for (auto& v : voices_) {
        if (v.paused) continue;
        v.time += real;
        if (!v.clip && v.length < 0) continue;  // a loop whose clip is being made
        const double len = v.length >= 0 ? v.length : v.clip->length();
        if (v.time >= len - 1e-9) {
            if (v.loop && len > 0)
                v.time = std::fmod(v.time, len);
            else {
                EndVoice(v);
                ended = true;
            }
        }
    }
    if (ended)
        voices_.erase(
            std::remove_if(voices_.begin(), voices_.end(), [](const Voice& x) { return x.id == 0; }),
            voices_.end());
    // Index loop: a source may start, stop or add sources from its tick.
    for (size_t i = 0; i < sources_.size(); ++i)
        if (AudioSource* s = sources_[i]) s->Tick(dt, real);
    sources_.erase(std::remove(sources_.begin(), sources_.end(), nullptr), sources_.end());
}

}  // namespace eng
