/*
 * Checks how the audio manager hands out short sounds, fades music and runs the weather loops.
 * Short sounds are pooled EFAudio objects: PlayEFAudio counts them per clip name in EfAudioNum and
 * lists those tied to a yard in CurrEFAudios, and closing one takes it out of both. Music and
 * weather each keep one long-lived source whose clip and volume change over time, so those tests
 * step the clock and read the source between steps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/FrontYard.h"
#include "core/AudioManager.h"
#include "core/CameraControl.h"
#include "core/EFAudio.h"
#include "core/GameManager.h"
#include "core/MapManager.h"
#include "core/PoolManager.h"
#include "core/SkyManager.h"
#include "engine/audio/AudioSystem.h"
#include "support/Harness.h"

namespace {

// The audio system is opened with the dummy driver, so no sound device is needed, and the EFAudio
// template is registered before a test asks for a sound. The manager comes last because it works
// with both.
struct AudioFixture {
    test::Harness h;
    AudioManager* am;
    AudioClipRef tap{"Tap"};
    AudioFixture() {
        h.world().Service<eng::AudioSystem>().Open({"dummy"});
        EFAudio::RegisterClass(h.world());
        am = h.Make<AudioManager>("AudioManager");
    }
    // A clip without an entry counts as 0. The manager drops an entry when its last copy ends, so
    // a plain lookup that inserts would spoil the checks for an empty map.
    int Count(const std::string& name) const {
        auto it = am->EfAudioNum.find(name);
        return it == am->EfAudioNum.end() ? 0 : it->second;
    }
    // Two front yards stacked at y 0 and y 30; the camera shows the lower one.
    void TwoYards() {
        // The yard template must be known before CreateMap builds from its name. Placing the
        // camera afterwards lets it find the yard it stands on.
        FrontYard::RegisterClass(h.world());
        auto* maps = h.Make<MapManager>("MapManager");
        maps->CreateMap({TemplateRef("FrontYard"), TemplateRef("FrontYard")});
        auto* cam = h.Make<CameraControl>("Main Camera");
        cam->SetPosition(0, 0);
    }
};

}  // namespace

TEST(AudioManager, AtMostFiveLiveCopiesPerClipAndEndedOnesMakeRoom) {
    AudioFixture f;
    std::vector<EFAudio*> played;
    // Six plays against a cap of five: the first five give objects, the sixth gives null.
    for (int i = 0; i < 6; ++i) played.push_back(f.am->PlayEFAudio(f.tap, 0, 0, false));
    for (int i = 0; i < 5; ++i) ASSERT_NE(played[static_cast<size_t>(i)], nullptr) << i;
    EXPECT_EQ(played[5], nullptr);
    EXPECT_EQ(f.Count("Tap"), 5);
    EXPECT_NE(f.am->PlayEFAudio(AudioClipRef{"Bonk"}, 0, 0, true), nullptr) << "the cap is per clip";

    // Closing must lower the count at once, 5 to 4, or the next play would still be refused.
    played[0]->Close();  // an owner cuts one short
    EXPECT_EQ(f.Count("Tap"), 4);
    EFAudio* again = f.am->PlayEFAudio(f.tap, 0, 0, false);
    EXPECT_EQ(again, played[0]) << "the pooled copy is reused";
    EXPECT_TRUE(again->audioSource->isPlaying());
    // The reused copy filled the fifth place again, so the clip is back at its cap.
    EXPECT_EQ(f.am->PlayEFAudio(f.tap, 0, 0, false), nullptr);

    // Each closes itself when its source stops; the counts follow.
    f.h.StepSeconds(5.0f);
    EXPECT_TRUE(f.am->EfAudioNum.empty());
    EXPECT_TRUE(f.am->CurrEFAudios.empty());
    EXPECT_FALSE(played[1]->gameObject()->activeSelf());
    EXPECT_NE(f.am->PlayEFAudio(f.tap, 0, 0, false), nullptr);
}

TEST(AudioManager, PositionalSoundsPlayOnlyOnTheShownYard) {
    AudioFixture f;
    // Outside a battle neither yard exists: the sound plays.
    EXPECT_NE(f.am->PlayEFAudio(f.tap, 50, 50, false), nullptr);
    f.am->ChangeMapReset();

    f.TwoYards();
    EXPECT_EQ(f.am->PlayEFAudio(f.tap, 3, 30, false), nullptr) << "the right yard is not shown";
    EXPECT_EQ(f.Count("Tap"), 0) << "a refused play leaves no count";
    std::vector<EFAudio*> bound;
    for (int i = 0; i < 3; ++i) bound.push_back(f.am->PlayEFAudio(f.tap, -3, 0, false));
    // The last argument lifts the yard check, so the same point that was refused above now plays.
    // Three bound sounds and this one make the count of 4.
    EFAudio* everywhere = f.am->PlayEFAudio(f.tap, 3, 30, true);
    ASSERT_NE(everywhere, nullptr);
    EXPECT_EQ(f.am->CurrEFAudios.size(), 3u) << "all-view sounds are not bound";
    EXPECT_EQ(f.Count("Tap"), 4);

    // A map change closes only the sounds bound to a yard, taking the count from 4 to 1.
    f.am->ChangeMapReset();
    EXPECT_TRUE(f.am->CurrEFAudios.empty());
    for (EFAudio* e : bound) EXPECT_FALSE(e->gameObject()->activeSelf());
    EXPECT_TRUE(everywhere->gameObject()->activeSelf());
    EXPECT_TRUE(everywhere->audioSource->isPlaying());
    EXPECT_EQ(f.Count("Tap"), 1);
}

TEST(AudioManager, LaterCopyDestroysItselfAndTheFirstStays) {
    AudioFixture f;
    // The Ref empties itself when its object is destroyed, which a raw pointer could not show.
    // Discarding is immediate, but the object goes only with the next frame.
    eng::Ref<AudioManager> second(f.h.Make<AudioManager>("AudioManager2"));
    EXPECT_TRUE(second->discarded());
    EXPECT_FALSE(second->audioSource) << "never woken";
    f.h.StepFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(AudioManager::Instance(), f.am);
}

TEST(AudioManager, MusicFadesOutOverTwentySecondsThenSwaps) {
    AudioFixture f;
    f.am->PlayBgAudio(AudioClipRef{"LawnDayTune"});
    eng::AudioSource* music = f.am->audioSource.Get();
    ASSERT_TRUE(music->isPlaying());
    f.am->BgmVolume = 0.8f;
    music->SetVolume(1.0f);

    f.am->FadeBgAndPlayNew(AudioClipRef{"LawnNightTune"});
    // The fade loses 0.05 per second, so a volume of 1.0 stands near 0.5 after 10 s. The clip
    // changes only at silence, and the new one starts at BgmVolume, not at the old source volume.
    f.h.StepSeconds(10.05f);
    EXPECT_NEAR(music->volume(), 0.5f, 0.02f);
    EXPECT_EQ(music->clip(), "LawnDayTune");
    f.h.StepSeconds(10.2f);
    EXPECT_EQ(music->clip(), "LawnNightTune");
    EXPECT_FLOAT_EQ(music->volume(), 0.8f);
    EXPECT_TRUE(music->isPlaying());

    // Pause and resume the same music where it stood.
    f.h.StepSeconds(0.5f);
    f.am->StopBgAudio();
    float at = music->time();
    f.h.StepSeconds(0.5f);
    EXPECT_FALSE(music->isPlaying());
    f.am->PlayBgAudio();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->time(), at);

    // The clock's music swap.
    f.am->FadeBgAndPlayNew(AudioClipRef{"FogNightTune"});
    EXPECT_EQ(f.am->nextBgm.name, "FogNightTune");
    // The rate is fixed, not the duration: from 0.8 the fade needs 0.8 / 0.05 = 16 s, so 17 s is
    // enough here.
    f.h.StepSeconds(17.0f);
    EXPECT_EQ(music->clip(), "FogNightTune");
}

TEST(AudioManager, WeatherLoopFadesInFromSilenceAndSwitchesAtOnceOtherwise) {
    AudioFixture f;
    auto* sky = f.h.Make<SkyManager>("SkyManager");
    f.h.StepFrames(1);  // the sky's first frame switches the weather loop off
    EXPECT_FALSE(f.am->wetherAudio->enabled());
    eng::AudioSource* rain = f.am->wetherAudio.Get();
    eng::AudioSource* wind = f.am->windAudio.Get();
    // The first value is the sound volume, which the rain loop follows: the 0.5 checked below
    // comes from here.
    f.am->SetVolume(0.5f, 1.0f);

    struct Level {
        int rain;
        const char* weather;
        const char* wind;  // "" keeps what it had
    };
    for (const Level& l :
         {Level{2, "Rain1", ""}, Level{6, "Rain2", "SmallWind"}, Level{9, "Rain3", "BigWind"}}) {
        sky->rainScale = l.rain;
        f.am->SetWeatherVolume(true, false);
        f.am->SetWindVolume(true, false);
        EXPECT_EQ(rain->clip(), l.weather) << l.rain;
        if (*l.wind) {
            EXPECT_EQ(wind->clip(), l.wind) << l.rain;
        }
        EXPECT_FLOAT_EQ(rain->volume(), 0.5f);
        EXPECT_TRUE(rain->isPlaying());
    }

    // Off at once, then on with a fade from silence: 0.01 per 0.2 s up to the sound volume.
    f.am->SetWeatherVolume(false, true);
    EXPECT_FALSE(rain->enabled());
    EXPECT_FLOAT_EQ(rain->volume(), 0.0f);
    f.am->SetWeatherVolume(true, true);
    EXPECT_TRUE(rain->enabled());
    EXPECT_TRUE(rain->isPlaying());
    // Ten steps of 0.2 s give 10 * 0.01 = 0.1; the tolerance allows one step more or less.
    f.h.StepSeconds(2.05f);
    EXPECT_NEAR(rain->volume(), 0.1f, 0.011f);
    // Switched on again while playing: the volume is set at once and the fade ends.
    f.am->SetWeatherVolume(true, true);
    EXPECT_FLOAT_EQ(rain->volume(), 0.5f);
    f.h.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(rain->volume(), 0.5f);
    EXPECT_FALSE(f.am->IsRunning(f.am->WeatherCoroutine));
}
