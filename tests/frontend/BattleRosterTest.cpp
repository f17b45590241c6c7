// The battle roster's mirror banks and the teammates' ghosts, in a whole game hosting level 1-1
// with two guests on the roster.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/MapBase.h"
#include "core/GameManager.h"
#include "core/Grid.h"
#include "core/LV.h"
#include "core/LVManager.h"
#include "core/MapManager.h"
#include "engine/scene/GameObject.h"
#include "frontend/BattlePlayerList.h"
#include "game/GameRoot.h"
#include "hud/GuestBanks.h"
#include "hud/SeedChooser.h"
#include "hud/UIPlantCardNC.h"
#include "net/NetRecords.h"
#include "net/PvPSelector.h"
#include "plants/PlantBase.h"
#include "support/Harness.h"
#include "zombies/ZombieBase.h"

namespace {
// A headless game brought into level 10001, with the host and two guests entered on the battle
// roster. The tests below build one each and feed records straight to the roster or the guest
// banks, so no connection is needed.
struct Roster {
    test::Harness h;
    BattlePlayerList* list = nullptr;
    Roster() {
        // The Instance() calls below name no world, so the harness's world is made current before
        // the scene is built and asked for its managers.
        h.world().MakeCurrent();
        BuildGameScene(h.world());
        UserSave save;
        save.playerName = "主机";
        GameManager* gm = GameManager::Instance();
        // The profile is loaded before the first frame, since a start without one brings up the
        // name dialog.
        gm->LoadSave(save, gm->SavePath + "/主机");
        h.StepFrames(1);
        LVManager::Instance()->StartGame(nullptr, 10001);
        h.StepSeconds(0.2f);
        list = BattlePlayerList::Instance();
        PlayerInfo host{"", "主机", false, false};
        // The order matters: 甲 becomes guests[0] and 乙 guests[1], the indices the tests use.
        std::vector<PlayerInfo> guests{{"0.5", "甲", false, false}, {"0.5", "乙", false, false}};
        list->UpdatePlayerList(&host, &guests);
    }
    // Finds the entry by position, not by name, and returns a reference, so a later read through
    // it sees the entry's current state.
    BattlePlayerList::PlayerShow& Jia() { return list->guests[0]; }
    eng::Vec2 Cell(int c, int r) {
        // The grid list runs row by row, nine cells to a row: Cell(2, 1) is index 11 and Cell(4,
        // 3) is index 31. Nothing checks the range, so c must stay within 0 to 8.
        return MapManager::Instance()->GetMap(0)->GridList()[r * 9 + c]->Position;
    }
    // An entry without a selector object counts as not showing one.
    bool SelectorShown(BattlePlayerList::PlayerShow& s) {
        return s.GridSeletor && s.GridSeletor->activeSelf();
    }
    // Reads the cool-down from the chooser's card, so the waits below follow the card's own value;
    // -1 means there is no card of that kind.
    float CD(PlantType kind) {
        UIPlantCardNC* card = SeedChooser::Instance()->GetCardInfo(kind);
        return card ? card->CDTime : -1.0f;
    }
};
}  // namespace

// Takes one entry through a ghost's whole life: shown, moved, removed by kind 0, left alone by
// records that do not apply, then dropped with its player.
TEST(BattleRoster, ATeammatesGhostFollowsItsRecordsAndGoesWithNope) {
    Roster f;
    ASSERT_EQ(f.Jia().Name(), "甲");
    const int sun = static_cast<int>(PlantType::SunFlower);
    f.list->PreviewPlant(PlantPreview{"甲", f.Cell(2, 1), sun, false});
    // Kept so that the next record can be shown to move this very object and not build another.
    PlantBase* ghost = f.Jia().plantInGrid.Get();
    ASSERT_NE(ghost, nullptr);
    EXPECT_TRUE(f.SelectorShown(f.Jia()));
    f.list->PreviewPlant(PlantPreview{"甲", f.Cell(4, 3), sun, false});
    EXPECT_EQ(f.Jia().plantInGrid.Get(), ghost) << "the same ghost moves";
    // The selector sits half a unit left of the cell's own position.
    EXPECT_NEAR(f.Jia().GridSeletor->transform()->position().x, f.Cell(4, 3).x - 0.5f, 1e-3f);
    f.list->PreviewPlant(PlantPreview{"甲", f.Cell(4, 3), 0, false});
    EXPECT_EQ(f.Jia().plantInGrid.Get(), nullptr);
    EXPECT_FALSE(f.SelectorShown(f.Jia()));
    // The local player's own record, a name on no entry, and a kind without a class change nothing.
    f.list->PreviewPlant(PlantPreview{"主机", f.Cell(2, 1), sun, false});
    // The cell and the kind are the ones that worked for 甲, so only the name can make the roster
    // ignore the record.
    EXPECT_EQ(f.list->HostShow.plantInGrid.Get(), nullptr);
    f.list->PreviewPlant(PlantPreview{"丁", f.Cell(2, 1), sun, false});
    f.list->PreviewZombie(ZombiePreview{"甲", f.Cell(2, 1), 55});
    EXPECT_EQ(f.Jia().zombieInGrid.Get(), nullptr);
    f.list->PreviewZombie(ZombiePreview{"甲", f.Cell(2, 1), static_cast<int>(ZombieType::NormalZombie)});
    EXPECT_NE(f.Jia().zombieInGrid.Get(), nullptr);
    // The guest leaves: its ghost goes with its entry.
    PlayerInfo host{"", "主机", false, false};
    std::vector<PlayerInfo> none;
    // Taken before the update, because the entry gives up its player there and can no longer be
    // asked for the ghost.
    ZombieBase* z = f.Jia().zombieInGrid.Get();
    f.list->UpdatePlayerList(&host, &none);
    f.h.StepFrames(1);
    EXPECT_TRUE(!z->gameObject()->activeSelf() || z->state == ZombieState::Dead);
}

TEST(BattleRoster, InAVersusBattleTheOtherSidesGhostsAreNotShown) {
    Roster f;
    // Only the level type is switched; the running level stays, and the sides come from the
    // lobby's name lists.
    LV::Instance()->CurrLVType = LVType::PvP;
    PvPSelector* lobby = PvPSelector::Instance();
    // The local player is 主机, so 甲 is a teammate and 乙 an opponent.
    lobby->RedTeamNames = {"主机", "甲"};
    lobby->BlueTeamNames = {"乙"};
    const int sun = static_cast<int>(PlantType::SunFlower);
    f.list->PreviewPlant(PlantPreview{"乙", f.Cell(2, 1), sun, false});
    EXPECT_EQ(f.list->guests[1].plantInGrid.Get(), nullptr);
    f.list->PreviewShovel("乙", f.Cell(2, 1), true);
    EXPECT_FALSE(f.SelectorShown(f.list->guests[1]));
    // The same call as for 乙 with only the name changed, which shows that the side decides.
    f.list->PreviewShovel("甲", f.Cell(2, 1), true);
    EXPECT_TRUE(f.SelectorShown(f.Jia())) << "a teammate's shovel";
    // The checks above are EXPECTs, which do not leave the test, so the type is put back even when
    // one fails.
    LV::Instance()->CurrLVType = LVType::Normal;
}

TEST(BattleRoster, MirrorCardsFollowTheOwnersChoicesAndCoolDowns) {
    Roster f;
    // Names and slot counts pair up by position: four slots for 主机, three for 甲.
    f.list->LoadAllSeedBank({"主机", "甲"}, {4, 3});
    ASSERT_EQ(f.Jia().slots.size(), 3u);
    ASSERT_EQ(f.list->HostShow.slots.size(), 4u);
    // The two kinds must lie on either side of 7.5 seconds for the starting states below to mean
    // anything, so the test stops here if they do not.
    ASSERT_LE(f.CD(PlantType::SunFlower), 7.5f);
    ASSERT_GT(f.CD(PlantType::Cherry), 7.5f);
    // Choices fill the slots from the left: SunFlower takes slot 0, Cherry slot 1.
    f.list->SelectCard("甲", static_cast<int>(PlantType::SunFlower), 0);
    f.list->SelectCard("甲", static_cast<int>(PlantType::Cherry), 0);
    auto& slots = f.Jia().slots;
    EXPECT_TRUE(slots[0].isChoosed && slots[0].canPlace) << "a short cool-down starts placeable";
    EXPECT_TRUE(slots[1].isChoosed && !slots[1].canPlace) << "a long one starts cooling";
    f.list->UpdateCardCD("甲", 0, false);
    EXPECT_FALSE(slots[0].canPlace);
    // The extra 0.3 seconds carries the last step past the end of the cool-down.
    f.h.StepSeconds(f.CD(PlantType::SunFlower) + 0.3f);
    EXPECT_TRUE(slots[0].canPlace) << "its cool-down ran out on this peer";
    f.list->UpdateCardCD("甲", 1, true);
    f.h.StepSeconds(0.25f);
    EXPECT_TRUE(slots[1].canPlace) << "the owner's clear ends it at the next step";
    f.list->CancelCard("甲", 0);
    EXPECT_FALSE(slots[0].isChoosed);
    f.list->UpdateCardCD("甲", 7, false);  // a slot it has not: nothing
    // Index 0 is the host's bank and index 1 the first guest's. A hidden bank has scale 0.
    f.list->ShowBank(1, true);
    EXPECT_GT(f.Jia().SeedBank->transform()->localScale().x, 0.0f);
    f.list->ShowBank(0, true);
    EXPECT_EQ(f.list->HostShow.SeedBank->transform()->localScale().x, 0.0f) << "not the local player's";
}

// Here the roster gets no card records of its own: calls go to the guest banks, and the mirror
// slots are expected to change with them.
TEST(BattleRoster, OnTheHostTheMirrorBanksFollowItsCopyOfEachGuestsBank) {
    Roster f;
    f.list->LoadAllSeedBank({"主机", "甲"}, {4, 3});
    GuestBanks& banks = GuestBanks::Of(f.h.world());
    const int sun = static_cast<int>(PlantType::SunFlower), mint = static_cast<int>(PlantType::Mint);
    const int nope = static_cast<int>(ZombieType::Nope);
    auto& slots = f.Jia().slots;
    // The guest's choices, as the host takes them from its connection.
    banks.OnSelect("甲", ::SelectCard{false, "", sun, nope, 0});
    banks.OnSelect("甲", ::SelectCard{false, "", mint, nope, 0});
    banks.OnSelect("甲", ::SelectCard{false, "", static_cast<int>(PlantType::Cherry), nope, 0});
    ASSERT_TRUE(slots[0].isChoosed && slots[1].isChoosed && slots[2].isChoosed);
    EXPECT_EQ(slots[0].plantType, sun);
    // A true first field sends a card back, and the last field names its slot: Cherry was the
    // third choice, so slot 2.
    banks.OnSelect("甲", ::SelectCard{true, "", static_cast<int>(PlantType::Cherry), nope, 2});
    EXPECT_FALSE(slots[2].isChoosed) << "a send-back empties the mirror's slot";
    // The host places for the guest: that card cools on the host's roster too.
    const double now = f.h.world().time().time;
    // This same time is passed again for the later placings, though the clock has moved on; the
    // mirror must still start cooling at those calls.
    banks.Placed("甲", 0, PlantType::SunFlower, ZombieType::Nope, now);
    EXPECT_FALSE(slots[0].canPlace);
    f.h.StepSeconds(f.CD(PlantType::SunFlower) + 0.3f);
    EXPECT_TRUE(slots[0].canPlace) << "its cool-down ran out on the host";
    // A placed mint earns the guest one clear: the cleared card is ready at the next step.
    banks.Placed("甲", 1, PlantType::Mint, ZombieType::Nope, now);
    // SunFlower is set cooling again so that the earned clear has something to end.
    banks.Placed("甲", 0, PlantType::SunFlower, ZombieType::Nope, now);
    ASSERT_FALSE(slots[0].canPlace);
    ASSERT_TRUE(banks.ClearCD("甲", 0));
    f.h.StepSeconds(0.25f);
    EXPECT_TRUE(slots[0].canPlace);
    banks.Placed("甲", 0, PlantType::SunFlower, ZombieType::Nope, now);
    EXPECT_FALSE(banks.ClearCD("甲", 0)) << "no clear left";
    // The same wait that followed the earned clear, so the different result comes from the refusal
    // and not from the time.
    f.h.StepSeconds(0.25f);
    EXPECT_FALSE(slots[0].canPlace) << "an unearned clear leaves the mirror cooling";
}
