/*
 * Runs particle systems inside a simulated world and checks emission, lifetime, playback control,
 * repeatability and drawing. A test creates a system, changes its settings, then advances the
 * harness by frames or seconds; counts follow from rate, lifetime and elapsed simulated time.
 * Stopping ends emission first and reports through onStopped once the remaining particles are
 * gone. Drawing is checked through the list that RenderSystem builds from the same world.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/fx/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "support/Harness.h"
#include "support/ParamName.h"

namespace {

using eng::ParticleSystem;

// A system that only emits by rate, with particles that outlive the test unless told otherwise.
ParticleSystem* MakeSystem(test::Harness& h, float rate, float lifetime = 100.0f) {
    auto* ps = h.Make<ParticleSystem>("fx");
    ps->settings.emissionRate = rate;
    // Equal bounds remove the random spread, so tests can work out when a particle dies. Speed
    // keeps a range, which leaves something for the seed to vary.
    ps->settings.lifetimeMin = ps->settings.lifetimeMax = lifetime;
    ps->settings.speedMin = 0.5f;
    ps->settings.speedMax = 2.0f;
    return ps;
}

// One emission run: dt is the harness's frame step, and expected is the whole number of particles
// in rate * seconds. For example, 30 * 1.008 = 30.24 gives 30.
struct RateCase {
    float rate;
    float dt;
    float seconds;
    size_t expected;
};

class ParticleRate : public ::testing::TestWithParam<RateCase> {};

TEST_P(ParticleRate, EmitsRateTimesElapsedTime) {
    const auto& c = GetParam();
    test::Harness h(c.dt);
    auto* ps = MakeSystem(h, c.rate);
    // At rate 30 and step 0.016 a frame is worth only 0.48 of a particle, so the fraction must
    // carry over between frames or nothing would ever appear.
    h.StepSeconds(c.seconds);
    EXPECT_EQ(ps->particleCount(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Rates, ParticleRate,
                         ::testing::Values(RateCase{10, 0.01f, 1.0f, 10}, RateCase{30, 0.016f, 1.008f, 30},
                                           RateCase{7.5f, 0.01f, 2.0f, 15}, RateCase{250, 0.02f, 0.5f, 125},
                                           RateCase{0, 0.01f, 1.0f, 0}),
                         [](const ::testing::TestParamInfo<RateCase>& info) {
                             // Test names must be unique within the suite, so two cases may not
                             // share both rate and dt.
                             return "Rate" + test::ParamName(info.param.rate) + "_Step" +
                                    test::ParamName(info.param.dt);
                         });

TEST(ParticleSystem, BurstsRepeatEachCycleAndMaxParticlesCaps) {
    test::Harness h;
    auto* ps = MakeSystem(h, 0);
    ps->settings.duration = 1.0f;
    ps->settings.bursts = {{0.0f, 5}, {0.5f, 2}};
    h.StepFrames(1);
    EXPECT_EQ(ps->particleCount(), 5u);
    h.StepSeconds(1.5f);  // second cycle's t 0 and 0.5 are both past
    // Two full cycles of 5 + 2 make 14. The next two seconds would bring 14 more, but the cap
    // leaves room for one, and no particle dies to free a place.
    EXPECT_EQ(ps->particleCount(), 14u);
    ps->settings.maxParticles = 15;
    h.StepSeconds(2.0f);
    EXPECT_EQ(ps->particleCount(), 15u);
}

TEST(ParticleSystem, StopLetsParticlesFinishThenReportsOnce) {
    test::Harness h;
    auto* ps = MakeSystem(h, 100, 0.5f);
    int stopped = 0;
    ps->onStopped.Add(ps, [&] { ++stopped; });
    h.StepSeconds(0.3f);
    ps->Stop();
    EXPECT_FALSE(ps->isEmitting());
    const size_t live = ps->particleCount();
    // 100 per second for 0.3 s, with none yet at its 0.5 s lifetime.
    EXPECT_EQ(live, 30u);
    h.StepSeconds(0.25f);
    // At 0.55 s only those born in about the first 0.05 s have expired. The last, born near 0.3 s,
    // goes by about 0.8 s, before the check at 0.85 s.
    EXPECT_LT(ps->particleCount(), live);
    EXPECT_GT(ps->particleCount(), 0u);
    EXPECT_EQ(stopped, 0);
    h.StepSeconds(0.3f);
    EXPECT_EQ(ps->particleCount(), 0u);
    EXPECT_EQ(stopped, 1);
    h.StepSeconds(1.0f);
    EXPECT_EQ(stopped, 1);

    // A fresh run reports again; Stop(clear) reports at the next step.
    ps->Play();
    h.StepSeconds(0.1f);
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0u);
    h.StepFrames(1);
    EXPECT_EQ(stopped, 2);
}

TEST(ParticleSystem, NonLoopingRunEndsAfterItsDuration) {
    test::Harness h;
    auto* ps = MakeSystem(h, 10, 0.2f);
    ps->settings.looping = false;
    ps->settings.duration = 0.5f;
    int stopped = 0;
    ps->onStopped.Add(ps, [&] { ++stopped; });
    h.StepSeconds(0.6f);
    EXPECT_FALSE(ps->isEmitting());
    // Emission ended at 0.5 s, but particles born just before then live until about 0.7 s, so the
    // stop is reported between the checks at 0.6 and 0.8 s.
    EXPECT_EQ(stopped, 0);
    h.StepSeconds(0.2f);
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(ps->IsAlive());
    // Restart begins again at time 0.
    ps->Restart();
    EXPECT_FLOAT_EQ(ps->time(), 0.0f);
    h.StepSeconds(0.3f);
    EXPECT_TRUE(ps->isEmitting());
}

TEST(ParticleSystem, PauseAndTimeScaleZeroFreezeEverything) {
    test::Harness h;
    auto* ps = MakeSystem(h, 20, 0.5f);
    ps->settings.gravity = {0, -5};
    h.StepSeconds(0.25f);
    // Flattens positions and ages so that exact vector equality catches even a tiny drift.
    auto snapshot = [&] {
        std::vector<float> v;
        for (auto& p : ps->particles()) v.insert(v.end(), {p.position.x, p.position.y, p.age});
        return v;
    };
    const auto before = snapshot();
    // Two empty snapshots would compare equal and prove nothing.
    ASSERT_FALSE(before.empty());
    ps->Pause();
    EXPECT_TRUE(ps->isPaused());
    // Twice the particle lifetime, so any ageing during the pause would also remove particles.
    h.StepSeconds(1.0f);
    EXPECT_EQ(snapshot(), before);
    // Play resumes the paused run and keeps its particles, as the next comparison against the same
    // snapshot requires.
    ps->Play();
    h.world().time().timeScale = 0.0f;
    h.StepSeconds(1.0f);
    EXPECT_EQ(snapshot(), before);
    h.world().time().timeScale = 1.0f;
    h.StepFrames(1);
    EXPECT_NE(snapshot(), before);
    EXPECT_TRUE(ps->isEmitting());
}

TEST(ParticleSystem, SameSetupSameParticlesInEveryRun) {
    auto run = [](uint32_t seed) {
        test::Harness h;
        h.world().CreateObject("other");  // serials line up across runs regardless
        auto* ps = MakeSystem(h, 40, 0.7f);
        ps->settings.gravity = {0, -3};
        ps->settings.shapeRadius = 0.5f;
        // Seed 0 stands for leaving the system's own seeding in place, which must also repeat
        // between runs.
        if (seed) ps->SetSeed(seed);
        h.StepSeconds(0.5f);
        std::vector<float> v;
        for (auto& p : ps->particles()) v.insert(v.end(), {p.position.x, p.position.y, p.size});
        return v;
    };
    EXPECT_EQ(run(0), run(0));
    EXPECT_EQ(run(7), run(7));
    // Without this, a system that ignored its seed would pass the two checks above.
    EXPECT_NE(run(7), run(8));
}

TEST(ParticleSystem, DrawsOneItemPerParticleWithColourSheetAndScale) {
    test::Harness h;
    auto* ps = MakeSystem(h, 0, 1.0f);
    ps->SetSortingOrder(1234);
    // With no speed the particles stay at the emission point, so the drawn position is the
    // object's own.
    ps->settings.speedMin = ps->settings.speedMax = 0.0f;
    ps->settings.sizeMin = ps->settings.sizeMax = 0.5f;
    ps->settings.startColor = {1, 0, 0, 1};
    ps->settings.endColor = {0, 0, 1, 0};
    ps->settings.sheet = {{"art/fx/a.svg"}, {"art/fx/b.svg"}, {"art/fx/c.svg"}, {"art/fx/d.svg"}};
    ps->settings.sheetMode = eng::SheetMode::OverLifetime;
    ps->transform()->SetLocalScale({2, 2});
    ps->transform()->SetPosition({3, 1});
    ps->Emit(3);
    h.StepSeconds(0.6f);  // 60% of their life

    const auto& list = h.world().Service<eng::RenderSystem>().BuildDrawList(h.world());
    ASSERT_EQ(list.items().size(), 3u);
    for (const auto& item : list.items()) {
        EXPECT_EQ(item.sortingOrder, 1234);
        EXPECT_EQ(item.source, ps);
        // Four sheet frames over the lifetime: 0.6 * 4 = 2.4, which selects index 2.
        EXPECT_EQ(item.sprite.path, "art/fx/c.svg");
        // Red and alpha fade from 1 to 0 and blue rises from 0 to 1, giving 0.4, 0.4 and 0.6 at
        // 60%. The tolerance absorbs a frame's difference in age.
        EXPECT_NEAR(item.color.r, 0.4f, 0.02f);
        EXPECT_NEAR(item.color.b, 0.6f, 0.02f);
        EXPECT_NEAR(item.color.a, 0.4f, 0.02f);
        EXPECT_NEAR(item.matrix.a, 1.0f, 1e-4f);  // size 0.5 under object scale 2
        EXPECT_NEAR(item.matrix.tx, 3.0f, 1e-4f);
    }
}

TEST(ParticleSystem, WorldSpaceParticlesStayBehindWhenTheObjectMoves) {
    test::Harness h;
    auto* ps = MakeSystem(h, 0, 10.0f);
    ps->settings.speedMin = ps->settings.speedMax = 0.0f;
    ps->settings.space = eng::SimulationSpace::World;
    ps->transform()->SetPosition({5, 0});
    ps->Emit(1);
    // Moved before any step, so the world position must be fixed when Emit is called, not at the
    // first update.
    ps->transform()->SetPosition({-5, 0});
    h.StepFrames(1);
    const auto& list = h.world().Service<eng::RenderSystem>().BuildDrawList(h.world());
    ASSERT_EQ(list.items().size(), 1u);
    EXPECT_NEAR(list.items()[0].matrix.tx, 5.0f, 1e-4f);
}

TEST(ParticleSystem, PooledCopyStartsFreshOnEveryActivation) {
    test::Harness h;
    auto* ps = MakeSystem(h, 50, 5.0f);
    ps->settings.playOnEnable = false;  // set after AddComponent, as a builder does
    h.StepSeconds(0.2f);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0u);

    ps->settings.playOnEnable = true;
    // Switching the object off and on gives the new flag an activation to act on; 50 per second
    // for 0.2 s then makes 10.
    ps->gameObject()->SetActive(false);
    ps->gameObject()->SetActive(true);
    h.StepSeconds(0.2f);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 10u);
    ps->gameObject()->SetActive(false);
    // Deactivation clears the particles at once, without waiting for a step.
    EXPECT_EQ(ps->particleCount(), 0u);
    EXPECT_TRUE(h.world().Service<eng::RenderSystem>().BuildDrawList(h.world()).items().empty());
    ps->gameObject()->SetActive(true);
    h.StepFrames(1);
    // One frame's worth of time; continuing the previous activation would give about 0.21.
    EXPECT_NEAR(ps->time(), 0.01f, 1e-5f);
}

}  // namespace
