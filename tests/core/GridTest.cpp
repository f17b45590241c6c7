#include <gtest/gtest.h>

#include "../board/YardFixture.h"
#include "board/GraveStone.h"
#include "core/GameManager.h"
#include "core/LV.h"
#include "engine/render/SpriteRenderer.h"
#include "net/NetCapture.h"
#include "net/PvPSelector.h"
#include "net/SocketServer.h"

using test::YardFixture;

namespace {
// Yards plus builders for the stone and the ladder, as the board objects will have.
struct GridFixture : YardFixture {
    FrontYard* yard = nullptr;
    GridFixture() {
        h.world().templates().Register("GraveStone", [](eng::World& w) {
            eng::GameObject* obj = w.CreateObject("GraveStone");
            // The gravestone test expects this 3 in the records sent, so the two must change
            // together.
            obj->AddComponent<GraveStone>()->TypeId = 3;
            return obj;
        });
        h.world().templates().Register("Ladder", [](eng::World& w) {
            eng::GameObject* obj = w.CreateObject("Ladder");
            obj->AddComponent<eng::SpriteRenderer>();
            return obj;
        });
        yard = Build();
    }
    // Cells are stored row by row, nine to a row: column 3 of row 1 is index 1 * 9 + 3 = 12. There
    // is no range check, so keep c within 0 to 8.
    Grid* Cell(int c, int r) { return yard->gridList[static_cast<size_t>(r * 9 + c)]; }
};
}  // namespace

TEST(Grid, IceTrailsCrushOnEveryRiseAndNeverCountBelowZero) {
    GridFixture f;
    Grid* g = f.Cell(3, 1);
    EXPECT_EQ(g->SnowLvl(), 0);
    PlantBase* nut = f.Plant(g, 200000.0f);
    // The setter takes the new count, not a change to it. Going 0 to 1 and 1 to 2 are both rises
    // and both crush; 2 to 1 is a fall, and -3 is held at 0.
    g->IceRoadNum(1);
    EXPECT_TRUE(nut->isDead()) << "a crush kills whatever the health";
    EXPECT_FALSE(g->CurrPlantBase());
    PlantBase* next = f.Plant(g, 200000.0f);
    g->IceRoadNum(2);
    EXPECT_EQ(g->IceRoadNum(), 2);
    EXPECT_TRUE(next->isDead()) << "every rise crushes again";
    g->IceRoadNum(1);
    g->IceRoadNum(-3);
    EXPECT_EQ(g->IceRoadNum(), 0);
}

TEST(Grid, GravestoneKillsTheProtectorFirstAndACraterOnlyTheMainPlant) {
    GridFixture f;
    Grid* g = f.Cell(5, 2);
    PlantBase* main = f.Plant(g);
    auto* pumpkin = f.h.Make<test::TestPlant>("Pumpkin");
    main->ProtectPlant = pumpkin;
    g->HaveGraveStone(true);
    EXPECT_TRUE(pumpkin->isDead());
    EXPECT_TRUE(main->isDead());
    ASSERT_TRUE(g->GraveStone);
    EXPECT_EQ(g->GraveStone->transform()->position(), g->Position);

    // A crater differs from a gravestone in sparing the protector, so the pumpkin here outlives
    // the plant it covered.
    Grid* c = f.Cell(6, 2);
    PlantBase* main2 = f.Plant(c);
    auto* pumpkin2 = f.h.Make<test::TestPlant>("Pumpkin");
    main2->ProtectPlant = pumpkin2;
    c->HaveCrater(true);
    EXPECT_TRUE(main2->isDead());
    EXPECT_FALSE(pumpkin2->isDead());
    EXPECT_TRUE(c->HaveCrater());
}

TEST(Grid, HostSendsEveryGravestoneSetAndAGoneStoneReadsAsIndexZero) {
    GridFixture f;
    auto* gm = f.h.Make<GameManager>("GameManager");
    auto* server = f.h.Make<SocketServer>("SocketServer");
    gm->isOnline = true;
    server->isServerOpen = true;
    test::NetCapture net(f.h.world());
    // Reads the captured records anew at each call, so the indexes below follow the order of
    // sending.
    auto sent = [&] { return net.Sent<net::HostMsg::GraveStone>(); };
    Grid* g = f.Cell(7, 0);
    g->HaveGraveStone(true);
    g->HaveGraveStone(true);  // changes nothing, still sent
    ASSERT_EQ(sent().size(), 2u);
    EXPECT_EQ(sent()[1].Type, 3);
    EXPECT_TRUE(sent()[1].isHave);
    eng::GameObject* stone = g->GraveStone->gameObject();
    g->HaveGraveStone(false);
    EXPECT_EQ(sent()[2].Type, 3) << "sent before the stone is removed";
    EXPECT_FALSE(g->GraveStone) << "removed at once";
    (void)stone;
    // With no stone left the clearing is still sent, but there is no TypeId to read, so Type is 0.
    g->HaveGraveStone(false);
    EXPECT_EQ(sent()[3].Type, 0);
}

TEST(Grid, LaddersStandBesideTheCellAndGoWhenNothingTallRemains) {
    GridFixture f;
    Grid* dry = f.Cell(2, 3);
    Grid* wet = f.Cell(3, 3);
    wet->isWaterGrid = true;
    dry->HaveRightLadder(true);
    dry->HaveLeftLadder(true);
    wet->HaveRightLadder(true);
    ASSERT_TRUE(dry->RightLadder);
    // Ladders stand 0.3 to either side of the cell's centre, the left one mirrored by a negative x
    // scale. On water they sit 0.4 lower. Row 3 gives the sorting order 3 * 200 + 100 = 700.
    EXPECT_NEAR(dry->RightLadder->transform()->position().x, dry->Position.x + 0.3f, 1e-5f);
    EXPECT_NEAR(dry->LeftLadder->transform()->position().x, dry->Position.x - 0.3f, 1e-5f);
    EXPECT_LT(dry->LeftLadder->transform()->localScale().x, 0.0f);
    EXPECT_NEAR(wet->RightLadder->transform()->position().y, wet->Position.y - 0.4f, 1e-5f);
    EXPECT_EQ(dry->RightLadder->GetComponent<eng::SpriteRenderer>()->sortingOrder(), 3 * 200 + 100);

    PlantBase* tall = f.Plant(dry, 300.0f);
    auto* pumpkin = f.h.Make<test::TestPlant>("Pumpkin");
    // Only the protector is tall: the main plant has 300. Once the protector is taken off, the
    // same CheckLadder call drops both ladders.
    pumpkin->maxHp = 4000.0f;
    tall->ProtectPlant = pumpkin;
    dry->CheckLadder();
    EXPECT_TRUE(dry->HaveRightLadder()) << "the tall protector keeps them";
    tall->ProtectPlant = nullptr;
    dry->CheckLadder();
    EXPECT_FALSE(dry->HaveRightLadder());
    EXPECT_FALSE(dry->HaveLeftLadder());
}

TEST(Grid, MirroredGuestRaisesTheOtherSideOfItsLadder) {
    GridFixture f;
    auto* lobby = f.h.Make<PvPSelector>("PvPSelector");
    auto* lv = f.h.Make<LV>("LV");
    lobby->hostName = "host";
    lobby->RedTeamNames = {"host"};
    lobby->BlueTeamNames = {"me"};
    GameManager* gm =
        GameManager::Instance() ? GameManager::Instance() : f.h.Make<GameManager>("GameManager");
    gm->LocalPlayerSave.emplace().playerName = "me";
    lv->CurrLVType = LVType::PvP;
    Grid* g = f.Cell(4, 4);
    // The host is red and this guest blue, so the guest sees the yard mirrored and a right-hand
    // ladder is raised on its left. With both on the red team, the same record raises the right
    // one.
    g->ClientSynState(SynGrid{g->Position, true, {2, 2, 0, 0}});
    EXPECT_TRUE(g->HaveLeftLadder());
    EXPECT_FALSE(g->HaveRightLadder());
    lobby->BlueTeamNames.clear();
    lobby->RedTeamNames = {"host", "me"};
    g->ClientSynState(SynGrid{g->Position, true, {2, 2, 0, 0}});
    EXPECT_TRUE(g->HaveRightLadder());
    // Both records carry false, so obeying either could have taken the ladder down.
    g->ClientSynState(SynGrid{g->Position, false, {2, 7, 0, 0}});
    g->ClientSynState(SynGrid{g->Position, false, {9, 2, 0, 0}});
    EXPECT_TRUE(g->HaveRightLadder()) << "unknown sides and codes are ignored";
}
