/*
 * Checks the scene light as a sum of a clock, a weather and a thunder term, which the tests move
 * mainly through the sky. Setting the clock directly changes the light at once, while thunder and
 * eased rain changes run over 30 seconds of stepped time. Rain and thunder affect it only once the
 * fixture has maps, so tests of their effect call SetHaveMaps(true) first.
 */
#include <gtest/gtest.h>

#include "core/LevelFixture.h"

using test::LevelFixture;

TEST(GobalLight, IntensityFollowsTheClock) {
    LevelFixture f;
    struct Case {
        int minute;
        float timeTerm;
        float intensity;
    };
    // At minute 0 the clock adds nothing and 0.8 remains: 0.5 from weather plus 0.3 from thunder.
    // The morning ramp climbs from 0 at 300 to 0.2 at 420, so 360, halfway, gives 0.1 and a total
    // of 0.9.
    const Case cases[] = {{700, 0.2f, 1.0f},  {0, 0.0f, 0.8f},   {1300, 0.0f, 0.8f}, {360, 0.1f, 0.9f},
                          {1080, 0.1f, 0.9f}, {300, 0.0f, 0.8f}, {420, 0.2f, 1.0f},  {1140, 0.0f, 0.8f}};
    for (const Case& c : cases) {
        f.sky->DirectSetTime(c.minute, false);
        EXPECT_NEAR(f.light->TimeIntensity, c.timeTerm, 1e-5f) << c.minute;
        EXPECT_NEAR(f.light->Intensity(), c.intensity, 1e-5f) << c.minute;
        EXPECT_NEAR(f.light->gobalLight->intensity(), c.intensity, 1e-5f) << c.minute;
    }
    // A tick outside the ramps leaves the clock term alone.
    f.sky->DirectSetTime(700, false);
    f.sky->SetTime(701);
    EXPECT_NEAR(f.light->TimeIntensity, 0.2f, 1e-6f);
}

TEST(GobalLight, ThunderEasesOverThirtySeconds) {
    struct Case {
        bool notDark;
        float target;
    };
    for (Case c : {Case{false, 0.0f}, Case{true, 0.2f}}) {
        LevelFixture f;
        f.SetHaveMaps(true);
        f.sky->DirectSetTime(0, false);
        f.light->LightingNotDark = c.notDark;
        f.sky->SetIsThunder(true);
        // Half the time covers half the way from 0.3: 0.15 for target 0, 0.25 for target 0.2. The
        // second step runs just past 30 s, so the term must sit exactly on its target and the
        // coroutine must have ended.
        f.h.StepSeconds(15.0f);
        EXPECT_NEAR(f.light->ThunderIntensity, (0.3f + c.target) / 2, 0.002f);
        EXPECT_TRUE(f.light->IsRunning(f.light->ThunderCoroutine));
        f.h.StepSeconds(15.05f);
        EXPECT_FLOAT_EQ(f.light->ThunderIntensity, c.target);
        EXPECT_FALSE(f.light->IsRunning(f.light->ThunderCoroutine));
        EXPECT_NEAR(f.light->Intensity(), c.target + 0.5f, 1e-5f);
    }
}

TEST(GobalLight, WeatherTerm) {
    LevelFixture f;
    f.sky->DirectSetTime(0, false);
    f.sky->DirectSetRainScale(6, false);  // no yard yet: the light stays
    EXPECT_FLOAT_EQ(f.light->Intensity(), 0.8f);
    f.sky->SetIsThunder(true);
    EXPECT_FALSE(f.sky->isThunder);

    f.SetHaveMaps(true);
    f.sky->DirectSetRainScale(10, false);  // at once
    // Rain 10 takes the weather term from 0.5 to 0, which leaves the calm thunder term of 0.3.
    EXPECT_NEAR(f.light->Intensity(), 0.3f, 1e-5f);
    f.sky->rainScale = 0;
    f.light->RainScaleChange(true);  // eased back over 30 s
    f.h.StepSeconds(15.0f);
    EXPECT_NEAR(f.light->WeatherIntensity, 0.25f, 0.002f);
    f.h.StepSeconds(15.05f);
    EXPECT_FLOAT_EQ(f.light->WeatherIntensity, 0.5f);

    // Rain 10 in thunder at night: fully dark.
    f.sky->DirectSetRainScale(15, false);
    EXPECT_EQ(f.sky->rainScale, 10);
    f.sky->isThunder = true;
    // Writing the isThunder field starts no easing, so InitIntensity is what brings the terms in
    // line with the sky at once.
    f.light->InitIntensity();
    EXPECT_NEAR(f.light->Intensity(), 0.0f, 1e-5f);

    f.sky->ResetAll();
    EXPECT_FLOAT_EQ(f.light->Intensity(), 1.0f);
    EXPECT_EQ(f.sky->rainScale, 0);
    EXPECT_FALSE(f.sky->isThunder);
}
