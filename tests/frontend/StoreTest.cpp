/*
 * Checks the store from its price rules up to the screen a player clicks through. The
 * StoreGoodsTable tests call the static rules on a bare UserSave, without a scene. The StoreTest
 * tests build the whole game scene, load a profile, open the store and then press goods and answer
 * the confirm panel as a player would. Results are read from three places that must agree: the
 * live profile, the texts on screen and the profile file on disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/LVManager.h"
#include "core/PlayerManager.h"
#include "engine/io/File.h"
#include "engine/io/JsonRecord.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "frontend/CrazyTobb.h"
#include "frontend/MenuButton.h"
#include "frontend/StartSceneAreas.h"
#include "frontend/StoreGoods.h"
#include "frontend/StoreScence.h"
#include "game/GameRoot.h"
#include "hud/ConfirmPanel.h"
#include "hud/UIManager.h"
#include "support/Harness.h"

namespace {

// The whole game scene with a profile that owns the store's two pages.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.world().MakeCurrent();
        BuildGameScene(h.world());
        Load(10000);
        h.StepFrames(1);
    }
    // Replaces the current profile. A test that needs another balance calls this before Open(),
    // which sets the store up from the profile. The folder must stay the one Saved() reads, and
    // store level 2 is what makes the second page reachable.
    void Load(int money, std::vector<SpItem> items = {}) {
        UserSave save;
        save.playerName = "shopper";
        save.StoreLvl = 2;
        save.MoneyNum = money;
        save.SpItems = std::move(items);
        GameManager* gm = GameManager::Instance();
        gm->LoadSave(save, gm->SavePath + "/shopper");
    }
    // The extra frame lets the money text catch up with the balance; tests that change money later
    // step a frame for the same reason before reading it.
    StoreScence* Open() {
        StoreScence* store = StoreScence::Instance();
        store->OpenAndInitStore();
        h.StepFrames(1);
        return store;
    }
    // Returns the first article of the type, or null if the store has none. Callers use the result
    // unchecked, so ask only for types the scene really sells.
    StoreGoods* Goods(GoodsType type) {
        for (StoreGoods* g : StoreScence::Instance()->AllGoods())
            if (g->Type == type) return g;
        return nullptr;
    }
    ConfirmPanel* Panel() { return UIManager::Instance()->ConfirmPanel.Get(); }
    int Money() { return PlayerManager::Instance()->Money(); }
    // Each slot bought is its own entry in SpItems, so duplicates are meaningful and the count is
    // the number owned.
    int Slots() {
        const auto& items = GameManager::Instance()->LocalPlayerSave->SpItems;
        return static_cast<int>(std::count(items.begin(), items.end(), SpItem::StoreCardSlot));
    }
    // The profile as written to disk.
    UserSave Saved() {
        // ASSERT macros return without a value and cannot be used in this function, so a failed
        // read is recorded with EXPECT and an empty save keeps the caller running.
        GameManager* gm = GameManager::Instance();
        auto save = gm->ReadProfile(gm->SavePath + "/shopper");
        EXPECT_TRUE(static_cast<bool>(save));
        return save ? *save : UserSave{};
    }
    test::Harness h;
};

// The number of slots owned picks the price: none gives 2500, two give 20000, five give 160000.
// From six on the article is sold out and the price stays at the last one, even for a count of
// nine, which lies beyond the list.
TEST(StoreGoodsTable, SeedSlotPriceFollowsTheSlotsBoughtUpToSoldOut) {
    const struct {
        int owned;
        int price;
        bool soldOut;
    } cases[] = {{0, 2500, false},   {1, 5000, false},   {2, 20000, false}, {3, 60000, false},
                 {4, 100000, false}, {5, 160000, false}, {6, 160000, true}, {9, 160000, true}};
    for (const auto& c : cases) {
        UserSave save;
        save.SpItems.assign(static_cast<size_t>(c.owned), SpItem::StoreCardSlot);
        EXPECT_EQ(StoreGoods::PriceOf(GoodsType::CardSlot, save), c.price) << c.owned;
        EXPECT_EQ(StoreGoods::IsSoldOut(GoodsType::CardSlot, save), c.soldOut) << c.owned;
    }
}

TEST(StoreGoodsTable, RakesComeInThreesAndStaySoldOutWhileOneIsLeft) {
    UserSave save;
    EXPECT_FALSE(StoreGoods::IsSoldOut(GoodsType::Rack, save));
    EXPECT_EQ(StoreGoods::PriceOf(GoodsType::Rack, save), 200);
    StoreGoods::GiveTo(GoodsType::Rack, save);
    EXPECT_EQ(save.SpItems, std::vector<SpItem>(3, SpItem::Rack));
    // One purchase adds three entries. Cutting them to one imitates two used rakes, which must not
    // yet allow a new purchase; only an empty list does.
    save.SpItems.resize(1);
    EXPECT_TRUE(StoreGoods::IsSoldOut(GoodsType::Rack, save));
    save.SpItems.clear();
    EXPECT_FALSE(StoreGoods::IsSoldOut(GoodsType::Rack, save));
    // A plant article is sold out once the plant is unlocked.
    save.UnlockedPlants = {PlantType::Wintermelonpult};
    EXPECT_TRUE(StoreGoods::IsSoldOut(GoodsType::WinterMelon, save));
    EXPECT_FALSE(StoreGoods::IsSoldOut(GoodsType::CobCannon, save));
}

TEST_F(StoreTest, OpeningJumpsToTheStoreAndShowsPriceTagsAndMoney) {
    StoreScence* store = Open();
    EXPECT_EQ(eng::Camera::Main()->transform()->position(), StartSceneAreas::kStore);
    EXPECT_EQ(store->CurrPage(), 0);
    EXPECT_EQ(Goods(GoodsType::CardSlot)->PriceText->text(), "$2500");
    EXPECT_EQ(Goods(GoodsType::Rack)->PriceText->text(), "$200");
    EXPECT_EQ(store->MoneyText->text(), "10000");
    // An empty sprite on the label means the article is still for sale.
    EXPECT_TRUE(Goods(GoodsType::CardSlot)->SoldOutLabel->sprite().empty());
}

TEST_F(StoreTest, ExactPriceIsOfferedLeavesZeroAndIsSavedAtOnce) {
    // Exactly the first slot's price, so the comparison with the balance has to accept equality:
    // 2500 - 2500 leaves 0.
    Load(2500);
    Open();
    StoreGoods* slot = Goods(GoodsType::CardSlot);
    slot->OnPointerDown();
    ASSERT_TRUE(Panel()->IsShown());
    EXPECT_EQ(Panel()->TitleText->text(), "确定购买物品");
    EXPECT_EQ(Panel()->ContentText->text(), "你确定要花费$2500购买这个物品吗？");
    Panel()->Yes();
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Slots(), 1);
    EXPECT_EQ(slot->PriceText->text(), "$5000");
    h.StepFrames(1);
    EXPECT_EQ(StoreScence::Instance()->MoneyText->text(), "0");
    // Nothing in the test asks for a save, so the new balance and slot can be on disk only if the
    // purchase wrote them.
    UserSave saved = Saved();
    EXPECT_EQ(saved.MoneyNum, 0);
    EXPECT_EQ(std::count(saved.SpItems.begin(), saved.SpItems.end(), SpItem::StoreCardSlot), 1);
    // The next battle's bank counts the slot.
    EXPECT_EQ(LVManager::ProfileSlots(), 7);
}

TEST_F(StoreTest, TooLittleMoneyTellsSoAndChangesNothing) {
    // One short of the 2500 price. The same panel now carries a refusal, and answering Yes to it
    // must not buy anything.
    Load(2499);
    Open();
    Goods(GoodsType::CardSlot)->OnPointerDown();
    ASSERT_TRUE(Panel()->IsShown());
    EXPECT_EQ(Panel()->TitleText->text(), "无法购买物品");
    EXPECT_EQ(Panel()->ContentText->text(), "你的金钱不足以购买这件物品。");
    Panel()->Yes();
    EXPECT_EQ(Money(), 2499);
    EXPECT_EQ(Slots(), 0);
}

TEST_F(StoreTest, APurchaseIsPaidOnceWhateverTheClicks) {
    Open();
    StoreGoods* cleaner = Goods(GoodsType::PoolCleaner);
    cleaner->OnPointerDown();
    ASSERT_TRUE(Panel()->IsShown());
    Panel()->Yes();
    Panel()->Yes();      // a second click on the same answer
    // Calls the purchase directly with the price that was offered, bypassing the panel. Only one
    // payment may show: 10000 - 1000 = 9000.
    cleaner->Buy(1000);  // or the same offer answered again
    EXPECT_EQ(Money(), 9000);
    const auto& items = GameManager::Instance()->LocalPlayerSave->SpItems;
    EXPECT_EQ(std::count(items.begin(), items.end(), SpItem::PoolCleaner), 1);
    // Sold out now: the label shows and a press is ignored silently.
    EXPECT_FALSE(cleaner->SoldOutLabel->sprite().empty());
    EXPECT_EQ(cleaner->PriceText->text(), "$1000");
    cleaner->OnPointerDown();
    EXPECT_FALSE(Panel()->IsShown());
}

TEST_F(StoreTest, ThreeSlotsBoughtInARowFollowThePriceList) {
    // The sum of the first three prices, 27500. Each purchase must raise the next offer, and a
    // wrong price at any step would leave a balance other than zero.
    Load(2500 + 5000 + 20000);
    Open();
    StoreGoods* slot = Goods(GoodsType::CardSlot);
    for (int price : {2500, 5000, 20000}) {
        slot->OnPointerDown();
        EXPECT_EQ(Panel()->ContentText->text(), "你确定要花费$" + std::to_string(price) + "购买这个物品吗？");
        Panel()->Yes();
        h.StepFrames(1);
    }
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Slots(), 3);
    EXPECT_EQ(slot->PriceText->text(), "$60000");
}

TEST_F(StoreTest, UpgradePlantIsUnlockedAndSaved) {
    Open();
    StoreGoods* gatling = Goods(GoodsType::GatlingPea);
    gatling->OnPointerDown();
    Panel()->Yes();
    EXPECT_EQ(Money(), 5000);
    // Saved() returns by value; binding a reference to a member of that temporary keeps the whole
    // save alive until the end of the test.
    const auto& plants = Saved().UnlockedPlants;
    EXPECT_NE(std::find(plants.begin(), plants.end(), PlantType::GatlingPea), plants.end());
    EXPECT_TRUE(gatling->SoldOut());
}

TEST_F(StoreTest, MoneyIsClampedWhereverItComesFrom) {
    Open();
    PlayerManager* pm = PlayerManager::Instance();
    pm->Money(-5);
    EXPECT_EQ(pm->Money(), 0);
    // Above the limit the setter stores kMaxMoney, which the store then shows as 9999999.
    pm->Money(20000000);
    EXPECT_EQ(pm->Money(), PlayerManager::kMaxMoney);
    h.StepFrames(1);
    EXPECT_EQ(StoreScence::Instance()->MoneyText->text(), "9999999");
    // The display clamps its own argument as well, independently of the balance, which is still at
    // the maximum here.
    StoreScence::Instance()->UpdateMoneyBank(-7);
    EXPECT_EQ(StoreScence::Instance()->MoneyText->text(), "0");
}

// Values that are not whole non-negative numbers read as 0 and the rest of the profile survives.
// 18446744073709551615 is the largest unsigned 64-bit integer, so it still parses and is clamped
// to the maximum; 99999999999999999999 no longer fits and gives 0.
TEST_F(StoreTest, DamagedMoneyFieldReadsAsZeroAndKeepsTheProfile) {
    GameManager* gm = GameManager::Instance();
    const std::string folder = gm->SavePath + "/shopper";
    const struct {
        const char* money;
        int expected;
    } cases[] = {{"\"lots\"", 0},
                 {"12.5", 0},
                 {"-300", 0},
                 {"[1]", 0},
                 {"99999999999999999999", 0},
                 {"18446744073709551615", PlayerManager::kMaxMoney},
                 {"4200", 4200}};
    for (const auto& c : cases) {
        UserSave plain;
        plain.playerName = "shopper";
        plain.MoneyNum = 1;
        std::string json = eng::Json::Dump(plain, false);
        // Must match the dumped text exactly, without a space after the colon. If it were not
        // found, replace() would throw instead of damaging the field.
        const std::string key = "\"MoneyNum\":1";
        json.replace(json.find(key), key.size(), std::string("\"MoneyNum\":") + c.money);
        // The edited text goes through the game's own encryption, so only the money field is
        // damaged and the file around it stays readable.
        auto scrambled = gm->Encrypt(json);
        ASSERT_TRUE(static_cast<bool>(scrambled));
        ASSERT_TRUE(
            static_cast<bool>(eng::File::WriteAtomic(GameManager::ProfileFilePath(folder), *scrambled)));
        auto save = gm->ReadProfile(folder);
        ASSERT_TRUE(static_cast<bool>(save)) << c.money;
        EXPECT_EQ(save->MoneyNum, c.expected) << c.money;
        EXPECT_EQ(save->playerName, "shopper");
    }
}

TEST_F(StoreTest, PagesWrapBothWaysAndTurnsLockThePageButtonsBriefly) {
    StoreScence* store = Open();
    const int last = static_cast<int>(store->ItemPages.size()) - 1;
    ASSERT_GE(last, 1);
    store->PrevPage();
    EXPECT_EQ(store->CurrPage(), last);
    EXPECT_EQ(store->ItemPages[last]->localScale(), eng::Vec2(1, 1));
    EXPECT_EQ(store->ItemPages[0]->localScale(), eng::Vec2(0, 0));
    EXPECT_FALSE(store->NextBtn->enabled());
    // Long enough for the wait after a page turn to run out, after which both buttons work again.
    h.StepSeconds(0.65f);
    EXPECT_TRUE(store->NextBtn->enabled());
    EXPECT_TRUE(store->PrevBtn->enabled());
    store->NextPage();
    EXPECT_EQ(store->CurrPage(), 0);
    // The lock is on the buttons, not on the methods: two direct calls in a row go from the last
    // page to 0 and on to 1.
    store->NextPage();
    EXPECT_EQ(store->CurrPage(), 1);
    // Leaving and coming back within the turn's wait leaves no dead buttons.
    store->OpenAndInitStore();
    EXPECT_EQ(store->CurrPage(), 0);
    EXPECT_TRUE(store->NextBtn->enabled());
    // Gives the wait of the abandoned turn time to end, to show that it does not switch the
    // buttons off again after reopening.
    h.StepSeconds(1.0f);
    EXPECT_TRUE(store->PrevBtn->enabled());
}

TEST_F(StoreTest, FirstPageOnlyForTheFirstStoreLevel) {
    // The level is changed on the live profile, so opening the store has to read it afresh. A zero
    // scale is how the button is hidden.
    GameManager::Instance()->LocalPlayerSave->StoreLvl = 1;
    StoreScence* store = Open();
    EXPECT_EQ(store->NextBtn->transform()->localScale(), eng::Vec2(0, 0));
    GameManager::Instance()->LocalPlayerSave->StoreLvl = 2;
    store = Open();
    EXPECT_EQ(store->NextBtn->transform()->localScale(), eng::Vec2(1.05f, 1.05f));
}

TEST_F(StoreTest, DescriptionsHoldTheBubbleAndTheVoiceComesEveryThirdLongTalk) {
    StoreScence* store = Open();
    CrazyTobb* tobb = CrazyTobb::Instance();
    StoreGoods* rack = Goods(GoodsType::Rack);
    std::vector<int> counts;
    for (int i = 0; i < 4; ++i) {
        rack->OnPointerEnter();
        EXPECT_TRUE(store->BubbleShown());
        EXPECT_EQ(store->TobbText->text(), rack->TobbInfo);
        counts.push_back(tobb->LongTalkNum);
        rack->OnPointerEnter();  // during the talk: counts for nothing
        tobb->SpeakOver();
        rack->OnPointerExit();
    }
    // The counter goes 1, 2 and back to 0 on the third talk, then starts again at 1. The second
    // enter in each round adds nothing because the talk is still running; SpeakOver() ends it so
    // that the next round counts.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 0, 1}));
    h.StepSeconds(2.6f);
    EXPECT_FALSE(store->BubbleShown());
}

TEST_F(StoreTest, BackButtonReturnsToTheMenu) {
    Open();
    eng::GameObject* back = h.Find("StoreBack");
    ASSERT_NE(back, nullptr);
    back->GetComponent<MenuButton>()->OnPointerDown();
    // No frame is stepped after the press, so the camera must jump to the menu at once rather than
    // glide.
    EXPECT_EQ(eng::Camera::Main()->transform()->position(), StartSceneAreas::kMenu);
}

}  // namespace
