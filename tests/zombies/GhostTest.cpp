// The ghost from its template and row: hit points from the rolled speed, the translucent set-up,
// solidity near the centres of lit cells and shots passing through it elsewhere, a drift that
// never stops to eat, swims or changes lane, the death fade, the LAN code, and a headless run
// across the back swamp past a plantern's light.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "net/NetCapture.h"
#include "net/NetCodes.h"
#include "net/NetRecords.h"
#include "plants/PlantBase.h"
#include "zombies/Ghost.h"
#include "zombies/KindPlayFixture.h"

namespace {

using test::KindPlayFixture;

bool Solid(const Ghost* g) { return g->capsuleCollider2D && g->capsuleCollider2D->enabled(); }
float Alpha(const Ghost* g) {
    for (const auto& r : g->sprites)
        if (r) return r->color().a;
    return -1.0f;
}

TEST(Ghost, HitPointsFromItsSpeed) {
    const std::pair<float, int> cases[] = {{0.8f, 26}, {1.5f, 40},   {1.51f, 60}, {1.6f, 62},
                                           {2.0f, 70}, {2.01f, 110}, {2.1f, 112}, {2.5f, 120}};
    for (auto [s, hp] : cases) EXPECT_EQ(Ghost::HpForSpeed(s), hp) << s;
}

// Set up translucent and walking, with the lock that keeps it from eating, no butter or chill,
// no shadow, water and lane changes ignored; its hit points and walk follow the rolled speed.
TEST(Ghost, SetUpTranslucent) {
    KindPlayFixture f;
    for (int i = 0; i < 5; ++i) {
        auto* g = f.Spawn<Ghost>(ZombieType::Ghost, f.Cell(7, i));
        ASSERT_NE(g, nullptr);
        EXPECT_GE(g->OwnerSpeed, 0.8f);
        EXPECT_LE(g->OwnerSpeed, 2.5f);
        EXPECT_EQ(g->Hp(), Ghost::HpForSpeed(g->OwnerSpeed));
        EXPECT_EQ(g->MaxHP(), g->Hp());
        EXPECT_FLOAT_EQ(g->Speed(), g->OwnerSpeed);
        EXPECT_FLOAT_EQ(g->AnToSpeed(), g->OwnerSpeed);
        EXPECT_EQ(g->attackValue(), 5.0f);
        EXPECT_EQ(g->Template().name(), "GhostZombie");
        EXPECT_FALSE(Solid(g));
        EXPECT_FALSE(g->isLight);
        EXPECT_FLOAT_EQ(Alpha(g), 0.6f);
        EXPECT_TRUE(g->dontChangeState);
        EXPECT_FALSE(g->needInWater);
        EXPECT_FALSE(g->needChangeLine);
        EXPECT_FALSE(g->canButter);
        EXPECT_FALSE(g->canFrozen);
        EXPECT_TRUE(g->canIce);
        EXPECT_FALSE(g->Shadow && g->Shadow->enabled());
        EXPECT_EQ(g->State(), ZombieState::Walk);
    }
}

// Peas pass through it on unlit cells (they hit the bucket zombie behind it); within 0.8 of a
// lit cell's centre it turns solid and the peas hit it; it stays solid across the border until it
// nears the centre of an unlit cell.
TEST(Ghost, SolidOnlyNearLitCells) {
    KindPlayFixture f;
    const int lane = 2;
    for (int col : {4, 5}) f.Cell(col, lane)->LightNum = 1;
    ASSERT_NE(f.Stack(f.Cell(0, lane), {PlantType::Repeater}), nullptr);
    auto* g = f.Spawn<Ghost>(ZombieType::Ghost, f.Cell(7, lane));
    ZombieBase* behind = f.Spawn(ZombieType::BucketZombie, f.Cell(8, lane), 0.3f);
    ASSERT_TRUE(g && behind);
    g->OwnerSpeed = 2.5f;  // the slowest and toughest
    g->OwnerHp = Ghost::HpForSpeed(2.5f);
    g->Hp(g->OwnerHp);
    g->Speed(2.5f);
    const int full = g->Hp();
    const int bucket = behind->Hp();
    const float lit = f.Cell(5, lane)->Position.x;
    ASSERT_TRUE(f.StepUntil([&] { return g->Position().x < lit + 0.85f; }, 30.0f));
    EXPECT_FALSE(Solid(g));
    EXPECT_EQ(g->Hp(), full) << "the peas passed through it";
    EXPECT_LT(behind->Hp(), bucket) << "and hit the zombie behind it";
    ASSERT_TRUE(f.StepUntil([&] { return Solid(g); }, 2.0f));
    EXPECT_LT(g->Position().x, lit + 0.8f);
    EXPECT_TRUE(g->isLight);
    EXPECT_FLOAT_EQ(Alpha(g), 1.0f);
    ASSERT_TRUE(f.StepUntil([&] { return g->Hp() < full; }, 5.0f)) << "solid, the peas hit it";
    // Past the lit cells and the border it is still solid, until near the next centre.
    const float unlit = f.Cell(3, lane)->Position.x;
    ASSERT_TRUE(f.StepUntil([&] { return g->Position().x < unlit + 0.85f || g->Hp() <= 0; }, 10.0f));
    if (g->Hp() > 0) {
        EXPECT_TRUE(Solid(g)) << "across the border";
        ASSERT_TRUE(f.StepUntil([&] { return !Solid(g); }, 2.0f));
        EXPECT_LT(g->Position().x, unlit + 0.8f);
        EXPECT_FLOAT_EQ(Alpha(g), 0.6f);
    }
}

// It walks through a wall-nut and over a pool without stopping, swimming or being held.
TEST(Ghost, DriftsThroughPlantsAndOverWater) {
    KindPlayFixture f("BackSwamp", 0.02f);
    PlantBase* nut = f.Stack(f.Cell(6, 2), {PlantType::WallNut});  // on the lane's dry cells
    ASSERT_NE(nut, nullptr);
    const float nutHp = nut->hp;
    auto* onLand = f.Spawn<Ghost>(ZombieType::Ghost, f.Cell(8, 2));
    auto* overWater = f.Spawn<Ghost>(ZombieType::Ghost, f.Cell(9, 1));
    ASSERT_TRUE(onLand && overWater);
    onLand->Butter(true);
    onLand->Frozen({1, 0}, false, 1);
    EXPECT_FALSE(onLand->isButter);
    EXPECT_EQ(onLand->FrozenLevel(), 0);
    bool ate = false, swam = false;
    ASSERT_TRUE(f.StepUntil(
        [&] {
            ate = ate || onLand->State() == ZombieState::Attack;
            swam = swam || overWater->InWater() || overWater->going;
            return onLand->Position().x < f.Cell(5, 2)->Position.x &&
                   overWater->Position().x < f.Cell(3, 1)->Position.x;
        },
        60.0f));
    EXPECT_FALSE(ate);
    EXPECT_FLOAT_EQ(nut->hp, nutHp);
    EXPECT_FALSE(swam);
    EXPECT_EQ(overWater->CurrLine(), 1);
}

// Shot dead it dies (a lit ghost is hit); the death clip's event fades it out completely.
TEST(Ghost, DeathAndFade) {
    KindPlayFixture f;
    auto* g = f.Spawn<Ghost>(ZombieType::Ghost, f.Cell(6, 1));
    ASSERT_NE(g, nullptr);
    g->Hurt(g->Hp(), {1, 0}, false, true);
    EXPECT_EQ(g->State(), ZombieState::Dead);
    EXPECT_EQ(f.Change(g), 31);
    g->SpecialAnimEvent1();
    EXPECT_FLOAT_EQ(Alpha(g), 0.0f);
    EXPECT_FALSE(g->isDropArm);
}

// The host sends the rolled speed; a guest takes the same speed value and hit points.
TEST(Ghost, SameSpeedAndHitPointsOnEveryPeer) {
    KindPlayFixture f;
    f.Host();
    test::NetCapture net(f.h.world());
    auto* g = f.Spawn<Ghost>(ZombieType::Ghost, f.Cell(7, 1));
    ASSERT_NE(g, nullptr);
    SynItem sent;
    for (const SynItem& s : net.Sent<net::HostMsg::SynBag>())
        if (s.Type == 2 && s.OnlineId == g->OnlineId && s.SynCode[0] == 2) sent = s;
    EXPECT_EQ(sent.SynCode, (std::array<int, 4>{2, 0, 0, 0}));
    EXPECT_FLOAT_EQ(sent.Twofloat.x, g->OwnerSpeed);

    KindPlayFixture guest;
    guest.Guest();
    auto* copy = guest.Spawn<Ghost>(ZombieType::Ghost, guest.Cell(7, 1));
    ASSERT_NE(copy, nullptr);
    sent.OnlineId = copy->OnlineId;
    copy->OnlineSynZombie(sent);
    EXPECT_FLOAT_EQ(copy->OwnerSpeed, g->OwnerSpeed);
    EXPECT_EQ(copy->MaxHP(), g->MaxHP());
    EXPECT_EQ(copy->Hp(), g->Hp());
    EXPECT_FLOAT_EQ(copy->Speed(), g->Speed());
}

// A ghost crosses the back swamp's lane 2 over a small defence: in the light of a plantern it is
// solid and the repeaters hit it; it drifts over them without stopping, fades again beyond the
// light and goes on over the pool without swimming. A line for each act.
TEST(GhostRun, FadesPastAPlanternOnTheBackSwamp) {
    KindPlayFixture f("BackSwamp", 0.02f);
    const int lane = 2;
    for (int col : {5, 6}) ASSERT_NE(f.Stack(f.Cell(col, lane), {PlantType::Repeater}), nullptr);
    ASSERT_NE(f.Stack(f.Cell(7, lane), {PlantType::Plantern}), nullptr);
    auto* g = f.Enter<Ghost>(ZombieType::Ghost, lane);
    ASSERT_NE(g, nullptr);
    g->OwnerSpeed = 2.5f;
    g->OwnerHp = 600;  // tougher than any rolled ghost, so that it lives to fade again
    g->Hp(600);
    g->Speed(2.5f);
    eng::Ref<Ghost> ghost = g;
    int last = g->Hp();
    bool solid = false, hit = false, over = false, faded = false, overWater = false;
    f.StepUntil(
        [&] {
            if (!ghost) return true;
            const Grid* cell = g->CurrGrid();
            const int col = cell ? cell->Point.x : -1;
            if (!solid && Solid(g)) {
                solid = true;
                f.Act("GhostRun", "in the plantern's light it turns solid at column " + std::to_string(col));
            }
            if (solid && !hit && g->Hp() < last) {
                hit = true;
                f.Act("GhostRun", "solid, a pea hits it: " + std::to_string(g->Hp()) + " hit points left");
            }
            if (!over && col == 5) {
                over = true;
                f.Act("GhostRun", std::string("it drifts over the repeaters, ") +
                                      (g->State() == ZombieState::Walk ? "eating nothing" : "stopping"));
            }
            if (solid && !faded && !Solid(g)) {
                faded = true;
                f.Act("GhostRun", "beyond the light it fades again at column " + std::to_string(col));
            }
            if (faded && !overWater && cell && cell->isWaterGrid) {
                overWater = true;
                f.Act("GhostRun", std::string("it drifts over the pool, ") +
                                      (g->InWater() ? "swimming" : "not swimming"));
            }
            last = g->Hp();
            return faded && overWater;
        },
        120.0f);
    EXPECT_TRUE(solid);
    EXPECT_TRUE(hit);
    EXPECT_TRUE(over);
    EXPECT_TRUE(faded);
    EXPECT_TRUE(overWater);
    EXPECT_FALSE(ghost && g->InWater());
}

}  // namespace
