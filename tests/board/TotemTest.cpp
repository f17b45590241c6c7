/*
 * Checks the totem of the front swamp yard, a countdown that pays out suns when enough zombies die
 * in time. Kills come in through the yard's ZombieDeadEvent and lower zombieNum, while clock steps
 * and rain changes lower time through TimeChange. If the kills run out first, GiveAward drops suns
 * and makes the next cycle harder; if time runs out first, the cycle restarts with the same target
 * and length. Some tests drive the totem directly, the others go through the yard, the sky and the
 * map manager.
 */
#include <gtest/gtest.h>

#include "SwampFixture.h"

using test::SwampFixture;

namespace {
// Reads the markers' own active flags, so a test sees what is on screen and not the number behind
// it.
int ShownTimes(const Swampx* t) {
    int n = 0;
    for (auto* m : {t->time1.Get(), t->time2.Get(), t->time3.Get(), t->time4.Get()})
        n += m->gameObject()->activeSelf();
    return n;
}
}  // namespace

TEST(Totem, EachWinDropsSunsRaisesTheTargetAndShortensTheCycle) {
    SwampFixture f;
    SwampFront* yard = f.Build<SwampFront>("FrontSwamp");
    ASSERT_NE(yard, nullptr);
    Swampx* totem = yard->swampx.Get();
    ASSERT_NE(totem, nullptr);
    totem->StartInit();
    EXPECT_EQ(totem->NormalZombieNum, 3);
    EXPECT_EQ(totem->NormalTime, 50);
    struct Row {
        int suns, target, length;
    };
    // Targets rise by 1, 2, 3 and 4 from 3 (4, 6, 9, 13) and then stop at 15. Lengths fall by the
    // number of the win: 50 - 1 = 49, 49 - 2 = 47, down to 5 after the ninth. The tenth would give
    // 5 - 10 = -5 and is held at 4.
    const Row rows[] = {{5, 4, 49},   {6, 6, 47},   {8, 9, 44},  {10, 13, 40}, {10, 15, 35}, {10, 15, 29},
                        {10, 15, 22}, {10, 15, 14}, {10, 15, 5}, {10, 15, 4},  {10, 15, 4}};
    int win = 0;
    for (const Row& r : rows) {
        ++win;
        const int before = f.SkySuns();
        totem->GiveAward();
        EXPECT_EQ(f.SkySuns() - before, r.suns) << "win " << win;
        EXPECT_EQ(totem->NormalZombieNum, r.target) << "win " << win;
        EXPECT_EQ(totem->NormalTime, r.length) << "win " << win;
        EXPECT_EQ(totem->zombieNum, r.target) << "win " << win;
        EXPECT_EQ(totem->upText->text(), std::to_string(r.target)) << "win " << win;
    }
    // The suns fall beside the totem, from 7.2 above it to 3.14 below it.
    Sun* sun = f.sky->sunList.back().Get();
    EXPECT_GE(sun->transform()->position().x, 1.5f);
    EXPECT_LE(sun->transform()->position().x, 4.0f);
    // After the tenth win a cycle of 4 ticks never hides a marker (a fifth of 4 is 0).
    for (int i = 0; i < 3; ++i) totem->TimeChange();
    EXPECT_EQ(ShownTimes(totem), 4);
}

TEST(Totem, MarkersGoByFifthsAndALostCycleStartsOverWithNothingDropped) {
    SwampFixture f;
    SwampFront* yard = f.Build<SwampFront>("FrontSwamp");
    Swampx* totem = yard->swampx.Get();
    totem->StartInit();
    struct Step {
        int ticks;  // ticks from the cycle's start
        int shown;
    };
    int done = 0;
    // A fifth of 50 is 10 ticks, and a marker goes on the tick after a full fifth: tick 10 still
    // shows four, tick 11 shows three. The counter done runs on across the steps, so each row adds
    // only the ticks still lacking.
    for (Step s : {Step{10, 4}, Step{11, 3}, Step{21, 2}, Step{31, 1}, Step{40, 1}, Step{41, 0}}) {
        for (; done < s.ticks; ++done) totem->TimeChange();
        EXPECT_EQ(ShownTimes(totem), s.shown) << s.ticks;
    }
    totem->zombieNum = 1;  // one kill short when time runs out
    for (; done < 50; ++done) totem->TimeChange();
    EXPECT_EQ(totem->time, 50);
    EXPECT_EQ(totem->zombieNum, 3);
    EXPECT_EQ(totem->NormalTime, 50);
    EXPECT_EQ(ShownTimes(totem), 4);
    EXPECT_EQ(f.SkySuns(), 0);
}

TEST(Totem, CountsKillsOfItsOwnYardWhileFighting) {
    SwampFixture f;
    f.maps->CreateMap({TemplateRef("FrontSwamp"), TemplateRef("BackSwamp")});
    auto* front = dynamic_cast<SwampFront*>(f.maps->GetMap(0));
    MapBase* back = f.maps->GetMap(1);
    ASSERT_NE(front, nullptr);
    Swampx* totem = front->swampx.Get();
    // Preview zombies dying before the fight do not count.
    front->ZombieDeadEvent(f.ZombieOn(front));
    EXPECT_EQ(totem->zombieNum, 3);
    f.Fight();
    // Five kills are more than the target of 3, so counting them by mistake would show up as an
    // award as well.
    for (int i = 0; i < 5; ++i) front->ZombieDeadEvent(f.ZombieOn(back));
    EXPECT_EQ(totem->zombieNum, 3) << "kills on the back swamp";
    for (int i = 0; i < 2; ++i) front->ZombieDeadEvent(f.ZombieOn(front));
    EXPECT_EQ(totem->zombieNum, 1);
    EXPECT_EQ(totem->downText->text(), "1");
    EXPECT_EQ(f.SkySuns(), 0);
    front->ZombieDeadEvent(f.ZombieOn(front));
    EXPECT_EQ(f.SkySuns(), 5);
    EXPECT_EQ(totem->GetNum, 1);
    EXPECT_EQ(totem->zombieNum, 4);
}

TEST(Totem, TicksOnEveryClockStepAndEveryRainSet) {
    SwampFixture f;
    SwampFront* yard = f.Build<SwampFront>("FrontSwamp");
    Swampx* totem = yard->swampx.Get();
    EXPECT_EQ(totem->time, 49) << "the layout's first look already ticks once";
    f.sky->DirectSetRainScale(5, false);
    EXPECT_EQ(totem->time, 48);
    const int before = totem->time;
    const int minute = f.sky->time;
    f.h.StepSeconds(3.05f);
    // One tick per clock minute. The equation holds only while fewer than 48 minutes pass, because
    // a restarted cycle would refill time.
    EXPECT_EQ(totem->time, before - (f.sky->time - minute));
}

TEST(SwampFront, OneWaveZombieInTwelveEntersFromBelowTheBottomLane) {
    SwampFixture f;
    SwampFront* yard = f.Build<SwampFront>("FrontSwamp");
    int special = 0;
    eng::Vec2 pos;
    int code = -1;
    // One in twelve of 1200 rolls is about 100 hits; the band from 50 to 200 leaves room for
    // chance.
    for (int i = 0; i < 1200; ++i) special += yard->SpSpawnZombie(pos, code);
    EXPECT_GT(special, 50);
    EXPECT_LT(special, 200);
    EXPECT_EQ(code, 0);
    EXPECT_NEAR(pos.x, 2.8f, 1e-4f);
    EXPECT_NEAR(pos.y, -8.7f, 1e-4f);
    // The lane of the yard's cell nearest that point is the bottom one.
    Grid* nearest = f.maps->GetGridByWorldPos(yard, pos);
    ASSERT_NE(nearest, nullptr);
    EXPECT_EQ(nearest->Point.y, 6);
}
