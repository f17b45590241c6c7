/*
 * Puts plants on a test yard and checks what follows from the stat table, the time of day, death
 * and the animation clock. Tests that need more than the table build a PlantFixture, which
 * registers the plant classes and starts by day. Its Place initialises a plant, makes it the
 * cell's main plant and then adds it to the registry, and later checks rely on all three. Waits
 * and blinks run down only as a test steps the harness, so a check straight after a call sees the
 * state before any wait has ended.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/GameConf.h"
#include "engine/base/AssetPath.h"
#include "plants/PlantFixture.h"
#include "plants/PlantRegistry.h"

namespace {

using test::PlantFixture;

// gtest takes only letters, digits and underscores in a case name, and each name may occur once in
// a suite.
std::string CaseName(const char* n) { return n; }

TEST(PlantStats, TheTableDescribesEveryKindAndItsClassIsBound) {
    PlantFixture f;
    PlantStatTable table;
    EXPECT_TRUE(table.Load(eng::AssetPath("config/plants.json").string()).empty());
    // Kinds run from 1 to kPlantTypeCount inclusive. The count must stay below 57, which serves
    // further down as a number without a class.
    for (int v = 1; v <= kPlantTypeCount; ++v) {
        const PlantStats& row = table.Row(static_cast<PlantType>(v));
        EXPECT_EQ(static_cast<int>(row.type), v);
        EXPECT_GT(row.MaxHp, 0.0f) << row.className;
        ASSERT_TRUE(PlantManager::GetPlantByType(static_cast<PlantType>(v))) << v;
    }
    // Class names may be spelled unlike the enum names, so a lookup by class has to use the
    // table's spelling.
    EXPECT_EQ(table.Row(PlantType::SnowPea).className, "SnowpeaShooter");
    EXPECT_EQ(table.Row(PlantType::Wintermelonpult).className, "WinterMelonpult");
    EXPECT_TRUE(table.Row(PlantType::MoonTombStone).payInMoon);
    EXPECT_FALSE(PlantManager::GetPlantByType(PlantType::Nope));
    EXPECT_FALSE(PlantManager::GetPlantByType(static_cast<PlantType>(57)));
    EXPECT_FALSE(f.pm->GetNewPlant(static_cast<PlantType>(57)));
}

TEST(PlantStats, ADamagedRowIsReportedAndItsKindKeepsTheBaseValues) {
    test::Harness h;
    auto file = h.dataDir() / "plants.json";
    {
        // The inner block closes the stream, so the whole text is on disk before Load reads it.
        std::ofstream out(file);
        // Two separate faults: text where a number belongs, and a type that names no kind. With
        // empty defaults, the 300 expected below can't come from this file.
        out << R"({"defaults": {}, "kinds": [{"type": "Cherry", "MaxHp": "lots"}, {"type": "Nobody"}]})";
    }
    PlantStatTable table;
    std::vector<std::string> errors = table.Load(file.string());
    EXPECT_FALSE(errors.empty());
    EXPECT_EQ(table.Row(PlantType::Cherry).MaxHp, 300.0f);
    EXPECT_EQ(table.Row(PlantType::Tallnut).MaxHp, 300.0f);
    EXPECT_FALSE(PlantStatTable().Load((h.dataDir() / "none.json").string()).empty());
}

// Kinds that override no stat read the table, and a few that do, through the same properties.
TEST(PlantStats, PropertiesReadTheKindsRow) {
    PlantFixture f;
    PlantBase* cherry = f.pm->GetNewPlant(PlantType::Cherry);
    EXPECT_EQ(cherry->GetPlantType(), PlantType::Cherry);
    EXPECT_FALSE(cherry->CanPlaceOnWater());
    EXPECT_EQ(cherry->BasePlantSunNum(), -1);
    EXPECT_EQ(cherry->attackValue(), 1800);
    PlantBase* gatling = f.pm->GetNewPlant(PlantType::GatlingPea);
    EXPECT_EQ(gatling->BasePlant(), PlantType::Repeater);
    EXPECT_EQ(gatling->BasePlantSunNum(), 200);
    // Placed by day, when only mushrooms fall asleep, so the first check is sure to meet an awake
    // kelp.
    PlantBase* kelp = f.Place(PlantType::Tanglekelp, f.Cell(0, 0));
    EXPECT_FALSE(kelp->ZombieCanEat());
    kelp->GoSleep(false);
    EXPECT_TRUE(kelp->ZombieCanEat()) << "eaten only while asleep";
}

// Every entry takes its turn on the same cell, so each plant must die at the end of its round to
// leave the cell free for the next.
TEST(PlantSetUp, EveryKindOfThisFolderStandsOnItsCellWithItsPartsFound) {
    PlantFixture f;
    for (const plantreg::Entry& e : plantreg::All()) {
        // The kind is found by searching the table for the entry's class name; if Nope is still
        // there after the search, no row has that class.
        PlantType type = PlantType::Nope;
        for (int v = 1; v <= kPlantTypeCount; ++v)
            if (PlantStatTable::Of(static_cast<PlantType>(v)).className == e.className)
                type = static_cast<PlantType>(v);
        ASSERT_NE(type, PlantType::Nope) << e.className;
        Grid* g = f.Cell(4, 2);
        PlantBase* p = f.Place(type, g);
        ASSERT_TRUE(p) << e.className;
        EXPECT_TRUE(p->clipController) << e.className;
        // The hand-fired kinds stand uncharged first; the potato mine starts buried, on its
        // arming clip; the blover and the gravebuster start their act at once, and by day the
        // mushrooms that sleep in a pose of their own take it.
        const bool posedSleep =
            p->isSleeping && (type == PlantType::HypnoShroom || type == PlantType::ScaredyShroom);
        const char* first = type == PlantType::CobCannon     ? "unarmedidel"
                            : type == PlantType::Hepatica    ? "nochargeidel"
                            : type == PlantType::PotatoMine  ? "grow"
                            : type == PlantType::Blover      ? "blow"
                            : type == PlantType::Gravebuster ? "land"
                            : posedSleep                     ? "sleep"
                                                             : "idel";
        EXPECT_EQ(p->clipController->sequenceName(), first) << e.className;
        EXPECT_GT(p->idelFrameCount, 0) << e.className;
        EXPECT_TRUE(p->Icetrap && p->Shadow && p->ZZZ) << e.className;
        EXPECT_EQ(p->Shadow->enabled(), p->HaveShadow()) << e.className;
        EXPECT_EQ(p->Hp(), p->MaxHp());
        eng::Vec2 want = g->Position + p->offSet();
        EXPECT_NEAR(p->transform()->position().y, want.y, 1e-4f) << e.className;
        p->Dead({});
    }
}

// Sleep is rolled at placement: mushrooms by day, the others at night one time in eight.
struct SleepCase {
    const char* name;
    PlantType type;
    // Time of day at placement; the test switches to the opposite one afterwards.
    bool night;
    bool asleep;
};
// A plant other than a mushroom at night is not listed, because its sleep is a matter of chance
// and needs many placements to check.
const SleepCase kSleeps[] = {{"MushroomByDay", PlantType::PuffShroom, false, true},
                             {"MushroomAtNight", PlantType::FumeShroom, true, false},
                             {"OtherByDay", PlantType::PeaShooter, false, false}};

class PlantSleep : public testing::TestWithParam<SleepCase> {};

TEST_P(PlantSleep, ThePlacementDecides) {
    const SleepCase& c = GetParam();
    PlantFixture f;
    if (c.night) f.Night();
    PlantBase* p = f.Place(c.type, f.Cell(2, 2));
    EXPECT_EQ(p->isSleeping, c.asleep);
    EXPECT_EQ(p->ZZZ->activeSelf(), c.asleep);
    // A PuffShroom placed at time 600 is asleep; the sky then goes to 0, and a second later it
    // must still be asleep.
    c.night ? f.Day() : f.Night();
    f.h.StepSeconds(1.0f);
    EXPECT_EQ(p->isSleeping, c.asleep) << "day turning to night wakes and lulls nobody";
}

INSTANTIATE_TEST_SUITE_P(Roll, PlantSleep, testing::ValuesIn(kSleeps),
                         [](const testing::TestParamInfo<SleepCase>& i) { return CaseName(i.param.name); });

TEST(PlantSleep, AtNightOneOtherPlantInEightSleepsAndNoneWhileTheRuleForbidsIt) {
    PlantFixture f;
    f.Night();
    // The fixed seed gives the same rolls on each run, so the limits below don't fail now and then
    // by bad luck.
    f.h.world().random().InitState(7);
    int asleep = 0;
    for (int i = 0; i < 800; ++i) {
        // Walks the 9 by 5 cells row by row and starts over after 45: i = 47 gives column 2 and
        // row 5 % 5 = 0.
        PlantBase* p = f.Place(PlantType::Repeater, f.Cell(i % 9, i / 9 % 5));
        asleep += p->isSleeping ? 1 : 0;
        p->Dead({});
    }
    // One in eight of 800 is 100, with a standard deviation of about 9.4, so the limits lie some
    // three deviations away on either side.
    EXPECT_GT(asleep, 70);
    EXPECT_LT(asleep, 130);

    f.pm->PlantDontSleep = true;
    f.Day();
    // A mushroom by day would otherwise sleep for certain, so one placement is enough to show that
    // the rule wins.
    EXPECT_FALSE(f.Place(PlantType::PuffShroom, f.Cell(0, 0))->isSleeping);
}

TEST(PlantSleep, ASleeperShowsShutEyesAndWakesOnTheCall) {
    PlantFixture f;
    PlantBase* p = f.Place(PlantType::ScaredyShroom, f.Cell(3, 3));
    ASSERT_TRUE(p->isSleeping);
    ASSERT_TRUE(p->REnderer->GetTexture("_EyeTex"));
    // Shut eyes are a texture set as _EyeTex and open eyes are the lack of one, so waking has to
    // clear it.
    EXPECT_EQ(p->REnderer->GetTexture("_EyeTex")->path, p->eye2.path);
    EXPECT_FALSE(p->NormalProduceCondition());
    p->GoAwake(false);
    EXPECT_FALSE(p->isSleeping);
    EXPECT_FALSE(p->ZZZ->activeSelf());
    EXPECT_FALSE(p->REnderer->GetTexture("_EyeTex"));
    EXPECT_TRUE(p->NormalProduceCondition());
    // Being awake is not enough to produce: this flag turns the condition false again.
    f.lvm->BootyIsAppeared = true;
    EXPECT_FALSE(p->NormalProduceCondition());
}

TEST(PlantDeath, ADeadPlantLeavesTheRegistryForThePoolAndEveryOutsideHandleReadsEmpty) {
    PlantFixture f;
    PlantBase* p = f.Place(PlantType::Chomper, f.Cell(5, 1));
    // The Ref reads empty once the plant is gone. The raw object pointer below is kept only to
    // compare it with what the pool hands out later.
    eng::Ref<PlantBase> ref = p;
    eng::GameObject* obj = p->gameObject();
    const eng::Template* tmpl = PlantManager::GetPlantByType(PlantType::Chomper)->Resolve();
    p->Dead({.waitTime = 2.0f, .deadRattle = true});
    EXPECT_TRUE(ref) << "still there during its wait";
    EXPECT_FALSE(f.Cell(5, 1)->CurrPlantBase()) << "but off its cell at once";
    p->Dead({.deadRattle = true});  // a second death ends the wait
    EXPECT_FALSE(ref);
    EXPECT_TRUE(f.pm->plants.empty());
    EXPECT_EQ(PoolManager::Instance().ParkedCount(tmpl), 1u);
    // 2.5 seconds is past the first wait of 2, so a timer left over from the first death would
    // have fired by now.
    f.h.StepSeconds(2.5f);
    EXPECT_EQ(PoolManager::Instance().ParkedCount(tmpl), 1u) << "the first wait must not park it twice";

    PlantBase* again = f.pm->GetNewPlant(PlantType::Chomper);
    EXPECT_EQ(again->gameObject(), obj) << "the pool hands the same object out again";
    // The reused object has been through a death, so placement must reset both its dead flag and
    // its health.
    again->InitForPlace(f.Cell(6, 1), 14, false);
    EXPECT_FALSE(again->isDead());
    EXPECT_EQ(again->Hp(), 300.0f);
}

TEST(PlantDeath, TheStackFallsApartByTheRules) {
    PlantFixture f;
    // A carrier takes its plant and its pumpkin along.
    Grid* a = f.Cell(1, 0);
    PlantBase* pot = f.Place(PlantType::Pot, a);
    // Plants that should vanish are held by Ref, since a raw pointer could not tell that they are
    // gone.
    eng::Ref<PlantBase> carried = f.OnCarrier(PlantType::PeaShooter, pot);
    eng::Ref<PlantBase> potPumpkin = f.Around(pot);
    pot->Dead({.deadRattle = true});
    EXPECT_FALSE(carried);
    EXPECT_FALSE(potPumpkin);
    EXPECT_FALSE(a->CurrPlantBase());

    // A plant dying inside a pumpkin leaves the pumpkin as the main plant...
    Grid* b = f.Cell(2, 0);
    PlantBase* inside = f.Place(PlantType::Repeater, b);
    // The pumpkin hangs on the Repeater as its ProtectPlant, not on the cell, so the death has to
    // hand the cell over to it.
    PlantBase* pumpkin = f.Around(inside);
    inside->Dead({.deadRattle = true});
    EXPECT_EQ(b->CurrPlantBase(), pumpkin);
    EXPECT_FALSE(pumpkin->isDead());

    // ...unless it is crushed flat.
    Grid* c = f.Cell(3, 0);
    PlantBase* flat = f.Place(PlantType::Repeater, c);
    eng::Ref<PlantBase> flatPumpkin = f.Around(flat);
    flat->Dead({.isFlat = true, .deadRattle = true});
    // The crushed pumpkin is dead but its handle still resolves, unlike the pot's pumpkin above,
    // whose handle was empty at once.
    EXPECT_TRUE(flatPumpkin->isDead());
    EXPECT_FALSE(c->CurrPlantBase());

    // A carried plant that dies leaves its carrier standing empty.
    Grid* d = f.Cell(4, 0);
    PlantBase* pot2 = f.Place(PlantType::Pot, d);
    PlantBase* onPot = f.OnCarrier(PlantType::Cactus, pot2);
    onPot->Dead({.deadRattle = true});
    EXPECT_FALSE(pot2->CarryPlant);
    EXPECT_EQ(d->CurrPlantBase(), pot2);
}

TEST(PlantDeath, AFlatDeathOnLandShowsTheSquashedBodyForASecondButNotOnOpenWater) {
    PlantFixture f;
    Grid* land = f.Cell(5, 4);
    Grid* water = f.Cell(6, 4);
    water->isWaterGrid = true;
    eng::Ref<PlantBase> squashed = f.Place(PlantType::PeaShooter, land);
    eng::Ref<PlantBase> sunk = f.Place(PlantType::SeaShroom, water);
    squashed->Dead({.isFlat = true, .deadRattle = true});
    // The wait of half a second keeps the sunk plant there long enough to read its scale; the
    // squashed one needs none, as its flat body stays by itself.
    sunk->Dead({.isFlat = true, .waitTime = 0.5f, .deadRattle = true});
    ASSERT_TRUE(squashed);
    EXPECT_FLOAT_EQ(squashed->transform()->localScale().y, 0.4f);
    ASSERT_TRUE(sunk);
    EXPECT_FLOAT_EQ(sunk->transform()->localScale().y, 1.0f);
    // After 0.6 seconds the 0.5 wait is over but the squashed second is not; the next step brings
    // the total to 1.1, past both.
    f.h.StepSeconds(0.6f);
    EXPECT_FALSE(sunk);
    EXPECT_TRUE(squashed);
    f.h.StepSeconds(0.5f);
    EXPECT_FALSE(squashed);
}

TEST(PlantDeath, ClearingKillsWithoutDeathrattleAndCountsPerYard) {
    PlantFixture f;
    // The result counts the plants this call killed: 0 on an empty yard, 2 after the two
    // placements below.
    EXPECT_EQ(f.pm->ClearMapPlant(f.yard), 0);
    f.Place(PlantType::Cherry, f.Cell(0, 1));
    f.Place(PlantType::Jalapeno, f.Cell(1, 1));
    EXPECT_EQ(f.pm->ClearMapPlant(f.yard), 2);
    EXPECT_TRUE(f.pm->plants.empty());
    f.Place(PlantType::DoomShroom, f.Cell(2, 1));
    f.pm->ClearAllPlant(true);
    EXPECT_TRUE(f.pm->plants.empty());
    EXPECT_FALSE(f.Cell(2, 1)->CurrPlantBase());
    f.pm->ClearAllPlant(true);  // an empty registry: nothing happens
}

TEST(PlantOrder, PlantsDrawInTheirLaneBandAndCarriersAt11) {
    PlantFixture f;
    PlantBase* p = f.Place(PlantType::PeaShooter, f.Cell(2, 3), 50);
    // Each row owns 200 orders, so row 3 has 600 to 799. The requested 50 gives 650, with the ice
    // trap just above it and the shadow beneath it at 612.
    EXPECT_EQ(p->SortingOrder(), 3 * 200 + 50);
    EXPECT_EQ(p->Icetrap->sortingOrder(), 3 * 200 + 51);
    EXPECT_EQ(p->Shadow->sortingOrder(), 3 * 200 + 12);
    // Bullets take the last order of a lane: 799 for this one, and 599, the lane before it, for an
    // offset of -1.
    EXPECT_EQ(p->GetBulletSortOrder(0), 799);
    EXPECT_EQ(p->GetBulletSortOrder(-1), 599);
    // A carrier ignores the requested 33 and takes 11, so a plant standing on it at the usual 14
    // is drawn in front.
    PlantBase* pot = f.Place(PlantType::Pot, f.Cell(3, 3), 33);
    EXPECT_EQ(pot->SortingOrder(), 3 * 200 + 11);
    PlantBase* onPot = f.OnCarrier(PlantType::Repeater, pot);
    EXPECT_NEAR(onPot->transform()->position().y, f.Cell(3, 3)->Position.y + 0.3f, 1e-4f)
        << "lifted by the pot";

    // A preview goes through InitForCreate alone and is not added to the registry. Its orders,
    // 2011 and 2013, lie above the last lane's 999.
    PlantBase* preview = f.pm->GetNewPlant(PlantType::Starfruit);
    preview->InitForCreate(true, f.Cell(4, 3), false);
    EXPECT_EQ(preview->SortingOrder(), 2011);
    EXPECT_FLOAT_EQ(preview->REnderer->GetMaterialColor("_Color").a, 0.7f);
    EXPECT_EQ(preview->clipController->playRate(), 0.0f);
    preview->InitForCreate(false, nullptr, true);
    EXPECT_EQ(preview->SortingOrder(), 2013);
    EXPECT_EQ(preview->REnderer->GetInt("_OpenGray"), 1);
}

TEST(PlantSpeed, ZeroSpeedRateIsIgnoredAndZeroBaseSpeedStopsTheBody) {
    PlantFixture f;
    PlantBase* p = f.Place(PlantType::Blover, f.Cell(8, 0));
    p->SpeedRate(0.5f);
    p->SpeedRate(0.0f);
    EXPECT_FLOAT_EQ(p->SpeedRate(), 0.5f);
    p->BaseAnimSpeed(2.0f);
    // The play rate is the product of the two: base 2.0 times the kept rate 0.5 gives 1.0.
    EXPECT_FLOAT_EQ(p->clipController->playRate(), 1.0f);
    p->BaseAnimSpeed(0.0f);
    EXPECT_EQ(p->clipController->playRate(), 0.0f);
}

TEST(PlantBlink, ABlinkAtTheIdleFrameShutsTheEyesForALittleWhile) {
    PlantFixture f;
    f.h.world().random().InitState(11);
    PlantBase* p = f.Place(PlantType::PeaShooter, f.Cell(1, 4));
    int blinks = 0;
    // Goes one frame at a time so that a short blink can't be stepped over, and stops at the first
    // one, so the count ends as 0 or 1.
    for (int i = 0; i < 3000 && !blinks; ++i) {
        f.h.StepFrames(1);
        if (p->isClosingEye) ++blinks;
    }
    ASSERT_EQ(blinks, 1) << "a blink comes within a few idle loops";
    f.h.StepSeconds(0.15f);
    ASSERT_TRUE(p->REnderer->GetTexture("_EyeTex"));
    // Together with the 0.15 above this makes 0.55 seconds since the blink began, by when the eyes
    // must be open again.
    f.h.StepSeconds(0.4f);
    EXPECT_FALSE(p->isClosingEye);
    EXPECT_FALSE(p->REnderer->GetTexture("_EyeTex"));
}

}  // namespace
