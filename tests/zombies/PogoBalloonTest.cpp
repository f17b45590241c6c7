// The pogo and the balloon zombies from their real templates and clips: the hops' peaks, the stop
// before a plant and the leap over it, the tall-nut's bonk, the magnet, the stick's wear; the
// balloon floating over the plants, its pop and landing, and the blover blowing it away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/Allcoin.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Transform.h"
#include "zombies/BalloonZombie.h"
#include "zombies/PogoZombie.h"
#include "zombies/YardKindsFixture.h"

namespace {
using test::YardKindsFixture;
}  // namespace

// A hop rises at 1.2 + 0.7 n units a second to 0.8 (1.2 + 0.7 n) above rest, n the hop count:
// 0.96 bouncing along, then 1.52, 2.08, 2.64 before a plant and 3.2 in the leap; it takes 0.8 s
// up whatever the count, and falls back 1.2 times as fast.
TEST(Pogo, HopPeaks) {
    const float peaks[] = {0.96f, 1.52f, 2.08f, 2.64f, 3.2f};
    YardKindsFixture f;
    for (int n = 0; n <= 4; ++n) {
        SCOPED_TRACE(n);
        auto* z = f.Spawn<PogoZombie>(ZombieType::PogoZombie, f.Cell(6, 2));
        ASSERT_NE(z, nullptr);
        z->animator->SetSpeed(0.0f);                                // no clip events: the hop alone
        z->anim->SetLocalPosition({PogoZombie::kAnimX, z->animY});  // from rest (set-up leaves it 0.1 under)
        z->jumpNum = n;
        z->isGoUp = true;
        double up = -1;
        const double t0 = f.h.world().time().time;
        for (int i = 0; i < 300 && up < 0; ++i) {
            f.h.StepFrames(1);
            if (z->HopHeight() >= peaks[n] - 1e-4f) up = f.h.world().time().time - t0;
        }
        EXPECT_NEAR(up, 0.8, 0.02);
        f.h.StepSeconds(0.5f);
        EXPECT_NEAR(z->HopHeight(), peaks[n], 1e-4f) << "it waits at the top";
        z->isGoUp = false;
        f.h.StepSeconds(0.8f / 1.2f + 0.02f);
        EXPECT_NEAR(z->HopHeight(), 0.0f, 1e-4f) << "back at rest";
        z->DirectDead({});
    }
}

// Before an edible plant of the side it attacks it stops, hops three times ever higher and leaps
// over it during one hop at 1.33 units a second with its collider off, then bounces on behind
// it; a spike weed or a plant of its own side does not stop it.
TEST(Pogo, StopsHopsAndLeapsOverAPlant) {
    struct Case {
        const char* name;
        PlantType kind;
        bool ownSide;
        bool stops;
    };
    const Case cases[] = {{"WallNut", PlantType::WallNut, false, true},
                          {"SpikeWeed", PlantType::Spike, false, false},
                          {"OwnSidesNut", PlantType::WallNut, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        YardKindsFixture f;
        Grid* cell = f.Cell(4, 2);
        PlantBase* plant = f.Plant(c.kind, cell);
        ASSERT_NE(plant, nullptr);
        plant->isHypno = c.ownSide;
        auto* z = f.Spawn<PogoZombie>(ZombieType::PogoZombie, f.Cell(6, 2));
        ASSERT_NE(z, nullptr);
        EXPECT_FLOAT_EQ(z->Speed(), 2.0f);
        EXPECT_FALSE(z->canIce);
        std::vector<int> counts{0};
        float stoppedAt = 99.0f, leapStartX = 0.0f, leapEndX = 0.0f;
        double leapStart = -1, leapEnd = -1;
        bool colliderOffInLeap = true;
        for (float t = 0.0f; t < 20.0f && z->Position().x > cell->Position.x - 2.0f; t += f.h.dt()) {
            f.h.StepFrames(1);
            if (z->jumpNum != counts.back()) counts.push_back(z->jumpNum);
            if (!z->anCanMove && z->jumpNum < 4) stoppedAt = std::min(stoppedAt, z->Position().x);
            if (z->jumpNum == 4) {
                if (leapStart < 0) {
                    leapStart = f.h.world().time().time;
                    leapStartX = z->Position().x;
                }
                colliderOffInLeap = colliderOffInLeap && !f.ColliderOn(z);
            } else if (leapStart >= 0 && leapEnd < 0) {
                leapEnd = f.h.world().time().time;
                leapEndX = z->Position().x;
            }
        }
        EXPECT_EQ(plant->Hp(), plant->MaxHp()) << "never bitten";
        EXPECT_LT(z->Position().x, cell->Position.x - 1.0f) << "it got past";
        if (!c.stops) {
            EXPECT_EQ(counts, std::vector<int>{0});
            continue;
        }
        EXPECT_EQ(counts, (std::vector<int>{0, 1, 2, 3, 4, 0}));
        EXPECT_GE(stoppedAt, cell->Position.x) << "before the centre";
        EXPECT_LT(stoppedAt, cell->Position.x + 0.7f);
        EXPECT_TRUE(colliderOffInLeap);
        EXPECT_TRUE(f.ColliderOn(z));
        ASSERT_GT(leapEnd, leapStart);
        EXPECT_NEAR((leapStartX - leapEndX) / (leapEnd - leapStart), 1.33, 0.05);
        EXPECT_LT(leapEndX, cell->Position.x) << "it landed behind the plant";
        EXPECT_FLOAT_EQ(z->Speed(), 2.0f);
    }
}

// A tall-nut (or a carrier holding one) under the leap: it bonks, its stick falls and it walks
// and eats at speed 4.5 like an ordinary zombie.
TEST(Pogo, ATallnutStopsTheLeap) {
    for (bool carried : {false, true}) {
        SCOPED_TRACE(carried ? "a tall-nut in a pot" : "a tall-nut");
        YardKindsFixture f;
        Grid* cell = f.Cell(4, 2);
        if (carried) {
            ASSERT_TRUE(test::PlaceAsPlayer(PlantType::Pot, cell));
            ASSERT_TRUE(test::PlaceAsPlayer(PlantType::Tallnut, cell));
            ASSERT_EQ(cell->CurrPlantBase()->GetPlantType(), PlantType::Pot);
        } else {
            ASSERT_TRUE(f.Plant(PlantType::Tallnut, cell));
        }
        auto* z = f.Spawn<PogoZombie>(ZombieType::PogoZombie, f.Cell(6, 2));
        ASSERT_TRUE(f.StepUntil([&] { return !z->OnStick(); }, 20.0f));
        EXPECT_EQ(f.Active("EquipDropEF"), 1) << "the stick falls";
        EXPECT_FLOAT_EQ(z->Speed(), 4.5f);
        EXPECT_TRUE(z->canIce);
        EXPECT_FALSE(z->dontChangeState);
        EXPECT_TRUE(f.ColliderOn(z));
        ASSERT_TRUE(f.StepUntil([&] { return z->State() == ZombieState::Attack; }, 5.0f)) << "then it eats";
        f.h.StepSeconds(1.0f);
        EXPECT_NEAR(z->anim->localPosition().y, PogoZombie::kFeetY, 1e-4f) << "down on its feet";
    }
}

// A magnet takes the stick at any time with the same result, without a bonk or a falling stick.
TEST(Pogo, AMagnetTakesTheStick) {
    YardKindsFixture f;
    auto* z = f.Spawn<PogoZombie>(ZombieType::PogoZombie, f.Cell(6, 2));
    ASSERT_NE(z, nullptr);
    f.h.StepSeconds(0.5f);
    ZombiePart stick = z->GetEquipSprite(true);
    EXPECT_TRUE(stick);
    EXPECT_FALSE(z->OnStick());
    EXPECT_FALSE(z->GetEquipSprite(false));
    EXPECT_EQ(f.Active("EquipDropEF"), 0);
    EXPECT_FLOAT_EQ(z->Speed(), 4.5f);
    EXPECT_EQ(f.AnimState(z), "walk1");
    f.h.StepSeconds(2.0f);
    EXPECT_NEAR(z->anim->localPosition().y, PogoZombie::kFeetY, 1e-4f);
    EXPECT_NEAR(z->anim->localPosition().x, PogoZombie::kAnimX, 1e-4f);
}

// The stick looks worn below 320 and nearly broken below 160, one stage per hit at most.
TEST(Pogo, StickWear) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> hits;  // damage, stage shown after it (1..3)
    };
    const Case cases[] = {
        {"StepByStep", {{100, 1}, {81, 2}, {100, 2}, {60, 3}}},
        {"OneStagePerHit", {{400, 2}, {10, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        YardKindsFixture f;
        auto* z = f.Spawn<PogoZombie>(ZombieType::PogoZombie, f.Cell(6, 2));
        ASSERT_NE(z, nullptr);
        const std::string pics[] = {"", z->Pogo1.path, z->Pogo2.path, z->Pogo3.path};
        EXPECT_EQ(z->Pogo.Picture().path, pics[1]);
        for (auto [damage, stage] : c.hits) {
            z->Hurt(damage, {1.0f, 0.0f}, false, false);
            EXPECT_EQ(z->Pogo.Picture().path, pics[stage]) << "at " << z->Hp();
        }
    }
}

// Floating it passes over every plant without eating, out of reach of shots that hit by
// collision; the first damaging hit pops it: it sinks to the ground, can be hit and trapped in
// ice again, and walks on at 4.5 eating what stands in its way.
TEST(Balloon, FloatsOverThePlantsUntilTheFirstHitPopsIt) {
    YardKindsFixture f;
    PlantBase* nut = f.Plant(PlantType::WallNut, f.Cell(5, 2));
    PlantBase* second = f.Plant(PlantType::WallNut, f.Cell(2, 2));
    auto* z = f.Spawn<BalloonZombie>(ZombieType::BalloonZombie, f.Cell(7, 2));
    ASSERT_TRUE(nut && second && z);
    EXPECT_TRUE(z->IsFly());
    EXPECT_FALSE(f.ColliderOn(z));
    EXPECT_FALSE(z->canIce);
    EXPECT_FLOAT_EQ(z->Speed(), 2.2f);
    ASSERT_TRUE(f.StepUntil([&] { return z->Position().x < f.Cell(4, 2)->Position.x; }, 20.0f));
    EXPECT_EQ(nut->Hp(), nut->MaxHp()) << "floated over it";
    EXPECT_EQ(z->State(), ZombieState::Walk);

    z->Hurt(20, {1.0f, 0.0f}, false, false);
    EXPECT_FALSE(z->IsFly());
    EXPECT_EQ(z->Hp(), 330);
    EXPECT_FLOAT_EQ(z->Speed(), 4.5f);
    EXPECT_EQ(f.AnimState(z), "pop");
    EXPECT_FALSE(z->anCanMove);
    ASSERT_TRUE(f.StepUntil([&] { return f.ColliderOn(z); }, 2.0f)) << "hittable from the pop's event 1";
    ASSERT_TRUE(f.StepUntil([&] { return f.AnimState(z) == "walk1"; }, 2.0f)) << "landed";
    EXPECT_TRUE(z->canIce);
    EXPECT_FALSE(z->dontChangeState);
    EXPECT_NEAR(z->anim->localPosition().y, BalloonZombie::kLandedY, 1e-4f);
    ASSERT_TRUE(f.StepUntil([&] { return z->State() == ZombieState::Attack; }, 10.0f));
    f.h.StepSeconds(1.0f);
    EXPECT_LT(second->Hp(), second->MaxHp()) << "now it eats";
}

// A blow that kills it while it floats pops nothing: it dies up there.
TEST(Balloon, KilledWhileFloatingItDiesInTheAir) {
    YardKindsFixture f;
    auto* z = f.Spawn<BalloonZombie>(ZombieType::BalloonZombie, f.Cell(6, 1));
    ASSERT_NE(z, nullptr);
    z->Hurt(400, {1.0f, 0.0f}, false, false);
    EXPECT_TRUE(z->IsFly());
    EXPECT_EQ(z->State(), ZombieState::Dead);
    EXPECT_NE(f.AnimState(z), "pop");
}

// The blover blows every floating balloon zombie of its side off to the right, where it dies
// without a coin; a popped one and the other zombies only feel the wind.
TEST(Balloon, TheBloverBlowsTheFloatingOnesAway) {
    YardKindsFixture f;
    auto* floating = f.Spawn<BalloonZombie>(ZombieType::BalloonZombie, f.Cell(5, 1));
    auto* popped = f.Spawn<BalloonZombie>(ZombieType::BalloonZombie, f.Cell(5, 3));
    ZombieBase* walker = f.Spawn(ZombieType::NormalZombie, f.Cell(5, 4));
    ASSERT_TRUE(floating && popped && walker);
    popped->Hurt(20, {1.0f, 0.0f}, false, false);
    eng::Ref<BalloonZombie> gone = floating;
    const float poppedX = popped->Position().x;
    PlantBase* blover = f.Plant(PlantType::Blover, f.Cell(0, 2));
    ASSERT_NE(blover, nullptr);
    blover->PlaceOverEvent();
    float maxX = floating->Position().x;
    for (float t = 0.0f; t < 5.0f && gone; t += f.h.dt()) {
        f.h.StepFrames(1);
        if (gone) maxX = std::max(maxX, gone->Position().x);
    }
    EXPECT_FALSE(gone) << "blown off the yard";
    EXPECT_GT(maxX, 8.0f);
    EXPECT_EQ(f.Active("Goldcoin") + f.Active("Silvercoin") + f.Active("Diamond"), 0)
        << "no coin for a zombie blown away";
    EXPECT_GT(popped->Hp(), 0) << "a popped one stays";
    EXPECT_LT(popped->Position().x, poppedX + 3.0f);
    EXPECT_GT(walker->Hp(), 0);
}

// The almanac's figure (no battle runs) keeps bouncing on its stick, in place.
TEST(Pogo, TheAlmanacFigureBounces) {
    YardKindsFixture f;
    f.lvm->currLVState = LVState::Start;
    ZombieBase* z = f.zm->GetNewZombie(ZombieType::PogoZombie, true);
    auto* pogo = dynamic_cast<PogoZombie*>(z);
    ASSERT_NE(pogo, nullptr);
    pogo->InitForAlmanac({0.0f, -30.0f});
    EXPECT_FALSE(pogo->IsOVer);
    float low = 99.0f, high = -99.0f;
    for (int i = 0; i < 300; ++i) {
        f.h.StepFrames(1);
        low = std::min(low, pogo->HopHeight());
        high = std::max(high, pogo->HopHeight());
    }
    EXPECT_NEAR(high, 0.96f, 1e-3f);
    EXPECT_LT(low, 0.05f);
    EXPECT_FLOAT_EQ(pogo->Position().x, 0.0f) << "in place";
}
