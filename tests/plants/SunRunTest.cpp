// A headless day on the front yard: two sunflowers and a sun-shroom (woken by a coffee bean)
// make sun, the sky drops its suns, and the slow auto-collection pays every pickup whose time
// runs out into the purse.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/PlayerManager.h"
#include "plants/KindsFixture.h"
#include "plants/Sun.h"

namespace {

struct Pickup {
    float made;  // seconds into the run
    float value;
    bool fromSky;
};

TEST(SunRun, TwoMinutesOfADayFillThePurseAsTheRulesSay) {
    test::KindsFixture f(600);
    PlayerManager* purse = f.h.Make<PlayerManager>("PlayerManager");
    f.sky->SlowSunAutoCollect = true;
    f.lvm->currLVState = LVState::Fighting;
    purse->ResetSunNum();
    const float start = purse->GetSunNum(true);
    const double t0 = f.h.world().time().time;

    f.Place(PlantType::SunFlower, f.Cell(0, 1));
    f.Place(PlantType::SunFlower, f.Cell(0, 3));
    Grid* shroomCell = f.Cell(1, 2);
    PlantBase* shroom = f.Place(PlantType::SunShroom, shroomCell);
    ASSERT_TRUE(shroom->isSleeping);  // placed by day
    f.Place(PlantType::Coffeebean, shroomCell);

    // Every pickup as it appears (frame by frame, over the run's 120 s).
    std::vector<Pickup> pickups;
    std::vector<const Sun*> seen;
    const float run = 120.0f;
    while (f.h.world().time().time - t0 < run) {
        f.h.StepFrames(1);
        std::vector<const Sun*> now;
        for (auto& r : f.sky->sunList)
            if (const Sun* s = r.Get()) {
                now.push_back(s);
                if (std::find(seen.begin(), seen.end(), s) == seen.end())
                    pickups.push_back(
                        {static_cast<float>(f.h.world().time().time - t0), s->Sunnum, s->isFromSky});
            }
        seen = now;
    }
    EXPECT_FALSE(shroom->isSleeping);

    // The rules: a sky sun every 16 s, 25 each, paid when its 20 s are up; a sunflower's sun at
    // 12 s and then every 24 s (after its half-second glow), 25 each, paid when its 14 s are up;
    // the sun-shroom's calls come at the same times and make 15 by day on one call in four.
    auto near = [](float t, float want) { return std::fabs(t - want) < 0.75f; };
    int sky = 0, flowers = 0, shroomSuns = 0;
    float expected = start;
    for (const Pickup& p : pickups) {
        if (p.fromSky) {
            ++sky;
            EXPECT_TRUE(near(p.made, 16.0f * sky)) << "sky sun " << sky << " at " << p.made;
            EXPECT_FLOAT_EQ(p.value, 25);
            if (p.made + 20.0f < run) expected += 25;
            continue;
        }
        const float slot = std::round((p.made - 12.5f) / 24.0f);
        EXPECT_TRUE(near(p.made, 12.5f + 24.0f * slot)) << "plant sun at " << p.made;
        if (p.value == 15) {
            ++shroomSuns;
        } else {
            EXPECT_FLOAT_EQ(p.value, 25);
            ++flowers;
        }
        if (p.made + 14.0f < run) expected += p.value;
    }
    EXPECT_EQ(sky, 7);       // 16 .. 112 s
    EXPECT_EQ(flowers, 10);  // 12, 36, 60, 84 and 108 s, from each of the two
    EXPECT_LE(shroomSuns, 5);
    EXPECT_GE(shroomSuns, 1) << "the seed of this run gives the sun-shroom at least one lucky roll";
    // 6 sky suns and 8 of the sunflowers' were paid in time: 50 + 150 + 200 + the shroom's.
    EXPECT_FLOAT_EQ(purse->GetSunNum(true), expected);
    EXPECT_GE(expected, start + 150 + 200);
}

}  // namespace
