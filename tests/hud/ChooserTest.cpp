/*
 * Runs the battle screen's card choosers as a player would: clicks go through the harness to real
 * UI cards, and the bank's slots and the cards' chosen flags show what came of them. ChooserBench
 * builds the choosers, profile and bank, and each press first turns to the right page. A choice
 * reserves its slot at once but fills it only when the flying card lands, so tests call Land
 * before reading a slot's kind. The last tests follow the panel's slide with even and uneven
 * frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "board/Placement.h"
#include "core/GameManager.h"
#include "core/LV.h"
#include "core/LVManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/ChooserBuilder.h"
#include "hud/PlantCard.h"
#include "hud/SeedBank.h"
#include "hud/SeedChooser.h"
#include "hud/StartButton.h"
#include "hud/UIPlantCardAnimation.h"
#include "hud/UIPlantCardNC.h"
#include "hud/ZombieChooser.h"
#include "net/SocketServer.h"
#include "support/Harness.h"
#include "support/ParamName.h"

using P = PlantType;

namespace {

// Names the parameterized cases after their own name field instead of a number. The call is a
// template, so a row type only needs a name member to use it.
struct {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        return test::ParamName(info.param.name);
    }
} ByName;

// The battle screen's choosers over the real card table, a bank of `slots` slots and a profile
// that has unlocked the kinds given. The plant chooser stands open in the middle of the screen.
struct ChooserBench {
    // Declared first because members are built in this order, and the objects below are made
    // through it.
    test::Harness h;
    eng::GameObject* camObj = h.world().CreateObject("Main Camera");
    GameManager* gm = h.Make<GameManager>("GameManager");
    LV* lv = h.Make<LV>("LV");
    LVManager* lvm = h.Make<LVManager>("LVManager");
    SocketServer* server = h.Make<SocketServer>("SocketServer");
    SeedBank* bank = h.Make<SeedBank>("SeedBank");
    SeedChooser* plants = nullptr;
    ZombieChooser* zombies = nullptr;

    explicit ChooserBench(int slots = 4, std::vector<P> unlocked = {P::SunFlower, P::PeaShooter, P::WallNut,
                                                                    P::Cherry, P::Heronsbill, P::Repeater}) {
        camObj->AddComponent<eng::Camera>();
        camObj->transform()->SetZ(-10.0f);
        eng::GameObject* canvas = h.world().CreateObject("Canvas");
        canvas->AddComponent<eng::Canvas>();
        // The builder creates both choosers, so their Instance calls give something only after
        // this.
        ChooserBuilder::BuildChoosers(h.world(), canvas);
        plants = SeedChooser::Instance();
        zombies = ZombieChooser::Instance();
        UserSave me;
        me.playerName = "me";
        // The profile has to be complete before ResetThis, which is where the cards learn whether
        // they are unlocked.
        me.UnlockedPlants = std::move(unlocked);
        gm->LocalPlayerSave = me;
        h.StepFrames(1);
        bank->CardNum = slots;
        bank->SpawnCardSlot();
        plants->ResetThis();
        // ResetThis parks the panel out of the way, so it is brought back and scaled up
        // afterwards. In the opposite order the clicks would miss the cards.
        plants->SetLocalPos({0.0f, -80.0f});
        plants->transform()->SetLocalScale({1, 1});
        h.StepFrames(1);
    }
    UIPlantCardNC* Card(P kind) { return plants->GetCardInfo(kind); }
    // Turns to the card's page and clicks it.
    void Press(UIPlantCardNC* card) {
        // Pages that are not current are scaled to zero, so a card there has no area to click
        // until its page is turned up.
        for (int i = 0; i < plants->PageCount(); ++i) {
            auto cards = plants->GetCardInfos(i);
            if (std::find(cards.begin(), cards.end(), card) != cards.end() && plants->CurrPage() != i)
                plants->CurrPage(i);
        }
        h.Click(h.ScreenOfUI(UIPlantCardAnimation::CanvasPointOf(card->gameObject())));
    }
    PlantCard* Slot(int i) { return bank->Slot(i); }
    // Long enough for any flight across the screen.
    void Land() { h.StepSeconds(1.0f); }
};

TEST(ChooserTable, CardsAreNumberedAcrossPagesInOrder) {
    ChooserBench b;
    auto page0 = b.plants->GetCardInfos(0);
    auto page1 = b.plants->GetCardInfos(1);
    ASSERT_GE(b.plants->PageCount(), 2);
    ASSERT_FALSE(page0.empty());
    ASSERT_FALSE(page1.empty());
    EXPECT_EQ(b.plants->GetCardInfo(1), page0.front());
    // Numbers start at 1: if the first page holds n cards, n is its last card and n + 1 opens the
    // second page.
    EXPECT_EQ(b.plants->GetCardInfo(static_cast<int>(page0.size())), page0.back());
    EXPECT_EQ(b.plants->GetCardInfo(static_cast<int>(page0.size()) + 1), page1.front())
        << "no gap between pages";
    const int total = static_cast<int>(b.plants->AllCards().size());
    EXPECT_EQ(b.plants->GetCardType(total), b.plants->AllCards().back()->CardPlantType);
    // One past the end gives Nope, and 0 below gives null, so callers can ask for a number out of
    // range without checking it first.
    EXPECT_EQ(b.plants->GetCardType(total + 1), P::Nope);
    EXPECT_EQ(b.plants->GetCardInfo(0), nullptr);
    EXPECT_EQ(b.plants->GetCardInfo(P::Nope), nullptr);

    // Every plant a card places for its table cost has a card somewhere, the Imitater on the
    // plant chooser.
    EXPECT_NE(b.plants->GetCardInfo(P::Imitater), nullptr);
    EXPECT_NE(b.zombies->GetCardInfo(P::MoonTombStone), nullptr);
    EXPECT_EQ(b.zombies->GetCardInfo(ZombieType::NormalZombie)->CardZombieType, ZombieType::NormalZombie);
    EXPECT_FALSE(b.zombies->GetCardInfo(ZombieType::NormalZombie)->isNeedSun);
    EXPECT_EQ(b.zombies->GetCardInfo(ZombieType::Nope), nullptr);
    // The cost used for placing and the one printed on the card must come out the same, or a
    // player would pay a price not shown.
    EXPECT_EQ(Placement::Of(b.h.world()).PlantCardCost(P::PeaShooter), b.Card(P::PeaShooter)->NeedNum);
}

TEST(ChooserTable, RowsOfTheWrongTypeAreLoggedAndLeftOut) {
    // The reader reports through the log of a world, so one has to exist before the table is read.
    test::Harness h;
    // Of six plant rows two survive: the bare string, which is a name without a cost, and Cherry.
    // The others have a kind or cost of the wrong type, or a cost like 1e10 that does not fit an
    // int. The zombie's cost is one below the smallest 32-bit int.
    auto table = ChooserBuilder::ReadCardTable(R"({"plantPages": [[{"zombie": 4}, "SunFlower",
        {"plant": "PeaShooter", "cost": 1e10}, {"plant": "WallNut", "cost": "free"}, {"plant": 7},
        {"plant": "Cherry", "cost": 125}]], "zombiePages": [[{"zombie": "NormalZombie", "cost": -2147483649}]]})");
    ASSERT_EQ(table.plantPages.size(), 1u);
    ASSERT_EQ(table.plantPages[0].size(), 2u) << "only the sound rows stay";
    EXPECT_EQ(table.plantPages[0][0].plant, P::SunFlower);
    EXPECT_EQ(table.plantPages[0][1].plant, P::Cherry);
    EXPECT_EQ(table.plantPages[0][1].cost, 125);
    ASSERT_EQ(table.zombiePages.size(), 1u);
    // Dropping a bad row does not drop its page, so the page stays in place with no cards.
    EXPECT_TRUE(table.zombiePages[0].empty());
    EXPECT_TRUE(h.world().log().Contains("card table: row left out: zombie: expected a string, got number"));
    EXPECT_TRUE(h.world().log().Contains("card table: row left out: cost"));

    // Empty text, a root that is not an object, pages that are not a list, and lists nested too
    // deep must each give a table without cards instead of failing.
    for (const char* broken :
         {"", "[1]", R"({"plantPages": 3})", R"({"plantPages": [[[[[[[[[[]]]]]]]]]]})"}) {
        auto none = ChooserBuilder::ReadCardTable(broken);
        EXPECT_TRUE(none.plantPages.empty() || none.plantPages[0].empty()) << broken;
        EXPECT_TRUE(none.zombiePages.empty()) << broken;
    }
}

TEST(ChooserTable, PagesWrapAtBothEnds) {
    ChooserBench b;
    const int last = b.plants->PageCount() - 1;
    auto shown = [&](int i) {
        return b.plants->Pages[static_cast<size_t>(i)]->transform()->localScale().x > 0.0f;
    };
    EXPECT_EQ(b.plants->CurrPage(), 0);
    EXPECT_TRUE(shown(0));
    // The setter takes any page number that a back or forward button could produce: -1 goes to the
    // last page, and one past the last goes to the first.
    b.plants->CurrPage(-1);
    EXPECT_EQ(b.plants->CurrPage(), last);
    EXPECT_TRUE(shown(last));
    EXPECT_FALSE(shown(0));
    b.plants->CurrPage(last + 1);
    EXPECT_EQ(b.plants->CurrPage(), 0);
    EXPECT_FALSE(shown(last));
}

TEST(Chooser, QuickPressesFillTwoSlotsAndAFullBankRefuses) {
    ChooserBench b(2);
    UIPlantCardNC* sun = b.Card(P::SunFlower);
    UIPlantCardNC* pea = b.Card(P::PeaShooter);
    UIPlantCardNC* nut = b.Card(P::WallNut);
    b.Press(sun);
    b.Press(pea);  // the first card is still in the air
    EXPECT_TRUE(sun->IsChoosed());
    EXPECT_TRUE(pea->IsChoosed());
    // Full counts reserved slots, so it is already true while both cards are flying. Otherwise a
    // third quick press would find no slot to land in.
    EXPECT_TRUE(b.bank->isFull);
    b.Land();
    EXPECT_EQ(b.Slot(0)->CardPlantType, P::SunFlower);
    EXPECT_EQ(b.Slot(1)->CardPlantType, P::PeaShooter);

    b.Press(nut);
    EXPECT_FALSE(nut->IsChoosed()) << "a full bank takes no card";
    b.Press(sun);
    EXPECT_EQ(b.bank->ChoosedNum(), 2) << "a chosen card cannot be chosen twice";

    // Sent back: the slot empties when the card lands in the chooser; then there is room again.
    b.Slot(0)->ClearChoose();  // the slot pressed before the fight
    // The card stays chosen while it flies home, so without this wait the slot would still hold
    // its kind.
    b.Land();
    EXPECT_FALSE(sun->IsChoosed());
    EXPECT_EQ(b.Slot(0)->CardPlantType, P::Nope);
    b.Press(nut);
    b.Land();
    // The new card takes the freed slot 0, and the pea shooter in slot 1 does not move up.
    EXPECT_EQ(b.Slot(0)->CardPlantType, P::WallNut);
}

TEST(Chooser, LockedCardShowsNoCostAndRefusesUntilUnlocked) {
    ChooserBench b(4, {P::SunFlower});
    UIPlantCardNC* pea = b.Card(P::PeaShooter);
    auto* img = pea->GetComponent<eng::Image>();
    auto* cost = pea->gameObject()->FindChild("CardSunNumText")->GetComponent<eng::Text>();
    EXPECT_FALSE(pea->IsUnLock());
    // A locked card shows the bank's blank card picture in place of its own.
    EXPECT_EQ(img->sprite().path, b.bank->NoCardSprite.path);
    EXPECT_EQ(cost->text(), "");
    b.Press(pea);
    EXPECT_FALSE(pea->IsChoosed());
    EXPECT_EQ(b.bank->ChoosedNum(), 0);

    b.gm->LocalPlayerSave->UnlockedPlants.push_back(P::PeaShooter);
    // The list in the profile is only read again here; adding a kind to it does not change a card
    // that is already built.
    b.plants->ResetThis();
    EXPECT_TRUE(pea->IsUnLock());
    EXPECT_EQ(img->sprite().path, pea->OwnerSprite.path);
    EXPECT_EQ(cost->text(), std::to_string(pea->NeedNum));
}

// One press on a fresh bench: setup puts the bench into the state under test, and taken says
// whether the card should be chosen afterwards.
struct RefuseCase {
    std::string name;
    P kind;
    std::function<void(ChooserBench&)> setup;
    bool taken;
};

class ChooserPress : public testing::TestWithParam<RefuseCase> {};

TEST_P(ChooserPress, RefusedPressesTakeNothing) {
    const RefuseCase& c = GetParam();
    ChooserBench b;
    c.setup(b);
    b.Press(b.Card(c.kind));
    EXPECT_EQ(b.Card(c.kind)->IsChoosed(), c.taken);
    // Checks the bank as well as the card, because a refusal must not leave a slot reserved.
    EXPECT_EQ(b.bank->ChoosedNum(), c.taken ? 1 : 0);
}

// The offline Heronsbill is the control: it is taken, so its refusal in the next row is due to the
// PvP level and not to a locked card.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChooserPress,
    testing::Values(RefuseCase{"HeronsbillOffline", P::Heronsbill, [](ChooserBench&) {}, true},
                    RefuseCase{"HeronsbillInPvP", P::Heronsbill,
                               [](ChooserBench& b) { b.lv->CurrLVType = LVType::PvP; }, false},
                    RefuseCase{"WhileReady", P::PeaShooter,
                               [](ChooserBench& b) { b.plants->isPrepare = true; }, false},
                    RefuseCase{"NoSlots", P::PeaShooter,
                               [](ChooserBench& b) {
                                   // Changing the number alone leaves the old row standing, so the
                                   // slots are spawned again.
                                   b.bank->CardNum = 0;
                                   b.bank->SpawnCardSlot();
                               },
                               false}),
    ByName);

TEST(Chooser, GuestReadyToggleBlocksChoosing) {
    ChooserBench b;
    b.gm->isOnline = true;  // online without an open server: a guest
    b.plants->StartMove();
    StartButton* start = b.plants->startButton.Get();
    EXPECT_EQ(start->Caption(), "准备");
    // The click uses the button's position at this moment, so it hits even though StartMove has
    // just set the panel sliding.
    b.h.Click(b.h.ScreenOfUI(UIPlantCardAnimation::CanvasPointOf(start->gameObject())));
    EXPECT_TRUE(b.plants->isPrepare);
    EXPECT_EQ(start->Caption(), "取消准备");
    // A guest who has reported ready must withdraw it before changing cards. The same press
    // succeeds after the second click.
    b.Press(b.Card(P::PeaShooter));
    EXPECT_FALSE(b.Card(P::PeaShooter)->IsChoosed());
    b.h.Click(b.h.ScreenOfUI(UIPlantCardAnimation::CanvasPointOf(start->gameObject())));
    EXPECT_EQ(start->Caption(), "准备");
    b.Press(b.Card(P::PeaShooter));
    EXPECT_TRUE(b.Card(P::PeaShooter)->IsChoosed());
}

TEST(Chooser, StartSlidesInBesideTheBankThenOutAndHides) {
    ChooserBench b;
    b.plants->ResetThis();
    EXPECT_EQ(b.plants->LocalPos(), ChooserPanel::kParkPos);
    b.plants->StartMove();
    // Offline the button starts the battle itself, so its caption differs from the ready toggle a
    // guest sees.
    EXPECT_EQ(b.plants->startButton->Caption(), "开始战斗");
    b.h.StepSeconds(1.0f);
    EXPECT_FALSE(b.plants->IsMoving());
    EXPECT_NEAR(b.plants->PanelX(), ChooserPanel::BankSideX(), 0.5f);

    b.plants->StartRunLv(false);
    b.h.StepSeconds(1.0f);
    // The panel leaves at the low end of x and is then scaled to zero, so it can no longer be seen
    // or clicked.
    EXPECT_LE(b.plants->PanelX(), ChooserPanel::kOutX);
    EXPECT_EQ(b.plants->transform()->localScale().x, 0.0f);
}

}  // namespace

// Frames of uneven length (a hitch, a window being resized) never throw the panel past its
// place: every opening lands it on the same spot beside the bank.
TEST(Chooser, EveryOpeningLandsOnTheSameSpotWhateverTheFrameLengths) {
    ChooserBench b;
    // Each row is a repeating pattern of three frame lengths, from steady steps to ones that jump
    // between 0.002 s and 0.1 s.
    const float frames[][3] = {
        {0.01f, 0.01f, 0.01f}, {0.1f, 0.013f, 0.07f}, {0.033f, 0.1f, 0.002f}, {0.09f, 0.05f, 0.1f}};
    for (const auto& lengths : frames) {
        b.plants->ResetThis();
        b.plants->StartMove();
        // The limit of 300 turns a slide that never settles into a failed assertion. Even the
        // shortest pattern gets 3 s, while the test above needs 1 s.
        for (int i = 0; i < 300 && b.plants->IsMoving(); ++i) b.h.world().Step(lengths[i % 3]);
        ASSERT_FALSE(b.plants->IsMoving());
        EXPECT_NEAR(b.plants->PanelX(), ChooserPanel::BankSideX(), 0.5f)
            << "frames of " << lengths[0] << ", " << lengths[1] << ", " << lengths[2] << " s";
    }
}
