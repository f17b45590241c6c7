/*
 * Follows a card through its whole life: it takes a kind from a chooser, cools down, is picked,
 * previews over a cell, then places or cancels. The first tests do this with the local player's
 * pointer and purse. HostBench then feeds encoded guest messages into the net service, so that the
 * host's own checks decide. Purse and cool-down must both allow a pick, so tests about one of them
 * set up the other first.
 */
#include <gtest/gtest.h>

#include <string>

#include "../net/NetCapture.h"
#include "BankFixture.h"
#include "board/Placement.h"
#include "core/Grid.h"
#include "core/MapManager.h"
#include "engine/render/SpriteRenderer.h"
#include "hud/GuestBanks.h"
#include "hud/HudNetHandlers.h"
#include "net/NetService.h"
#include "plants/PlantBase.h"
#include "zombies/ZombieBase.h"

using P = PlantType;

namespace {

// Seconds until the card is ready again, stepping the fixture's 0.01 s frames.
float TimeToReady(test::BankFixture& b, PlantCard* card, float limit) {
    // A card that is already ready gives 0. One that stays unready gives about the limit, so the
    // caller's comparison fails instead of the loop running on.
    float t = 0.0f;
    while (!card->CanPlace() && t < limit) {
        b.h.StepFrames(1);
        t += b.h.dt();
    }
    return t;
}

// Points off a cell's centre, inside the cell.
eng::Vec2 Off(const Grid* g, float dx, float dy) { return g->Position + eng::Vec2{dx, dy}; }

}  // namespace

// --- state and cool-down -----------------------------------------------------------------------

TEST(CardState, FollowsThePurseAndAShortPurseCancelsThePick) {
    test::BankFixture b;
    b.Row(6, {P::PeaShooter});
    b.Fight();
    PlantCard* card = b.Slot(0);
    b.purse->SetSunNum(100, true, "me");
    // The comparison includes equality: 100 sun buys a card that costs 100, and 99 does not.
    EXPECT_EQ(card->CardState(), CardState::CanPlace) << "cost equal to the purse";
    EXPECT_EQ(card->ImgRenderer->color().r, 1.0f);
    b.Pick(card);
    ASSERT_TRUE(card->WantPlace());
    ASSERT_TRUE(card->plant);
    // No frame is stepped after this, so the state, the tint and the end of the pick must all
    // follow from the purse's change itself.
    b.purse->SetSunNum(99, true, "me");
    EXPECT_EQ(card->CardState(), CardState::NotSun);
    EXPECT_FALSE(card->WantPlace()) << "the pending pick ends at once";
    EXPECT_FALSE(card->plant);
    // The icon's red channel shows the state: 1.0 when placeable, 0.5 when short of sun, and 0.75
    // while picked, as a later test checks.
    EXPECT_FLOAT_EQ(card->ImgRenderer->color().r, 0.5f);
    EXPECT_FLOAT_EQ(card->grayImg->color().r, 0.7f);
}

TEST(CardCoolDown, TheFightStartsLongCardsCoolingUnlessCoolDownsAreOff) {
    for (bool noCD : {false, true}) {
        test::BankFixture b;
        // The Imitater lands in slot 2 and copies the Repeater on its left, which leaves slot 3 as
        // the first empty one.
        b.Row(6, {P::PeaShooter, P::Repeater, P::Imitater});
        // Set before Fight, because the start of the fight is when long cards are put into
        // cool-down.
        b.bank->isNoCD = noCD;
        b.Fight();
        EXPECT_TRUE(b.Slot(0)->CanPlace()) << "7.5 s starts ready";
        EXPECT_EQ(b.Slot(1)->CanPlace(), noCD) << "7.6 s starts cooling";
        EXPECT_TRUE(b.Slot(3)->CanPlace()) << "an empty slot is placeable";
        if (!noCD) {
            EXPECT_EQ(b.Slot(1)->CardState(), CardState::NotCD);
            // The 0.06 tolerance covers the tick on which a cool-down ends plus the frame steps
            // used to measure it.
            EXPECT_NEAR(TimeToReady(b, b.Slot(1), 10.0f), 7.6f, 0.06f);
        }
    }
}

TEST(CardCoolDown, TheFasterOptionEndsThirtySecondsInAbout23) {
    test::BankFixture b;
    b.Row(6, {P::WallNut});
    // The option makes the time run 1.3 times as fast: 30 / 1.3 is about 23.1 s.
    b.bank->IsCdDown = true;
    b.Fight();
    PlantCard* card = b.Slot(0);
    ASSERT_FALSE(card->CanPlace());
    b.h.StepSeconds(10.0f);
    // After 10 s, 13 of the 30 s are used up, so 17 / 30 or about 0.57 of the shade is left. At
    // normal speed it would be 0.67, and this check would fail.
    EXPECT_LT(card->mask->localScale().y, PlantCard::kMaskFull * 0.6f) << "the shade sweeps away";
    EXPECT_NEAR(10.0f + TimeToReady(b, card, 20.0f), 30.0f / 1.3f, 0.1f);
    // The shade's scale goes back to full once the card is ready, so the scale alone does not tell
    // whether a card is cooling.
    EXPECT_FLOAT_EQ(card->mask->localScale().y, PlantCard::kMaskFull);
}

TEST(CardCoolDown, ClearingOrResettingTheRemainingTimeEndsItOnTheNextTick) {
    test::BankFixture b;
    b.Row(6, {P::WallNut, P::WallNut});
    b.Fight();
    b.h.StepSeconds(1.0f);
    // Writing the field directly must work as well as calling CDTo: the running cool-down reads it
    // again on each tick.
    b.Slot(0)->currTimeForCd = 0.0f;
    EXPECT_LE(TimeToReady(b, b.Slot(0), 1.0f), 0.06f);
    // A new remaining time on a card that is already cooling still ends (it used to stop for good).
    b.Slot(1)->CDTo(2.0f);
    // About 29 s were left on this card, so a result near 2 shows that the new time replaced the
    // old one.
    EXPECT_NEAR(TimeToReady(b, b.Slot(1), 5.0f), 2.0f, 0.06f);
}

TEST(CardCoolDown, WithoutCoolDownsPlacingLeavesTheCardReady) {
    test::BankFixture b;
    b.Row(6, {P::WallNut});
    b.bank->isNoCD = true;
    b.Fight();
    PlantCard* card = b.Slot(0);
    // With an argument CanPlace sets the state, and without one it reads it. This is the change
    // that placing makes, and isNoCD overrides it.
    card->CanPlace(false);
    EXPECT_TRUE(card->CanPlace());
    EXPECT_EQ(card->CardState(), CardState::CanPlace);
}

// --- contents ------------------------------------------------------------------------------------

TEST(CardContents, AnImitaterCopiesTheCardToItsLeftOrCardOne) {
    test::BankFixture b;
    // The kinds are chosen from left to right, so the sunflower is already in slot 1 when the
    // second Imitater looks to its left.
    b.Row(6, {P::Imitater, P::SunFlower, P::Imitater});
    PlantCard* first = b.Slot(0);
    PlantCard* copy = b.Slot(2);
    EXPECT_EQ(first->CardPlantType, P::PeaShooter) << "no slot to the left: card number 1";
    EXPECT_EQ(copy->CardPlantType, P::SunFlower);
    // Cost and cool-down come from the sunflower, 50 and 7.5 s, not from the Imitater's own
    // chooser card, which has 0 and 30 s.
    EXPECT_EQ(copy->NeedSun, 50);
    EXPECT_FLOAT_EQ(copy->CDTime, 7.5f);
    EXPECT_TRUE(copy->isImitater);
    // The shader switch tells a copy from a real card: both show the sunflower, but only the copy
    // is drawn grey.
    EXPECT_EQ(copy->ImgRenderer->GetInt("_OpenGray"), 1);
    EXPECT_EQ(b.Slot(1)->ImgRenderer->GetInt("_OpenGray"), 0);

    // Sending it back frees the Imitater's chooser card, not the copied one.
    b.CardOf(P::Imitater)->IsChoosed(true);
    b.CardOf(P::SunFlower)->IsChoosed(true);
    // isImitater has to outlive the copying, since CardPlantType now says SunFlower and would lead
    // to the wrong chooser card.
    copy->ClearChoose();
    EXPECT_FALSE(b.CardOf(P::Imitater)->IsChoosed());
    EXPECT_TRUE(b.CardOf(P::SunFlower)->IsChoosed());
}

// --- picking and placing -------------------------------------------------------------------------

TEST(CardPlacing, APickedCardPreviewsNearACellAndPlacesOnThePress) {
    test::BankFixture b;
    b.Row(6, {P::PeaShooter});
    b.Fight();
    PlantCard* card = b.Slot(0);
    Grid* g = b.Cell(3, 2);
    b.Pick(card);
    ASSERT_TRUE(card->WantPlace());
    EXPECT_FLOAT_EQ(card->ImgRenderer->color().r, 0.75f);
    // Held, the figure starts on the card picked: it draws over the seed bank, in the bank's layer.
    auto layers = [](PlantBase* plant) {
        // Looks at the renderers of the whole figure, because a single part left in the front
        // layer would go on drawing over the bank after planting.
        std::vector<int> out;
        for (eng::Renderer* r : plant->gameObject()->GetComponentsInChildren<eng::Renderer>(true))
            out.push_back(r->sortingLayer());
        return out;
    };
    PlantBase* held = card->plant.Get();
    ASSERT_NE(held, nullptr);
    for (int layer : layers(held)) EXPECT_EQ(layer, eng::kLayerFront);
    EXPECT_EQ(card->ImgRenderer->sortingLayer(), eng::kLayerFront);

    b.Hover(Off(g, 0.6f, 0.75f));  // 0.96 from the centre
    ASSERT_TRUE(card->plantInGrid) << "within 1.0 of the cell's centre";
    EXPECT_EQ(card->InGridGrid.Get(), g);
    EXPECT_NEAR(card->plant->gameObject()->transform()->position().x, Off(g, 0.6f, 0.75f).x, 0.02f)
        << "the figure follows the pointer";
    // Makes sure the pointer is still over g, so the lost preview can only come from the distance
    // and not from a change of cell.
    ASSERT_EQ(b.maps->GetGridByWorldPos(Off(g, 0.66f, 0.79f)), g);
    b.Hover(Off(g, 0.66f, 0.79f));  // 1.03 (pointer pixels round)
    EXPECT_FALSE(card->plantInGrid) << "beyond 1.0 is too far";

    const float before = b.Sun();
    b.Press(g->Position);
    // The far hover had removed the preview, so this press on the centre has to find the cell
    // again and plant in the same click.
    ASSERT_NE(g->CurrPlantBase(), nullptr);
    EXPECT_EQ(g->CurrPlantBase()->GetPlantType(), P::PeaShooter);
    EXPECT_EQ(g->CurrPlantBase()->PlacePlayer, "me");
    for (int layer : layers(g->CurrPlantBase()))
        EXPECT_NE(layer, eng::kLayerFront) << "placed, among the units again";
    // Exactly one payment of 100 is taken, and it is taken when the plant is placed, not when the
    // card is picked.
    EXPECT_FLOAT_EQ(b.Sun(), before - 100.0f);
    EXPECT_FALSE(card->WantPlace());
    EXPECT_FALSE(card->plantInGrid);
    EXPECT_FALSE(card->CanPlace()) << "placing starts the cool-down";
}

TEST(CardPlacing, PressesFarFromTheCellCancelOnTheSecondTimeAndTheSecondaryButtonAtOnce) {
    test::BankFixture b;
    b.Row(6, {P::PeaShooter, P::SunFlower});
    b.Fight();
    PlantCard* card = b.Slot(0);
    // the middle of a cell row, between two cells' centres vertically is at most ~0.8 away, so
    // use the yard's last lane and points below it to reach beyond 1.5
    Grid* g = b.Cell(4, 4);
    auto farPoint = [&](float d) { return g->Position + eng::Vec2{0.0f, -d}; };
    ASSERT_EQ(b.maps->GetGridByWorldPos(farPoint(1.8f)), g) << "the cell under the pointer stays g";

    // The distance to the cell's centre decides what a press does: up to 1.0 it places, between
    // 1.0 and 1.5 it is ignored, and beyond 1.5 it counts towards cancelling.
    b.Pick(card);
    b.Press(farPoint(1.2f));
    EXPECT_FALSE(card->secondClick) << "between 1.0 and 1.5 a press does nothing";
    b.Press(farPoint(1.8f));
    EXPECT_TRUE(card->secondClick);
    EXPECT_TRUE(card->WantPlace());
    b.Press(farPoint(1.8f));
    EXPECT_FALSE(card->WantPlace()) << "the second far press cancels";
    EXPECT_FALSE(card->plant);

    b.Pick(card);
    EXPECT_FALSE(card->secondClick) << "picking clears it";
    b.Pick(b.Slot(1));
    EXPECT_FALSE(card->WantPlace()) << "picking another card cancels this one";
    EXPECT_TRUE(b.Slot(1)->WantPlace());
    // The press is on the cell's centre, where the primary button would plant, so the empty cell
    // checked below shows that button 3 only cancels.
    b.Press(g->Position, 3);
    EXPECT_FALSE(b.Slot(1)->WantPlace()) << "the secondary button cancels";
    EXPECT_EQ(g->CurrPlantBase(), nullptr);
    b.Pick(card);
    // The key is read while a frame runs, so the pick is still pending until the next step.
    b.h.KeyDown(SDLK_ESCAPE);
    b.h.StepFrames(1);
    EXPECT_FALSE(card->WantPlace()) << "Esc cancels";
}

TEST(CardPlacing, OnTouchDevicesReleasingOverTheCellPlaces) {
    for (bool android : {false, true}) {
        test::BankFixture b;
        b.gm->isAndroid = android;
        b.Row(6, {P::PeaShooter});
        b.Fight();
        Grid* g = b.Cell(2, 1);
        PlantCard* card = b.Slot(0);
        eng::Vec2 from = b.At(card);
        // One press is held from the card to the cell. With a mouse, letting go there does
        // nothing, as placing needs a press of its own; with isAndroid set, the release itself
        // places.
        b.h.PointerMove(from);
        b.h.PointerDown(from);
        b.h.StepFrames(1);
        b.h.PointerMove(b.Screen(g->Position));
        b.h.StepFrames(2);
        b.h.PointerUp(b.Screen(g->Position));
        b.h.StepFrames(1);
        EXPECT_EQ(g->CurrPlantBase() != nullptr, android) << android;
    }
}

TEST(CardPlacing, BeforeTheFightAPressSendsTheCardBackAndAnUnreadyCardBuzzes) {
    test::BankFixture b;
    b.Row(6, {P::PeaShooter, P::WallNut});
    // Until the fight begins, the same click that later picks a card returns it to the chooser, so
    // the count drops from 2 to 1.
    b.Pick(b.Slot(0));
    EXPECT_FALSE(b.Slot(0)->isChoosed);
    EXPECT_EQ(b.bank->ChoosedNum(), 1);
    b.Fight();
    b.Pick(b.Slot(1));
    EXPECT_FALSE(b.Slot(1)->WantPlace()) << "a cooling card cannot be picked";
    b.bank->isCanClick = false;
    // The cool-down is ended first, so that isCanClick is the only thing left that can refuse the
    // pick.
    b.Slot(1)->currTimeForCd = 0.0f;
    b.h.StepSeconds(0.1f);
    b.Pick(b.Slot(1));
    EXPECT_FALSE(b.Slot(1)->WantPlace()) << "no picking while the fight's start effect runs";
}

// --- a guest's requests on the host --------------------------------------------------------------

namespace {

// A host with one guest. Requests enter as encoded frames on a connection, and the host turns that
// connection into a player name, so nothing the record says about its sender is needed.
struct HostBench : test::BankFixture {
    net::NetService& svc = net::NetService::Of(h.world());
    HostBench() {
        // Online with an open server makes this game the host; online without one would make it a
        // guest.
        gm->isOnline = true;
        server->isServerOpen = true;
        RegisterHudNetHandlers(h.world());
        // Connection 3 is the only one that belongs to a player. Any other gives an empty name.
        server->PlayerOf = [](net::ConnId conn) { return conn == 3 ? std::string("guest") : std::string(); };
        Row(6);
    }
    // The message constant supplies both the frame's type and its subtype, and the record goes
    // through the service's own encoding, so decoding is tested as well.
    template <auto C, class R>
    void FromGuest(const R& record, net::ConnId conn = 3) {
        svc.DeliverFromGuest(conn,
                             net::Frame{net::TypeOf(C), net::SubtypeOf(C), net::NetService::Encode(record)});
    }
    void Choose(P kind) {
        FromGuest<net::GuestMsg::SelectCard>(SelectCard{false, "", static_cast<int>(kind), 0, 0});
    }
    // The name is what the guest claims, cardId is the slot it says it uses, and an sp of 2 claims
    // a placement from an Imitater.
    void Plant(P kind, Grid* g, int cardId, std::string name = "", int sp = 0) {
        FromGuest<net::GuestMsg::PlacePlant>(
            PlantSpawn{0, std::move(name), g->Position, static_cast<int>(kind), sp, cardId});
    }
};

}  // namespace

TEST(GuestRequests, AreCheckedAgainstThatGuestsOwnBank) {
    HostBench b;
    b.Choose(P::SunFlower);  // slot 0
    b.Choose(P::WallNut);    // slot 1
    b.Fight();
    // Created after the choices and the start of the fight, so the count of four below holds only
    // the answers to the forged requests.
    test::NetCapture net(b.h.world());

    struct Forged {
        const char* why;
        P kind;
        int cardId;
        int sp;
    };
    // Each row breaks one rule and all aim at the same empty cell. The honest request that follows
    // succeeds there, so the cell was not the reason for a refusal.
    for (Forged f : {Forged{"a kind the slot does not hold", P::PeaShooter, 0, 0},
                     Forged{"a slot the guest does not have", P::SunFlower, 5, 0},
                     Forged{"a slot still cooling from the fight's start", P::WallNut, 1, 0},
                     Forged{"an Imitater placement from a plain slot", P::SunFlower, 0, 2}}) {
        b.Plant(f.kind, b.Cell(1, 1), f.cardId, "me", f.sp);
        EXPECT_EQ(b.Cell(1, 1)->CurrPlantBase(), nullptr) << f.why;
    }
    auto answers = net.Sent<net::HostMsg::CardCD>();
    ASSERT_EQ(answers.size(), 4u);
    for (const UpdateCardCD& a : answers) EXPECT_TRUE(a.OK) << "each refusal readies the guest's card";

    // The record names the host's own player, yet the plant must belong to the guest on that
    // connection.
    b.Plant(P::SunFlower, b.Cell(1, 1), 0, "me");
    ASSERT_NE(b.Cell(1, 1)->CurrPlantBase(), nullptr);
    EXPECT_EQ(b.Cell(1, 1)->CurrPlantBase()->PlacePlayer, "guest") << "never the name in the record";
    b.Plant(P::SunFlower, b.Cell(2, 1), 0);
    EXPECT_EQ(b.Cell(2, 1)->CurrPlantBase(), nullptr) << "the slot cools after placing";
    // The host lets a guest's slot cool for the card's time divided by kFastest, and the extra 0.1
    // s covers the tick that ends it.
    b.h.StepSeconds(7.5f / GuestBanks::kFastest + 0.1f);
    b.Plant(P::SunFlower, b.Cell(2, 1), 0);
    EXPECT_NE(b.Cell(2, 1)->CurrPlantBase(), nullptr) << "and is ready again";

    // The guest's purse is the host's: a card it cannot afford is refused.
    b.purse->SetSunNum(10, true, "guest");
    // Waits out the cool-down again, so the 10 sun against a cost of 50 is the only ground for
    // refusing.
    b.h.StepSeconds(7.5f / GuestBanks::kFastest + 0.1f);
    b.Plant(P::SunFlower, b.Cell(3, 1), 0);
    EXPECT_EQ(b.Cell(3, 1)->CurrPlantBase(), nullptr);
}

TEST(GuestRequests, RefuseUnknownZombieKindsAndPositionsWithoutACell) {
    HostBench b;
    b.Choose(P::SunFlower);
    b.Fight();
    // a zombie of a kind nobody makes, in a slot that holds a plant
    b.FromGuest<net::GuestMsg::PlaceZombie>(ZombieSpawnApply{0, 0, 35, b.Cell(5, 2)->Position});
    b.FromGuest<net::GuestMsg::PlaceZombie>(ZombieSpawnApply{0, 0, 9999, b.Cell(5, 2)->Position});
    EXPECT_TRUE(b.zombies->zombies.empty());
    // off every yard
    b.FromGuest<net::GuestMsg::PlacePlant>(
        PlantSpawn{0, "", {500.0f, 500.0f}, static_cast<int>(P::SunFlower), 0, 0});
    EXPECT_EQ(b.plants->plants.size(), 0u);
    // Asks Placement directly, without the handler and its slot check in front, to show that it
    // refuses an unknown kind by itself.
    EXPECT_TRUE(Placement::Of(b.h.world())
                    .PlaceGuestZombie(ZombieSpawnApply{0, 0, 9999, b.Cell(5, 2)->Position}, "guest") ==
                false);
}

TEST(CardPlacing, AZombieCardPlacesItsZombieForThePlayerAndPaysInMoon) {
    test::BankFixture b;
    UIPlantCardNC* zc = b.Card(P::Nope, 75, 7.5f);
    zc->CardZombieType = ZombieType::ConeZombie;
    // The cost is now charged to the moon purse, which the purse's calls select with false.
    zc->isNeedSun = false;
    Placement::Of(b.h.world()).isRatZombie = true;
    // Row is not used, since it opens the sun bank and finds cards by plant kind. Its steps are
    // repeated here for the moon bank and this very card.
    b.bank->CardNum = 6;
    b.bank->SpawnCardSlot();
    b.bank->StartMove(SeedBankType::MoonBank);
    b.bank->ChooseCard(zc);
    b.h.StepSeconds(0.5f);
    b.purse->SetSunNum(100, false, "me");
    b.Fight();
    PlantCard* card = b.Slot(0);
    ASSERT_EQ(card->CardState(), CardState::CanPlace);
    Grid* g = b.Cell(6, 3);
    b.Pick(card);
    ASSERT_TRUE(card->zombie);
    b.Hover(g->Position);
    EXPECT_TRUE(card->zombieInGrid);
    b.Press(g->Position);
    // A placed zombie is kept in one of two lists depending on its side, so the sum shows that
    // exactly one was made, wherever it went.
    ASSERT_EQ(b.zombies->zombies.size() + b.zombies->hypnoZombies.size(), 1u);
    ZombieBase* placed =
        !b.zombies->hypnoZombies.empty() ? b.zombies->hypnoZombies[0].Get() : b.zombies->zombies[0].Get();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->PlacePlayer, "me");
    EXPECT_TRUE(placed->isHypno) << "the level's rule: it fights for the player";
    // 100 moon less the card's 75.
    EXPECT_FLOAT_EQ(b.purse->GetSunNum(false, "me"), 25.0f);
    EXPECT_FALSE(card->zombieInGrid);
    EXPECT_FALSE(card->CanPlace());
}
