// The worn looks of the walls, the pumpkin and the tombstone, the walls' damage rule and the
// pumpkin's two halves.
#include <gtest/gtest.h>

#include "plants/KindsFixture.h"
#include "plants/Pumpkin.h"
#include "zombies/ZombieBase.h"

namespace {

struct LookCase {
    const char* name;
    PlantType kind;
    float hp;          // health after the blow
    const char* look;  // the look folder drawn ("" for the plant's own)
};

// The cases expect the second look from twice the integer third down to the third itself, and the
// last look just below that. For 4000 the third is 1333, so 2666 and 1333 both show State2 while
// 1332 shows State3.
class WornLook : public ::testing::TestWithParam<LookCase> {};

// The blow is the gap between full health and the case's value, so a wall-nut due at 2666 takes
// 4000 - 2666 = 1334 in one hit.
TEST_P(WornLook, FollowsHealthThroughTheThresholds) {
    const LookCase& c = GetParam();
    test::KindsFixture f;
    PlantBase* p = f.Place(c.kind, f.Cell(3, 2));
    ASSERT_NE(p, nullptr);
    // A blast (no sideways part, no biter) takes the health straight down to the case's value.
    p->Hurt(p->MaxHp() - c.hp, {0.0f, 0.0f}, nullptr, false);
    // Stops the case if the blow was scaled on its way in, as the look would then belong to some
    // other health.
    ASSERT_FLOAT_EQ(p->Hp(), c.hp);
    // The slashes on both sides of the folder name make the match cover the whole folder, not just
    // part of a longer name.
    const std::string look = test::KindsFixture::Look(p);
    if (*c.look == '\0')
        EXPECT_EQ(look, "");
    else
        EXPECT_NE(look.find(std::string("/") + c.look + "/{part}"), std::string::npos) << look;
}

// The integer third is taken before doubling: 8000 gives 5332, 500 gives 332.
INSTANTIATE_TEST_SUITE_P(
    Stages, WornLook,
    ::testing::Values(LookCase{"WallNutOwnAbove2666", PlantType::WallNut, 2667, ""},
                      LookCase{"WallNutSecondAt2666", PlantType::WallNut, 2666, "State2"},
                      LookCase{"WallNutSecondAt1333", PlantType::WallNut, 1333, "State2"},
                      LookCase{"WallNutThirdAt1332", PlantType::WallNut, 1332, "State3"},
                      LookCase{"TallnutOwnAt5333", PlantType::Tallnut, 5333, ""},
                      LookCase{"TallnutSecondAt5332", PlantType::Tallnut, 5332, "State2"},
                      LookCase{"TallnutThirdAt2665", PlantType::Tallnut, 2665, "State3"},
                      LookCase{"GarlicSecondAt266", PlantType::Garlic, 266, "State2"},
                      LookCase{"GarlicThirdAt132", PlantType::Garlic, 132, "State3"},
                      LookCase{"PumpkinOwnAt2667", PlantType::Pumpkin, 2667, ""},
                      LookCase{"PumpkinSecondAt2666", PlantType::Pumpkin, 2666, "State2"},
                      LookCase{"PumpkinThirdAt1332", PlantType::Pumpkin, 1332, "State3"},
                      LookCase{"TombOwnAt333", PlantType::MoonTombStone, 333, ""},
                      LookCase{"TombSecondAt166", PlantType::MoonTombStone, 166, "State2"},
                      LookCase{"TombThirdAt165", PlantType::MoonTombStone, 165, "State3"}),
    test::CaseName());

// The parameterised cases register as Stages/WornLook, so this plain test can use the bare suite
// name without clashing with their fixture class.
TEST(WornLook, ANewLifeStartsInTheOwnLook) {
    test::KindsFixture f;
    PlantBase* nut = f.Place(PlantType::WallNut, f.Cell(1, 1));
    // Leaves 1000 of 4000, under the third of 1333, so the nut is worn when it goes back to the
    // pool.
    nut->Hurt(3000, {0, 0}, nullptr, false);
    ASSERT_NE(test::KindsFixture::Look(nut), "");
    nut->Dead({});
    PlantBase* again = f.Place(PlantType::WallNut, f.Cell(1, 1));
    // Without the same object coming back, the checks below would pass on any new nut and prove
    // nothing about the reset.
    ASSERT_EQ(again->gameObject(), nut->gameObject());  // the pooled copy came back
    EXPECT_EQ(test::KindsFixture::Look(again), "");
    EXPECT_FLOAT_EQ(again->Hp(), 4000);
}

struct RuleCase {
    const char* name;
    PlantType kind;
    bool asleep, iced, pvp;
    // Measured as health lost, so kinds with different full health can share one table.
    float expectedLoss;  // of a blow of 100
};

class ToughRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ToughRule, MultipliesTheBlow) {
    const RuleCase& c = GetParam();
    test::KindsFixture f;
    if (c.pvp) f.lv->CurrLVType = LVType::PvP;
    PlantBase* p = f.Place(c.kind, f.Cell(4, 0));
    // Both flags are written even when false, so the case and not the placing decides them.
    p->isSleeping = c.asleep;
    p->isIcetrap = c.iced;
    const float before = p->Hp();
    p->Hurt(100, {0, 0}, nullptr, false);
    EXPECT_FLOAT_EQ(before - p->Hp(), c.expectedLoss);
}

// The conditions add up instead of doubling one another: a wall-nut asleep, iced and in PvP loses
// 100 * (1 + 1 + 1 + 1) = 400, where doubling three times would give 800. The tall-nut with two of
// them loses 300.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ToughRule,
    ::testing::Values(RuleCase{"WallNutAwake", PlantType::WallNut, false, false, false, 100},
                      RuleCase{"WallNutInPvP", PlantType::WallNut, false, false, true, 200},
                      RuleCase{"WallNutAsleepIcedInPvP", PlantType::WallNut, true, true, true, 400},
                      RuleCase{"TallnutAsleepInPvP", PlantType::Tallnut, true, false, true, 300},
                      RuleCase{"PumpkinInPvP", PlantType::Pumpkin, false, false, true, 200},
                      // the garlic keeps the base rule: no term for the level
                      RuleCase{"GarlicInPvP", PlantType::Garlic, false, false, true, 100},
                      RuleCase{"GarlicAsleep", PlantType::Garlic, true, false, false, 200}),
    test::CaseName());

// Lane 3 starts its sorting band at 600. From back to front the order is the pumpkin's back half
// at 612, the pea shooter at 620, the front half at 651 and the ice trap at 652, so the plant
// shows between the halves.
TEST(Pumpkin, DrawsItsHalvesAroundThePlantInside) {
    test::KindsFixture f;
    Grid* cell = f.Cell(2, 3);
    // The plant goes in first, and the pumpkin placed on the same cell must then be recorded as
    // its protector.
    PlantBase* inside = f.Place(PlantType::PeaShooter, cell, 20);
    PlantBase* pumpkin = f.Place(PlantType::Pumpkin, cell, 21);
    ASSERT_EQ(inside->ProtectPlant.Get(), pumpkin);
    auto* back = static_cast<Pumpkin*>(pumpkin)->backClipController.Get();
    ASSERT_NE(back, nullptr);
    const int band = 3 * 200;
    EXPECT_EQ(inside->SortingOrder(), band + 20);
    EXPECT_EQ(pumpkin->SortingOrder(), band + 51);
    EXPECT_EQ(back->sortingOrder(), band + 12);
    EXPECT_EQ(pumpkin->Icetrap->sortingOrder(), band + 52);
    // The back follows the front's speed and colour.
    pumpkin->SpeedRate(0.5f);
    // Compares the two halves with each other, not with a fixed rate, because what matters is that
    // they stay in step.
    EXPECT_FLOAT_EQ(back->playRate(), pumpkin->clipController->playRate());
    pumpkin->SetColor({0.5f, 0.6f, 0.7f, 1.0f});
    // The three colour channels differ, so a green of 0.6 also shows that they were not mixed up.
    EXPECT_FLOAT_EQ(back->GetMaterialColor("_Color").g, 0.6f);
}

// A zombie standing in for the biter.
class Biter : public ZombieBase {
public:
    // Template() hands out a reference, so the object behind it has to outlive the call; a static
    // member does.
    static inline const TemplateRef kTemplate{"Biter"};
    const TemplateRef& Template() const override { return kTemplate; }
    float AnToSpeed() const override { return 1.0f; }
    float DefSpeed() const override { return 1.0f; }
    float attackValue() const override { return 100.0f; }
    int MaxHP() const override { return 270; }
    void InitZombieHpState() override {}
};

// The last argument of Hurt tells a crush from a bite. The same kind of attacker is used both
// times, so only the way of hurting differs.
TEST(Garlic, PutsOffWhatBitesItButNotWhatCrushesIt) {
    test::KindsFixture f;
    PlantBase* garlic = f.Place(PlantType::Garlic, f.Cell(3, 2));
    auto* biter = f.h.Make<Biter>("Biter");
    // The biter is made directly and not through the zombie manager, so the test gives it its
    // health by hand.
    biter->hp = 270;
    garlic->Hurt(150, {-1.0f, 0.0f}, biter, false);
    EXPECT_TRUE(biter->dontChangeState);  // stopped, pulling a face; it changes lane 0.4 s later
    EXPECT_FLOAT_EQ(garlic->Hp(), 250);
    EXPECT_NE(test::KindsFixture::Look(garlic), "");  // 250 of 400: its second look

    // A second garlic and a new attacker keep the first half's lost health and its set
    // dontChangeState out of this one.
    PlantBase* other = f.Place(PlantType::Garlic, f.Cell(4, 2));
    auto* crusher = f.h.Make<Biter>("Crusher");
    crusher->hp = 270;
    // 500 is more than the garlic's 400, so this one dies, and even so its attacker must not be
    // stopped.
    other->Hurt(500, {0.0f, -1.0f}, crusher, true);
    EXPECT_FALSE(crusher->dontChangeState);
    EXPECT_TRUE(other->isDead());
}

}  // namespace
