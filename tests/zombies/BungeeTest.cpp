// The bungee zombie from its template and row: the drop's timings and heights, which plant of a
// stack it snatches, the umbrella leaf's block, a kill while it hangs, its two LAN codes, and a
// headless run over a small defence.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "core/GameManager.h"
#include "core/MapManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "net/NetCapture.h"
#include "net/NetCodes.h"
#include "net/NetRecords.h"
#include "plants/PlantBase.h"
#include "plants/Umbrellaleaf.h"
#include "zombies/BungiZombie.h"
#include "zombies/KindPlayFixture.h"

namespace {

using Phase = BungiZombie::Phase;
using test::KindPlayFixture;

struct BungeeFixture : KindPlayFixture {
    using KindPlayFixture::KindPlayFixture;
    BungiZombie* Drop(Grid* cell) { return Spawn<BungiZombie>(ZombieType::BungiZombie, cell); }
    static float Above(const BungiZombie* z, const Grid* cell) { return z->Position().y - cell->Position.y; }
};

// The drop in time: 2 s above the yard (a scream after the first), the fall at 10 a second to the
// umbrella check 0.9 above the cell, the last stretch at 12 a second, 3 s hanging (the only time
// it can be hit), the snatch clip, and the climb at 15 a second back to where it came from.
TEST(Bungee, DropTimingsAndHeights) {
    BungeeFixture f;
    Grid* cell = f.Cell(4, 2);
    PlantBase* pea = f.Stack(cell, {PlantType::PeaShooter});
    ASSERT_NE(pea, nullptr);
    const double t0 = f.Now();
    BungiZombie* z = f.Drop(cell);
    ASSERT_NE(z, nullptr);
    eng::Ref<BungiZombie> alive = z;
    const float createY = f.maps->GetMapYHighest(cell->Position) + 1.0f;
    EXPECT_FLOAT_EQ(z->CreateY, createY);
    EXPECT_FLOAT_EQ(z->Position().x, cell->Position.x);
    EXPECT_FLOAT_EQ(z->Position().y, createY);
    EXPECT_TRUE(cell->isZombieSigned) << "no second bungee picks the cell";
    EXPECT_EQ(z->SortOrder(), pea->SortingOrder() - 1) << "drawn just behind the plant";
    EXPECT_EQ(z->State(), ZombieState::Idel);
    EXPECT_FALSE(z->canIce);
    EXPECT_FALSE(z->canButter);

    // When each phase begins, from the set-up, and the collider in it.
    const float fall = (createY - cell->Position.y - 0.9f) / 10.0f;
    struct Step {
        Phase phase;
        double at;
        bool hittable;
    };
    const double hang = 2.0 + fall + 0.5 / 12.0;
    const Step steps[] = {{Phase::Falling, 2.0, false},
                          {Phase::Hanging, hang, true},
                          {Phase::Snatching, hang + 3.0, true},
                          {Phase::Climbing, hang + 3.0 + 14.0 / 24.0, false}};
    float lowest = 100.0f;
    for (const Step& s : steps) {
        SCOPED_TRACE(static_cast<int>(s.phase));
        ASSERT_TRUE(f.StepUntil(
            [&] {
                lowest = std::min(lowest, f.Above(z, cell));
                return z->phase() == s.phase;
            },
            8.0f));
        EXPECT_NEAR(f.Now() - t0, s.at, 0.05);
        EXPECT_EQ(z->capsuleCollider2D->enabled(), s.hittable);
        if (s.phase == Phase::Hanging) {
            EXPECT_NEAR(f.Above(z, cell), 0.4f, 1e-4f);
            EXPECT_EQ(f.Change(z), 41);
            EXPECT_TRUE(z->canButter);
            ASSERT_TRUE(z->Target);
            EXPECT_NEAR(z->Target->transform()->position().y, cell->Position.y, 1e-4f)
                << "the marker is down";
        }
        if (s.phase == Phase::Snatching) {
            EXPECT_EQ(f.Change(z), 42);
        }
    }
    EXPECT_NEAR(lowest, 0.4f, 1e-4f);
    // Up again with the peashooter, which left its cell at once.
    eng::Ref<PlantBase> taken = z->GetPlantBase;
    EXPECT_EQ(taken.Get(), pea);
    EXPECT_EQ(cell->CurrPlantBase(), nullptr);
    EXPECT_EQ(pea->transform()->parent(), z->transform());
    const double climbAt = f.Now();
    ASSERT_TRUE(f.StepUntil([&] { return !alive; }, 3.0f));
    EXPECT_NEAR(f.Now() - climbAt, (createY - cell->Position.y - 0.4f) / 15.0f, 0.05);
    EXPECT_FALSE(taken) << "the plant went with it, long before its 10 s were up";
    EXPECT_FALSE(cell->isZombieSigned);
    EXPECT_EQ(f.coinRolls, 0) << "a bungee that climbs away drops nothing";
    EXPECT_EQ(f.Active("BungeeTarget"), 0);
}

// The plant a snatch takes from a stack, and what stays on the cell.
TEST(Bungee, SnatchTakesTheTopOfTheStack) {
    struct Case {
        const char* name;
        std::vector<PlantType> stack;
        PlantType taken;  // Nope: nothing
        PlantType stays;  // the cell's main plant afterwards (Nope: none)
    };
    using P = PlantType;
    const Case cases[] = {
        {"Plant", {P::PeaShooter}, P::PeaShooter, P::Nope},
        {"PlantOnPot", {P::Pot, P::PeaShooter}, P::PeaShooter, P::Pot},
        {"PlantInPumpkin", {P::PeaShooter, P::Pumpkin}, P::PeaShooter, P::Pumpkin},
        {"EmptyPotInPumpkin", {P::Pot, P::Pumpkin}, P::Pumpkin, P::Pot},
        {"EmptyPot", {P::Pot}, P::Pot, P::Nope},
        {"GoneBeforeTheSnatch", {P::PeaShooter}, P::Nope, P::Nope},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BungeeFixture f;
        Grid* cell = f.Cell(3, 1);
        for (PlantType k : c.stack) ASSERT_NE(f.Stack(cell, {k}), nullptr);
        BungiZombie* z = f.Drop(cell);
        ASSERT_NE(z, nullptr);
        if (c.taken == P::Nope) {
            ASSERT_TRUE(f.StepUntil([&] { return z->phase() == Phase::Hanging; }, 5.0f));
            cell->CurrPlantBase()->Dead({});
            f.h.StepFrames(1);
        }
        ASSERT_TRUE(f.StepUntil([&] { return z->phase() == Phase::Climbing; }, 8.0f));
        PlantBase* got = z->GetPlantBase.Get();
        EXPECT_EQ(got ? got->GetPlantType() : P::Nope, c.taken);
        if (got) {
            EXPECT_TRUE(got->isDead());
        }
        PlantBase* main = cell->CurrPlantBase();
        EXPECT_EQ(main ? main->GetPlantType() : P::Nope, c.stays);
        if (main) {
            EXPECT_FALSE(main->isDead());
            EXPECT_EQ(main->CarryPlant.Get(), nullptr);
            EXPECT_EQ(main->ProtectPlant.Get(), nullptr);
        }
    }
}

// An awake umbrella leaf on the target cell or one of the eight around it (carried on a pot too)
// stops the drop 0.9 above the cell: the leaf raises its block, the zombie climbs back empty-handed
// and leaves without a coin roll. A sleeping leaf or one two columns off lets it through.
TEST(Bungee, UmbrellaLeafSendsItBackUp) {
    struct Case {
        const char* name;
        int dc, dl;
        bool onPot, asleep;
        bool blocked;
    };
    const Case cases[] = {{"OnTheTarget", 0, 0, false, false, true},
                          {"Diagonal", 1, 1, false, false, true},
                          {"CarriedOnAPot", -1, 0, true, false, true},
                          {"Asleep", 1, 0, false, true, false},
                          {"TwoColumnsOff", 2, 0, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BungeeFixture f;
        Grid* cell = f.Cell(4, 2);
        Grid* leafCell = f.Cell(4 + c.dc, 2 + c.dl);
        PlantBase* leaf = c.onPot ? f.Stack(leafCell, {PlantType::Pot, PlantType::Umbrellaleaf})
                                  : f.Stack(leafCell, {PlantType::Umbrellaleaf});
        ASSERT_NE(leaf, nullptr);
        if (c.asleep) leaf->GoSleep(false);
        PlantBase* meal = c.dc == 0 && c.dl == 0 ? leaf : f.Stack(cell, {PlantType::WallNut});
        eng::Ref<PlantBase> mealRef = meal;
        BungiZombie* z = f.Drop(cell);
        ASSERT_NE(z, nullptr);
        eng::Ref<BungiZombie> alive = z;
        float lowest = 100.0f;
        bool raised = false;
        ASSERT_TRUE(f.StepUntil(
            [&] {
                if (alive) lowest = std::min(lowest, f.Above(z, cell));
                raised = raised || leaf->clipController->sequenceName() == "block";
                return !alive;
            },
            12.0f));
        EXPECT_EQ(raised, c.blocked);
        EXPECT_NEAR(lowest, c.blocked ? 0.9f : 0.4f, 1e-4f) << "turned at the umbrella check or hung";
        EXPECT_EQ(static_cast<bool>(mealRef) && !meal->isDead(), c.blocked)
            << "the plant stays only when blocked";
        EXPECT_EQ(f.coinRolls, 0);
        EXPECT_FALSE(cell->isZombieSigned);
    }
}

// Hit while it hangs and killed there, it is gone at once with a coin roll, its marker with it,
// and its cell may be targeted again; a bungee still in the air takes no shots.
TEST(Bungee, KilledWhileHanging) {
    BungeeFixture f;
    Grid* cell = f.Cell(5, 3);
    PlantBase* nut = f.Stack(cell, {PlantType::WallNut});
    BungiZombie* z = f.Drop(cell);
    eng::Ref<BungiZombie> alive = z;
    f.h.StepSeconds(1.0f);
    EXPECT_EQ(f.zm->GetZombieByLineMinDisNoDir(3, cell->Position, false, true), nullptr)
        << "no collider in the air";
    ASSERT_TRUE(f.StepUntil([&] { return z->phase() == Phase::Hanging; }, 5.0f));
    EXPECT_EQ(f.zm->GetZombieByLineMinDisNoDir(3, cell->Position, false, true), z);
    z->Hurt(499, {1.0f, 0.0f}, false, true);
    EXPECT_TRUE(alive);
    z->Hurt(10, {1.0f, 0.0f}, false, true);
    f.h.StepFrames(1);
    EXPECT_FALSE(alive);
    EXPECT_EQ(f.coinRolls, 1);
    EXPECT_EQ(f.Active("BungeeTarget"), 0);
    EXPECT_FALSE(cell->isZombieSigned);
    EXPECT_FALSE(nut->isDead());
    int line = -1;
    ZombieBase* next = ZombieManager::GetSummonZombie(ZombieType::BungiZombie, {0, 0}, true, line);
    ASSERT_NE(next, nullptr) << "the cell can be a target again";
    EXPECT_EQ(static_cast<BungiZombie*>(next)->SpawnGrid.Get(), cell);
}

// The host sends the target cell right after the spawn and code 1 before the snatched plant's
// death; a guest waits for the target, mirrored when the host plays on the other team, and takes
// the same plant on the host's word.
TEST(Bungee, LanTargetAndSnatch) {
    {
        BungeeFixture f;
        f.Host();
        test::NetCapture net(f.h.world());
        Grid* cell = f.Cell(2, 0);
        f.Stack(cell, {PlantType::PeaShooter});
        BungiZombie* z = f.Drop(cell);
        ASSERT_NE(z, nullptr);
        auto bags = net.Sent<net::HostMsg::SynBag>();
        ASSERT_FALSE(bags.empty());
        EXPECT_EQ(bags.back().SynCode, (std::array<int, 4>{2, 2, 0, 0}));
        EXPECT_EQ(bags.back().OnlineId, z->OnlineId);
        EXPECT_EQ(bags.back().Twofloat, cell->Position);
        ASSERT_TRUE(f.StepUntil([&] { return z->phase() == Phase::Climbing; }, 8.0f));
        bags = net.Sent<net::HostMsg::SynBag>();
        size_t snatch = bags.size(), death = bags.size();
        for (size_t i = 0; i < bags.size(); ++i) {
            if (bags[i].Type == 2 && bags[i].SynCode[0] == 2 && bags[i].SynCode[1] == 1)
                snatch = std::min(snatch, i);
            if (bags[i].Type == 1) death = std::min(death, i);
        }
        ASSERT_LT(snatch, bags.size());
        EXPECT_LT(snatch, death) << "the snatch code goes before the plant's death";
    }
    for (bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored);
        BungeeFixture f;
        Grid* cell = f.Cell(mirrored ? 6 : 2, 1);
        PlantBase* pot = f.Stack(cell, {PlantType::Pot});
        PlantBase* pea = f.Stack(cell, {PlantType::PeaShooter});
        ASSERT_NE(pea, nullptr);
        f.Guest();
        eng::Vec2 sent = cell->Position;
        if (mirrored) {
            f.lv->CurrLVType = LVType::PvP;
            f.lobby = f.h.Make<PvPSelector>("PvPSelector");
            f.lobby->hostName = "host";
            GameManager::Instance()->LocalPlayerSave.emplace().playerName = "guest";
            f.lobby->RedTeamNames = {"guest"};
            f.lobby->BlueTeamNames = {"host"};
            sent = {-sent.x, sent.y};
        }
        BungiZombie* z = f.Drop(f.Cell(8, 4));
        ASSERT_NE(z, nullptr);
        f.h.StepSeconds(3.0f);
        EXPECT_EQ(z->phase(), Phase::None) << "a guest waits for the host's target";
        SynItem target;
        target.OnlineId = z->OnlineId;
        target.Type = 2;
        target.Twofloat = sent;
        target.SynCode = {2, 2, 0, 0};
        z->OnlineSynZombie(target);
        EXPECT_EQ(z->SpawnGrid.Get(), cell);
        EXPECT_FLOAT_EQ(z->Position().x, cell->Position.x);
        ASSERT_TRUE(f.StepUntil([&] { return z->phase() == Phase::Snatching; }, 8.0f));
        SynItem snatch = target;
        snatch.SynCode = {2, 1, 0, 0};
        z->OnlineSynZombie(snatch);
        EXPECT_EQ(z->GetPlantBase.Get(), pea) << "the carried plant, not the pot";
        EXPECT_EQ(cell->CurrPlantBase(), pot);
        ASSERT_TRUE(f.StepUntil([&] { return z->phase() == Phase::Climbing; }, 3.0f));
        f.h.StepSeconds(2.0f);
        EXPECT_GE(z->Position().y, z->CreateY - 1e-4f);
        EXPECT_TRUE(z->gameObject()->activeInHierarchy()) << "a guest's zombie waits for the host's removal";
    }
}

// A wave of bungees over a small defence: peashooters in every lane, an umbrella leaf over the
// middle. Each drop logs what it did; the leaf's cells keep their plants, the rest lose theirs.
TEST(BungeeRun, DropsOnASmallDefence) {
    BungeeFixture f(0.02f);
    std::vector<Grid*> targets;
    for (int lane = 0; lane < 5; ++lane) {
        f.Stack(f.Cell(1, lane), {PlantType::PeaShooter});
        targets.push_back(f.Cell(1, lane));
    }
    f.Stack(f.Cell(2, 2), {PlantType::Umbrellaleaf});
    int snatched = 0, blocked = 0;
    for (Grid* cell : targets) {
        BungiZombie* z = f.Drop(cell);
        ASSERT_NE(z, nullptr);
        eng::Ref<BungiZombie> alive = z;
        bool took = false, hung = false;
        f.StepUntil(
            [&] {
                if (!alive) return true;
                hung = hung || z->phase() == Phase::Hanging;
                took = took || z->GetPlantBase;
                return false;
            },
            15.0f);
        const bool shielded = std::abs(cell->Point.y - 2) <= 1;
        std::printf("bungee on lane %d: %s\n", cell->Point.y,
                    took   ? "snatched the peashooter"
                    : hung ? "hung and left"
                           : "bounced off the umbrella leaf");
        EXPECT_EQ(took, !shielded);
        EXPECT_EQ(cell->CurrPlantBase() != nullptr, shielded);
        snatched += took;
        blocked += !hung;
    }
    EXPECT_EQ(snatched, 2);
    EXPECT_EQ(blocked, 3);
    EXPECT_TRUE(f.zm->zombies.empty());
}

}  // namespace
