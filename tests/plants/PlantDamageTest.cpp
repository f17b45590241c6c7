/*
 * Checks what blows, chill, ice and heat do to plants, alone or stacked with a pot and a pumpkin.
 * The stack tests strike the bottom plant and then look at each layer, because the struck plant
 * itself passes the effect on according to its direction. The other tests set a state directly,
 * such as a chill level, sleep or ice, and then read health, speed, colour or the cell. Plants go
 * back to a pool when they die, so tests that outlive a plant hold it by Ref. The random rules are
 * counted over many rounds with a fixed seed.
 */
#include <gtest/gtest.h>

#include "plants/PlantFixture.h"
#include "plants/PlantHooks.h"

namespace {

using test::PlantFixture;

// The stacks a blow can meet, and which layer takes it.
enum class Stack { PlantInPumpkin, PotWithPlant, PotWithPlantInPumpkin, EmptyPotInPumpkin };
// Main is the plant standing in the cell, which is the pot if there is one; Carried is the plant
// on the pot.
enum class Layer { Main, Carried, Pumpkin };

// The plants of one stack. A layer the stack lacks stays null, so loops over the three must skip
// nulls.
struct Built {
    PlantBase* main = nullptr;
    PlantBase* carried = nullptr;
    PlantBase* pumpkin = nullptr;
    PlantBase* Of(Layer l) const { return l == Layer::Main ? main : l == Layer::Carried ? carried : pumpkin; }
};

// Places the main plant first, since the carried plant and the pumpkin are both attached to it.
// Only PlantInPumpkin has no pot, and only PotWithPlant has no pumpkin.
Built BuildStack(PlantFixture& f, Stack s, Grid* g) {
    Built b;
    const bool pot = s != Stack::PlantInPumpkin;
    b.main = f.Place(pot ? PlantType::Pot : PlantType::PeaShooter, g);
    if (s == Stack::PotWithPlant || s == Stack::PotWithPlantInPumpkin)
        b.carried = f.OnCarrier(PlantType::Repeater, b.main);
    if (s != Stack::PotWithPlant) b.pumpkin = f.Around(b.main);
    return b;
}

struct RouteCase {
    const char* name;
    Stack stack;
    // The way the blow travels: sideways for a bite, {0, -1} for something falling from above, {0,
    // 0} for a blast without direction.
    eng::Vec2 dir;
    Layer hurtTaker;
    Layer chillTaker;
};

// A sideways blow stops at the pumpkin, while a lobbed shot or a blast gets past it to the plant.
// Hurt and chill can part ways: snow from below hurts the carried plant but chills the pot, and a
// blast on an empty pot hurts the pumpkin but chills the pot.
const RouteCase kRoutes[] = {
    {"BiteFromTheSideInPumpkin", Stack::PlantInPumpkin, {-1, 0}, Layer::Pumpkin, Layer::Pumpkin},
    {"LobbedShotInPumpkin", Stack::PlantInPumpkin, {0, -1}, Layer::Main, Layer::Main},
    {"BlastInPumpkin", Stack::PlantInPumpkin, {0, 0}, Layer::Main, Layer::Main},
    {"BiteOnPot", Stack::PotWithPlant, {-1, 0}, Layer::Carried, Layer::Carried},
    {"LobbedShotOnPot", Stack::PotWithPlant, {0, -1}, Layer::Carried, Layer::Carried},
    {"SnowFromBelowOnPot", Stack::PotWithPlant, {0, 1}, Layer::Carried, Layer::Main},
    {"BiteOnPotInPumpkin", Stack::PotWithPlantInPumpkin, {-1, 0}, Layer::Pumpkin, Layer::Pumpkin},
    {"LobbedShotOnPotInPumpkin", Stack::PotWithPlantInPumpkin, {0, -1}, Layer::Carried, Layer::Carried},
    {"BlastOnEmptyPotInPumpkin", Stack::EmptyPotInPumpkin, {0, 0}, Layer::Pumpkin, Layer::Main},
};

class PlantRouting : public testing::TestWithParam<RouteCase> {};

TEST_P(PlantRouting, DamageAndChillReachTheLayerThatTakesThem) {
    const RouteCase& c = GetParam();
    PlantFixture f;
    Built b = BuildStack(f, c.stack, f.Cell(3, 2));
    // Each row must name a layer that its stack has. With a null taker the loop would expect no
    // loss from any layer.
    PlantBase* taker = b.Of(c.hurtTaker);
    b.main->Hurt(10.0f, c.dir, nullptr, false);
    // Every layer is checked, so damage that reaches two layers fails as well as damage that
    // reaches the wrong one.
    for (PlantBase* p : {b.main, b.carried, b.pumpkin}) {
        if (!p) continue;
        EXPECT_EQ(p->MaxHp() - p->Hp(), p == taker ? 10.0f : 0.0f) << p->gameObject()->name();
    }

    // A chill of 2 stays well below the levels at which a plant may change form or freeze into
    // ice, so the level read back is just the chill.
    b.main->Frozen(c.dir, false, 2);
    PlantBase* chilled = b.Of(c.chillTaker);
    for (PlantBase* p : {b.main, b.carried, b.pumpkin}) {
        if (!p) continue;
        EXPECT_EQ(p->FrozenLevel(), p == chilled ? 2 : 0) << p->gameObject()->name();
    }
}

INSTANTIATE_TEST_SUITE_P(Stacks, PlantRouting, testing::ValuesIn(kRoutes),
                         [](const testing::TestParamInfo<RouteCase>& i) {
                             return std::string(i.param.name);
                         });

TEST(PlantRouting, AnIcedPumpkinPassesTheSidewaysChillToThePlantInside) {
    PlantFixture f;
    Built b = BuildStack(f, Stack::PlantInPumpkin, f.Cell(1, 1));
    // Ice puts the pumpkin at level 10. The check at the end shows that the sideways chill of 1
    // went to the plant and left that level alone.
    b.pumpkin->Ice(false);
    b.main->Frozen({-1, 0}, false, 1);
    EXPECT_EQ(b.main->FrozenLevel(), 1);
    EXPECT_EQ(b.pumpkin->FrozenLevel(), 10);
}

TEST(PlantCrush, AFlatHitKillsTheWholeStackWhateverItsHealth) {
    PlantFixture f;
    Grid* g = f.Cell(4, 0);
    Built b = BuildStack(f, Stack::PotWithPlantInPumpkin, g);
    // The plants return to the pool when they die, so raw pointers could not tell that they are
    // gone; the Refs turn empty.
    eng::Ref<PlantBase> main = b.main, carried = b.carried, pumpkin = b.pumpkin;
    // The last argument marks the crush. The damage is only 1, so health alone cannot explain the
    // deaths.
    b.main->Hurt(1.0f, {0, -1}, nullptr, true);
    f.h.StepSeconds(1.1f);  // past the squashed look
    EXPECT_FALSE(main);
    EXPECT_FALSE(carried);
    EXPECT_FALSE(pumpkin);
    EXPECT_FALSE(g->CurrPlantBase());
    EXPECT_TRUE(f.pm->plants.empty());
}

TEST(PlantCrush, InvinciblePlantsFlashUnderABiteButKeepTheirHealthAndShrugOffACrush) {
    PlantFixture f;
    PlantBase* p = f.Place(PlantType::PeaShooter, f.Cell(2, 2));
    f.pm->PlantInvincible = true;
    f.h.StepFrames(1);
    p->Hurt(50.0f, {-1, 0}, nullptr, false);
    EXPECT_EQ(p->Hp(), 300.0f);
    f.h.StepFrames(3);
    EXPECT_GT(p->clipController->GetFloat("_Brightness"), 1.0f) << "the hit flash still runs";
    // Here the damage is far above the 300 health and the crush flag is set as well; invincibility
    // must hold against both.
    p->Hurt(99999.0f, {0, 0}, nullptr, true);
    EXPECT_FALSE(p->isDead());
    EXPECT_EQ(f.Cell(2, 2)->CurrPlantBase(), p);
}

TEST(PlantHurt, ABlowThatEmptiesTheHealthKillsOnTheHostOrOffline) {
    PlantFixture f;
    eng::Ref<PlantBase> p = f.Place(PlantType::Squash, f.Cell(0, 0));
    // Leaves 1 of the squash's 800 health, so the next blow of 1 empties it exactly: zero health
    // already counts as death.
    p->Hurt(799.0f, {1, 0}, nullptr, false);
    EXPECT_TRUE(p);
    p->Hurt(1.0f, {1, 0}, nullptr, false);
    EXPECT_FALSE(p) << "back in the pool at once";
    EXPECT_FALSE(f.Cell(0, 0)->CurrPlantBase());
}

// Damage multipliers of the base: one more share asleep, one more in ice.
struct MultCase {
    const char* name;
    bool asleep;
    bool iced;
    // Sleep and ice each add one share to the base share, they do not multiply: 10 x (1 + 1 + 1) =
    // 30 for both, not 40.
    float taken;
};
const MultCase kMults[] = {{"Awake", false, false, 10},
                           {"Asleep", true, false, 20},
                           {"Iced", false, true, 20},
                           {"AsleepInIce", true, true, 30}};

class PlantMultiplier : public testing::TestWithParam<MultCase> {};

TEST_P(PlantMultiplier, DamageTakenFollowsSleepAndIce) {
    const MultCase& c = GetParam();
    PlantFixture f;
    PlantBase* p = f.Place(PlantType::Cherry, f.Cell(5, 3));
    if (c.asleep) p->GoSleep(false);
    if (c.iced) p->Ice(false);
    p->Hurt(10.0f, {0, 0}, nullptr, false);
    // 300 is the cherry's full health, so the difference is the damage after the multiplier.
    EXPECT_EQ(300.0f - p->Hp(), c.taken);
}

INSTANTIATE_TEST_SUITE_P(States, PlantMultiplier, testing::ValuesIn(kMults),
                         [](const testing::TestParamInfo<MultCase>& i) { return std::string(i.param.name); });

// Each level thaws after 4.5 - 0.4 x level seconds.
struct ThawCase {
    const char* name;
    int level;
    float step;
};
// Worked from the rule: 4.5 - 0.4 x 10 = 0.5 s, 4.5 - 0.4 x 5 = 2.5 s and 4.5 - 0.4 x 1 = 4.1 s.
// The colder the plant, the sooner it loses a level.
const ThawCase kThaws[] = {{"Level10", 10, 0.5f}, {"Level5", 5, 2.5f}, {"Level1", 1, 4.1f}};

class PlantThaw : public testing::TestWithParam<ThawCase> {};

TEST_P(PlantThaw, OneLevelGoesAfterItsStep) {
    const ThawCase& c = GetParam();
    PlantFixture f;
    PlantBase* p = f.Place(PlantType::PeaShooter, f.Cell(6, 1));
    p->FrozenLevel(c.level);
    // Each level costs a twentieth of the speed: level 10 gives 0.5 and level 5 gives 0.75.
    EXPECT_FLOAT_EQ(p->SpeedRate(), 1.0f - 0.05f * static_cast<float>(c.level));
    // Looks 0.05 s before and 0.05 s after the expected moment. The next level takes longer than
    // the last, so no second one can go within that window.
    f.h.StepSeconds(c.step - 0.05f);
    EXPECT_EQ(p->FrozenLevel(), c.level);
    f.h.StepSeconds(0.1f);
    EXPECT_EQ(p->FrozenLevel(), c.level - 1);
    // The flag lasts as long as any level is left, so only the case that starts at level 1 ends
    // with it cleared.
    EXPECT_EQ(p->isFrozen, c.level > 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, PlantThaw, testing::ValuesIn(kThaws),
                         [](const testing::TestParamInfo<ThawCase>& i) { return std::string(i.param.name); });

TEST(PlantThaw, SnowOnAColdCellHoldsTheChillAndTheIceWhileHeatLetsThemGo) {
    PlantFixture f;
    Grid* cold = f.Cell(2, 1);
    Grid* warm = f.Cell(3, 1);
    // Heat on the cell is the only difference between the two plants; both get the same snow and
    // the same ice.
    warm->HotNum = 1;
    PlantBase* a = f.Place(PlantType::PeaShooter, cold);
    PlantBase* b = f.Place(PlantType::PeaShooter, warm);
    f.sky->snowScale = 3;
    a->Ice(false);
    b->Ice(false);
    f.h.StepSeconds(10.0f);
    EXPECT_TRUE(a->isIcetrap);
    EXPECT_EQ(a->FrozenLevel(), 10);
    EXPECT_FALSE(b->isIcetrap);
    EXPECT_LT(b->FrozenLevel(), 10);

    f.sky->snowScale = 0;
    // Long enough for the ice to go and for at least one level to thaw after it.
    f.h.StepSeconds(4.1f);
    EXPECT_FALSE(a->isIcetrap) << "the snow stopped: the ice goes at its next check";
    EXPECT_LT(a->FrozenLevel(), 10);
}

TEST(PlantIce, IceStopsTheBodyAndFireClearsIceAndChillAtOnce) {
    PlantFixture f;
    PlantBase* p = f.Place(PlantType::Repeater, f.Cell(7, 4));
    p->Ice(false);
    EXPECT_EQ(p->clipController->playRate(), 0.0f);
    EXPECT_TRUE(p->Icetrap->enabled());
    // The ice is drawn one step above the plant, so it covers it.
    EXPECT_EQ(p->Icetrap->sortingOrder(), p->SortingOrder() + 1);
    // Asks for a thaw of five levels while the plant is iced. The level stays at 10, because the
    // ice has to go first, which the burn below does.
    p->UnFrozen(5);
    EXPECT_EQ(p->FrozenLevel(), 10) << "no thaw in ice";
    p->BurnEvent();
    EXPECT_FALSE(p->isIcetrap);
    EXPECT_EQ(p->FrozenLevel(), 0);
    EXPECT_FALSE(p->Icetrap->enabled());
    EXPECT_FLOAT_EQ(p->clipController->playRate(), p->BaseAnimSpeed()) << "its own pace at speed rate 1";
}

TEST(PlantIce, KindsThatCannotBeChilledOrIcedIgnoreBoth) {
    PlantFixture f;
    PlantBase* snow = f.Place(PlantType::SnowPea, f.Cell(1, 3));
    // A chill of 9 would take another plant to the level where ice can form, and Ice is then asked
    // for outright; neither may leave a trace.
    snow->Frozen({0, 0}, true, 9);
    snow->Ice(false);
    EXPECT_EQ(snow->FrozenLevel(), 0);
    EXPECT_FALSE(snow->isIcetrap);
}

// The ice chance at level 9 or more: Random[0, 10) > 9 - frozenLvl, so one in ten for a
// chill of 1 and three in ten for a chill of 3. Counted over many chills of one seeded run.
struct IceChanceCase {
    const char* name;
    int start;
    int lvl;
    int lo, hi;  // of 1000
};
// With Random giving 0 to 9, a chill of 1 needs more than 8, so only 9 ices: about 100 of 1000. A
// chill of 3 needs more than 6, so 7, 8 and 9 do: about 300. The bands are some three standard
// deviations wide on each side. Level 8 is below the threshold, so no ice may form at all.
const IceChanceCase kIceChances[] = {{"ChillOf1ToLevel9", 8, 1, 70, 130},
                                     {"ChillOf3ToLevel9", 6, 3, 250, 350},
                                     {"ChillOf2ToLevel8", 6, 2, 0, 0}};

class PlantIceChance : public testing::TestWithParam<IceChanceCase> {};

TEST_P(PlantIceChance, IcesAsOftenAsTheRuleSays) {
    const IceChanceCase& c = GetParam();
    PlantFixture f;
    f.h.world().random().InitState(2026);
    // A cherry, because a pea shooter chilled to these levels may ask for its frozen form, as the
    // PlantEvolution test shows.
    PlantBase* p = f.Place(PlantType::Cherry, f.Cell(4, 4));
    int iced = 0;
    for (int i = 0; i < 1000; ++i) {
        // Each round must start free of ice and at the start level; otherwise ice left from one
        // round would be counted again in the next.
        p->ClearIce();
        p->FrozenLevel(c.start);
        p->Frozen({0, 0}, false, c.lvl);
        iced += p->isIcetrap ? 1 : 0;
    }
    EXPECT_GE(iced, c.lo);
    EXPECT_LE(iced, c.hi);
}

INSTANTIATE_TEST_SUITE_P(Chills, PlantIceChance, testing::ValuesIn(kIceChances),
                         [](const testing::TestParamInfo<IceChanceCase>& i) {
                             return std::string(i.param.name);
                         });

TEST(PlantColor, ChillTintsByLevelAndTheTurnedPlantIsPurpleOnlyWhenWarm) {
    PlantFixture f;
    PlantBase* p = f.Place(PlantType::PeaShooter, f.Cell(0, 2));
    p->Hypno(false);
    eng::Color c = p->REnderer->GetMaterialColor("_Color");
    EXPECT_FLOAT_EQ(c.g, 0.39f);
    EXPECT_TRUE(p->isHypno);
    EXPECT_TRUE(p->IsFacingLeft());
    // The chill's tint takes the place of the purple although the plant stays turned: level 4
    // gives red 1 - 0.22 = 0.78 and green 1 - 0.2 = 0.8.
    p->FrozenLevel(4);
    c = p->REnderer->GetMaterialColor("_Color");
    EXPECT_FLOAT_EQ(c.r, 1.0f - 0.055f * 4);
    EXPECT_FLOAT_EQ(c.g, 1.0f - 0.05f * 4);
    p->Hypno(false);
    EXPECT_FALSE(p->IsFacingLeft()) << "a second turn turns it back around";
    EXPECT_TRUE(p->isHypno);
}

}  // namespace

namespace {

TEST(PlantEvolution, AChillOf7To9TurnsAPeaIntoItsFrozenFormEveryOtherTimeOrSo) {
    test::PlantFixture f;
    f.h.world().random().InitState(5);
    std::vector<PlantType> asked;
    // Records the wanted form and returns null, so the pea is not swapped out and the same pointer
    // serves for all 40 rounds.
    PlantHooks::Of(f.h.world()).replacePlant = [&](PlantBase*, PlantType t) {
        asked.push_back(t);
        return nullptr;
    };
    PlantBase* pea = f.Place(PlantType::PeaShooter, f.Cell(3, 0));
    PlantBase* cherry = f.Place(PlantType::Cherry, f.Cell(4, 0));
    for (int i = 0; i < 40; ++i) {
        // Back to 6 each round, so that a chill of 1 lands on 7: inside the range for the change
        // and below level 9, where ice could form.
        pea->FrozenLevel(6);
        pea->Frozen({0, 0}, false, 1);
        cherry->FrozenLevel(6);
        cherry->Frozen({0, 0}, false, 1);
    }
    // Even odds over 40 rounds give about 20 requests, and 11 to 29 are accepted. The cherry's
    // chills write to the same list, so requests from it would show up in the count or in the form
    // asked for.
    EXPECT_GT(asked.size(), 10u);
    EXPECT_LT(asked.size(), 30u);
    for (PlantType t : asked) EXPECT_EQ(t, PlantType::SnowPea);
    pea->FrozenLevel(2);
    asked.clear();
    // 2 + 1 makes level 3, far below 7, so this chill must not ask for a change.
    pea->Frozen({0, 0}, false, 1);
    EXPECT_TRUE(asked.empty()) << "level 3 is too warm";
}

}  // namespace
