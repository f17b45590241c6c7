// Headless battles of the zombie kinds with tricks of their own: each crosses the yard it belongs
// to against a small defence and does its special act, and the run prints a line for every act
// as it happens.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "zombies/DancerZombie.h"
#include "zombies/JackboxZombie.h"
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
