#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Synth.h"
#include "support/Harness.h"
#include "support/ParamName.h"

namespace {

using eng::AudioSource;
using eng::AudioSystem;

// Waits in wall-clock time, for work done by the device thread. The clock checks step the harness
// instead and need no waiting.
void SleepSeconds(double s) { std::this_thread::sleep_for(std::chrono::duration<double>(s)); }

// Sources must agree with the clip clock whatever the backend.
void ExpectClockBehaviour(test::Harness& h) {
    auto& audio = h.world().Service<AudioSystem>();
    auto* src = h.Make<AudioSource>("sfx");
    src->SetClip("splat1");
    // The steps below are fractions of this length, so a clip of only a few frames would make the
    // checks meaningless.
    const float len = audio.clips().Get("splat1")->length();
    ASSERT_GT(len, 0.05f);

    src->Play();
    EXPECT_TRUE(src->isPlaying());
    h.StepSeconds(len / 2);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), len / 2, 0.011f);

    src->Pause();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(src->isPaused());
    const float held = src->time();
    h.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(src->time(), held);

    src->UnPause();
    EXPECT_TRUE(src->isPlaying());
    // Half the clip was played before the pause, so a full length more is sure to pass the end.
    // The finished voice must be given back as well.
    h.StepSeconds(len);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(audio.voiceCount(), 0u);

    // A loop outlives its clip and wraps its time.
    src->SetLoop(true);
    src->Play();
    // 3.3 lengths end about a third of the way into the fourth pass, well away from a wrap where
    // rounding could decide the result.
    h.StepSeconds(len * 3.3f);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_LT(src->time(), len);

    // One-shots ride on the source and end with Stop.
    src->PlayOneShot("Bonk", 0.5f);
    // The loop and the one-shot hold one voice each, and Stop has to release both.
    EXPECT_EQ(audio.voiceCount(), 2u);
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(audio.voiceCount(), 0u);

    // Swapping the clip stops the old one; disabling the object stops it too.
    src->Play();
    // The source is still set to loop, so the sound cannot have ended by itself; only the swap can
    // have stopped it.
    src->SetClip("Bonk");
    EXPECT_FALSE(src->isPlaying());
    src->Play();
    src->gameObject()->SetActive(false);
    EXPECT_FALSE(src->isPlaying());
    src->Play();  // ignored while inactive
    EXPECT_FALSE(src->isPlaying());

    // Destroying a playing source frees its voice.
    src->gameObject()->SetActive(true);
    src->Play();
    h.world().Destroy(src->gameObject());
    // The count is read after a step, so a destroy that is carried out at the end of the frame
    // passes too.
    h.StepFrames(1);
    EXPECT_EQ(audio.voiceCount(), 0u);
}

TEST(AudioSystem, ImpossibleDriverFallsBackToSilenceAndKeepsTheClock) {
    test::Harness h;
    auto& audio = h.world().Service<AudioSystem>();
    // Open returns false but leaves a usable system: voices still start and run on the clock, as
    // the shared checks show.
    EXPECT_FALSE(audio.Open({"no-such-driver"}));
    EXPECT_FALSE(audio.hasDevice());
    EXPECT_EQ(audio.driver(), "silent");
    int lines = 0;
    for (const auto& l : h.world().log().Lines()) lines += l.find("playing silently") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_FALSE(audio.Open());  // already decided: no retry, no second line
    // A voice without a device exists but has no mixer channel, which is reported as -1.
    EXPECT_EQ(audio.VoiceChannel(audio.StartVoice("Bonk", 1, false)), -1);
    ExpectClockBehaviour(h);
}

TEST(AudioSystem, DummyDriverPlaysAChannelToItsEnd) {
    test::Harness h;
    auto& audio = h.world().Service<AudioSystem>();
    ASSERT_TRUE(audio.Open({"dummy"}));
    EXPECT_EQ(audio.driver(), "dummy");
    eng::VoiceId v = audio.StartVoice("Tap", 1.0f, false);
    int ch = audio.VoiceChannel(v);
    ASSERT_GE(ch, 0);
    EXPECT_TRUE(Mix_Playing(ch));
    // The device consumes the chunk on its own thread, in real time.
    const float len = audio.clips().Get("Tap")->length();
    // Each round waits a tenth of the clip plus 10 ms. A hundred rounds make about ten clip
    // lengths and one second, so a stalled device fails the test instead of hanging it.
    for (int i = 0; i < 100 && Mix_Playing(ch); ++i) SleepSeconds(len / 10 + 0.01);
    EXPECT_FALSE(Mix_Playing(ch));
    ExpectClockBehaviour(h);
}

// Steps frames (a little real time each) until the voice has a mixer channel.
bool SoundsSoon(test::Harness& h, AudioSystem& audio, eng::VoiceId v) {
    for (int i = 0; i < 500 && audio.VoiceChannel(v) < 0; ++i) {
        SleepSeconds(0.005);
        h.StepFrames(1);
    }
    return audio.VoiceChannel(v) >= 0;
}

TEST(AudioSystem, ATuneIsMadeAsideFirstAndLetGoWhenNoVoicePlaysIt) {
    test::Harness h;
    auto& audio = h.world().Service<AudioSystem>();
    ASSERT_TRUE(audio.Open({"dummy"}));
    const size_t before = audio.clips().cachedCount();
    // A tune not made yet keeps time at once and sounds once it is made on a helper thread.
    eng::VoiceId tune = audio.StartVoice("LawnDayTune", 1.0f, true);
    EXPECT_TRUE(audio.IsVoiceAlive(tune));
    h.StepFrames(1);
    EXPECT_GT(audio.VoiceTime(tune), 0.0f);
    ASSERT_TRUE(SoundsSoon(h, audio, tune));
    EXPECT_TRUE(Mix_Playing(audio.VoiceChannel(tune)));
    eng::VoiceId tap = audio.StartVoice("Tap", 1.0f, false);
    EXPECT_GE(audio.VoiceChannel(tap), 0) << "short sounds start at once";
    const eng::AudioClip* clip = audio.clips().Get("LawnDayTune");
    const float len = clip->length();
    ASSERT_GE(clip->bytes(), AudioSystem::kReleaseBytes);
    EXPECT_TRUE(clip->samples().empty()) << "only the device's copy is kept";
    EXPECT_EQ(audio.clips().cachedCount(), before + 2);
    // A second voice of the tune keeps it while the first stops.
    eng::VoiceId again = audio.StartVoice("LawnDayTune", 1.0f, true);
    EXPECT_GE(audio.VoiceChannel(again), 0) << "made already";
    audio.StopVoice(tune);
    EXPECT_EQ(audio.clips().cachedCount(), before + 2);
    audio.StopVoice(again);
    EXPECT_EQ(audio.clips().cachedCount(), before + 1) << "the tune is let go";
    audio.StopVoice(tap);
    EXPECT_EQ(audio.clips().cachedCount(), before + 1) << "a short sound stays";
    // Played again, it is made again, the same.
    eng::VoiceId back = audio.StartVoice("LawnDayTune", 1.0f, true);
    ASSERT_TRUE(SoundsSoon(h, audio, back));
    EXPECT_FLOAT_EQ(audio.clips().Get("LawnDayTune")->length(), len);
    audio.StopVoice(back);
    // A tune played once is made aside too, not on the frame that starts it.
    eng::VoiceId once = audio.StartVoice("LawnNightTune", 1.0f, false);
    EXPECT_LT(audio.VoiceChannel(once), 0);
    ASSERT_TRUE(SoundsSoon(h, audio, once));
    audio.StopVoice(once);
    EXPECT_EQ(audio.clips().cachedCount(), before + 1);
    // It ends when its clip would, whether or not the helper has handed the clip over: frames
    // stepped without a pause run far ahead of the helper here.
    const double onceLen = eng::Synth::TuneLength(audio.clips().RecipeFor("LawnNightTune"));
    eng::VoiceId timed = audio.StartVoice("LawnNightTune", 1.0f, false);
    const int frames = static_cast<int>(onceLen / h.dt());
    h.StepFrames(frames - 1);
    EXPECT_TRUE(audio.IsVoiceAlive(timed));
    h.StepFrames(2);
    EXPECT_FALSE(audio.IsVoiceAlive(timed));
    // Stopped before it was made: not kept either.
    audio.StopVoice(audio.StartVoice("LawnNightTune", 1.0f, true));
    for (int i = 0; i < 300; ++i) {
        SleepSeconds(0.005);
        h.StepFrames(1);
    }
    EXPECT_EQ(audio.clips().cachedCount(), before + 1);
    EXPECT_EQ(audio.voiceCount(), 0u);
}

// The conversion to the device's format needs a buffer of several times the clip (a 22 kHz mono
// float clip made 44.1 kHz stereo: eight times its samples' bytes, four times the result); the
// clip keeps only what plays.
TEST(AudioClip, ItsDeviceCopyHoldsOnlyWhatPlays) {
    std::vector<float> samples(static_cast<size_t>(eng::Synth::kSampleRate), 0.25f);
    eng::AudioClip clip("second", std::move(samples), true);
    Mix_Chunk* chunk = clip.Chunk({44100, AUDIO_S16SYS, 2});
    ASSERT_NE(chunk, nullptr);
    EXPECT_EQ(chunk->alen, 44100u * 2 * 2);
    EXPECT_LE(malloc_usable_size(chunk->abuf), chunk->alen + 8192u);
    EXPECT_EQ(clip.bytes(), chunk->alen);
    const auto* s16 = reinterpret_cast<const int16_t*>(chunk->abuf);
    EXPECT_NEAR(s16[chunk->alen / 4], 0.25 * 32767, 300) << "the samples are the clip's";
}

// The scene change's release: a long sound the scene left did not play goes once the change has
// settled, and is made again aside (not on the frame that plays it) when that scene comes back.
TEST(AudioSystem, ASceneChangeLetsGoTheLongSoundsTheSceneLeftAndMakesThemAsideOnItsReturn) {
    test::Harness h;
    auto& audio = h.world().Service<AudioSystem>();
    ASSERT_TRUE(audio.Open({"dummy"}));
    auto& bank = audio.clips();
    const std::string battle = "Rain1", other = "Rain2", brief = "Tap";
    auto play = [&](const std::string& clip) { return audio.StartVoice(clip, 1.0f, false); };
    // The battle: two long sounds and a short one, all ended; one long sound still sounding.
    play(battle);
    play(brief);
    h.StepSeconds(bank.Get(battle)->length() + 0.1f);
    ASSERT_GE(bank.Get(battle)->bytes(), AudioSystem::kSceneReleaseBytes);
    ASSERT_LT(bank.Get(battle)->bytes(), AudioSystem::kReleaseBytes);
    eng::VoiceId sounding = play(other);
    // The menu: nothing goes before it settles, then the long sound no voice plays.
    audio.SceneChanged();
    h.StepFrames(AudioSystem::kSceneSettleFrames - 1);
    EXPECT_TRUE(bank.IsCached(battle));
    ASSERT_TRUE(audio.IsVoiceAlive(sounding)) << "the test needs it sounding at the release";
    h.StepFrames(1);
    EXPECT_FALSE(bank.IsCached(battle));
    EXPECT_TRUE(bank.IsCached(other)) << "played at the release";
    EXPECT_TRUE(bank.IsCached(brief)) << "short sounds stay";
    EXPECT_EQ(audio.leftAtSceneChange(), std::vector<std::string>{battle});
    // Played on the menu after the change: the menu's own, kept at the next change's release.
    h.StepSeconds(bank.Get(other)->length());
    ASSERT_FALSE(audio.IsVoiceAlive(sounding));
    // The battle again: its long sound is being made on a helper at once; a voice of it waits for
    // the clip, then sounds, and ends when the sound would.
    audio.SceneChanged();
    EXPECT_TRUE(audio.IsBeingMade(battle));
    EXPECT_FALSE(bank.IsCached(battle));
    eng::VoiceId again = play(battle);
    EXPECT_LT(audio.VoiceChannel(again), 0);
    ASSERT_TRUE(SoundsSoon(h, audio, again));
    const float len = bank.Get(battle)->length();
    h.StepSeconds(len + 0.1f);
    EXPECT_FALSE(audio.IsVoiceAlive(again));
    h.StepFrames(AudioSystem::kSceneSettleFrames);
    EXPECT_TRUE(bank.IsCached(battle)) << "made for this scene";
    EXPECT_FALSE(bank.IsCached(other)) << "the menu's, not played here";
    EXPECT_EQ(audio.leftAtSceneChange(), std::vector<std::string>{other});
    EXPECT_EQ(audio.voiceCount(), 0u);
}

TEST(AudioSystem, WithoutADeviceASceneChangeKeepsEverySound) {
    test::Harness h;
    auto& audio = h.world().Service<AudioSystem>();
    audio.Open({"no-such-driver"});
    audio.StartVoice("Rain1", 1.0f, false);
    h.StepSeconds(3.5f);
    audio.SceneChanged();
    h.StepFrames(AudioSystem::kSceneSettleFrames);
    EXPECT_TRUE(audio.clips().IsCached("Rain1"));
    EXPECT_TRUE(audio.leftAtSceneChange().empty());
}

TEST(AudioSystem, DiskDriverWritesAudibleSamples) {
    test::Harness h;
    // SDL's disk driver takes its output path from an environment variable, so the variable must
    // be set before Open.
    auto file = h.dataDir() / "out.raw";
    ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    {
        auto& audio = h.world().Service<AudioSystem>();
        ASSERT_TRUE(audio.Open({"disk"}));
        EXPECT_EQ(audio.driver(), "disk");
        audio.StartVoice("Bleep", 1.0f, false);
        SleepSeconds(0.25);
        // The file is read back only after Close, when the driver has finished writing it.
        audio.Close();
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 4096u);
    size_t nonZero = 0;
    // Takes the raw bytes as 16-bit samples; memcpy avoids a misaligned read through a cast
    // pointer. Only samples beyond 200 of 32767 count, so a long file of silence still fails.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        int16_t s;
        std::memcpy(&s, &bytes[i], 2);
        nonZero += std::abs(s) > 200;
    }
    EXPECT_GT(nonZero, 500u);
}

struct FadeCase {
    eng::FadeClock clock;
    float timeScale;
    // False when the fade's clock stands still, in which case the volume must stay where it
    // started.
    bool reaches;
};

class AudioFade : public ::testing::TestWithParam<FadeCase> {};

TEST_P(AudioFade, ReachesItsTargetOnItsClock) {
    test::Harness h;
    auto& audio = h.world().Service<AudioSystem>();
    audio.Open({"no-such-driver"});
    auto* src = h.Make<AudioSource>();
    src->SetClip("LawnDayTune");
    src->SetLoop(true);
    src->Play();
    h.world().time().timeScale = GetParam().timeScale;
    // The fade runs from 1 to 0.2 in 0.5 s. After 0.25 s half of the 0.8 is gone, which gives 0.6;
    // after 0.55 s it is just past its end.
    src->FadeTo(0.2f, 0.5f, GetParam().clock);
    h.StepSeconds(0.25f);
    if (GetParam().reaches) {
        EXPECT_NEAR(src->volume(), 0.6f, 0.03f);
    }
    h.StepSeconds(0.3f);
    if (GetParam().reaches) {
        EXPECT_FLOAT_EQ(src->volume(), 0.2f);
        EXPECT_FALSE(src->isFading());
    } else {
        EXPECT_FLOAT_EQ(src->volume(), 1.0f);
        EXPECT_TRUE(src->isFading());
    }
    // Fading up works the same way, and SetVolume cancels a fade.
    h.world().time().timeScale = 1.0f;
    // In the frozen case the first fade is still pending, so reaching 1 here also shows that a new
    // fade replaces the old one.
    src->FadeTo(1.0f, 0.1f, GetParam().clock);
    h.StepSeconds(0.11f);
    EXPECT_FLOAT_EQ(src->volume(), 1.0f);
    src->FadeTo(0.0f, 1.0f, GetParam().clock);
    src->SetVolume(0.5f);
    h.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(src->volume(), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Clocks, AudioFade,
                         ::testing::Values(FadeCase{eng::FadeClock::Unscaled, 1.0f, true},
                                           FadeCase{eng::FadeClock::Unscaled, 0.0f, true},
                                           FadeCase{eng::FadeClock::Scaled, 1.0f, true},
                                           FadeCase{eng::FadeClock::Scaled, 0.0f, false}),
                         [](const ::testing::TestParamInfo<FadeCase>& info) {
                             const FadeCase& c = info.param;
                             return std::string(c.clock == eng::FadeClock::Scaled ? "Scaled" : "Unscaled") +
                                    "_TimeScale" + test::ParamName(c.timeScale);
                         });

TEST(AudioSource, PlayOnEnableSoundsOnEveryActivation) {
    test::Harness h;
    h.world().Service<AudioSystem>().Open({"no-such-driver"});
    auto* src = h.Make<AudioSource>("efx");
    src->playOnEnable = true;  // set after AddComponent, as a builder does
    src->SetClip("Bonk");
    h.StepFrames(1);
    EXPECT_TRUE(src->isPlaying());
    src->gameObject()->SetActive(false);
    // Deactivation silences the source at once, with no step in between, while activation is
    // checked after a step.
    EXPECT_FALSE(src->isPlaying());
    src->gameObject()->SetActive(true);
    h.StepFrames(1);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_FLOAT_EQ(src->time(), 0.0f);  // started at the end of the activating frame
}

}  // namespace
