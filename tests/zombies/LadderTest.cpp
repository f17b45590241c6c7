// The ladder carrier from its template and row: where it leans its ladder and how it and the
// zombies after it climb over, the ladder as a shield and its end by shots or a magnet, its two
// LAN codes, and a headless run over a small defence.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "net/NetCapture.h"
#include "net/NetCodes.h"
#include "net/NetRecords.h"
#include "plants/PlantBase.h"
#include "zombies/KindPlayFixture.h"
#include "zombies/LadderZombie.h"

namespace {

using test::KindPlayFixture;
const eng::Vec2 kFront{1.0f, 0.0f};  // a shot travelling right meets a left-facing zombie's front
const eng::Vec2 kBehind{-1.0f, 0.0f};

struct LadderFixture : KindPlayFixture {
    using KindPlayFixture::KindPlayFixture;
    // A ladder carrier walking in from the right of the cell.
    LadderZombie* Carrier(Grid* cell, float dx = 1.2f) {
        return Spawn<LadderZombie>(ZombieType::LadderZombie, cell, dx);
    }
    bool Attacking(ZombieBase* z) { return z->State() == ZombieState::Attack; }
};

// A carrier walking left that stops at a tough cell leans its ladder on that cell's right side,
// climbs over the plant and walks on at 4 without it; a basic zombie after it climbs the same
// ladder instead of eating the plant.
TEST(Ladder, PlacedOnATallPlantAndClimbedByTheZombiesAfter) {
    LadderFixture f;
    Grid* cell = f.Cell(4, 2);
    PlantBase* nut = f.Stack(cell, {PlantType::WallNut});
    ASSERT_NE(nut, nullptr);
    LadderZombie* z = f.Carrier(cell);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->DoorHp(), 500);
    EXPECT_FLOAT_EQ(z->Speed(), 1.8f);
    EXPECT_EQ(f.Change(z), 11);
    ASSERT_TRUE(f.StepUntil([&] { return z->Placing(); }, 20.0f));
    EXPECT_EQ(f.Change(z), 41);
    EXPECT_FALSE(z->canLadder);
    ASSERT_TRUE(f.StepUntil([&] { return !z->Placing(); }, 3.0f));
    EXPECT_TRUE(cell->HaveRightLadder());
    EXPECT_FALSE(cell->HaveLeftLadder());
    EXPECT_EQ(z->DoorHp(), 0);
    EXPECT_FALSE(z->DoorRenderer.Shown());
    EXPECT_EQ(f.Active("EquipDropEF"), 0) << "a ladder set against the plant does not fall";
    EXPECT_FLOAT_EQ(z->Speed(), 4.0f);
    EXPECT_EQ(z->State(), ZombieState::Walk);

    const float nutHp = nut->Hp();
    const float nutX = nut->transform()->position().x;
    float highest = z->Position().y;
    ASSERT_TRUE(f.StepUntil(
        [&] {
            highest = std::max(highest, z->Position().y);
            return z->Position().x < nutX - 0.7f;
        },
        15.0f))
        << "over the plant";
    EXPECT_GT(highest, cell->Position.y + 1.0f) << "it climbed";
    EXPECT_EQ(f.Change(z), 12) << "walking without the ladder";

    ZombieBase* basic = f.Spawn(ZombieType::NormalZombie, cell, 1.0f);
    ASSERT_NE(basic, nullptr);
    ASSERT_TRUE(f.StepUntil([&] { return basic->Position().x < nutX - 0.7f; }, 30.0f));
    EXPECT_FLOAT_EQ(nut->Hp(), nutHp) << "climbed over, not eaten";
    EXPECT_TRUE(cell->HaveRightLadder()) << "the ladder stays while the plant does";
}

// Which cells are tough: a plant of 1000 or more, around or on an ordinary plant too. At an
// ordinary plant the carrier eats and keeps its ladder.
TEST(Ladder, OnlyAToughCellTakesTheLadder) {
    struct Case {
        const char* name;
        std::vector<PlantType> stack;
        bool tough;
    };
    using P = PlantType;
    const Case cases[] = {{"Peashooter", {P::PeaShooter}, false},
                          {"WallNut", {P::WallNut}, true},
                          {"PeashooterInAPumpkin", {P::PeaShooter, P::Pumpkin}, true},
                          {"WallNutOnAPot", {P::Pot, P::WallNut}, true},
                          {"PeashooterOnAPot", {P::Pot, P::PeaShooter}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LadderFixture f;
        Grid* cell = f.Cell(5, 1);
        for (PlantType k : c.stack) ASSERT_NE(f.Stack(cell, {k}), nullptr);
        EXPECT_EQ(LadderZombie::IsToughCell(cell), c.tough);
        LadderZombie* z = f.Carrier(cell);
        ASSERT_TRUE(f.StepUntil([&] { return f.Attacking(z); }, 20.0f));
        f.h.StepFrames(5);
        EXPECT_EQ(z->Placing(), c.tough);
        EXPECT_EQ(f.Change(z), c.tough ? 41 : 21);
        EXPECT_EQ(z->DoorHp(), 500);
    }
}

// A cell that already has a ladder on the approached side gets no second one: the carrier climbs
// the one there, still holding its own.
TEST(Ladder, ClimbsALadderAlreadyThere) {
    LadderFixture f;
    Grid* cell = f.Cell(4, 3);
    f.Stack(cell, {PlantType::Tallnut});
    cell->SetLadder({.isLeft = false, .isHave = true});
    LadderZombie* z = f.Carrier(cell);
    bool placed = false;
    ASSERT_TRUE(f.StepUntil(
        [&] {
            placed = placed || z->Placing();
            return z->Position().x < cell->Position.x - 0.7f;
        },
        25.0f));
    EXPECT_FALSE(placed);
    EXPECT_EQ(z->DoorHp(), 500);
    EXPECT_TRUE(z->canLadder);
    EXPECT_FLOAT_EQ(z->Speed(), 1.8f);
}

// Shots from in front wear the ladder through its stages; at 0 it falls and the carrier speeds
// up. Hits from behind go to the body, and its forearm stays while the ladder does.
TEST(Ladder, TheLadderIsAShield) {
    LadderFixture f;
    LadderZombie* z = f.Carrier(f.Cell(6, 2), 0.0f);
    ASSERT_NE(z, nullptr);
    const std::pair<int, const eng::Sprite*> stages[] = {{500, &z->ladder1}, {301, &z->ladder1},
                                                         {300, &z->ladder2}, {151, &z->ladder2},
                                                         {150, &z->ladder3}, {1, &z->ladder3}};
    for (auto [door, look] : stages) {
        z->Hurt(z->DoorHp() - door, kFront, false, false);
        EXPECT_EQ(z->DoorHp(), door);
        EXPECT_EQ(z->DoorRenderer.Picture().path, look->path) << door;
    }
    z->Hurt(400, kBehind, false, false);
    EXPECT_EQ(z->Hp(), 100);
    EXPECT_TRUE(z->LowArmRenderer.Shown()) << "no arm lost while the ladder is held";
    EXPECT_EQ(f.Active("ArmDropEF"), 0);
    EXPECT_FLOAT_EQ(z->Speed(), 1.8f);
    z->Hurt(1, kFront, false, false);
    EXPECT_EQ(z->DoorHp(), 0);
    EXPECT_FALSE(z->DoorRenderer.Shown());
    EXPECT_EQ(f.Active("EquipDropEF"), 1) << "the shot ladder falls";
    EXPECT_FLOAT_EQ(z->Speed(), 4.0f);
    EXPECT_EQ(f.Change(z), 12);
    EXPECT_EQ(f.Active("ArmDropEF"), 1) << "below 180 the forearm goes with the ladder";
}

// A magnet takes the ladder: nothing falls, the carrier speeds up and walks or eats without it.
TEST(Ladder, AMagnetTakesTheLadder) {
    for (bool eating : {false, true}) {
        SCOPED_TRACE(eating);
        LadderFixture f;
        LadderZombie* z = f.Carrier(f.Cell(6, 2), 0.0f);
        if (eating) {
            f.Stack(z->nextGrid.Get(), {PlantType::PeaShooter});
            ASSERT_TRUE(f.StepUntil([&] { return f.Attacking(z); }, 20.0f));
        }
        ZombiePart piece = z->GetEquipSprite(false);
        ASSERT_TRUE(piece);
        EXPECT_EQ(z->DoorHp(), 500) << "looking takes nothing";
        z->GetEquipSprite(true);
        EXPECT_EQ(z->DoorHp(), 0);
        EXPECT_FALSE(z->GetEquipSprite(false)) << "nothing more to take";
        EXPECT_EQ(f.Active("EquipDropEF"), 0);
        EXPECT_FLOAT_EQ(z->Speed(), 4.0f);
        EXPECT_EQ(f.Change(z), eating ? 22 : 12);
        EXPECT_FALSE(z->needDropDoor);
    }
}

// The host tells the guests when the placing starts and when the ladder is set; a guest's carrier
// places nothing on its own and follows the codes.
TEST(Ladder, LanCodes) {
    {
        LadderFixture f;
        f.Host();
        test::NetCapture net(f.h.world());
        Grid* cell = f.Cell(4, 2);
        f.Stack(cell, {PlantType::WallNut});
        LadderZombie* z = f.Carrier(cell);
        ASSERT_TRUE(f.StepUntil([&] { return cell->HaveRightLadder(); }, 25.0f));
        std::vector<std::array<int, 4>> kind;
        for (const SynItem& s : net.Sent<net::HostMsg::SynBag>())
            if (s.Type == 2 && s.SynCode[0] == 2 && s.OnlineId == z->OnlineId) kind.push_back(s.SynCode);
        EXPECT_EQ(kind, (std::vector<std::array<int, 4>>{{2, 0, 0, 0}, {2, 1, 0, 0}}));
    }
    LadderFixture f;
    Grid* cell = f.Cell(4, 2);
    f.Stack(cell, {PlantType::WallNut});
    f.Guest();
    LadderZombie* z = f.Carrier(cell);
    ASSERT_TRUE(f.StepUntil([&] { return f.Attacking(z); }, 20.0f));
    f.h.StepSeconds(2.0f);
    EXPECT_FALSE(z->Placing()) << "a guest never decides";
    SynItem syn;
    syn.OnlineId = z->OnlineId;
    syn.Type = 2;
    syn.SynCode = {2, 0, 0, 0};
    z->OnlineSynZombie(syn);
    EXPECT_EQ(f.Change(z), 41);
    EXPECT_EQ(z->State(), ZombieState::Attack);
    syn.SynCode = {2, 1, 0, 0};
    z->OnlineSynZombie(syn);
    EXPECT_EQ(z->DoorHp(), 0);
    EXPECT_FALSE(z->canLadder);
    EXPECT_FLOAT_EQ(z->Speed(), 4.0f);
    EXPECT_EQ(z->State(), ZombieState::Walk);
    EXPECT_EQ(f.Change(z), 12);
    EXPECT_EQ(f.Active("EquipDropEF"), 0);
    EXPECT_FALSE(cell->HaveRightLadder()) << "the cell's own record brings the ladder";
}

// A carrier crosses the yard against a small defence (a peashooter behind a wall-nut), leans its
// ladder on the nut and climbs over; a basic zombie after it climbs the same ladder; the
// peashooter and the lane's mower finish them. A line for each act.
TEST(LadderRun, CrossesASmallDefence) {
    LadderFixture f(0.02f);
    Grid* nutCell = f.Cell(4, 2);
    PlantBase* nut = f.Stack(nutCell, {PlantType::WallNut});
    f.Stack(f.Cell(0, 2), {PlantType::PeaShooter});
    LadderZombie* z =
        f.Spawn<LadderZombie>(ZombieType::LadderZombie, {f.zm->CreateX, nutCell->Position.y}, 2);
    ASSERT_NE(z, nullptr);
    eng::Ref<ZombieBase> carrier = z;
    eng::Ref<ZombieBase> follower;
    bool placed = false, over = false, followerOver = false;
    const float nutX = nut->transform()->position().x;
    const double t0 = f.Now();
    f.StepUntil(
        [&] {
            if (!placed && nutCell->HaveRightLadder()) {
                placed = true;
                std::printf("%.1f s: the carrier leaned its ladder on the wall-nut\n", f.Now() - t0);
                follower = f.Spawn(ZombieType::NormalZombie, nutCell, 1.5f);
            }
            if (!over && carrier && carrier->Position().x < nutX - 0.7f) {
                over = true;
                std::printf("%.1f s: the carrier climbed over it\n", f.Now() - t0);
            }
            if (!followerOver && follower && follower->Position().x < nutX - 0.7f) {
                followerOver = true;
                std::printf("%.1f s: a basic zombie climbed the same ladder\n", f.Now() - t0);
            }
            return followerOver && f.zm->zombies.empty();
        },
        120.0f);
    std::printf("%.1f s: both gone, the wall-nut at %.0f\n", f.Now() - t0, nut->Hp());
    EXPECT_TRUE(placed);
    EXPECT_TRUE(over);
    EXPECT_TRUE(followerOver);
    EXPECT_TRUE(f.zm->zombies.empty());
}

}  // namespace
