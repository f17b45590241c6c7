/*
 * Takes LVManager through a battle's life, from sharing card slots and starting a level to loss,
 * win and reset, and checks what reaches the screens and the net. A test sets the profile, the
 * role (offline, host or guest) or the level data, calls LVManager, steps simulated time through
 * f.h, then reads the manager's fields and f.calls, where calls are recorded as strings. What a
 * player or an animation would trigger, such as the banner's end or a dialog's confirmation, is
 * called by hand, so the order of those calls matters.
 */
#include <gtest/gtest.h>

#include "board/Booty.h"
#include "core/GameConf.h"
#include "core/PoolManager.h"
#include "net/NetCapture.h"
#include "net/NetRecords.h"
#include "support/BattleFixture.h"

namespace {

// The counts may add up to more than the total. 8 slots over three players are 2 each with 2 left:
// the host gets 2 + 2 = 4 and both guests 2 + 1 = 3, ten in all. With 3 slots for four players,
// each still gets 2, and no players give an empty list.
TEST(LVManagerSlots, SharedAmongPlayersHostTakesTheRemainder) {
    struct Case {
        int total, players, guests;
        std::vector<int> want;
    };
    for (const Case& c : std::vector<Case>{{8, 3, 2, {4, 3, 3}},
                                           {6, 4, 3, {3, 2, 2, 2}},
                                           {3, 4, 3, {2, 2, 2, 2}},
                                           {7, 2, 1, {4, 4}},
                                           {7, 1, 0, {7}},
                                           {5, 0, 0, {}}})
        EXPECT_EQ(LVManager::ShareSlots(c.total, c.players, c.guests), c.want)
            << c.total << " over " << c.players;
}

TEST(LVManagerSlots, PvPTeamsShareTheirCardsAndEveryMemberGetsTheRemainder) {
    // The result follows the order of the first list, not of the teams. "a" and "b" split 7 into 3
    // each plus the remainder of 1, so 4 and 4; "c" is alone and keeps all 7; "x" is on neither
    // team and gets 0.
    EXPECT_EQ(LVManager::SharePvPSlots(7, {"a", "b", "c", "x"}, {"a", "b"}, {"c"}),
              (std::vector<int>{4, 4, 7, 0}));
    // A player gets 0 when both teams are empty, not the full 7.
    EXPECT_EQ(LVManager::SharePvPSlots(7, {"a"}, {}, {}), (std::vector<int>{0}));
}

TEST(LVManagerSlots, OfflineTheLevelsCountOrTheProfilesOwn) {
    test::BattleFixture f;
    f.gm->LocalPlayerSave->CardSlotNum = 6;
    f.gm->LocalPlayerSave->SpItems = {SpItem::Rack, SpItem::StoreCardSlot};
    // 6 stored slots become 7 through the special items. The sum shows their joint effect and does
    // not tell which of the two adds the slot.
    EXPECT_EQ(LVManager::ProfileSlots(), 7);
}

// A small level of the test's own on one front yard, played under a game level's id.
constexpr int kTestLevel = 10048;
// Fills the level data the way a level script does. The map list comes before the OnlyInfo exit,
// so a caller that asks for information alone still learns the yard; times, weights and zombie
// kinds are left untouched then.
void TestLevel(LV& lv) {
    lv.LoadMapPrefabs = {GameConf::Get().FrontYard};
    if (lv.OnlyInfo) return;
    // x and y are the earliest and latest moment of the first wave; the start test below steps to
    // either side of this range.
    lv.SetupTime = {2.0f, 3.0f};
    lv.Weights = {{1, 2, 3}};
    // Wave numbers count from 0, so 2 is the third and last wave, the one of weight 3.
    lv.BigWaveNum = {2};
    lv.ZombieTypes = {{ZombieType::NormalZombie, ZombieType::ConeZombie}};
}

// The swap is a member, so it is set up after the base fixture and undone before the base is torn
// down.
struct StartFixture : test::BattleFixture {
    LV::ScriptSwap swap{kTestLevel, &TestLevel};
};

TEST(LVManagerStart, OfflineStartPreviewsThenTheBannerEndStartsTheFightAndTheFirstWave) {
    StartFixture f;
    f.gm->LocalPlayerSave->CardSlotNum = 6;
    // A null bag means that no host has sent the level: offline and on the host the number in the
    // second argument decides.
    f.lvm->StartGame(nullptr, kTestLevel);
    ASSERT_TRUE(f.lvm->InGame());
    EXPECT_EQ(f.lvm->currLVState, LVState::Start);
    EXPECT_TRUE(f.Called("cardNum 6")) << "the profile's own slots";
    EXPECT_TRUE(f.Called("openBattleUI"));
    EXPECT_TRUE(f.Called("createFlag 3")) << "waves 1 and 2; the big wave is left out";
    // The pool has two kinds, NormalZombie and ConeZombie, so two previews stand on the yard,
    // whatever the wave weights are.
    EXPECT_EQ(f.LiveZombies(), 2) << "one preview zombie per kind of the pool";
    EXPECT_FALSE(f.Called("seedChooserStartMove")) << "not before the camera arrives";

    f.h.StepSeconds(10.0f);
    EXPECT_TRUE(f.Called("seedChooserStartMove"));
    EXPECT_TRUE(f.Called("zombieChooserStartMove"));
    // Stands for the player finishing the card choice. Clicks go off here and come back when the
    // banner has ended.
    f.lvm->StartRunLv();
    EXPECT_TRUE(f.Called("canClick off"));
    f.h.StepSeconds(10.0f);
    ASSERT_TRUE(f.Called("showLVStartEF"));
    EXPECT_EQ(f.LiveZombies(), 0) << "the preview zombies leave with the banner";
    EXPECT_FALSE(f.lvm->GameIsStart());

    // Nothing in the simulated screens ends the banner, so its end is reported by hand; until then
    // GameIsStart stays false however much time passes.
    f.lvm->LVStartEFOver();
    EXPECT_TRUE(f.lvm->GameIsStart());
    EXPECT_EQ(f.calls.back(), "canClick on");
    int waves = 0;
    // Hooked after the fight has started but before time moves on, which is early enough because
    // the first wave needs at least 2 seconds.
    f.lvm->onWaveStart = [&](int, bool) { ++waves; };
    // 2.0 - 0.5 = 1.5 s, just short of the earliest start. The next step adds 3.0 - 2.0 + 1.0 = 2
    // s and so ends at 3.5 s, past the latest one.
    f.h.StepSeconds(f.lv->SetupTime.x - 0.5f);
    EXPECT_EQ(waves, 0);
    f.h.StepSeconds(f.lv->SetupTime.y - f.lv->SetupTime.x + 1.0f);
    EXPECT_EQ(waves, 1) << "the first wave after the set-up time";
}

TEST(LVManagerStart, AGuestTakesItsCountByNameAndIgnoresAShortList) {
    struct Case {
        std::vector<std::string> names;
        std::vector<int> counts;
        const char* want;
    };
    // The local player is "sim". In the first case it stands at index 1 and takes counts[1] = 3;
    // in the second there is no counts[1]; in the third the name is not listed. The last two must
    // start the level all the same, without touching the card bank.
    for (const Case& c : std::vector<Case>{{{"host", "sim"}, {5, 3}, "cardNum 3"},
                                           {{"host", "sim"}, {5}, nullptr},
                                           {{"host"}, {5}, nullptr}}) {
        StartFixture f;
        f.Guest();
        LoadLVBag bag;
        bag.LvNum = kTestLevel;
        bag.LvSeed = 1234567;
        bag.NameList = c.names;
        bag.CardNumList = c.counts;
        f.lvm->StartGame(nullptr, kTestLevel);
        EXPECT_FALSE(f.lvm->InGame()) << "a guest starts only from the host's bag";
        // The level number travels in the bag, so the second argument is just 0.
        f.lvm->StartGame(&bag, 0);
        EXPECT_TRUE(f.lvm->InGame());
        bool any = false;
        // rfind with position 0 is a starts-with test, so a card count of whatever value is
        // noticed.
        for (const auto& call : f.calls) any |= call.rfind("cardNum", 0) == 0;
        if (c.want)
            EXPECT_TRUE(f.Called(c.want));
        else
            EXPECT_FALSE(any) << "the bank keeps its count";
    }
}

TEST(LVManagerStart, TheHostSendsTheBagWithEveryPlayersCount) {
    StartFixture f;
    test::NetCapture net(f.h.world());
    f.Host();
    // The roster gives the order of NameList, and CardNumList runs parallel to it; a guest finds
    // its count by the index of its name.
    GameHooks::Of(f.h.world()).battleRoster = [] { return std::vector<std::string>{"sim", "guest"}; };
    GameHooks::Of(f.h.world()).guestCount = [] { return 1; };
    f.gm->LocalPlayerSave->CardSlotNum = 15;
    f.lvm->StartGame(nullptr, kTestLevel);
    auto bags = net.Sent<net::HostMsg::LoadLv>();
    ASSERT_EQ(bags.size(), 1u);
    EXPECT_EQ(bags[0].LoadType, 0);
    EXPECT_EQ(bags[0].NameList, (std::vector<std::string>{"sim", "guest"}));
    // 15 over two players is 7 each with 1 left: the host gets 7 + 1 and the guest 7 + 1, so both
    // have 8.
    EXPECT_EQ(bags[0].CardNumList, (std::vector<int>{8, 8}));
    EXPECT_TRUE(f.Called("cardNum 8"));
}

// --- the end of a battle ------------------------------------------------------------------

TEST(LVManagerEnd, ALossFreezesTheBattleShowsThePanelAndOffersARestart) {
    test::BattleFixture f;
    f.Battle(3);
    // Only yard 0 has zombies to send, and its second wave is still to come when the battle is
    // lost. That wave is what the long wait below would catch.
    f.lv->Weights = {{1, 1}, {0, 0}, {0, 0}};
    f.lv->ZombieTypes = {{ZombieType::NormalZombie}, {}, {}};
    f.lvm->CurrLVWave(0);
    f.h.StepSeconds(1.0f);
    eng::Vec2 onYard2 = f.Yard(2)->Position() + eng::Vec2{-6.0f, 0.0f};
    f.lvm->GameOver(onYard2);
    EXPECT_EQ(f.maps->GetCurrMap(f.cam->transform()->position()), f.Yard(2))
        << "the view moves to the lost yard";
    EXPECT_TRUE(f.Called("shovelCancel"));
    EXPECT_TRUE(f.Called("allCancelPlace"));
    EXPECT_TRUE(f.Called("overPanelOver"));
    EXPECT_EQ(f.lvm->currLVState, LVState::Fighting) << "the state stays until a restart";
    int spawnsAfter = 0;
    f.lvm->onWaveSpawn = [&](int, int, int, ZombieType) { ++spawnsAfter; };
    // 90 s is longer than the longest wave timer of 80 s, so a timer still running would have
    // fired by now.
    f.h.StepSeconds(90.0f);
    EXPECT_EQ(spawnsAfter, 0) << "every routine of the battle stopped";

    f.lvm->GameOver(onYard2);
    EXPECT_EQ(f.CountOf("overPanelOver"), 1) << "a second loss changes nothing";

    // The panel's end is reported by hand and opens a dialog reading "Game over" with a "restart"
    // button. Confirming it leaves the battle and hands over to the level selector.
    f.lvm->OverPanelEvent();
    ASSERT_TRUE(f.Called("log 游戏结束。 [重新开始]"));
    f.logConfirm();
    EXPECT_TRUE(f.Called("levelSelectorStartGame"));
    EXPECT_FALSE(f.lvm->InGame());
}

TEST(LVManagerEnd, NoLossWhileTheNoLossRuleIsSet) {
    test::BattleFixture f;
    f.Battle();
    f.lvm->LvDontFail = true;
    // The rule must stop GameOver before its first visible effect, hence the check that no call at
    // all was recorded.
    f.lvm->GameOver({0.0f, 0.0f});
    EXPECT_FALSE(f.lvm->IsLost());
    EXPECT_TRUE(f.calls.empty());
}

TEST(LVManagerEnd, PvPVerdictNamesTheWinnersAndOnlyTheHostMayLeave) {
    for (bool guest : {false, true}) {
        test::BattleFixture f;
        f.Battle();
        if (guest) f.Guest();
        // The second argument asks for the PvP verdict in place of the loss panel. The text says
        // that the blue side wins and the button returns to the main screen; on a guest the button
        // is hidden, and confirming must not change the scene.
        f.lvm->GameOver({0.0f, 0.0f}, true);
        EXPECT_TRUE(
            f.Called(guest ? "log 蓝方获得胜利！ [返回主界面 hidden]" : "log 蓝方获得胜利！ [返回主界面]"));
        f.logConfirm();
        EXPECT_EQ(f.Called("startScene anim"), !guest);
    }
}

TEST(LVManagerEnd, TheResetEmptiesEveryRegistryThePoolAndTheCounters) {
    test::BattleFixture f;
    f.Battle(2);
    f.lv->Weights = {{3, 3}, {2, 2}};
    f.lv->ZombieTypes = {{ZombieType::NormalZombie}, {ZombieType::NormalZombie}};
    // Wave 1 is big, so the wave that follows the deaths can set isBigWave and give the reset
    // something to clear.
    f.lv->BigWaveNum = {1};
    f.lvm->AddLVStartActionListenr(f.lvm, [] {});
    f.lvm->CurrLVWave(0);
    f.h.StepSeconds(8.0f);
    f.KillAll();
    f.h.StepSeconds(6.0f);
    // These two assertions keep the test from passing emptily: without a filled pool and a spent
    // weight, the checks for null and zero after the reset would prove nothing.
    ASSERT_NE(PoolManager::Instance().poolObj(), nullptr) << "the dead went back to the pool";
    ASSERT_GT(f.lvm->CurrWeight, 0);
    f.lvm->PassTime = 30;

    f.lvm->ResetScence();
    // The checks come two frames later, so that work the reset leaves to a following frame is
    // covered as well.
    f.h.StepFrames(2);
    EXPECT_FALSE(f.lvm->InGame());
    EXPECT_EQ(f.LiveZombies(), 0);
    EXPECT_TRUE(f.plants->plants.empty());
    EXPECT_EQ(PoolManager::Instance().poolObj(), nullptr) << "no parked copy is left";
    EXPECT_EQ(f.zm->AllZombieDeadListenerCount(), 0);
    EXPECT_EQ(f.lvm->LvStartAction.Count(), 0u);
    for (int v : {f.lvm->PassTime, f.lvm->AllWeight, f.lvm->currLVWave, f.lvm->BIGwaveNum, f.lvm->CurrWeight,
                  f.lvm->CurrActionNum})
        EXPECT_EQ(v, 0);
    EXPECT_FALSE(f.lvm->isBigWave || f.lvm->LvSpawnisOver || f.lvm->BootyIsAppeared);
    EXPECT_EQ(f.lvm->currLVState, LVState::Start);
    EXPECT_TRUE(f.Called("bankOut now"));
    EXPECT_TRUE(f.Called("hideBattleUI"));
    int spawnsAfter = 0;
    f.lvm->onWaveSpawn = [&](int, int, int, ZombieType) { ++spawnsAfter; };
    f.h.StepSeconds(90.0f);
    EXPECT_EQ(spawnsAfter, 0);
}

TEST(LVManagerEnd, AWinShowsTheAwardAndItsContinuationGoesOnOrHome) {
    struct Case {
        int level, worldLevels;
        bool next;
    };
    // World 1 has 13 levels. After 10012 there is one more, so the continuation opens a battle
    // again; 10013 is the last, so it goes to the main scene.
    for (const Case& c : std::vector<Case>{{10012, 13, true}, {10013, 13, false}}) {
        StartFixture f;
        GameHooks& k = GameHooks::Of(f.h.world());
        k.selectedWorld = [] { return 1; };
        k.worldStones = [&] {
            return std::optional<std::vector<GameHooks::WorldStone>>({{1, c.worldLevels}});
        };
        f.Battle();
        f.lv->CurrLvId = c.level;
        f.lvm->GameWin(nullptr);
        EXPECT_FALSE(f.lvm->InGame()) << "reset before the award screen";
        ASSERT_TRUE(f.Called("award"));
        f.awardContinuation();
        EXPECT_EQ(f.Called("loadLastAdventure"), true);
        EXPECT_EQ(f.Called("startScene anim"), !c.next) << c.level;
        EXPECT_EQ(f.Called("openBattleUI"), c.next) << c.level << ": the next level starts";
    }
}

}  // namespace

namespace {

TEST(LVManagerEnd, TheRewardComesOncePerBattleAndLiesOnTheNearestCellCentre) {
    // The offset (0.6, 0.8) has length 1, so off is the distance from the cell's centre. At 1.0
    // the reward is moved to the centre, at 0.5 it stays where it dropped; the limit lies between
    // the two.
    for (auto [off, moves] : std::vector<std::pair<float, bool>>{{1.0f, true}, {0.5f, false}}) {
        test::BattleFixture f;
        f.Battle();
        Grid* cell = f.Cell(4, 2);
        ASSERT_NE(cell, nullptr);
        eng::Vec2 drop = cell->Position + eng::Vec2{0.6f * off, 0.8f * off};
        // The drop must still lie in the same cell, or the centre compared below would be the
        // wrong one.
        ASSERT_EQ(f.maps->GetGridByWorldPos(drop), cell);
        f.lvm->SpawnBooty(drop);
        ASSERT_NE(f.lvm->OnlyBooty.Get(), nullptr);
        eng::Vec2 at = f.lvm->OnlyBooty->transform()->position();
        EXPECT_EQ(at == cell->Position, moves) << off;
        EXPECT_EQ(at == drop, !moves) << off;
        Booty* first = f.lvm->OnlyBooty.Get();
        f.lvm->SpawnBooty(drop + eng::Vec2{2.0f, 0.0f});
        EXPECT_EQ(f.lvm->OnlyBooty.Get(), first) << "a second reward does not appear";
        f.lvm->ResetScence();
        f.h.StepFrames(1);
        EXPECT_EQ(f.lvm->OnlyBooty.Get(), nullptr) << "the reset destroys a reward left lying";
    }
}

}  // namespace
