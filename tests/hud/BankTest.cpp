/*
 * Checks the seed bank from outside: a fixture builds a yard, Row makes the slots and chooses
 * cards, Fight starts the battle, and stepped frames let slides and cool-downs run before slots,
 * sprites and transforms are read back. Each fixture owns its harness, world and purse, so no case
 * depends on another. Order matters: cards are in their slots before Fight, which starts their
 * cool-downs, and the cases that go through hooks call RegisterHudHooks first.
 */
#include <gtest/gtest.h>

#include <string>

#include "BankFixture.h"
#include "core/GameHooks.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "hud/HudHooks.h"
#include "plants/PlantHooks.h"

using P = PlantType;

namespace {

// Takes the sprite's own size, not the transform, so the 1.1 scale of a shown bank does not enter
// the expected widths.
float BarWidth(SeedBank* bank) { return bank->seedBank->sprite().size.x; }

}  // namespace

TEST(BankRow, SlotCountSetsTheRowAndTheBarWidth) {
    // One case: the slot count, the bar width expected for it, and whether the bank counts as full
    // before a card is chosen.
    struct Row {
        int n;
        float width;
        bool full;
    };
    // 0 is a spectator's bank; up to 5 slots the bar keeps its least width.
    for (Row r : {Row{0, 5.8f, true}, Row{1, 5.8f, false}, Row{5, 5.8f, false}, Row{6, 6.6f, false},
                  Row{10, 10.0f, false}}) {
        test::BankFixture b;
        b.Row(r.n);
        EXPECT_EQ(b.bank->SlotCount(), r.n);
        // The widths follow 0.85 * (n - 4) + 4.9. Five slots would give 5.75, so the least width
        // of 5.8 wins; six give 6.6 and ten give 10.0.
        EXPECT_NEAR(BarWidth(b.bank), r.width, 1e-4) << r.n;
        EXPECT_EQ(b.bank->isFull, r.full) << r.n;
        for (int i = 0; i < r.n; ++i) {
            eng::Transform* t = b.Slot(i)->gameObject()->transform();
            EXPECT_EQ(b.Slot(i)->CardId, i);
            // Slots stand 0.85 apart starting at 1.75, so slot 5 is at 6.0.
            EXPECT_NEAR(t->localPosition().x, 0.85f * i + 1.75f, 1e-4);
            EXPECT_NEAR(t->localScale().x, 0.8f, 1e-6);
        }
    }
}

TEST(BankRow, QuickChoicesDuringTheFlightFillDifferentSlotsAndLandLater) {
    test::BankFixture b;
    b.Row(6);
    std::vector<std::pair<UIPlantCardNC*, PlantCard*>> flights;
    b.bank->flyCard = [&](UIPlantCardNC* nC, PlantCard* pC, bool) { flights.emplace_back(nC, pC); };
    EXPECT_TRUE(b.bank->ChooseCard(b.CardOf(P::PeaShooter)));
    EXPECT_TRUE(b.bank->ChooseCard(b.CardOf(P::SunFlower)));
    ASSERT_EQ(flights.size(), 2u);
    EXPECT_EQ(flights[0].second, b.Slot(0));
    EXPECT_EQ(flights[1].second, b.Slot(1));
    // After two choices this holds 1, the index of the last slot taken, while ChoosedNum holds the
    // count, 2. Both move when the choice is made, not when the card lands.
    EXPECT_EQ(b.bank->DecidedCardNum, 1);
    EXPECT_EQ(b.bank->ChoosedNum(), 2);
    EXPECT_EQ(b.Slot(0)->CardPlantType, P::Nope) << "filled when the flying card lands";
    flights[0].second->AddChoose(flights[0].first);
    EXPECT_EQ(b.Slot(0)->CardPlantType, P::PeaShooter);
    EXPECT_EQ(b.Slot(0)->WantSunText->text(), "100");

    // Sending it back keeps the kind until the card lands, then frees the chooser card.
    b.CardOf(P::PeaShooter)->IsChoosed(true);
    // Sending back has two halves: ClearChoose drops the slot from the count at once, and
    // ClearChooseOk, called by hand below, wipes the kind and releases the chooser card.
    b.Slot(0)->ClearChoose();
    EXPECT_EQ(b.bank->ChoosedNum(), 1);
    EXPECT_FALSE(b.Slot(0)->isChoosed);
    EXPECT_EQ(b.Slot(0)->CardPlantType, P::PeaShooter);
    b.Slot(0)->ClearChooseOk();
    EXPECT_EQ(b.Slot(0)->CardPlantType, P::Nope);
    EXPECT_FALSE(b.CardOf(P::PeaShooter)->IsChoosed());

    test::BankFixture empty;
    empty.Row(0);
    EXPECT_FALSE(empty.bank->ChooseCard(empty.CardOf(P::PeaShooter)));
}

TEST(BankRow, AddCardReusesAnEmptySlotGrowsToFifteenAndKeepsTheCoolDown) {
    test::BankFixture b;
    b.Row(2, {P::PeaShooter});
    b.Fight();
    b.bank->AddCard(P::SunFlower, 3.0f);
    EXPECT_EQ(b.bank->SlotCount(), 2) << "the empty slot 1 takes it";
    EXPECT_EQ(b.Slot(1)->CardPlantType, P::SunFlower);
    EXPECT_FALSE(b.Slot(1)->CanPlace());
    // 2.8 s and then 3.2 s bracket the 3 s handed to AddCard. Had the slot restarted the
    // sunflower's own 7.5 s, the second check would fail.
    b.h.StepSeconds(2.8f);
    EXPECT_FALSE(b.Slot(1)->CanPlace());
    b.h.StepSeconds(0.4f);
    EXPECT_TRUE(b.Slot(1)->CanPlace()) << "it keeps the 3 s it had elsewhere";

    b.bank->isNoCD = true;
    b.bank->AddCard(P::WallNut, 20.0f);
    ASSERT_EQ(b.bank->SlotCount(), 3);
    // This comes to 4.05, narrower than the 5.8 floor that a freshly spawned row keeps.
    EXPECT_NEAR(BarWidth(b.bank), 0.85f * (2 - 3) + 4.9f, 1e-4) << "grown without the least width";
    EXPECT_TRUE(b.Slot(2)->CanPlace()) << "placeable at once without cool-downs";

    // Three slots plus twenty cards would make 23, so the last eight find the bank at its limit of
    // 15.
    for (int i = 0; i < 20; ++i) b.bank->AddCard(P::WallNut, 0.0f);
    EXPECT_EQ(b.bank->SlotCount(), 15);
    b.bank->AddCard(P::Nope, 0.0f);
    b.bank->AddCard(P::MoonTombStone, 0.0f);
    EXPECT_EQ(b.bank->SlotCount(), 15);
}

TEST(BankCoolDown, ClearCDTakesTheFirstCoolingSlotOfTheKindAndServesTheMint) {
    test::BankFixture b;
    RegisterHudHooks(b.h.world());
    b.Row(3, {P::WallNut, P::WallNut, P::PeaShooter});
    b.Fight();
    b.h.StepSeconds(0.2f);
    ASSERT_FALSE(b.Slot(0)->CanPlace());
    // Both wall-nuts cool for 30 s from the fight's start. Ending slot 0 early leaves slot 1 as
    // the only match, which shows that the search skips ready slots.
    b.Slot(0)->CDTo(0.0f);  // slot 0 ends its cool-down
    b.h.StepSeconds(0.1f);
    ASSERT_TRUE(b.Slot(0)->CanPlace());
    ASSERT_FALSE(b.Slot(1)->CanPlace());

    // Plants reach the bank through this hook, so the call goes through it here instead of
    // straight to the bank.
    PlantHooks& hooks = PlantHooks::Of(b.h.world());
    ASSERT_TRUE(hooks.clearCD);
    EXPECT_TRUE(hooks.clearCD(P::WallNut)) << "slot 0 is ready, so slot 1 is taken";
    // The cool-down ends on its own tick, and 0.06 s leaves time for one.
    b.h.StepSeconds(0.06f);
    EXPECT_TRUE(b.Slot(1)->CanPlace());
    // Both wall-nuts are ready now, so nothing is left to clear and the answer is false.
    EXPECT_FALSE(hooks.clearCD(P::WallNut));
    EXPECT_FALSE(b.bank->ClearCD(P::PeaShooter)) << "7.5 s cards start the fight ready";
}

TEST(BankShow, MovesBackAtOnceAndSlidesInAgain) {
    test::BankFixture b;
    b.Row(6);
    eng::Transform* t = b.bank->gameObject()->transform();
    EXPECT_NEAR(t->localPosition().y, SeedBank::kShownY, 0.2f);
    EXPECT_NEAR(t->localScale().x, 1.1f, 1e-6);
    // No frame is stepped before the checks: hiding sets position and scale inside the call.
    b.bank->StartMoveBack(false);
    EXPECT_FLOAT_EQ(t->localPosition().y, SeedBank::kHiddenY);
    EXPECT_FLOAT_EQ(t->localScale().x, 0.0f);
    b.bank->StartMove(SeedBankType::MoonBank);
    b.h.StepSeconds(0.05f);
    EXPECT_GT(t->localPosition().y, SeedBank::kShownY + 0.2f) << "still sliding";
    b.h.StepSeconds(0.3f);
    EXPECT_NEAR(t->localPosition().y, SeedBank::kShownY, 0.2f);
    EXPECT_EQ(b.bank->MoonBank->transform()->localScale().x, 1.0f);
    EXPECT_EQ(b.bank->seedBank->sprite().path, b.bank->MoonBankSpite.path);
}

// A busy machine steps long frames (up to the window's 0.1 s cap): the slide must still end on
// the bar's place and never run past it off the screen.
TEST(BankShow, LongFramesEndTheSlideOnItsPlace) {
    // Even at 0.03 s a frame, the 40 steps cover 1.2 s, far more than the 0.35 s in which the test
    // above expects the slide to end.
    for (float frame : {0.03f, 0.05f, 0.07f, 0.1f}) {
        test::BankFixture b;
        b.Row(6);
        eng::Transform* t = b.bank->gameObject()->transform();
        b.bank->StartMoveBack(false);
        b.bank->StartMove(SeedBankType::SunBank);
        for (int i = 0; i < 40; ++i) b.h.world().Step(frame);
        EXPECT_NEAR(t->localPosition().y, SeedBank::kShownY, 0.2f) << "frames of " << frame << " s";
    }
}

TEST(BankShow, CountersTakeThePursesAndPickupsFlyToThem) {
    test::BankFixture b;
    RegisterHudHooks(b.h.world());
    b.Row(6);
    b.purse->SetSunNum(275, true, "me");
    // The text is read without a step in between, so the purse must tell the bank within
    // SetSunNum.
    EXPECT_EQ(b.bank->sunNumText->text(), "275");
    GameHooks* hooks = GameHooks::Find();
    ASSERT_TRUE(hooks && hooks->seedBankCounterPos);
    auto pos = hooks->seedBankCounterPos(true);
    ASSERT_TRUE(pos);
    EXPECT_NEAR(pos->x, b.bank->SunPos->transform()->position().x, 1e-4);
    // the counter sits at the top left of the view
    eng::Vec2 screen = b.Screen(*pos);
    EXPECT_LT(screen.x, 200.0f);
    EXPECT_LT(screen.y, 150.0f);
}
