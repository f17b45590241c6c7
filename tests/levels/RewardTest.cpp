#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "board/BoardNetHandlers.h"
#include "board/Booty.h"
#include "core/EconomyFixture.h"
#include "core/NormalSprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "hud/AwardScence.h"
#include "hud/ChooserBuilder.h"
#include "hud/HudHooks.h"
#include "hud/SeedChooser.h"
#include "hud/UIPlantCardNC.h"
#include "net/NetCapture.h"

namespace {

// A battle of a day level with a loaded profile and the reward's template; the award screen and
// the plant chooser's cards are recorded through the HUD hooks.
struct RewardFixture : test::EconomyFixture {
    NormalSprite* ns = h.Make<NormalSprite>("NormalSprite");
    AwardTexts award;
    int coinbankShows = 0;
    int flashes = 0;

    RewardFixture() {
        Booty::RegisterClass(h.world());
        ns->MoneyBag.path = "money-bag";
        ns->Shovel.path = "shovel";
        ns->ZombieNote.path = "note";
        GameHooks& hooks = GameHooks::Of(h.world());
        hooks.awardText = [this](const std::string& t, const std::string& n, const std::string& c) {
            award = {t, n, c};
        };
        hooks.showCoinbank = [this] { ++coinbankShows; };
        hooks.plantCardFace = [](PlantType p) -> std::optional<std::pair<eng::Sprite, int>> {
            if (p != PlantType::Cherry) return std::nullopt;
            eng::Sprite s;
            s.path = "cherry-card";
            return std::make_pair(s, 150);
        };
        hooks.winFlash = [this](Booty*) { ++flashes; };
        UserSave save;
        save.playerName = "p";
        save.CardSlotNum = 6;
        save.LastAdventureId = 10001;
        save.UnlockedPlants = {PlantType::PeaShooter, PlantType::SunFlower};
        const std::string folder = gm->SavePath + "/p";
        std::filesystem::create_directories(folder);
        gm->LoadSave(save, folder);
    }

    // Plays level id to its end: a fresh battle of it with `passes` earlier passes, and the
    // reward dropped at `at`.
    Booty* Drop(int id, bool easy, int passes = 0, eng::Vec2 at = {2, 0}) {
        lvm->ResetScence();
        if (LvSave* rec = gm->GetLvSave(id)) (easy ? rec->PassNum : rec->HardPNum) = passes;
        lv->LoadLV(id, easy, false);
        cam->SetPosition(0, 0);
        lvm->currLVState = LVState::Fighting;
        lvm->SpawnBooty(at);
        Booty* b = lvm->OnlyBooty.Get();
        EXPECT_NE(b, nullptr);
        return b;
    }
    const UserSave& Profile() const { return *gm->LocalPlayerSave; }
    // The award screen the reward is shown on.
    AwardScence* Award() {
        if (!awardScreen) awardScreen = h.Make<AwardScence>("AwardScence");
        return awardScreen;
    }
    AwardScence* awardScreen = nullptr;

    static float ScaleX(const eng::Ref<eng::SpriteRenderer>& r) {
        return r.Get()->transform()->localScale().x;
    }
};

TEST(Reward, FirstPassShowsThePrizeAndUnlocksIt) {
    RewardFixture f;
    Booty* b = f.Drop(10010, true);
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->IsFirstPass);
    EXPECT_EQ(RewardFixture::ScaleX(b->MoneyREderer), 0.0f);
    EXPECT_EQ(b->CardREderer.Get()->sprite().path, "cherry-card");
    EXPECT_EQ(b->SunNumText.Get()->text(), "150");
    int firstHooks = 0;
    f.lv->FirstBootyEvent = [&] { ++firstHooks; };

    b->OnPointerDown();
    b->OnPointerDown();  // a collected reward ignores further presses
    EXPECT_EQ(firstHooks, 1);
    EXPECT_EQ(f.pm->Money(), 0);
    EXPECT_EQ(f.award.itemName, "樱桃炸弹");
    EXPECT_EQ(f.Profile().LastAdventureId, 10011);
    EXPECT_NE(
        std::find(f.Profile().UnlockedPlants.begin(), f.Profile().UnlockedPlants.end(), PlantType::Cherry),
        f.Profile().UnlockedPlants.end());
    EXPECT_EQ(f.gm->GetLvSave(10010)->PassNum, 1);

    // What was saved is what a new run reads.
    auto saved = f.gm->ReadProfile(f.gm->lastSavePath);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->LastAdventureId, 10011);
    EXPECT_EQ(saved->UnlockedPlants.back(), PlantType::Cherry);
    f.gm->CurrLvSeries = {};
    EXPECT_EQ(f.gm->GetLvSave(10010)->PassNum, 1);

    // It flies to the camera and shines into the win flash.
    f.h.StepSeconds(5.0f);
    EXPECT_LT(eng::Vec2::Distance(b->transform()->position(), {0, 0}), 0.6f);
    EXPECT_EQ(f.flashes, 1);
}

TEST(Reward, FirstPassCardIsThePlantChoosersCard) {
    RewardFixture f;
    eng::GameObject* canvas = f.h.world().CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
    ChooserBuilder::BuildChoosers(f.h.world(), canvas);
    RegisterHudHooks(f.h.world());
    f.h.StepFrames(1);
    UIPlantCardNC* cherry = SeedChooser::Instance()->GetCardInfo(PlantType::Cherry);
    ASSERT_TRUE(cherry);
    ASSERT_FALSE(cherry->OwnerSprite.path.empty());
    Booty* b = f.Drop(10010, true);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->CardREderer.Get()->sprite().path, cherry->OwnerSprite.path);
    EXPECT_EQ(b->SunNumText.Get()->text(), std::to_string(cherry->NeedNum));
    f.Award()->JumpTo(b, {});
    EXPECT_EQ(RewardFixture::ScaleX(b->CardREderer), AwardScence::kCardScale);
    EXPECT_EQ(RewardFixture::ScaleX(b->MoneyREderer), 0.0f);
}

TEST(Reward, LaterPassPaysMoneyInsteadOfThePrize) {
    struct Case {
        bool easy;
        int money;
    };
    for (Case c : {Case{true, 250}, Case{false, 400}}) {
        RewardFixture f;
        Booty* b = f.Drop(10010, c.easy, 1);
        ASSERT_TRUE(b);
        EXPECT_FALSE(b->IsFirstPass);
        EXPECT_EQ(RewardFixture::ScaleX(b->CardREderer), 0.0f);
        EXPECT_EQ(b->MoneyREderer.Get()->sprite().path, "money-bag");
        // On the award screen the bag stands alone: no empty card in front of it.
        f.Award()->JumpTo(b, {});
        EXPECT_EQ(RewardFixture::ScaleX(b->CardREderer), 0.0f);
        EXPECT_NE(RewardFixture::ScaleX(b->MoneyREderer), 0.0f);
        int firstHooks = 0, everyHooks = 0;
        f.lv->FirstBootyEvent = [&] { ++firstHooks; };
        f.lv->BootyEvent = [&] { ++everyHooks; };
        b->CollectBooty();
        EXPECT_EQ(f.pm->Money(), c.money);
        EXPECT_EQ(firstHooks, 0);
        EXPECT_EQ(everyHooks, 1);
        EXPECT_EQ(f.coinbankShows, 1);
        EXPECT_EQ(f.award.title, "你获得了一些钱!");
        EXPECT_EQ(f.award.itemName, "金币袋");
        EXPECT_EQ(f.award.content, "袋中的钱币已存入你的手中");
        EXPECT_EQ(f.Profile().MoneyNum, c.money);  // saved with the profile
    }
}

TEST(Reward, ItemLevelsUnlockOnEveryCollection) {
    RewardFixture f;
    // 1-4 shows the shovel on a first pass and unlocks it.
    Booty* b = f.Drop(10004, true);
    EXPECT_EQ(b->MoneyREderer.Get()->sprite().path, "shovel");
    b->CollectBooty();
    EXPECT_TRUE(f.Profile().ShovelUnLock);

    // A replay sets it again and shows the money bag.
    f.gm->LocalPlayerSave->ShovelUnLock = false;
    b = f.Drop(10004, false);
    EXPECT_FALSE(b->IsFirstPass);  // passed on easy: no first pass on hard either
    EXPECT_EQ(b->MoneyREderer.Get()->sprite().path, "money-bag");
    b->CollectBooty();
    EXPECT_TRUE(f.Profile().ShovelUnLock);

    // 1-9 raises the seed slots to 7 but never lowers a larger count.
    f.Drop(10009, true)->CollectBooty();
    EXPECT_EQ(f.Profile().CardSlotNum, 7);
    f.gm->LocalPlayerSave->CardSlotNum = 8;
    f.Drop(10009, true)->CollectBooty();
    EXPECT_EQ(f.Profile().CardSlotNum, 8);
    EXPECT_TRUE(f.gm->ReadProfile(f.gm->lastSavePath)->CardSlotNum == 8);
}

// The night and roof chapters' items: the almanac (1-14), the eighth and ninth seed slots (1-19,
// 1-29), the store (1-24) and the swamp world (1-34), each set again on every collection, never
// lowered, and saved with the profile that the start scene and the map picker read.
TEST(Reward, NightAndRoofItemsUnlockOnEveryCollection) {
    RewardFixture f;
    f.ns->Almanac.path = "almanac";
    f.ns->Store.path = "store";
    f.ns->Trophy.path = "trophy";
    auto saved = [&] { return *f.gm->ReadProfile(f.gm->lastSavePath); };

    Booty* b = f.Drop(10014, true);
    EXPECT_EQ(b->MoneyREderer.Get()->sprite().path, "almanac");
    b->CollectBooty();
    EXPECT_TRUE(saved().AlmanacUnLock);
    f.gm->LocalPlayerSave->AlmanacUnLock = false;
    f.Drop(10014, false)->CollectBooty();
    EXPECT_TRUE(saved().AlmanacUnLock) << "a later pass sets it again";

    f.Drop(10019, true)->CollectBooty();
    EXPECT_EQ(saved().CardSlotNum, 8);
    f.Drop(10029, false)->CollectBooty();
    EXPECT_EQ(saved().CardSlotNum, 9);
    f.Drop(10019, true)->CollectBooty();
    EXPECT_EQ(saved().CardSlotNum, 9) << "1-19 never lowers the ninth slot";
    f.gm->LocalPlayerSave->CardSlotNum = 10;
    f.Drop(10029, true)->CollectBooty();
    EXPECT_EQ(saved().CardSlotNum, 10);

    b = f.Drop(10024, true);
    EXPECT_EQ(b->MoneyREderer.Get()->sprite().path, "store");
    b->CollectBooty();
    EXPECT_EQ(saved().StoreLvl, 1);
    f.gm->LocalPlayerSave->StoreLvl = 2;
    f.Drop(10024, true)->CollectBooty();
    EXPECT_EQ(saved().StoreLvl, 2) << "the store's further pages stay open";

    EXPECT_FALSE(saved().SwampOpen);
    b = f.Drop(10034, false);
    EXPECT_EQ(b->MoneyREderer.Get()->sprite().path, "trophy");
    b->CollectBooty();
    EXPECT_TRUE(saved().SwampOpen);
    b = f.Drop(10034, true);
    EXPECT_FALSE(b->IsFirstPass);
    b->CollectBooty();
    EXPECT_TRUE(saved().SwampOpen);
}

TEST(Reward, NextLevelAndYardRules) {
    RewardFixture f;
    // The last level of the world keeps the profile's level to continue.
    f.gm->LocalPlayerSave->LastAdventureId = 10051;
    f.Drop(10051, true)->CollectBooty();
    EXPECT_EQ(f.Profile().LastAdventureId, 10051);

    // A reward dropped on yard 1 while the camera shows yard 0 jumps to the camera first.
    Booty* b = f.Drop(10010, true, 0, {3, 30});
    b->CollectBooty();
    EXPECT_LT(eng::Vec2::Distance(b->transform()->position(), {0, 0}), 0.01f);

    // Without the effect panel the shine leads to the win at once.
    Booty* shown = nullptr;
    GameHooks::Of(f.h.world()).winFlash = nullptr;
    GameHooks::Of(f.h.world()).awardJumpTo = [&](Booty* won, std::function<void()>) { shown = won; };
    b = f.Drop(10002, true);
    b->CollectBooty();
    f.h.StepSeconds(4.0f);
    EXPECT_EQ(shown, b);

    // A guest's press does nothing.
    b = f.Drop(10003, true);
    f.Guest();
    b->OnPointerDown();
    EXPECT_FALSE(b->isClicked);
}

TEST(Reward, LanAndBattleLifecycle) {
    // The host drops the reward and tells the guests; collecting it tells them again, once.
    RewardFixture host;
    host.Host();
    test::NetCapture net(host.h.world());
    host.lv->LoadLV(10002, true, false);
    host.lvm->SpawnBooty({1, 0});
    host.lvm->SpawnBooty({2, 0});  // once per battle
    Booty* b = host.lvm->OnlyBooty.Get();
    ASSERT_TRUE(b);
    b->OnPointerDown();
    b->OnPointerDown();
    auto sent = net.Sent<net::HostMsg::Booty>();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(sent[0].isSpawn);
    EXPECT_FALSE(sent[1].isSpawn);

    // A guest makes the reward from the host's record and collects it by the host's, paying into
    // its own profile; a collection record without a reward changes nothing.
    RewardFixture guest;
    guest.Guest();
    RegisterBoardNetHandlers(guest.h.world());
    guest.lv->LoadLV(10002, true, false);
    if (LvSave* rec = guest.gm->GetLvSave(10002)) rec->PassNum = 3;
    guest.lv->CurrLvInfo = *guest.gm->GetLvSave(10002);
    net::NetService& svc = net::NetService::Of(guest.h.world());
    auto fromHost = [&](const SynBooty& r) {
        return svc.DeliverFromHost(
            0, net::Frame{net::TypeOf(net::HostMsg::Booty), net::SubtypeOf(net::HostMsg::Booty),
                          net::NetService::Encode(r)});
    };
    EXPECT_EQ(fromHost(SynBooty{false, {1, 0}}), net::Delivery::Handled);
    EXPECT_EQ(guest.pm->Money(), 0);
    fromHost(SynBooty{true, {1, 0}});
    ASSERT_TRUE(guest.lvm->OnlyBooty.Get());
    fromHost(SynBooty{false, {1, 0}});
    EXPECT_TRUE(guest.lvm->OnlyBooty.Get()->isClicked);
    EXPECT_EQ(guest.pm->Money(), 250);
    EXPECT_EQ(guest.gm->GetLvSave(10002)->PassNum, 4);

    // A reward never collected goes with the next battle reset.
    RewardFixture f;
    f.lv->LoadLV(10002, true, false);
    f.lvm->SpawnBooty({1, 0});
    eng::Ref<Booty> left = f.lvm->OnlyBooty;
    ASSERT_TRUE(left.Get());
    f.lvm->ResetScence();
    f.h.StepFrames(1);
    EXPECT_FALSE(left.Get());
    EXPECT_FALSE(f.lvm->OnlyBooty.Get());
}

}  // namespace
