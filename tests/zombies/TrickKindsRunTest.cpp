// Headless battles of the zombie kinds with tricks of their own: each crosses the yard it belongs
// to against a small defence and does its special act, and the run prints a line for every act
// as it happens.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "zombies/BalloonZombie.h"
#include "zombies/DancerZombie.h"
#include "zombies/DiggerZombie.h"
#include "zombies/JackboxZombie.h"
#include "zombies/PogoZombie.h"
#include "zombies/VortelZombie.h"
#include "zombies/YardKindsFixture.h"

namespace {
using test::YardKindsFixture;

std::string Fmt(const char* fmt, double a = 0, double b = 0) {
    char buf[160];
    std::snprintf(buf, sizeof buf, fmt, a, b);
    return buf;
}
int Count(const std::vector<std::string>& acts, const std::string& prefix) {
    int n = 0;
    for (const auto& a : acts) n += a.rfind(prefix, 0) == 0;
    return n;
}
}  // namespace

// The dance king against a pea shooter in every lane and a wall-nut in the top lane: it
// moonwalks in, summons a troupe, dances it across, stands while a dancer eats the nut, fills the
// lanes the peas empty, and falls.
TEST(TrickKindsRun, TheDanceKingLeadsItsTroupeAcrossTheYard) {
    YardKindsFixture f;
    for (int lane = 0; lane < 5; ++lane) ASSERT_TRUE(f.Plant(PlantType::PeaShooter, f.Cell(0, lane)));
    ASSERT_TRUE(f.Plant(PlantType::WallNut, f.Cell(3, 0)));
    auto* king = f.Enter<VortelZombie>(ZombieType::VortelZombie, 2);
    ASSERT_NE(king, nullptr);
    eng::Ref<VortelZombie> ref = king;
    const char* run = "dance run";
    f.Act(run, "the dance king enters lane 2, moonwalking");
    bool moon = true, pointing = false, raising = false, held = false;
    size_t troupe = 0;
    for (float t = 0.0f; t < 180.0f && ref && ref->Hp() > 0; t += f.h.dt()) {
        f.h.StepFrames(1);
        if (!ref || ref->Hp() <= 0) break;
        if (moon && king->FirstPoint)
            f.Act(run, Fmt("the moonwalk ends at x %.2f: spotlight and music", king->Position().x));
        moon = !king->FirstPoint;
        if (!pointing && king->isPointing)
            f.Act(run, Fmt("points: %.0f lanes to fill", static_cast<double>(king->Spawngrids.size())));
        pointing = king->isPointing;
        eng::PruneDead(king->dancers);
        if (king->dancers.size() > troupe)
            f.Act(run, Fmt("dancers rise: a troupe of %.0f", static_cast<double>(king->dancers.size())));
        if (king->dancers.size() < troupe)
            f.Act(run, Fmt("a dancer falls: a troupe of %.0f", static_cast<double>(king->dancers.size())));
        troupe = king->dancers.size();
        if (!raising && f.Change(king) == 42) f.Act(run, "the troupe raises its arms");
        raising = f.Change(king) == 42;
        if (!held && !king->EatingDancers.empty()) f.Act(run, "a dancer eats: the whole troupe stands");
        if (held && king->EatingDancers.empty()) f.Act(run, "nobody eats: the troupe dances on");
        held = !king->EatingDancers.empty();
    }
    f.Act(run, ref && ref->Hp() > 0 ? "the king still dances" : "the king falls");
    EXPECT_EQ(Count(f.acts, "the moonwalk ends"), 1);
    EXPECT_GE(Count(f.acts, "points"), 2) << "it summons again for the lanes the peas emptied";
    EXPECT_GE(Count(f.acts, "the troupe raises"), 2);
    EXPECT_GE(Count(f.acts, "a dancer eats"), 1);
    EXPECT_GE(Count(f.acts, "a dancer falls"), 1);
    EXPECT_TRUE(!ref || ref->Hp() <= 0) << "the peas bring the king down";
}

// Two jack-in-the-box zombies: a wave zombie in a lane with a pea shooter at the house, whose box
// springs open by itself on the way (at the latest near the house), and a placed one that stops
// at a wall-nut, where its placer clicks it. Each blast hurts the plants around it.
TEST(TrickKindsRun, JackInTheBoxesBlowUpOnTheWayAndOnTheirPlacersClick) {
    YardKindsFixture f;
    // The boxes' draws follow the battle's seed: in this battle the wave zombie gets near the house.
    f.h.world().random().InitState(3);
    PlantBase* pea = f.Plant(PlantType::PeaShooter, f.Cell(0, 1));
    PlantBase* nut = f.Plant(PlantType::WallNut, f.Cell(4, 3));
    PlantBase* nextToNut = f.Plant(PlantType::WallNut, f.Cell(4, 4));
    ASSERT_TRUE(pea && nut && nextToNut);
    auto* wave = f.Enter<JackboxZombie>(ZombieType::JackboxZombie, 1);
    auto* placed = f.Spawn<JackboxZombie>(ZombieType::JackboxZombie, f.Cell(5, 3));
    ASSERT_TRUE(wave && placed);
    placed->PlacePlayer = "sim";  // the local player's, as a zombie card puts it
    const char* run = "jack run";
    f.Act(run, "a wave jack-in-the-box enters lane 1, one is placed in lane 3; the tunes play");
    struct Watch {
        eng::Ref<JackboxZombie> z;
        const char* who;
        bool open = false, gone = false;
    };
    Watch watches[] = {{wave, "the wave one"}, {placed, "the placed one"}};
    bool clicked = false;
    const float nutHp = nut->Hp();
    for (float t = 0.0f; t < 90.0f && !(watches[0].gone && watches[1].gone); t += f.h.dt()) {
        f.h.StepFrames(1);
        for (Watch& w : watches) {
            JackboxZombie* z = w.z.Get();
            if (!w.gone && (!z || z->Hp() <= 0)) {
                w.gone = true;
                f.Act(run, std::string(w.who) +
                               (w.open ? " is gone with its blast" : " fell before its box opened"));
                continue;
            }
            if (!z || w.open || f.Change(z) != 41) continue;
            w.open = true;
            f.Act(run, std::string(w.who) + Fmt(" springs its box at x %.2f (%.0f cells walked)",
                                                z->Position().x, z->BoomNum));
        }
        JackboxZombie* p = watches[1].z.Get();
        if (!clicked && p && p->State() == ZombieState::Attack) {
            clicked = true;
            f.Act(run, "the placed one eats the wall-nut: its placer clicks it");
            const eng::Vec2 body = p->Position() + eng::Vec2{0.0f, 0.8f};
            f.h.ClickWorld(body);  // the release that revealed it is not a click
            f.h.ClickWorld(body);
        }
    }
    f.Act(run, Fmt("the wall-nut keeps %.0f of %.0f", nut->Hp(), nutHp) +
                   Fmt(", its neighbour %.0f, the pea shooter %.0f", nextToNut->Hp(), pea->Hp()));
    EXPECT_TRUE(watches[0].open) << "the wave zombie's box opens by itself";
    EXPECT_TRUE(watches[1].open) << "the placer's click opens the placed one";
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(watches[0].gone && watches[1].gone);
    EXPECT_LE(nut->Hp(), nutHp - 1800) << "the blast hurt the nut it ate";
    EXPECT_LT(nextToNut->Hp(), nutHp) << "and the one beside it";
}

// A pogo zombie against a wall-nut and then a tall-nut in its lane, a pea shooter at the house:
// it hops over the nut, bonks on the tall-nut, loses its stick and eats. A balloon zombie floats
// over a wall-nut until the cactus at the house pops it; it lands and walks on. A second balloon
// zombie meets the blover's wind and is blown off the yard.
TEST(TrickKindsRun, PogoHopsAndBonksBalloonsPopAndAreBlownAway) {
    YardKindsFixture f;
    ASSERT_TRUE(f.Plant(PlantType::WallNut, f.Cell(6, 1)));
    PlantBase* tall = f.Plant(PlantType::Tallnut, f.Cell(3, 1));
    ASSERT_TRUE(tall && f.Plant(PlantType::PeaShooter, f.Cell(0, 1)));
    PlantBase* nut = f.Plant(PlantType::WallNut, f.Cell(5, 3));
    ASSERT_TRUE(nut);
    auto* pogo = f.Enter<PogoZombie>(ZombieType::PogoZombie, 1);
    auto* balloon = f.Enter<BalloonZombie>(ZombieType::BalloonZombie, 3);
    ASSERT_TRUE(pogo && balloon);
    eng::Ref<PogoZombie> pogoRef = pogo;
    eng::Ref<BalloonZombie> balloonRef = balloon, blownRef;
    const char* run = "pogo run";
    f.Act(run, "a pogo zombie enters lane 1, a balloon zombie floats into lane 3");
    int jumps = 0;
    bool onStick = true, flying = true, landed = false, bitten = false, blown = false, bloverDown = false;
    bool cactus = false;
    float balloonX = 0.0f;
    for (float t = 0.0f; t < 120.0f; t += f.h.dt()) {
        f.h.StepFrames(1);
        if (PogoZombie* p = pogoRef.Get(); p && p->Hp() > 0) {
            if (p->jumpNum != jumps) {
                if (p->jumpNum >= 1 && p->jumpNum <= 3)
                    f.Act(run, Fmt("the pogo hops in front of the plant: hop %.0f, %.2f high", p->jumpNum,
                                   0.8 * (1.2 + 0.7 * p->jumpNum)));
                if (p->jumpNum == 4)
                    f.Act(run, Fmt("the pogo leaps from x %.2f, its collider off", p->Position().x));
                if (p->jumpNum == 0)
                    f.Act(run, Fmt("the pogo lands at x %.2f and bounces on", p->Position().x));
                jumps = p->jumpNum;
            }
            if (onStick && !p->OnStick())
                f.Act(run, Fmt("the pogo bonks on the tall-nut at x %.2f: the stick falls", p->Position().x));
            onStick = p->OnStick();
            if (!bitten && p->State() == ZombieState::Attack) {
                bitten = true;
                f.Act(run, "the pogo, on its feet now, eats the tall-nut");
            }
        }
        if (BalloonZombie* b = balloonRef.Get(); b && b->Hp() > 0) {
            if (!cactus && b->Position().x < nut->transform()->position().x - 0.8f) {
                cactus = true;
                ASSERT_TRUE(f.Plant(PlantType::Cactus, f.Cell(0, 3)));
                f.Act(run,
                      Fmt("the balloon zombie has floated over the wall-nut (x %.2f): a cactus goes down",
                          b->Position().x));
            }
            if (flying && !b->IsFly())
                f.Act(run, Fmt("a high thorn pops the balloon at x %.2f", b->Position().x));
            flying = b->IsFly();
            if (!landed && !flying && f.AnimState(b) == "walk1") {
                landed = true;
                f.Act(run, Fmt("the balloon zombie lands at x %.2f and walks", b->Position().x));
            }
        }
        if (!bloverDown && t > 20.0f) {
            auto* second = f.Enter<BalloonZombie>(ZombieType::BalloonZombie, 4);
            ASSERT_NE(second, nullptr);
            blownRef = second;
            bloverDown = true;
            f.Act(run, "a second balloon zombie floats into lane 4");
        }
        if (BalloonZombie* b = blownRef.Get(); b && !blown && b->Position().x < 1.0f) {
            PlantBase* blover = f.Plant(PlantType::Blover, f.Cell(0, 4));
            ASSERT_NE(blover, nullptr);
            blover->PlaceOverEvent();
            blown = true;
            f.Act(run, Fmt("a blover goes down as it floats past x %.2f", b->Position().x));
        }
        if (blown && blownRef.Get() == nullptr) {
            f.Act(run, "the wind has carried it off the yard");
            blown = false;
            blownRef = {};
            bloverDown = true;
        }
        if (pogoRef && pogoRef->Hp() <= 0) {
            f.Act(run, "the peas bring the pogo zombie down");
            pogoRef = {};
        }
        if (balloonRef && balloonRef->Hp() > 0) balloonX = balloonRef->Position().x;
        if (balloonX > -90.0f && (!balloonRef || balloonRef->Hp() <= 0)) {
            f.Act(run, Fmt("the balloon zombie is gone at x %.2f", balloonX));
            balloonRef = {};
            balloonX = -99.0f;
        }
        if (!pogoRef && !balloonRef && bloverDown && !blownRef && t > 30.0f) break;
    }
    if (BalloonZombie* b = balloonRef.Get())
        f.Act(run, Fmt("the balloon zombie is at x %.2f with %.0f hit points", b->Position().x, b->Hp()));
    EXPECT_EQ(Count(f.acts, "the pogo leaps"), 2) << "over the nut, and up against the tall-nut";
    EXPECT_EQ(Count(f.acts, "the pogo lands"), 1);
    EXPECT_EQ(Count(f.acts, "the pogo bonks"), 1);
    EXPECT_EQ(Count(f.acts, "the pogo, on its feet"), 1);
    EXPECT_EQ(Count(f.acts, "the balloon zombie has floated over"), 1);
    EXPECT_EQ(Count(f.acts, "a high thorn pops"), 1);
    EXPECT_EQ(Count(f.acts, "the balloon zombie lands"), 1);
    EXPECT_EQ(Count(f.acts, "the wind has carried"), 1);
    EXPECT_EQ(nut->Hp(), nut->MaxHp()) << "floated over";
    EXPECT_LT(tall->Hp(), tall->MaxHp()) << "bitten";
}

// A digger against a pea shooter at the house, a potato mine and a wall-nut in its lane: it digs
// under the nut, stops to gnaw the mine away, tunnels on under the pea shooter, breaks out behind
// it, turns round and eats the pea shooter from behind, then walks back to the nut.
TEST(TrickKindsRun, TheDiggerTunnelsSurfacesBehindTheDefenceAndTurns) {
    YardKindsFixture f;
    PlantBase* pea = f.Plant(PlantType::PeaShooter, f.Cell(0, 2));
    PlantBase* mine = f.Plant(PlantType::PotatoMine, f.Cell(3, 2));
    PlantBase* nut = f.Plant(PlantType::WallNut, f.Cell(6, 2));
    ASSERT_TRUE(pea && mine && nut);
    auto* z = f.Enter<DiggerZombie>(ZombieType::DiggerZombie, 2);
    ASSERT_NE(z, nullptr);
    eng::Ref<DiggerZombie> ref = z;
    eng::Ref<PlantBase> peaRef = pea, mineRef = mine;
    const char* run = "digger run";
    f.Act(run, "a digger enters lane 2 and goes underground");
    bool under = true, gnawing = false, mineGone = false, faced = true, peaGone = false;
    std::string anim = f.AnimState(z);
    int column = z->CurrGrid() ? z->CurrGrid()->Point.x : -1;
    for (float t = 0.0f; t < 90.0f && ref && ref->Hp() > 0; t += f.h.dt()) {
        f.h.StepFrames(1);
        if (!ref || ref->Hp() <= 0) break;
        if (Grid* g = z->CurrGrid(); g && g->Point.x != column) {
            column = g->Point.x;
            if (z->isDigging && g->CurrPlantBase() && g->CurrPlantBase() != mine)
                f.Act(run,
                      "it digs under the " + std::string(PlantTypeName(g->CurrPlantBase()->GetPlantType())));
        }
        if (!gnawing && z->isDigging && !z->anCanMove) {
            gnawing = true;
            f.Act(run, Fmt("it stops over the potato mine at x %.2f and gnaws", z->Position().x));
        }
        if (!mineGone && (!mineRef || mineRef->isDead())) {
            mineGone = true;
            f.Act(run, "the mine gives way: it digs on");
        }
        if (under && !z->isDigging) f.Act(run, Fmt("it breaks out at x %.2f", z->Position().x));
        under = z->isDigging;
        if (f.AnimState(z) != anim) {
            anim = f.AnimState(z);
            if (anim == "landing" || anim == "dazed" || anim == "walk" || anim == "eat")
                f.Act(run, "it plays " + anim);
        }
        if (faced && !z->IsFacingLeft()) f.Act(run, "it has turned round, facing its own side");
        faced = z->IsFacingLeft();
        if (!peaGone && (!peaRef || peaRef->isDead())) {
            peaGone = true;
            f.Act(run, "the pea shooter is eaten from behind");
        }
        if (z->State() == ZombieState::Attack && z->AttackGrid.Get() == f.Cell(6, 2)) {
            f.Act(run, "it reaches the wall-nut and eats it from behind");
            break;
        }
    }
    EXPECT_EQ(Count(f.acts, "it digs under the WallNut"), 1);
    EXPECT_EQ(Count(f.acts, "it stops over the potato mine"), 1);
    EXPECT_EQ(Count(f.acts, "the mine gives way"), 1);
    EXPECT_EQ(Count(f.acts, "it digs under the PeaShooter"), 1);
    EXPECT_EQ(Count(f.acts, "it breaks out"), 1);
    EXPECT_EQ(Count(f.acts, "it has turned round"), 1);
    EXPECT_EQ(Count(f.acts, "it plays dazed"), 1);
    EXPECT_EQ(Count(f.acts, "the pea shooter is eaten"), 1);
    EXPECT_EQ(Count(f.acts, "it reaches the wall-nut"), 1);
}
