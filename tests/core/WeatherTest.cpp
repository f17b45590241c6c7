/*
 * Drives the sky's rain, snow and thunder in a small battle scene and checks what follows:
 * particle rates, haze, wind, sound, sent records and struck cells. Each case builds a fresh
 * fixture, so no weather carries over between tests. The direct setters act at once, while the
 * stepwise ones need a yard and fade as the harness steps time, so the tests step before they read
 * a final rate. Host or guest role is chosen after the yard and before the weather is set. Thunder
 * is driven by calling ThunderRoll by hand, with its count and block preset.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <utility>

#include "board/Lightning.h"
#include "core/AudioManager.h"
#include "engine/time/Time.h"
#include "net/NetCapture.h"
#include "net/NetCodes.h"
#include "plants/Clematis.h"
#include "plants/Umbrellaleaf.h"
#include "zombies/RegistryFixture.h"

namespace {

// The battle fixture with the music and loops manager, whose rain loop tells the rain sound.
struct WeatherFixture : test::RegistryFixture {
    AudioManager* audio = h.Make<AudioManager>("AudioManager");
    WeatherFixture() { h.StepFrames(1); }
    // A missing loop counts as silence, the same as a disabled one.
    bool RainSound() const {
        eng::AudioSource* loop = audio->wetherAudio.Get();
        return loop && loop->enabled();
    }
    // Links plant and cell both ways by hand. It does not look at what the cell held before.
    template <class P>
    P* Rod(Grid* g) {
        auto* p = h.Make<P>("Rod");
        p->currGrid(g);
        g->CurrPlantBase(p);
        return p;
    }
};

// Distance in cells where a diagonal step counts as one: from (4, 2) to (6, 3) it is max(2, 1) =
// 2. A distance of at most 1 is thus the 3 by 3 block around a cell.
int Chebyshev(const Grid* a, const Grid* b) {
    return std::max(std::abs(a->Point.x - b->Point.x), std::abs(a->Point.y - b->Point.y));
}

}  // namespace

TEST(Weather, DirectRainSetsLevelEmissionHazeWindAndSound) {
    // The rate is 30 per stored level, and the fog value is compared only in rows with haze.
    struct Case {
        int scale, level, rate;
        bool haze;
        float fog;
        int wind;
        bool sound;
    };
    const Case cases[] = {
        {15, 10, 300, true, 0.1f, 2, true},  // capped at 10
        {7, 7, 210, true, -0.05f, 1, true},  // the first hazy level
        {6, 6, 180, false, -0.4f, 1, true},  // no haze up to 6
        {1, 1, 30, false, -0.4f, 0, true},   // any rain plays the loop when set at once
        {0, 0, 0, false, -0.4f, 0, false},
        {-4, 0, 0, false, -0.4f, 0, false},  // a negative level is no rain
    };
    for (const Case& c : cases) {
        WeatherFixture f;  // no yard needed for the direct form
        f.sky->DirectSetRainScale(c.scale, false);
        SCOPED_TRACE(c.scale);
        EXPECT_EQ(f.sky->rainScale, c.level);
        EXPECT_EQ(f.sky->RainRate(), c.rate);
        EXPECT_EQ(f.sky->RainParticle->settings.emissionRate, static_cast<float>(c.rate));
        // Follows the requested scale, not the stored level: -4 is stored as 0 and emits nothing,
        // yet the object is expected active.
        EXPECT_EQ(f.sky->RainParticle->gameObject()->activeSelf(), c.scale != 0);
        EXPECT_EQ(f.sky->HazeOn(), c.haze);
        if (c.haze) {
            EXPECT_NEAR(f.sky->FogIntensity(), c.fog, 1e-5f);
        }
        EXPECT_EQ(f.sky->windScale, c.wind);
        // Integer division drops the rest: 10 / 4 = 2, 7 / 4 = 1, 1 / 4 = 0.
        EXPECT_EQ(f.sky->WindScale(), c.level / 4);
        EXPECT_EQ(f.RainSound(), c.sound);
    }
}

TEST(Weather, StepwiseRainNeedsABattleAndFadesToItsLevel) {
    WeatherFixture f;
    f.sky->SetRainScale(5, false);  // no yard yet
    EXPECT_EQ(f.sky->rainScale, 0);
    EXPECT_FALSE(f.sky->RainFading());

    f.Yard();
    // The capture starts before the rain is set, because the first record it holds is expected to
    // be that change.
    test::NetCapture net(f.h.world());
    f.Host();
    f.sky->SetRainScale(15, false);
    EXPECT_EQ(f.sky->rainScale, 15) << "the stepwise form stores what it is given";
    EXPECT_TRUE(f.sky->HazeOn());
    EXPECT_NEAR(f.sky->FogIntensity(), -0.2f, 1e-5f) << "the haze starts thin";
    f.h.StepSeconds(1.0f);
    EXPECT_NEAR(f.sky->RainRate(), 20, 1) << "one drop a second more every 0.05 s";
    EXPECT_EQ(f.sky->windScale, 0) << "the wind follows at the end";
    // Level 15 means 15 * 30 = 450 steps of 0.05 s, or 22.5 s; the rest is room for the haze to
    // finish.
    f.h.StepSeconds(22.5f + 6.0f);  // 450 steps, then the haze up to 0.35
    EXPECT_EQ(f.sky->RainRate(), 450);
    EXPECT_NEAR(f.sky->FogIntensity(), 0.35f, 1e-5f);
    EXPECT_EQ(f.sky->windScale, 3);
    EXPECT_FALSE(f.sky->RainFading());

    auto sent = net.Sent<net::HostMsg::Weather>();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front().RnSc, 15);
    EXPECT_EQ(sent.front().SnSc, 0);
    EXPECT_TRUE(sent.front().isFade);

    // Falling back: the rate steps down, the haze goes off at once and thins.
    f.sky->SetRainScale(3, false);
    EXPECT_FALSE(f.sky->HazeOn());
    // From 450 down to 3 * 30 = 90 is 360 steps, about 18 s at the rising pace, so 40 s leaves
    // room.
    f.h.StepSeconds(40.0f);
    EXPECT_EQ(f.sky->RainRate(), 90);
    EXPECT_EQ(f.sky->windScale, 0);
}

TEST(Weather, StepwiseRainSoundSwitchesAtSixty) {
    WeatherFixture f;
    f.Yard();
    f.sky->SetRainScale(2, false);
    int onAt = -1;
    // Stepping single frames catches the rate at the moment the sound switches. The check follows
    // the step, so the frame that ends the fade at 60 is still seen.
    while (f.sky->RainFading()) {
        f.h.StepFrames(1);
        if (onAt < 0 && f.RainSound()) onAt = f.sky->RainRate();
    }
    EXPECT_EQ(onAt, 60) << "the rain sound starts from level 2";
    // The target is 30, so the fade passes 59, the first rate below the threshold.
    f.sky->SetRainScale(1, false);
    int offAt = -1;
    while (f.sky->RainFading()) {
        f.h.StepFrames(1);
        if (offAt < 0 && !f.RainSound()) offAt = f.sky->RainRate();
    }
    EXPECT_EQ(offAt, 59);
}

TEST(Weather, GuestsApplyRecordsOnlyFromTheHost) {
    WeatherFixture f;
    f.Yard();
    f.Guest();
    f.sky->DirectSetRainScale(8, false);
    f.sky->SetRainScale(8, false);
    EXPECT_EQ(f.sky->rainScale, 0) << "a guest's own set does nothing";

    // The last flag picks the form: false sets 8 * 30 = 240 at once, true starts a fade from the
    // present rate.
    f.sky->ApplyWeatherChange(WeatherChange{8, 0, true, false});
    EXPECT_EQ(f.sky->rainScale, 8);
    EXPECT_EQ(f.sky->RainRate(), 240);
    EXPECT_TRUE(f.sky->isThunder);

    f.sky->ApplyWeatherChange(WeatherChange{2, 0, true, true});
    EXPECT_EQ(f.sky->rainScale, 2);
    EXPECT_TRUE(f.sky->RainFading());

    // A damaged record's level is kept, but the fade aims at a bounded rate and ends.
    f.sky->ApplyWeatherChange(WeatherChange{INT_MAX, INT_MAX, true, true});
    f.h.StepSeconds(240.0f);
    EXPECT_FALSE(f.sky->RainFading());
    EXPECT_EQ(f.sky->RainRate(), SkyManager::kMaxFadeLevel * SkyManager::kRainPerLevel);
    // One level less than the rain, since snow emits 30 per level less 30.
    EXPECT_EQ(f.sky->SnowRate(), (SkyManager::kMaxFadeLevel - 1) * SkyManager::kRainPerLevel);
}

TEST(Weather, SnowEmitsThirtyPerLevelLessThirty) {
    WeatherFixture f;
    f.Yard();
    f.sky->DirectSetSnowScale(12, false);
    // 12 is capped at 10, which gives 10 * 30 - 30 = 270.
    EXPECT_EQ(f.sky->snowScale, 10);
    EXPECT_EQ(f.sky->SnowRate(), 270);
    f.sky->DirectSetSnowScale(1, false);
    EXPECT_EQ(f.sky->SnowRate(), 0);
    EXPECT_TRUE(f.sky->SnowParticle->gameObject()->activeSelf());
    // Level 3 aims at 60, which is 3 s at 0.05 s a step.
    f.sky->SetSnowScale(3, false);
    f.h.StepSeconds(3.5f);
    EXPECT_EQ(f.sky->SnowRate(), 60);
    f.sky->SetSnowScale(0, false);
    EXPECT_FALSE(f.sky->SnowParticle->gameObject()->activeSelf());
    f.h.StepSeconds(3.5f);
    EXPECT_EQ(f.sky->SnowRate(), 0) << "no level emits below nothing";
}

TEST(Weather, ThunderNeedsABattleAndAChange) {
    WeatherFixture f;
    f.sky->SetIsThunder(true);
    EXPECT_FALSE(f.sky->isThunder) << "outside a battle";
    f.Yard();
    test::NetCapture net(f.h.world());
    f.Host();
    f.sky->DirectSetRainScale(10, false);
    f.sky->SetIsThunder(true);
    // Cleared by hand as a marker: a repeated set that was treated as a change would turn it back
    // on.
    f.sky->canLightning = false;
    f.sky->SetIsThunder(true);
    EXPECT_FALSE(f.sky->canLightning) << "the same value does not reset the block";
    auto sent = net.Sent<net::HostMsg::Weather>();
    ASSERT_EQ(sent.size(), 2u);  // the rain, then thunder once
    // The thunder record carries the current rain level too, not just the flag that changed.
    EXPECT_EQ(sent[1].RnSc, 10);
    EXPECT_TRUE(sent[1].isTud);
    EXPECT_FALSE(sent[1].isFade);
}

TEST(Weather, TheRollStrikesByTheSeventhMinute) {
    WeatherFixture f;
    f.Yard();
    for (int trial = 0; trial < 30; ++trial) {
        f.sky->canLightning = true;
        f.sky->LightningTime = 0;
        int minutes = 0;
        // The bound of 8 ends the loop even if no strike comes, so the check below fails instead
        // of hanging.
        do {
            f.sky->ThunderRoll();
            ++minutes;
        } while (f.sky->canLightning && minutes < 8);
        EXPECT_LE(minutes, 7) << "six misses raise the count to 6 and the next minute strikes";
        EXPECT_EQ(f.sky->LightningTime, 0);
        EXPECT_FALSE(f.sky->canLightning);
    }
    // Before the count reaches 6 a minute strikes one time in fifteen.
    int strikes = 0;
    const int rolls = 6000;
    for (int i = 0; i < rolls; ++i) {
        // Both fields are reset before each roll; otherwise the block or a grown count would
        // change the odds.
        f.sky->canLightning = true;
        f.sky->LightningTime = 0;
        f.sky->ThunderRoll();
        if (!f.sky->canLightning) ++strikes;
    }
    // The deviation is sqrt(6000 * 1/15 * 14/15), so the margin of 80 is about four of them.
    EXPECT_NEAR(strikes, rolls / 15, 80) << "400 expected, sd about 19";
    // Blocked minutes count on.
    f.sky->canLightning = false;
    f.sky->LightningTime = 2;
    f.sky->ThunderRoll();
    EXPECT_EQ(f.sky->LightningTime, 3);
}

TEST(Weather, StrikeBlockLastsByYardCountWithSpacedRumbles) {
    for (int yards : {1, 2, 3}) {
        SCOPED_TRACE(yards);
        WeatherFixture f;
        f.Yard(yards);
        std::vector<double> rumbles;
        f.sky->onRumble = [&] { rumbles.push_back(eng::Time::time()); };
        // A count of 6 makes the next roll strike for certain.
        f.sky->LightningTime = 6;
        f.sky->ThunderRoll();
        // 35, 25 and 15 seconds for one, two and three yards, sampled half a second before and
        // after the end.
        const float block = 45.0f - 10.0f * static_cast<float>(yards);
        EXPECT_EQ(SkyManager::LightningBlockSeconds(yards), block);
        f.h.StepSeconds(block - 0.5f);
        EXPECT_FALSE(f.sky->canLightning);
        f.h.StepSeconds(1.0f);
        EXPECT_TRUE(f.sky->canLightning);
        for (size_t i = 1; i < rumbles.size(); ++i) EXPECT_GE(rumbles[i] - rumbles[i - 1], 4.0 - 1e-3);
    }
}

TEST(Weather, ClematisDrawsTheStrikeAndUmbrellaLeafTakesIt) {
    WeatherFixture f;
    f.Yard();
    Grid* rodCell = f.Cell(4, 2);
    auto* clematis = f.Rod<Clematis>(rodCell);
    int onRod = 0, strikes = 0;
    for (int i = 0; i < 40; ++i) {
        f.sky->canLightning = true;
        f.sky->LightningTime = 6;
        f.sky->ThunderRoll();
        Grid* hit = f.sky->lightning->StruckGrid();
        ASSERT_NE(hit, nullptr);
        ++strikes;
        if (hit == rodCell) {
            ++onRod;
        } else {
            EXPECT_GT(Chebyshev(hit, rodCell), 2) << "a strike within two cells goes to the clematis";
        }
        // Gives the strike time to take effect before the stored energy is read.
        f.h.StepSeconds(0.8f);
        // It stores each strike; emptied again so that the next strikes find it standing.
        if (hit == rodCell) {
            EXPECT_EQ(std::exchange(clematis->EnergyNum, 0), 1);
        }
    }
    EXPECT_GT(onRod, 0);

    // The umbrella leaf takes strikes within one cell where they fall, and shields the cell next
    // to it; strikes beyond hurt that cell's plant.
    rodCell->CurrPlantBase(nullptr);
    auto* umbrella = f.Rod<Umbrellaleaf>(rodCell);
    PlantBase* neighbour = f.Plant(f.Cell(5, 2), PlantType::PeaShooter);
    neighbour->hp = 100000.0f;
    int taken = 0;
    for (int i = 0; i < 60; ++i) {
        f.sky->canLightning = true;
        f.sky->LightningTime = 6;
        // Read anew for each strike, because the damage adds up over the loop.
        float before = neighbour->hp;
        f.sky->ThunderRoll();
        Grid* hit = f.sky->lightning->StruckGrid();
        f.h.StepSeconds(0.8f);
        // The leaf's range is tested first, since the two 3 by 3 blocks overlap. A strike two
        // columns right of the leaf is outside its range but next to the neighbour, which is then
        // hurt.
        if (Chebyshev(hit, rodCell) <= 1) {
            ++taken;
            EXPECT_EQ(neighbour->hp, before);
        } else if (Chebyshev(hit, f.Cell(5, 2)) <= 1) {
            EXPECT_EQ(neighbour->hp, before - Lightning::kPlantDamage);
        }
    }
    EXPECT_GT(taken, 0);
    // Strikes farther than one cell away must not be counted by the leaf.
    EXPECT_EQ(umbrella->struckCount, taken);
}
