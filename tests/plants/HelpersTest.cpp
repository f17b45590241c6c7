// The imitater's turn, the coffee bean's wake-up and the mint's card.
#include <gtest/gtest.h>

#include <map>

#include "plants/Coffeebean.h"
#include "plants/Imitater.h"
#include "plants/KindsFixture.h"
#include "plants/Mint.h"

namespace {

// The seed bank's side of the imitater's turn: a test that says yes or no, and a placing that
// stacks the plant like the fixture does and notes the grey shading code.
struct SeedBankStandIn {
    // Read afresh on each checkPlant call, because the hook captures this object and not a copy. A
    // test can therefore set it after construction, as long as it does so before the turn.
    bool accept = true;
    // Starts outside the expected results (1 here, -2 for the sun), so a turn that never reaches
    // the hooks fails the checks.
    int lastSPcode = -1;
    int lastNeedSun = 0;
    // Both hooks keep pointers to this object and to the fixture, so it has to stay in scope for
    // as long as the test steps frames.
    SeedBankStandIn(test::KindsFixture& f) {
        PlantHooks& hooks = PlantHooks::Of(f.h.world());
        hooks.checkPlant = [this](PlantBase*, Grid*, int NeedSun, const std::string&) {
            lastNeedSun = NeedSun;
            return accept;
        };
        hooks.plantConfirm = [this, &f](PlantBase* plant, Grid* grid, int, int SPcode,
                                        const std::string& player) {
            lastSPcode = SPcode;
            plant->PlacePlayer = player;
            // Read before InitForPlace, so the slot is chosen by what stood on the cell
            // beforehand: first come is the main plant, a protect plant goes around it.
            PlantBase* main = grid->currPlantBase.Get();
            plant->InitForPlace(grid, 14, true);
            if (!main)
                grid->currPlantBase = plant;
            else if (plant->isProtectPlant())
                main->ProtectPlant = plant;
            f.plants->AddPlant(plant);
            return true;
        };
    }
};

// An imitater as the imitater card leaves it: copying `kind`, standing where that plant would.
Imitater* PlaceImitater(test::KindsFixture& f, PlantType kind, Grid* cell) {
    // The model only lends its traits. It is taken out again right after the copy, so it never
    // stands on the cell.
    PlantBase* model = f.plants->GetNewPlant(kind);
    auto* imitater = static_cast<Imitater*>(f.plants->GetNewPlant(PlantType::Imitater));
    // Has to come before the slot is chosen below, since isHaveSpecialCheck and isProtectPlant
    // answer for the copied kind.
    imitater->CopyPlantInfo(*model);
    f.plants->PlantDeadRemove(model);
    imitater->PlacePlayer = "me";
    PlantBase* main = cell->currPlantBase.Get();
    imitater->InitForPlace(cell, 14, false);
    // A copy of a kind with its own check, such as the lily pad, sees to its own slot. Writing the
    // cell here as well would interfere with that.
    if (!imitater->isHaveSpecialCheck()) {
        if (!main)
            cell->currPlantBase = imitater;
        else if (imitater->isProtectPlant())
            main->ProtectPlant = imitater;
    }
    f.plants->AddPlant(imitater);
    return imitater;
}

// Long enough for one "idel" and one "turn".
void PlayOut(test::KindsFixture& f) { f.h.StepSeconds(6.0f); }

// Each kind stands for one way of placing: plain, around another plant, carrying, on top of a base
// plant, and by its own check. The pairs Nope and -1 mean that no base plant is needed.
TEST(Imitater, CopiesThePlacementTraits) {
    test::KindsFixture f;
    struct {
        PlantType kind;
        bool protect, carrier, special;
        PlantType base;
        int baseSun;
    } cases[] = {{PlantType::PeaShooter, false, false, false, PlantType::Nope, -1},
                 {PlantType::Pumpkin, true, false, false, PlantType::Nope, -1},
                 {PlantType::Lilypad, false, true, true, PlantType::Nope, -1},  // a carrier places itself
                 {PlantType::TwinSunflower, false, false, false, PlantType::SunFlower, 50},
                 {PlantType::Coffeebean, false, false, true, PlantType::Nope, -1}};
    for (auto c : cases) {
        PlantBase* model = f.plants->GetNewPlant(c.kind);
        auto* im = static_cast<Imitater*>(f.plants->GetNewPlant(PlantType::Imitater));
        im->CopyPlantInfo(*model);
        EXPECT_EQ(im->PlacePlant, c.kind);
        EXPECT_EQ(im->isProtectPlant(), c.protect) << PlantTypeName(c.kind);
        EXPECT_EQ(im->CanCarryOtherPlant(), c.carrier) << PlantTypeName(c.kind);
        EXPECT_EQ(im->isHaveSpecialCheck(), c.special) << PlantTypeName(c.kind);
        EXPECT_EQ(im->BasePlant(), c.base) << PlantTypeName(c.kind);
        EXPECT_EQ(im->BasePlantSunNum(), c.baseSun) << PlantTypeName(c.kind);
        // The copy changes how it is placed but not what it is: PlacePlant names the imitated kind
        // while the type stays Imitater until the turn.
        EXPECT_EQ(im->GetPlantType(), PlantType::Imitater);
    }
}

TEST(Imitater, TurnsIntoTheImitatedPlantFreeAndGrey) {
    test::KindsFixture f;
    SeedBankStandIn bank(f);
    Grid* cell = f.Cell(3, 2);
    Imitater* im = PlaceImitater(f, PlantType::WallNut, cell);
    ASSERT_EQ(cell->currPlantBase.Get(), im);
    PlayOut(f);
    PlantBase* nut = cell->currPlantBase.Get();
    ASSERT_NE(nut, nullptr);
    EXPECT_EQ(nut->GetPlantType(), PlantType::WallNut);
    EXPECT_EQ(nut->PlacePlayer, "me");
    // The turn asks with a need of -2 instead of a price and then places with code 1, which is how
    // the test tells it from an ordinary planting.
    EXPECT_EQ(bank.lastNeedSun, -2);
    EXPECT_EQ(bank.lastSPcode, 1);
    // A reference whose plant is gone reads as Nope, so leftover empty entries pass and only a
    // living imitater fails.
    for (auto& r : f.plants->plants)
        EXPECT_NE(r.Get() ? r.Get()->GetPlantType() : PlantType::Nope, PlantType::Imitater);
}

TEST(Imitater, LeavesTheCellEmptyWhenThePlantMayNoLongerStandThere) {
    test::KindsFixture f;
    SeedBankStandIn bank(f);
    // Set before the placing, but it matters only once the turn asks checkPlant. The imitater
    // itself is put down without that question.
    bank.accept = false;
    Grid* cell = f.Cell(3, 2);
    PlaceImitater(f, PlantType::Lilypad, cell);
    PlayOut(f);
    EXPECT_EQ(cell->currPlantBase.Get(), nullptr);
    // Either outcome counts as gone: the entry was dropped from the list, or it is still there
    // with an empty reference.
    EXPECT_TRUE(f.plants->plants.empty() || !f.plants->plants.front());
}

TEST(Imitater, ACopiedPumpkinWrapsAndThePumpkinWrapsTheSamePlant) {
    test::KindsFixture f;
    SeedBankStandIn bank(f);
    Grid* cell = f.Cell(4, 1);
    PlantBase* inside = f.Place(PlantType::PeaShooter, cell);
    Imitater* im = PlaceImitater(f, PlantType::Pumpkin, cell);
    ASSERT_EQ(inside->ProtectPlant.Get(), im);
    PlayOut(f);
    // The pea shooter must still be the main plant. The placing hook finds it there and puts the
    // pumpkin into its ProtectPlant, the slot the imitater held.
    ASSERT_EQ(cell->currPlantBase.Get(), inside);
    PlantBase* pumpkin = inside->ProtectPlant.Get();
    ASSERT_NE(pumpkin, nullptr);
    EXPECT_EQ(pumpkin->GetPlantType(), PlantType::Pumpkin);
}

TEST(Imitater, PassesItsTurnToTheOtherSideOn) {
    test::KindsFixture f;
    SeedBankStandIn bank(f);
    Grid* cell = f.Cell(5, 3);
    Imitater* im = PlaceImitater(f, PlantType::PeaShooter, cell);
    im->Hypno(false);
    PlayOut(f);
    PlantBase* pea = cell->currPlantBase.Get();
    ASSERT_NE(pea, nullptr);
    EXPECT_TRUE(pea->isHypno);
    EXPECT_TRUE(pea->needHypnoPurple);
}

// Describes one stack and who wakes in it. carriedAsleep counts only with carrier set, and an
// empty `wakes` goes with a refused bean.
struct WakeCase {
    const char* name;
    bool carrier;  // a lily pad carrying the plant (on water) instead of a plain main plant
    bool mainAsleep, carriedAsleep, protectAsleep;
    bool canPlace;
    const char* wakes;  // "main", "carried", "protect" or ""
};

class CoffeeBean : public ::testing::TestWithParam<WakeCase> {};

TEST_P(CoffeeBean, WakesTheFirstSleeperOfTheStack) {
    const WakeCase& c = GetParam();
    test::KindsFixture f;
    Grid* cell = f.Cell(2, 1);
    PlantBase* main = f.Place(c.carrier ? PlantType::Lilypad : PlantType::PeaShooter, cell);
    // Place puts this plant into the pad's CarryPlant, because the pad already is the main plant
    // and can carry. The pumpkin after it wraps the pad, not the carried plant.
    PlantBase* carried = c.carrier ? f.Place(PlantType::PeaShooter, cell) : nullptr;
    PlantBase* protect = f.Place(PlantType::Pumpkin, cell);
    ASSERT_EQ(main->ProtectPlant.Get(), protect);
    // The flags are written once the whole stack stands, so they replace whatever sleep state the
    // placing gave.
    main->isSleeping = c.mainAsleep;
    if (carried) carried->isSleeping = c.carriedAsleep;
    protect->isSleeping = c.protectAsleep;

    PlantBase* bean = f.plants->GetNewPlant(PlantType::Coffeebean);
    ASSERT_EQ(bean->SpecialPlantCheck(cell, -1, ""), c.canPlace);
    if (!c.canPlace) return;
    // The first bean only answered the check. Place creates its own, so this one is removed to
    // leave a single bean in play.
    f.plants->PlantDeadRemove(bean);
    bean = f.Place(PlantType::Coffeebean, cell);
    EXPECT_EQ(cell->currFloatPlant.Get(), bean);
    EXPECT_FALSE(bean->SpecialPlantCheck(cell, -1, ""));  // the floating slot is taken
    f.h.StepSeconds(4.5f);                                // "idel" and "twitch"
    EXPECT_EQ(cell->currFloatPlant.Get(), nullptr);
    const std::string wakes = c.wakes;
    // Asleep afterwards means asleep before and not the one woken. In MainBeforePumpkin the main
    // plant gives true && false, so awake, while the pumpkin gives true && true and sleeps on.
    EXPECT_EQ(main->isSleeping, c.mainAsleep && wakes != "main");
    if (carried) {
        EXPECT_EQ(carried->isSleeping, c.carriedAsleep && wakes != "carried");
    }
    EXPECT_EQ(protect->isSleeping, c.protectAsleep && wakes != "protect");
}

// Together the rows fix the order: the carried plant goes before its pad, and the main plant
// before the pumpkin. One bean wakes one sleeper.
INSTANTIATE_TEST_SUITE_P(
    Stacks, CoffeeBean,
    ::testing::Values(WakeCase{"AllAwakeRefused", false, false, false, false, false, ""},
                      WakeCase{"MainAsleep", false, true, false, false, true, "main"},
                      WakeCase{"OnlyThePumpkinAsleep", false, false, false, true, true, "protect"},
                      WakeCase{"MainBeforePumpkin", false, true, false, true, true, "main"},
                      WakeCase{"CarriedBeforeItsPad", true, true, true, false, true, "carried"}),
    test::CaseName());

TEST(CoffeeBean, WakesADaySunShroomWhichThenGrows) {
    test::KindsFixture f(600);
    Grid* cell = f.Cell(1, 1);
    PlantBase* shroom = f.Place(PlantType::SunShroom, cell);
    ASSERT_TRUE(shroom->isSleeping);
    f.Place(PlantType::Coffeebean, cell);
    f.h.StepSeconds(4.5f);
    EXPECT_FALSE(shroom->isSleeping);
    // The growing time is counted from the waking, so the long step comes after the bean has done
    // its work.
    f.h.StepSeconds(121.0f);
    EXPECT_FALSE(shroom->IsLowPlant());
}

TEST(Mint, ReadiesTheCardOfTheFirstCoolingKindOfTheCell) {
    struct {
        const char* name;
        bool withMain;
        // Used as a set: the hook looks only for the key, and a kind that is absent has its card
        // ready.
        std::map<PlantType, bool> cooling;
        PlantType cleared;
    } cases[] = {
        {"EmptyCellNothing", false, {}, PlantType::Nope},
        {"MainPlantsCard",
         true,
         {{PlantType::PeaShooter, true}, {PlantType::Pumpkin, true}},
         PlantType::PeaShooter},
        {"ThePumpkinsWhenThePlantsIsReady", true, {{PlantType::Pumpkin, true}}, PlantType::Pumpkin},
        {"NoneCooling", true, {}, PlantType::Nope},
    };
    for (auto& c : cases) {
        test::KindsFixture f;
        Grid* cell = f.Cell(6, 4);
        if (c.withMain) {
            f.Place(PlantType::PeaShooter, cell);
            f.Place(PlantType::Pumpkin, cell);
        }
        std::vector<PlantType> asked;
        PlantType cleared = PlantType::Nope;
        // Plays the card bank: true means the card was cooling and is now ready, false lets the
        // mint try the next kind. If it went on after a true, `cleared` would end as Pumpkin in
        // the first planted case instead of PeaShooter.
        PlantHooks::Of(f.h.world()).clearCD = [&](PlantType t) {
            asked.push_back(t);
            if (!c.cooling.count(t)) return false;
            cleared = t;
            return true;
        };
        PlantBase* mint = f.plants->GetNewPlant(PlantType::Mint);
        // Unlike the coffee bean, the mint is accepted in every case here, even on an empty cell
        // or with nothing cooling.
        ASSERT_TRUE(mint->SpecialPlantCheck(cell, -1, "")) << c.name;
        f.plants->PlantDeadRemove(mint);
        f.Place(PlantType::Mint, cell);
        f.h.StepSeconds(4.5f);
        EXPECT_EQ(cleared, c.cleared) << c.name;
        EXPECT_EQ(cell->currFloatPlant.Get(), nullptr) << c.name;
        if (!c.withMain) {
            EXPECT_TRUE(asked.empty()) << c.name;
        }
    }
}

}  // namespace
