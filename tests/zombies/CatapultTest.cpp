// The catapult and its basketball from their templates and rows: where it stops and what it aims
// at, the twenty balls and the emptied basket, the crush and the spikes, the umbrella leaf's
// bounce, a ball whose zombie is gone, its deaths, and a headless run over a small defence.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "core/GameConf.h"
#include "core/PoolManager.h"
#include "engine/anim/ClipPlayer.h"
#include "plants/PlantBase.h"
#include "plants/SpikeRock.h"
#include "zombies/Basketball.h"
#include "zombies/CatapultZombie.h"
#include "zombies/KindPlayFixture.h"

namespace {

using test::KindPlayFixture;

struct CatapultFixture : KindPlayFixture {
    using KindPlayFixture::KindPlayFixture;
    CatapultZombie* Catapult(Grid* cell, float dx = 0.0f) {
        return Spawn<CatapultZombie>(ZombieType::CatapultZombie, cell, dx);
    }
    Basketball* Ball() {
        eng::GameObject* obj = PoolManager::Instance().GetObj(GameConf::Get().Basketball);
        return obj ? obj->GetComponent<Basketball>() : nullptr;
    }
    int BallsShown(const CatapultZombie* z) {
        int n = 0;
        for (const ZombiePart* b : {&z->ball1, &z->ball2, &z->ball3, &z->ball4}) n += b->Shown();
        return n;
    }
    // Flies the ball until it is back in the pool.
    void Land(Basketball* ball) {
        eng::Ref<Basketball> live = ball;
        StepUntil([&] { return !live; }, 5.0f);
    }
};

// Its targeting event: with balls left it stops only within 0.9 of its cell's centre (so it
// drives onto the yard first), and lobs at the farthest edible plant of the other side in its lane,
// never a spike; with no plant there, at the farthest zombie of the other side.
TEST(Catapult, StopsNearACellCentreAndAimsAtTheFarthestPlant) {
    struct Case {
        const char* name;
        float dx;
        std::vector<std::pair<int, PlantType>> plants;  // column, kind
        bool enemyZombie;
        int target;  // column of the target cell; -1 none; -2 the zombie
    };
    using P = PlantType;
    const Case cases[] = {
        {"OffTheYard", 0.95f, {{1, P::PeaShooter}}, false, -1},
        {"OnTheEdge", 0.89f, {{1, P::PeaShooter}}, false, 1},
        {"FarthestNotNearest", 0.0f, {{1, P::PeaShooter}, {4, P::WallNut}}, false, 1},
        {"NeverASpike", 0.0f, {{0, P::Spike}, {3, P::PeaShooter}}, false, 3},
        {"OnlySpikes", 0.0f, {{2, P::Spike}}, false, -1},
        {"AZombieOfTheOtherSide", 0.0f, {}, true, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CatapultFixture f;
        for (auto [col, kind] : c.plants) f.Stack(f.Cell(col, 2), {kind});
        ZombieBase* enemy = nullptr;
        if (c.enemyZombie) {
            enemy = f.Spawn(ZombieType::NormalZombie, f.Cell(2, 2));
            enemy->Hypno(false);
        }
        CatapultZombie* z = f.Catapult(f.Cell(8, 2), c.dx);
        ASSERT_NE(z, nullptr);
        z->SpecialAnimEvent2();
        EXPECT_EQ(z->State(), c.target == -1 ? ZombieState::Walk : ZombieState::Attack);
        if (c.target >= 0) {
            EXPECT_EQ(z->BasketGrid.Get(), f.Cell(c.target, 2));
            EXPECT_EQ(f.Change(z), 21);
        }
        if (c.target == -2) {
            EXPECT_EQ(z->hypnoAttackTarget.Get(), enemy);
        }
    }
}

// Twenty balls of 75 each on the plant it aims at: the basket empties over the last four throws,
// the twentieth leaves the arm unloaded, and it drives on and crushes the plant. Damaged below 300
// after its last ball it shows the empty damaged arm and siding.
TEST(Catapult, TwentyBallsThenItDrivesOn) {
    CatapultFixture f(0.02f);
    PlantBase* nut = f.Stack(f.Cell(3, 1), {PlantType::WallNut});
    eng::Ref<PlantBase> nutRef = nut;
    CatapultZombie* z = f.Catapult(f.Cell(7, 1));
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->Hp(), 850);
    EXPECT_EQ(z->BasketNum, 20);
    EXPECT_EQ(f.BallsShown(z), 4);
    EXPECT_EQ(z->poleRenderer.Picture().path, z->pole1.path);
    std::vector<int> shownAt;  // balls shown in the basket after each throw
    int last = z->BasketNum;
    ASSERT_TRUE(f.StepUntil(
        [&] {
            if (z->BasketNum != last) {
                last = z->BasketNum;
                shownAt.push_back(-1);
            }
            if (!shownAt.empty() && z->poleRenderer.Picture().path != z->pole1noBall.path)
                shownAt.back() = f.BallsShown(z);
            return z->BasketNum == 0 && z->State() == ZombieState::Walk;
        },
        60.0f));
    ASSERT_EQ(shownAt.size(), 20u);
    EXPECT_EQ(shownAt[14], 4) << "full until the last five";
    for (int i = 15; i < 19; ++i) EXPECT_EQ(shownAt[static_cast<size_t>(i)], 18 - i) << "throw " << i + 1;
    EXPECT_EQ(f.BallsShown(z), 0);
    EXPECT_EQ(z->poleRenderer.Picture().path, z->pole1noBall.path);
    f.h.StepSeconds(1.5f);  // the last ball lands
    ASSERT_TRUE(nutRef);
    EXPECT_FLOAT_EQ(nut->Hp(), 4000.0f - 20 * 75.0f);
    ASSERT_TRUE(f.StepUntil([&] { return !nutRef || nut->isDead(); }, 30.0f)) << "driven over";
    EXPECT_EQ(z->State(), ZombieState::Walk);
    z->Hurt(z->Hp() - 299, {1.0f, 0.0f}, false, false);
    EXPECT_TRUE(z->isHalfHp);
    EXPECT_EQ(z->poleRenderer.Picture().path, z->pole2noBall.path);
    EXPECT_EQ(z->sidingRenderer.Picture().path, z->Siding2.path);
}

// What it drives over: a plant of the other side is crushed flat for 800; a spike weed (an
// ordinary hit) or a spike rock (a flat one) bursts its tyres and it dies, exploding at the end
// of its death clip; its own side's plants are left alone.
TEST(Catapult, CrushesWhatItDrivesOverButSpikesKillIt) {
    struct Case {
        const char* name;
        PlantType kind;
        bool ownSide;
        float plantHp;  // afterwards (-1: crushed; -2: hurt: a weed for 800, a rock flat)
        bool dies;
    };
    const Case cases[] = {{"WallNut", PlantType::WallNut, false, -1.0f, false},
                          {"Spike", PlantType::Spike, false, -2.0f, true},
                          {"SpikeRock", PlantType::SpikeRock, false, -2.0f, true},
                          {"OwnSide", PlantType::WallNut, true, 4000.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CatapultFixture f;
        CatapultZombie* z = f.Catapult(f.Cell(6, 3));
        ASSERT_NE(z, nullptr);
        z->BasketNum = 0;
        eng::Ref<CatapultZombie> alive = z;
        Grid* next = z->nextGrid.Get();
        PlantBase* p = f.Stack(next, {c.kind});
        ASSERT_NE(p, nullptr);
        p->isHypno = c.ownSide;
        const float full = p->Hp();
        auto* rock = dynamic_cast<SpikeRock*>(p);
        const int rockSpikes = rock ? rock->noFlatNum : 0;
        eng::Ref<PlantBase> plant = p;
        z->transform()->SetPosition(next->Position + eng::Vec2{0.95f, 0.0f});
        z->FixedUpdate();
        if (c.plantHp == -1.0f) {
            EXPECT_TRUE(!plant || p->isDead());
        }
        if (c.plantHp == -2.0f) {
            if (rock) {
                EXPECT_EQ(rock->noFlatNum, rockSpikes - 1) << "a flat hit takes one of its spikes";
            } else {
                EXPECT_TRUE(!plant || p->isDead() || p->Hp() == full - 800.0f);
            }
        }
        if (c.plantHp > 0.0f) {
            EXPECT_FLOAT_EQ(p->Hp(), c.plantHp);
        }
        EXPECT_EQ(z->State() == ZombieState::Dead, c.dies);
        if (!c.dies) continue;
        EXPECT_EQ(f.Change(z), 31) << "the death clip first";
        EXPECT_EQ(f.Active("CloudParticle"), 0);
        ASSERT_TRUE(f.StepUntil([&] { return f.Active("CloudParticle") == 1; }, 3.0f)) << "then the blast";
        EXPECT_EQ(f.coinRolls, 1);
        f.h.StepSeconds(0.2f);
        EXPECT_FALSE(alive);
    }
}

// A ball falling within one column and lane of an awake umbrella leaf (on the ground or on a pot)
// bounces two units onward and is gone without doing damage; a sleeping leaf lets it through.
TEST(Catapult, TheUmbrellaLeafBatsTheBallAway) {
    struct Case {
        const char* name;
        int dc, dl;
        bool onPot, asleep;
        bool bounces;
    };
    const Case cases[] = {{"NextCell", 1, 0, false, false, true},
                          {"OnAPotDiagonally", -1, 1, true, false, true},
                          {"Asleep", 1, 0, false, true, false},
                          {"TwoColumnsOff", 2, 0, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CatapultFixture f;
        Grid* cell = f.Cell(3, 2);
        PlantBase* target = f.Stack(cell, {PlantType::PeaShooter});
        Grid* leafCell = f.Cell(3 + c.dc, 2 + c.dl);
        PlantBase* leaf = c.onPot ? f.Stack(leafCell, {PlantType::Pot, PlantType::Umbrellaleaf})
                                  : f.Stack(leafCell, {PlantType::Umbrellaleaf});
        ASSERT_NE(leaf, nullptr);
        if (c.asleep) leaf->GoSleep(false);
        Basketball* ball = f.Ball();
        ASSERT_NE(ball, nullptr);
        const eng::Vec2 from = cell->Position + eng::Vec2{5.0f, 1.3f};
        ball->Init(from, cell, 75, 599);
        float rightmost = -100.0f, leftmost = 100.0f;
        eng::Ref<Basketball> live = ball;
        bool bounced = false;
        f.StepUntil(
            [&] {
                if (!live) return true;
                bounced = bounced || ball->isHitUmbrella;
                leftmost = std::min(leftmost, ball->transform()->position().x);
                rightmost = std::max(rightmost, ball->transform()->position().x);
                return false;
            },
            5.0f);
        EXPECT_EQ(bounced, c.bounces);
        EXPECT_FLOAT_EQ(target->Hp(), c.bounces ? 300.0f : 225.0f);
        EXPECT_EQ(leaf->clipController->sequenceName() == "block", c.bounces);
        if (c.bounces) {
            EXPECT_LT(leftmost, cell->Position.x - 0.5f) << "carried on past the cell, leftwards";
        }
        (void)rightmost;
    }
}

// A ball thrown at a zombie hurts it where it stands when the ball comes down; one whose zombie
// died or went back to the pool and was reused on the way hurts nobody, not the plant below either.
TEST(Catapult, ABallWhoseZombieIsGoneHurtsNobody) {
    enum What { Moves, Dies, Reused };
    for (What what : {Moves, Dies, Reused}) {
        SCOPED_TRACE(what);
        CatapultFixture f;
        Grid* cell = f.Cell(2, 1);
        PlantBase* below = f.Stack(cell, {PlantType::WallNut});
        // Past the cell's centre: it does not eat the nut.
        ZombieBase* target = f.Spawn(ZombieType::NormalZombie, cell, -0.5f);
        ASSERT_NE(target, nullptr);
        Basketball* ball = f.Ball();
        ball->Init(cell->Position + eng::Vec2{5.0f, 1.3f}, target, 75, 399);
        EXPECT_EQ(ball->TargetGrid.Get(), cell);
        f.h.StepSeconds(0.3f);
        ZombieBase* other = nullptr;
        if (what == Moves) target->transform()->SetPosition(f.Cell(1, 1)->Position);
        if (what == Dies) target->Hurt(300, {1.0f, 0.0f}, false, false);
        if (what == Reused) {
            target->DirectDead({});
            other = f.Spawn(ZombieType::NormalZombie, cell, -0.5f);
            ASSERT_EQ(other, target) << "the same copy, reused";
        }
        f.Land(ball);
        if (what == Moves) {
            EXPECT_EQ(target->Hp(), 270 - 75);
        }
        if (what == Reused) {
            EXPECT_EQ(other->Hp(), 270);
        }
        EXPECT_FLOAT_EQ(below->Hp(), 4000.0f);
    }
}

// Shot to pieces it explodes at once in a cloud and drops its coins; burnt by a blast it leaves
// the charred catapult instead. The bucket driver wears its bucket down to 850.
TEST(Catapult, DeathsAndTheBucketDriver) {
    CatapultFixture f;
    CatapultZombie* shot = f.Catapult(f.Cell(6, 0));
    eng::Ref<CatapultZombie> alive = shot;
    shot->Hurt(850, {1.0f, 0.0f}, false, false);
    EXPECT_EQ(f.Active("CloudParticle"), 1);
    EXPECT_EQ(f.coinRolls, 1);
    f.h.StepSeconds(0.15f);
    EXPECT_FALSE(alive);
    CatapultZombie* burnt = f.Catapult(f.Cell(6, 4));
    burnt->BoomHurt(1800, false);
    EXPECT_EQ(f.Active("CharredZombie"), 1);
    EXPECT_EQ(f.Active("CloudParticle"), 1) << "no second cloud";

    // No zombie type makes the bucket driver; its row and stages stand ready for the class.
    eng::GameObject* obj = PoolManager::Instance().GetObj(GameConf::Get().CatapultZombie);
    auto* bucket = obj->GetComponent<CatapultZombie>();
    bucket->Type = CatapultZombieType::Bucket;
    bucket->Init(1, 5, f.Cell(6, 1)->Position, true);
    EXPECT_EQ(bucket->Hp(), 1950);
    EXPECT_EQ(bucket->GetTypeHp(), 1950);
    const std::pair<int, const eng::Sprite*> stages[] = {
        {1950, &bucket->bucket1}, {1600, &bucket->bucket2}, {1240, &bucket->bucket3}};
    for (auto [hp, look] : stages) {
        bucket->Hp(hp);
        EXPECT_EQ(bucket->EquipRenderer.Picture().path, look->path) << hp;
    }
    bucket->Hp(850);
    EXPECT_FALSE(bucket->EquipRenderer.Shown());
}

// A catapult crosses the yard against a small defence (two peashooters and a wall-nut, an
// umbrella leaf over the back row): it lobs at the farthest plant, the leaf bats the balls away,
// and the peashooters bring it down. A line for each act.
TEST(CatapultRun, LobsAtASmallDefence) {
    CatapultFixture f(0.02f);
    PlantBase* back = f.Stack(f.Cell(0, 2), {PlantType::PeaShooter});
    eng::Ref<PlantBase> backRef = back;
    f.Stack(f.Cell(1, 2), {PlantType::PeaShooter});
    f.Stack(f.Cell(3, 2), {PlantType::WallNut});
    f.Stack(f.Cell(0, 1), {PlantType::Umbrellaleaf});
    CatapultZombie* z =
        f.Spawn<CatapultZombie>(ZombieType::CatapultZombie, {f.zm->CreateX, f.Cell(0, 2)->Position.y}, 2);
    ASSERT_NE(z, nullptr);
    eng::Ref<CatapultZombie> alive = z;
    const double t0 = f.Now();
    int lastBalls = z->BasketNum, bounced = 0;
    bool aimed = false;
    f.StepUntil(
        [&] {
            if (!alive) return true;
            if (!aimed && z->State() == ZombieState::Attack && z->BasketGrid) {
                aimed = true;
                std::printf("%.1f s: the catapult stops at x %.2f and aims at column %d\n", f.Now() - t0,
                            z->Position().x, z->BasketGrid->Point.x);
            }
            if (z->BasketNum != lastBalls) {
                lastBalls = z->BasketNum;
                std::printf("%.1f s: ball %d lobbed\n", f.Now() - t0, 20 - lastBalls);
            }
            for (eng::GameObject* r : f.h.world().roots())
                for (Basketball* b : r->GetComponentsInChildren<Basketball>())
                    if (b->isHitUmbrella && b->percent == 0.0f) {
                        ++bounced;
                        std::printf("%.1f s: the umbrella leaf bats a ball away\n", f.Now() - t0);
                    }
            return false;
        },
        90.0f);
    std::printf("%.1f s: the catapult is %s; %d balls bounced off the leaf\n", f.Now() - t0,
                alive ? "still driving" : "shot down", bounced);
    EXPECT_TRUE(aimed);
    EXPECT_FALSE(alive) << "the peashooters bring it down";
    ASSERT_TRUE(backRef);
    EXPECT_EQ(back->Hp(), back->MaxHp()) << "every ball at the back row was batted away";
    EXPECT_GE(bounced, 20 - lastBalls - 1) << "all but one still in flight";
}

}  // namespace
