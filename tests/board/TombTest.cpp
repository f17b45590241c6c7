#include <gtest/gtest.h>

#include "SwampFixture.h"
#include "net/NetRecords.h"

using test::SwampFixture;

TEST(Tomb, SummonChanceAndWaitBySunCount) {
    struct Case {
        int suns;
        int expectedPer1000;  // summons in 1000 rolls, within a wide band
        float wait;
    };
    // Two suns give no chance at all, not one between one and three.
    const Case cases[] = {{-1, 0, 7},   {0, 20, 10},   {1, 50, 13},  {2, 0, 16},
                          {3, 100, 19}, {4, 1000, 22}, {7, 1000, 22}};
    eng::Random rnd(1234);
    for (const Case& c : cases) {
        int hits = 0;
        for (int i = 0; i < 1000; ++i) hits += BackSwamp::TombSummons(c.suns, rnd);
        if (c.expectedPer1000 == 0 || c.expectedPer1000 == 1000) {
            EXPECT_EQ(hits, c.expectedPer1000) << c.suns;
        } else {
            EXPECT_GT(hits, c.expectedPer1000 / 2) << c.suns;
            EXPECT_LT(hits, c.expectedPer1000 * 2) << c.suns;
        }
        if (c.suns >= 0) {
            EXPECT_FLOAT_EQ(BackSwamp::TombWait(c.suns), c.wait) << c.suns;
        }
    }
}

TEST(Tomb, EachSummonTakesASunAndRisesInFrontOfTheTomb) {
    SwampFixture f;
    BackSwamp* yard = f.Build<BackSwamp>("BackSwamp");
    ASSERT_NE(yard, nullptr);
    ASSERT_EQ(yard->StoneSuns.size(), 6u);
    for (int i = 0; i < 6; ++i) yard->TombSunArrived();
    EXPECT_EQ(f.ShownMarkers(yard), 6) << "the host shows all it holds";
    eng::Vec2 pos;
    int code = -1;
    int summons = 0;
    while (yard->SunNum >= 4) {
        ASSERT_TRUE(yard->SpSpawnZombie(pos, code));
        ++summons;
    }
    EXPECT_EQ(summons, 3);
    EXPECT_EQ(yard->SunNum, 3);
    EXPECT_EQ(f.ShownMarkers(yard), 3);
    EXPECT_EQ(code, 1);
    EXPECT_NEAR(pos.x, 1.2f, 1e-4f);
    EXPECT_NEAR(pos.y, -1.8f, 1e-4f);
    // Down to two suns, the tomb refuses every wave zombie until a third arrives.
    yard->SunNum = 2;
    for (int i = 0; i < 200; ++i) EXPECT_FALSE(yard->SpSpawnZombie(pos, code));
    EXPECT_EQ(yard->SunNum, 2);
    // A summon with no sun takes the count to -1 for the record, then back to 0.
    yard->SunNum = 0;
    int tries = 0;
    while (!yard->SpSpawnZombie(pos, code)) ASSERT_LT(++tries, 5000);
    EXPECT_EQ(yard->SunNum, 0);
    EXPECT_EQ(f.ShownMarkers(yard), 0);
}

TEST(Tomb, GuestsMirrorTheHostsCount) {
    SwampFixture f;
    f.Guest();
    BackSwamp* yard = f.Build<BackSwamp>("BackSwamp");
    ASSERT_NE(yard, nullptr);
    struct Case {
        int code, shown;
    };
    for (Case c : {Case{4, 4}, Case{1, 1}, Case{-1, 0}, Case{2, 2}}) {
        yard->SynMap(::SynMap{yard->Position(), {c.code, 0, 0, 0}});
        EXPECT_EQ(f.ShownMarkers(yard), c.shown) << c.code;
    }
    // A guest's tomb never draws suns in itself.
    f.Fight();
    f.h.StepSeconds(30.0f);
    EXPECT_EQ(yard->TombMisses(), 0);
}

TEST(Tomb, DrawsInASunLyingOnTheYardAndWaitsLongerAfterIt) {
    SwampFixture f;
    BackSwamp* yard = f.Build<BackSwamp>("BackSwamp");
    ASSERT_NE(yard, nullptr);
    f.Fight();
    f.sky->CreateSkySun({-3.0f, 2.0f}, 0.0f, true);
    f.sky->CreateSkySun({-3.0f, 2.0f}, 0.0f, true);
    f.h.StepSeconds(4.9f);
    EXPECT_EQ(yard->SunNum, 0);
    f.h.StepSeconds(3.0f);  // woke at 5 s; the flight and fade take under 3 s
    EXPECT_EQ(yard->SunNum, 1);
    EXPECT_EQ(f.ShownMarkers(yard), 1);
    EXPECT_EQ(f.SkySuns(), 1);
    // The next wake comes 10 s after the first (the count was 0 when the sun was taken).
    f.h.StepSeconds(14.9f - 7.9f);
    EXPECT_EQ(f.SkySuns(), 1);
    f.h.StepSeconds(3.0f);
    EXPECT_EQ(yard->SunNum, 2);
}

TEST(Tomb, ThirteenEmptyWakesDropASunBesideTheTombByDayOnly) {
    struct Case {
        int minute;
        int dropped;
    };
    for (Case c : {Case{600, 1}, Case{0, 0}}) {
        SwampFixture f;
        BackSwamp* yard = f.Build<BackSwamp>("BackSwamp");
        f.sky->DirectSetTime(c.minute, false);
        f.sky->DayLightCycle = false;
        f.Fight();
        // Wakes at 5 s, then every second: the 14th wake, at 18 s, finds the counter past 12.
        f.h.StepSeconds(17.95f);
        EXPECT_EQ(f.SkySuns(), 0) << c.minute;
        EXPECT_EQ(yard->TombMisses(), 13) << c.minute;
        f.h.StepSeconds(0.1f);
        EXPECT_EQ(f.SkySuns(), c.dropped) << c.minute;
        EXPECT_EQ(yard->TombMisses(), 1) << c.minute << ": that wake found no sun either";
        if (c.dropped) {
            Sun* sun = f.sky->sunList.front().Get();
            EXPECT_GE(sun->transform()->position().x, 0.8f);
            EXPECT_LE(sun->transform()->position().x, 2.0f);
            // The tomb takes that very sun once it can be picked up.
            f.h.StepSeconds(12.0f);
            EXPECT_EQ(yard->SunNum, 1) << c.minute;
        }
    }
}
