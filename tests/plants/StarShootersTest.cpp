// The starfruit and the glow starfruit: the star patterns, the probes, the green star's daze, the
// big green star's passage and score, the super shot's launch and recharge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "board/MapWall.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "plants/BigGreenStar.h"
#include "plants/Glowstarfruit.h"
#include "plants/GreenStar.h"
#include "plants/Star.h"
#include "plants/StarFixture.h"
#include "plants/Starfruit.h"

namespace {

using test::StarFixture;

struct Dir {
    float x, y;
    int lane;  // -2: the plant's own lane
    bool operator<(const Dir& o) const { return std::tie(x, y, lane) < std::tie(o.x, o.y, o.lane); }
    bool operator==(const Dir& o) const { return x == o.x && y == o.y && lane == o.lane; }
};

// The direction (unnormalised, as given to the set-up) and lane of every live star of a kind.
template <class S>
std::vector<Dir> Directions(StarFixture& f, int ownLane) {
    std::vector<Dir> out;
    for (S* s : f.Live<S>())
        out.push_back({s->Dirction.x, s->Dirction.y, s->CurrLine == ownLane ? -2 : s->CurrLine});
    std::sort(out.begin(), out.end());
    return out;
}

struct PatternCase {
    const char* name;
    PlantType kind;
    bool facingLeft;
    bool turned;  // the glow starfruit's turned pattern
    std::vector<Dir> want;
};

const PatternCase kPatterns[] = {
    {"Starfruit",
     PlantType::Starfruit,
     false,
     false,
     {{-1, 0, -2}, {0, -1, -1}, {0, 1, -1}, {1.5f, -1, -1}, {1.5f, 1, -1}}},
    {"StarfruitFacingLeft",
     PlantType::Starfruit,
     true,
     false,
     {{-1.5f, -1, -1}, {-1.5f, 1, -1}, {0, -1, -1}, {0, 1, -1}, {1, 0, -2}}},
    {"GlowNormal",
     PlantType::Glowstarfruit,
     false,
     false,
     {{-1, 0, -2}, {0, -1, -1}, {0, 1, -1}, {1.5f, -1, -1}, {1.5f, 1, -1}}},
    {"GlowTurned",
     PlantType::Glowstarfruit,
     false,
     true,
     {{-1.5f, -1, -1}, {-1.5f, 1, -1}, {0, -1, -1}, {0, 1, -1}, {1, 0, -2}}},
    {"GlowTurnedFacingLeft",
     PlantType::Glowstarfruit,
     true,
     true,
     {{-1, 0, -2}, {0, -1, -1}, {0, 1, -1}, {1.5f, -1, -1}, {1.5f, 1, -1}}},
};

class StarPattern : public testing::TestWithParam<PatternCase> {};

// Up and down in any lane, one along the plant's own lane and two diagonals in any lane, on the
// sides the kind and the pattern say; probes fly the same pattern invisibly.
TEST_P(StarPattern, FiresFiveStarsInItsDirections) {
    const PatternCase& c = GetParam();
    for (bool probe : {true, false}) {
        SCOPED_TRACE(probe ? "probes" : "real stars");
        StarFixture f;
        PlantBase* p = f.Place(c.kind, f.Cell(4, 2));
        p->IsFacingLeft(c.facingLeft);
        if (auto* fruit = dynamic_cast<Starfruit*>(p)) {
            fruit->CreateStar(probe);
            EXPECT_EQ(Directions<Star>(f, 2), c.want);
        } else {
            auto* glow = static_cast<Glowstarfruit*>(p);
            glow->IsTurned = c.turned;
            const bool before = glow->TurnedChange;
            glow->CreateStar(probe, c.turned);
            EXPECT_EQ(Directions<GreenStar>(f, 2), c.want);
            EXPECT_NE(glow->TurnedChange, before) << "the next stars carry the other pattern";
        }
        for (Star* s : f.Live<Star>()) {
            EXPECT_EQ(s->sprite->enabled(), !probe);
            EXPECT_EQ(s->light2->on(), !probe);
            EXPECT_EQ(s->transform()->parent(), nullptr) << "unhung to the top level";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, StarPattern, testing::ValuesIn(kPatterns), test::CaseName());

// A probe reports every zombie it passes and flies on without hurting; a real star of the same
// flight hurts the first and bursts.
TEST(Star, AProbeReportsWhatItPassesAndHurtsNothing) {
    StarFixture f;
    auto* fruit = static_cast<Starfruit*>(f.Place(PlantType::Starfruit, f.Cell(0, 2)));
    ZombieBase* a = f.Post(2, f.Cell(3, 2)->Position.x);
    ZombieBase* b = f.Post(2, f.Cell(5, 2)->Position.x);
    const int hp = a->Hp();
    for (bool probe : {true, false}) {
        fruit->NeedShoot = false;
        auto* s = f.Shot<Star>(GameConf::Get().Star);
        s->Init(20, f.At(fruit) + eng::Vec2{0.7f, 0.0f}, 2, {1, 0}, fruit, probe, false);
        eng::Ref<Star> ref = s;
        s->TriggerEnter(f.BodyOf(a));
        EXPECT_TRUE(fruit->NeedShoot);
        if (probe) {
            EXPECT_TRUE(ref && !s->isHit) << "flies on";
            fruit->NeedShoot = false;
            s->TriggerEnter(f.BodyOf(b));
            EXPECT_TRUE(fruit->NeedShoot) << "and reports the next one too";
            EXPECT_EQ(a->Hp(), hp);
            EXPECT_EQ(b->Hp(), hp);
        } else {
            EXPECT_FALSE(ref) << "back in the pool";
            EXPECT_EQ(a->Hp(), hp - 20);
        }
    }
}

// A zombie only diagonally ahead: the forward probe up the diagonal meets it.
TEST(Starfruit, ShootsAZombieOnlyDiagonallyAhead) {
    StarFixture f;
    f.Place(PlantType::Starfruit, f.Cell(1, 2));
    ZombieBase* z = f.Post(0, f.Cell(5, 0)->Position.x, 270);
    EXPECT_TRUE(f.StepUntil([&] { return z->Hp() < 270; }, 20.0f)) << "no star reached it";
}

// About one zombie in seven a green star hurts is dazed, for 1 or 2 seconds.
TEST(GreenStar, DazesAboutOneHitInSeven) {
    StarFixture f;
    auto* glow = static_cast<Glowstarfruit*>(f.Place(PlantType::Glowstarfruit, f.Cell(0, 2)));
    ZombieBase* z = f.Post(2, 0.0f);
    const int shots = 700;
    int dazed = 0;
    for (int i = 0; i < shots; ++i) {
        auto* s = f.Shot<GreenStar>(GameConf::Get().GreenStar);
        s->Init(40, z->Position(), 2, {1, 0}, glow, false, false);
        z->dizzyTime = 0;
        s->TriggerEnter(f.BodyOf(z));
        if (z->isDizzy) {
            ++dazed;
            EXPECT_TRUE(z->dizzyTime == 1 || z->dizzyTime == 2) << z->dizzyTime;
            z->UnDizzy();
        }
    }
    EXPECT_GT(dazed, shots / 7 / 2);
    EXPECT_LT(dazed, shots / 7 * 2);
}

// The big green star: where it stands when it meets each target (distance from its start) and
// what it meets; whether it is still flying after each.
struct BigCase {
    const char* name;
    std::vector<std::pair<float, char>> hits;  // (distance, 'z' zombie, 'p' plant, 'w' blocking wall)
    std::vector<bool> alive;                   // after each hit
};

const BigCase kBig[] = {
    {"PassesEverythingWithinItsFirstUnits",
     {{1, 'z'}, {1.5f, 'z'}, {2, 'p'}, {2.5f, 'z'}, {3, 'w'}, {3.5f, 'p'}},
     {true, true, true, true, true, true}},
    {"SpentAtTheFifthZombieAfterwards",
     {{3, 'p'}, {5, 'z'}, {5.5f, 'z'}, {6, 'z'}, {6.5f, 'z'}, {7, 'z'}},
     {true, true, true, true, true, false}},
    {"SpentAtTheThirdHitWithAPlant", {{5, 'z'}, {5.5f, 'p'}, {6, 'z'}}, {true, true, false}},
    {"SpentAtTheSecondPlant", {{5, 'p'}, {6.5f, 'p'}}, {true, false}},
    {"AWallEndsItAfterwards", {{5, 'w'}}, {false}},
};

class BigStar : public testing::TestWithParam<BigCase> {};

TEST_P(BigStar, PassesThroughWithinItsFirstUnitsThenIsSpentBySomeScoreAboveFour) {
    const BigCase& c = GetParam();
    StarFixture f;
    auto* s = f.Shot<BigGreenStar>(GameConf::Get().BigGreenStar);
    const eng::Vec2 start = f.Cell(0, 2)->Position;
    s->Init(100, start, 2, {1, 0}, false);
    f.h.StepSeconds(1.1f);  // grown
    ASSERT_FLOAT_EQ(s->Scale, 3.0f);
    s->GoMove();
    s->rigibody->SetVelocity({0, 0});  // the test moves it
    eng::Ref<BigGreenStar> ref = s;
    int col = 0;
    for (size_t i = 0; i < c.hits.size(); ++i) {
        const auto [dist, what] = c.hits[i];
        const eng::Vec2 at = start + eng::Vec2{dist, 0.0f};
        ASSERT_TRUE(ref) << "spent early, before hit " << i;
        s->transform()->SetPosition(at);
        s->UpdateThis();  // the frame step notes where it is
        if (what == 'z') {
            ZombieBase* z = f.Post(2, at.x);
            s->TriggerEnter(f.BodyOf(z));
            EXPECT_EQ(z->Hp(), 100000 - 100) << "hit " << i;
            EXPECT_TRUE(z->isDizzy);
        } else if (what == 'p') {
            // an enemy plant on the cell under the star
            Grid* g = f.maps->GetGridByWorldPos(at, 2);
            PlantBase* p = f.Place(PlantType::WallNut, g, 14 + col++);
            p->isHypno = true;
            p->transform()->SetPosition(at);
            s->UpdateThis();
            EXPECT_LT(p->Hp(), p->MaxHp()) << "hit " << i;
        } else {
            eng::GameObject* wall = f.h.world().CreateObject("Wall");
            wall->SetTag("Wall");
            auto* box = wall->AddComponent<eng::BoxCollider2D>();
            wall->AddComponent<MapWall>()->BlockRight = true;
            s->TriggerEnter(box);
        }
        EXPECT_EQ(static_cast<bool>(ref), c.alive[i]) << "after hit " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Scores, BigStar, testing::ValuesIn(kBig), test::CaseName());

// With a target within 4.9 ahead the charged plant grows a big star; dying before the launch
// frame launches it at once; the charge is back 10 s after the super shot ends.
TEST(Glowstarfruit, SuperShotLaunchesOnDeathAndRechargesTenSecondsAfterItEnds) {
    for (bool dies : {true, false}) {
        SCOPED_TRACE(dies ? "dies while growing" : "shoots");
        StarFixture f;
        auto* glow = static_cast<Glowstarfruit*>(f.Place(PlantType::Glowstarfruit, f.Cell(2, 2)));
        ZombieBase* z = f.Post(2, f.At(glow).x + 3.0f);
        (void)z;
        eng::ClipPlayer* body = glow->clipController.Get();
        ASSERT_TRUE(f.StepUntil(
            [&] { return body->sequenceName() == "supershoot" && body->currentFrame() > 2; }, 10.0f));
        eng::Ref<BigGreenStar> star = glow->BigStar;
        ASSERT_TRUE(star);
        EXPECT_FLOAT_EQ(star->rigibody->velocity().x, 0.0f) << "it grows on the plant";
        if (dies) {
            glow->Dead({.deadRattle = true});
            EXPECT_GT(star->rigibody->velocity().x, 0.0f) << "launched by the death";
            continue;
        }
        ASSERT_TRUE(f.StepUntil([&] { return body->sequenceName() == "idel"; }, 10.0f));
        EXPECT_GT(star->rigibody->velocity().x, 0.0f);
        EXPECT_FALSE(glow->BigStar);
        EXPECT_FALSE(glow->HaveBigStar);
        f.h.StepSeconds(9.8f);
        EXPECT_FALSE(glow->HaveBigStar);
        f.h.StepSeconds(0.3f);
        EXPECT_TRUE(glow->HaveBigStar);
    }
}

}  // namespace
