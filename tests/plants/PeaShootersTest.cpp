// The seven pea shooters against real basic zombies on a front yard: what wakes them, how many
// peas a volley fires and where they go, the snow peas' chill, the torchwood's fire peas.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "engine/base/AssetPath.h"
#include "plants/PeaFixture.h"
#include "plants/PeaShooter.h"
#include "plants/PlantStats.h"
#include "plants/Torchwood.h"

namespace {

using test::PeaFixture;

// Every projectile alive this frame, each life counted once.
template <class B>
struct ShotLog {
    std::vector<eng::Ref<B>> seen;
    std::vector<B*> fresh;  // of the last Take
    void Take(PeaFixture& f) {
        fresh.clear();
        for (B* b : f.Live<B>()) {
            bool known = false;
            for (auto& r : seen) known = known || r.Get() == b;
            if (!known) {
                seen.emplace_back(b);
                fresh.push_back(b);
            }
        }
    }
};

TEST(PeaShooter, AloneInItsLaneKillsABasicZombieWalkingAtIt) {
    PeaFixture f;
    PlantBase* shooter = f.Place(PlantType::PeaShooter, f.Cell(0, 2));
    ZombieBase* z = f.Zombie(2, 8.0f);
    ASSERT_TRUE(shooter && z);
    eng::Ref<ZombieBase> zombie = z;
    const float plantX = shooter->transform()->position().x;
    float t = 0.0f, killedAt = -1.0f, lowestX = 100.0f;
    for (; t < 90.0f && killedAt < 0.0f; t += f.h.dt()) {
        f.h.StepFrames(1);
        if (!zombie || zombie->Hp() <= 0)
            killedAt = t;
        else
            lowestX = zombie->Position().x;
    }
    ASSERT_GE(killedAt, 0.0f) << "still standing after 90 s";
    std::printf("[ pea run  ] a pea shooter killed a basic zombie %.2f s after it entered at x 8\n",
                killedAt);
    EXPECT_GT(lowestX, plantX + 0.5f) << "it never reached the plant";
    EXPECT_FLOAT_EQ(shooter->Hp(), shooter->MaxHp());
}

struct VolleyCase {
    const char* name;
    PlantType kind;
    float zombieDx;  // zombie from the plant in x: ahead > 0, behind < 0
    int forward, backward;
    std::vector<std::pair<int, int>> chill;  // snow peas: (FrozenLvl, AoeLvl) in firing order
};

class Volley : public ::testing::TestWithParam<VolleyCase> {};

// One volley, from the switch to "shoot" until the shooter goes back to "idel" (or, for the
// three-peater, which stays in "shoot" while it sees a target, one pass of it).
TEST_P(Volley, FiresItsPeasAtItsFrames) {
    const VolleyCase& c = GetParam();
    PeaFixture f;
    PlantBase* p = f.Place(c.kind, f.Cell(4, 2));
    ASSERT_NE(p, nullptr);
    ZombieBase* z = f.Zombie(2, p->transform()->position().x + c.zombieDx);
    ASSERT_NE(z, nullptr);
    eng::ClipPlayer* body = p->clipController.Get();
    ShotLog<Pea> peas;
    ShotLog<SnowPea> snows;
    int fwd = 0, back = 0;
    std::vector<std::pair<int, int>> chill;
    bool shooting = false, done = false;
    for (int i = 0; i < 1500 && !done; ++i) {
        f.h.StepFrames(1);
        peas.Take(f);
        snows.Take(f);
        for (Pea* b : peas.fresh) (b->Dirction.x > 0 ? fwd : back)++;
        for (SnowPea* b : snows.fresh) {
            (b->Dirction.x > 0 ? fwd : back)++;
            chill.emplace_back(b->FrozenLvl, b->AoeLvl);
        }
        const bool inShoot = body->sequenceName() == "shoot";
        if (inShoot) shooting = true;
        done = shooting && (!inShoot || body->loopCount() > 0);
    }
    EXPECT_EQ(shooting, c.forward + c.backward > 0);
    EXPECT_EQ(fwd, c.forward);
    EXPECT_EQ(back, c.backward);
    if (!c.chill.empty()) {
        EXPECT_EQ(chill, c.chill);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shooters, Volley,
    ::testing::Values(VolleyCase{"PeaShooter", PlantType::PeaShooter, 5.0f, 1, 0, {}},
                      VolleyCase{"PeaShooterIgnoresZombieBehind", PlantType::PeaShooter, -2.5f, 0, 0, {}},
                      VolleyCase{"Repeater", PlantType::Repeater, 5.0f, 2, 0, {}},
                      VolleyCase{"GatlingPea", PlantType::GatlingPea, 5.0f, 6, 0, {}},
                      VolleyCase{"SplitPeaZombieBehind", PlantType::SplitPea, -2.5f, 1, 2, {}},
                      VolleyCase{"ThreePeater", PlantType::ThreePeater, 5.0f, 3, 0, {}},
                      VolleyCase{"SnowpeaShooter", PlantType::SnowPea, 5.0f, 1, 0, {{1, 0}}},
                      VolleyCase{"SnowRepeater", PlantType::SnowRepeater, 5.0f, 2, 0, {{1, 0}, {2, 1}}}),
    test::CaseName{});

TEST(ThreePeater, OuterPeasGlideIntoTheirLanesAndTheTopOneFliesOffTheRows) {
    PeaFixture f;
    PlantBase* p = f.Place(PlantType::ThreePeater, f.Cell(2, 0));  // lane 0 is the top lane
    ASSERT_NE(p, nullptr);
    // The only zombie is in the lane below: the next frame 0 starts the shooting.
    f.Zombie(1, p->transform()->position().x + 5.0f);
    ShotLog<Pea> peas;
    std::vector<std::pair<Pea*, float>> starts;
    for (int i = 0; i < 600 && starts.size() < 3; ++i) {
        f.h.StepFrames(1);
        peas.Take(f);
        for (Pea* b : peas.fresh) starts.emplace_back(b, b->transform()->position().y);
    }
    ASSERT_EQ(starts.size(), 3u);
    f.h.StepSeconds(0.4f);  // a glide takes at most 24 steps, one a frame
    std::vector<int> lanes;
    for (auto& [b, y0] : starts) {
        lanes.push_back(b->CurrLine);
        const float moved = b->transform()->position().y - y0;
        const float expected = b->CurrLine == -1 ? 1.44f : b->CurrLine == 1 ? -1.14f : 0.0f;
        EXPECT_NEAR(moved, expected, 1e-3f)
            << "steps of 0.06 until the glide reaches its goal; lane " << b->CurrLine;
    }
    EXPECT_EQ(lanes, (std::vector<int>{-1, 0, 1}));
}

TEST(SnowPea, ChillsTheZombieItHitsAndSlowsIt) {
    PeaFixture f;
    f.Place(PlantType::SnowPea, f.Cell(0, 2));
    ZombieBase* z = f.Zombie(2, 6.0f);
    ZombieBase* twin = f.Zombie(3, 6.0f);  // no shooter in its lane
    ASSERT_TRUE(z && twin);
    for (int i = 0; i < 1000 && z->FrozenLevel() == 0; ++i) f.h.StepFrames(1);
    ASSERT_GE(z->FrozenLevel(), 1);
    EXPECT_LT(z->Hp(), z->MaxHP());
    const float x0 = z->Position().x, t0 = twin->Position().x;
    f.h.StepSeconds(2.0f);
    const float chilled = x0 - z->Position().x, free = t0 - twin->Position().x;
    ASSERT_GT(free, 0.0f);
    EXPECT_LT(chilled, free * 0.97f);
}

TEST(Torchwood, TurnsPeasOfItsLaneIntoFirePeasThatSplash) {
    PeaFixture f;
    f.Place(PlantType::PeaShooter, f.Cell(0, 2));
    f.Place(PlantType::Torchwood, f.Cell(2, 2));
    ZombieBase* front = f.Zombie(2, 3.0f);
    ZombieBase* near = f.Zombie(2, 3.2f);  // within 0.65 of the hit
    ZombieBase* far = f.Zombie(2, 6.0f);
    ASSERT_TRUE(front && near && far);
    const int hp0 = front->Hp(), hpNear = near->Hp(), hpFar = far->Hp();
    ShotLog<FirePea> fires;
    for (int i = 0; i < 1500 && front->Hp() == hp0; ++i) {
        f.h.StepFrames(1);
        fires.Take(f);
    }
    ASSERT_EQ(fires.seen.size(), 1u) << "the pea became a fire pea";
    EXPECT_EQ(hp0 - front->Hp(), 40 + 13) << "twice the pea, and its share of the splash";
    EXPECT_EQ(hpNear - near->Hp(), 13);
    EXPECT_EQ(hpFar - far->Hp(), 0);
    EXPECT_TRUE(f.Live<Pea>().empty());
}

// The kinds that once kept their own numbers read them from their table rows: a table with other
// numbers gives a shooter of other strength and health, and the glowing star fruit another base.
TEST(PlantStats, AChangedRowChangesTheKindInPlay) {
    PeaFixture f;
    nlohmann::json table;
    std::ifstream(eng::AssetPath("config/plants.json")) >> table;
    for (nlohmann::json& row : table["kinds"]) {
        if (row["type"] == "PeaShooter") {
            row["attackValue"] = 35;
            row["MaxHp"] = 450;
        } else if (row["type"] == "Glowstarfruit") {
            row["BasePlant"] = "PeaShooter";
            row["BasePlantSunNum"] = 90;
        }
    }
    const auto file = f.h.dataDir() / "plants.json";
    std::ofstream(file) << table.dump();
    ASSERT_TRUE(f.h.world().Service<PlantStatTable>().Load(file.string()).empty());

    PlantBase* shooter = f.Place(PlantType::PeaShooter, f.Cell(0, 2));
    PlantBase* repeater = f.Place(PlantType::Repeater, f.Cell(0, 4));
    PlantBase* glow = f.plants->GetNewPlant(PlantType::Glowstarfruit);
    ZombieBase* z = f.Zombie(2, 4.0f);
    ASSERT_TRUE(shooter && repeater && glow && z);
    EXPECT_FLOAT_EQ(shooter->Hp(), 450.0f);
    EXPECT_FLOAT_EQ(repeater->Hp(), 300.0f) << "the repeater keeps its own row";
    EXPECT_EQ(glow->BasePlant(), PlantType::PeaShooter);
    EXPECT_EQ(glow->BasePlantSunNum(), 90);
    const int hp0 = z->Hp();
    for (int i = 0; i < 1500 && z->Hp() == hp0; ++i) f.h.StepFrames(1);
    EXPECT_EQ(hp0 - z->Hp(), 35) << "the pea carries the row's attack";
}

}  // namespace
