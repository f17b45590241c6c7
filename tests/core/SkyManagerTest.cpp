/*
 * Drives the sky's clock, a minute from 0 to 1439, together with its weather, music and network
 * rules. SetTime does the work of one tick, while DirectSetTime jumps to a minute after bringing
 * it into range. Level hooks are keyed by minute, and the yards are told through a step that
 * weather changes trigger too. Online, a host announces a direct set and a guest obeys just those
 * marked as coming from the host.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/GameManager.h"
#include "core/LevelFixture.h"
#include "net/NetCapture.h"
#include "net/SocketServer.h"

using test::LevelFixture;

TEST(SkyManager, DayWindows) {
    LevelFixture f;
    struct Case {
        int minute;
        bool clockDay;
        bool pictureDay;
    };
    // Two windows are in use. The clock's day runs from 331 to 1109 and the picture's from 341 to
    // 1109, so at 335 the clock says day while the picture is still night.
    const Case cases[] = {{0, false, false},    {330, false, false}, {331, true, false}, {335, true, false},
                          {340, true, false},   {341, true, true},   {700, true, true},  {1109, true, true},
                          {1110, false, false}, {1439, false, false}};
    for (const Case& c : cases) {
        f.sky->time = c.minute;
        EXPECT_EQ(f.sky->GetIsDay(), c.clockDay) << c.minute;
        EXPECT_EQ(SkyManager::GetIsDay(c.minute), c.pictureDay) << c.minute;
    }
}

TEST(SkyManager, ClockRoutineTicksEachGameSecondAndWraps) {
    LevelFixture f;
    f.SetHaveMaps(true);
    f.sky->DirectSetTime(1438, false);
    f.timeChanges.clear();
    f.sky->StartTime();
    // 0.95 s stops short of the first tick and 0.1 s more passes it. The remaining 0.05 s keeps
    // the later whole-second steps away from the edge of a tick, so each holds exactly one.
    f.h.StepSeconds(0.95f);
    EXPECT_EQ(f.sky->time, 1438);
    f.h.StepSeconds(0.1f);
    EXPECT_EQ(f.sky->time, 1439);
    f.h.StepSeconds(1.0f);
    EXPECT_EQ(f.sky->time, 0);
    EXPECT_EQ(f.lvm->PassTime, 2);
    EXPECT_EQ(f.timeChanges, (std::vector<int>{1439, 0}));

    eng::Time::SetTimeScale(0.0f);  // paused: the clock stands
    f.h.StepSeconds(3.0f);
    EXPECT_EQ(f.sky->time, 0);
    EXPECT_EQ(f.lvm->PassTime, 2);
    eng::Time::SetTimeScale(1.0f);
    f.h.StepSeconds(1.0f);
    EXPECT_EQ(f.sky->time, 1);

    f.sky->ResetAll();  // stops the clock, keeps the minute
    f.h.StepSeconds(3.0f);
    EXPECT_EQ(f.sky->time, 1);
}

TEST(SkyManager, DirectSetNormalisesEveryMinute) {
    LevelFixture f;
    f.SetHaveMaps(true);
    struct Case {
        int in;
        int out;
    };
    // The sign is dropped before wrapping: -300 gives 300, not 1140, and -1500 gives 1500 - 1440 =
    // 60. INT_MIN has no positive int counterpart, so its 128 cannot come from a plain int
    // negation.
    const Case cases[] = {{1500, 60},  {-300, 300},    {1440, 0},      {1439, 1439},
                          {-1500, 60}, {INT_MIN, 128}, {INT_MAX, 127}, {0, 0}};
    for (const Case& c : cases) {
        f.sky->DirectSetTime(c.in, false);
        EXPECT_EQ(f.sky->time, c.out) << c.in;
        EXPECT_EQ(f.timeInits.back(), c.out) << c.in;
    }
}

TEST(SkyManager, CycleOffStandsButTheTickStillRuns) {
    LevelFixture f;
    f.SetHaveMaps(true);
    int hooks = 0;
    f.lv->TimeAction[601] = [&] { ++hooks; };
    f.sky->DirectSetTime(600, false);
    f.sky->DayLightCycle = false;
    f.sky->clickedSunNum = 3;
    f.timeChanges.clear();
    f.lvm->currLVState = LVState::Fighting;

    // With the cycle off the minute stays, but the rest of the tick runs: the click count is
    // cleared and the yards are called with the old 600. The hook waits for 601, so it does not
    // fire.
    f.sky->SetTime(601);
    EXPECT_EQ(f.sky->time, 600);
    EXPECT_EQ(hooks, 0);
    EXPECT_EQ(f.sky->clickedSunNum, 0);
    EXPECT_EQ(f.timeChanges, std::vector<int>{600});
    EXPECT_TRUE(f.Music().empty());

    // A direct set with the cycle off moves the minute, runs its hook once and leaves it off.
    f.sky->DirectSetTime(601, false);
    EXPECT_EQ(f.sky->time, 601);
    EXPECT_EQ(hooks, 1);
    EXPECT_FALSE(f.sky->DayLightCycle);
}

TEST(SkyManager, EveryWeatherLevelSetRunsTheYardsStep) {
    LevelFixture f;
    f.SetHaveMaps(true);
    f.sky->DirectSetTime(700, false);
    f.timeChanges.clear();
    f.sky->DirectSetRainScale(15, false);
    // The rain is held at 10, and setting it also leaves the wind at 2.
    EXPECT_EQ(f.sky->rainScale, 10);
    EXPECT_EQ(f.sky->windScale, 2);
    f.sky->DirectSetSnowScale(3, false);
    EXPECT_EQ(f.sky->snowScale, 3);
    // The yards' rolls count calls: a weather set is one more call with the same minute.
    EXPECT_EQ(f.timeChanges, (std::vector<int>{700, 700}));
}

TEST(SkyManager, MusicSwapsOnlyWhileFighting) {
    struct Case {
        int from;
        LVState state;
        std::vector<std::string> music;
    };
    // The step to 341 begins the picture's day and the step to 1110 its night. Music changes on
    // those two steps, not on an ordinary one such as 601, and not before the fight.
    const Case cases[] = {
        {340, LVState::Fighting, {"LawnDayTune"}},
        {1109, LVState::Fighting, {"LawnNightTune"}},
        {600, LVState::Fighting, {}},
        {340, LVState::Start, {}},
        {1109, LVState::Start, {}},
    };
    for (const Case& c : cases) {
        LevelFixture f;
        f.sky->time = c.from;
        f.lvm->currLVState = c.state;
        f.sky->SetTime(c.from + 1);
        EXPECT_EQ(f.Music(), c.music) << c.from;
    }
}

TEST(SkyManager, ShadowNum) {
    struct Cell {
        bool isShadow;
    };
    LevelFixture f;
    struct Case {
        int minute;
        int rain;
        bool shadow;
        int n;
    };
    // The rows fit a sum of 1, plus 2 at night, 2 for a shadowed cell and 1 for rain of 7: the
    // first gives 1 + 2 + 2 + 1 = 6. Rain of 6 adds nothing, and 331 already counts as day.
    for (Case c : {Case{0, 7, true, 6}, Case{700, 0, false, 1}, Case{700, 6, true, 3},
                   Case{1200, 0, false, 3}, Case{331, 7, false, 2}}) {
        f.sky->time = c.minute;
        f.sky->rainScale = c.rain;
        Cell cell{c.shadow};
        EXPECT_EQ(f.sky->GetShadowNum(&cell), c.n) << c.minute << " rain " << c.rain;
    }
    // No cell gives 0. The cast supplies the cell type, which a bare nullptr would not.
    EXPECT_EQ(f.sky->GetShadowNum(static_cast<const Cell*>(nullptr)), 0);
}

TEST(SkyManager, OnlineRoles) {
    LevelFixture f;
    auto* gm = f.h.Make<GameManager>("GameManager");
    auto* server = f.h.Make<SocketServer>("SocketServer");
    gm->isOnline = true;
    test::NetCapture net(f.h.world());

    server->isServerOpen = false;  // guest: only the host's record moves the clock
    f.sky->DirectSetTime(700, false);
    EXPECT_EQ(f.sky->time, 0);
    // The second argument marks the set as coming from the host, which is what lets it through on
    // a guest.
    f.sky->DirectSetTime(700, true);
    EXPECT_EQ(f.sky->time, 700);
    EXPECT_TRUE(net.all().empty());

    server->isServerOpen = true;  // host: a direct set goes out as minute + 10000
    f.sky->DirectSetTime(1500, false);
    auto sent = net.Sent<net::HostMsg::Time>();
    ASSERT_EQ(sent.size(), 1u);
    // The minute is wrapped before the offset is added: 1500 becomes 60, then 10060.
    EXPECT_EQ(sent[0].time, 10060);
}
