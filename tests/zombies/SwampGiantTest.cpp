// The swamp giant and its crocodile from their templates and rows: each sub-kind's hit points,
// head, speed and crocodile, the hat's wear and loss with the holds it never refuses, the smash,
// the crocodile throw's rule, flight and landing, the burnt corpse, and a headless run across the
// swamp front. What it does as the giant does (the LAN codes, the hypnotised giant's throw) is a
// row of GiantTest's table of both giants.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "plants/PlantBase.h"
#include "zombies/CharredZombie.h"
#include "zombies/Crocodile.h"
#include "zombies/KindPlayFixture.h"
#include "zombies/SwampGargantuar.h"

namespace {

using test::KindPlayFixture;
using T = SwampGargantuarType;
const eng::Vec2 kFront{1.0f, 0.0f};

std::vector<Crocodile*> Crocodiles(KindPlayFixture& f) { return f.Zombies<Crocodile>(); }

SwampGargantuar* Giant(KindPlayFixture& f, Grid* cell, ZombieType kind = ZombieType::SwampGargantuar) {
    return f.Spawn<SwampGargantuar>(kind, cell);
}

TEST(SwampGiant, SubKindsFromTheirRows) {
    struct Case {
        ZombieType kind;
        T type;
        int hp;
        bool blue, crocodile;
        float speed, rate;
    };
    const Case cases[] = {
        {ZombieType::SwampGargantuar, T::Normal, 4800, false, true, 4.2f, 1.0f},
        {ZombieType::SwampGargantuarNoCro, T::NoCrocodile, 4800, false, false, 4.2f, 1.0f},
        {ZombieType::SwampGargantuarBlueEye, T::Blueeye, 7800, true, true, 3.0f, 1.5f},
        {ZombieType::SwampGargantuarBlueEyeNoCro, T::BlueeyeNoCrocodile, 7800, true, false, 3.0f, 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        KindPlayFixture f;
        SwampGargantuar* g = Giant(f, f.Cell(6, 1), c.kind);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->Type, c.type);
        EXPECT_EQ(g->Hp(), c.hp);
        EXPECT_EQ(g->GetTypeHp(), c.hp);
        EXPECT_EQ(g->Template().name(), "SwampGargantuar");
        EXPECT_EQ(g->HeadRenderer.Picture().path, (c.blue ? g->NormalBlueHead : g->normalHead).path);
        EXPECT_EQ(g->EquipRenderer.Picture().path, g->hat1.path);
        EXPECT_EQ(g->CrocodileSprites.front().Shown(), c.crocodile);
        EXPECT_EQ(g->CrocodileRope.Shown(), c.crocodile);
        EXPECT_EQ(g->isNoCrocodile, !c.crocodile);
        EXPECT_TRUE(g->canButter && g->canIce && g->canFrozen) << "hat or no hat";
        EXPECT_FLOAT_EQ(g->Speed(), c.speed);
        EXPECT_FLOAT_EQ(g->SpeedRate(), c.rate);
        EXPECT_EQ(g->attackValue(), 2000.0f);
        EXPECT_EQ(g->OnlineIdNum(), 2);
        EXPECT_FALSE(g->CanEatByChomper());
        EXPECT_FALSE(g->CanUseLadder());
        // A new life of the pooled copy does not pile the bonus up.
        g->Init(1, 1, f.Cell(6, 1)->Position, false);
        EXPECT_FLOAT_EQ(g->SpeedRate(), c.rate);
    }
}

// The hat wears by the row's stages and is thrown off at the last one; butter, ice and chill
// work all along. The ordinary swamp giant's hat goes at 3000, the blue-eyed one's at 4500.
TEST(SwampGiant, HatStagesAndHolds) {
    struct Case {
        ZombieType kind;
        std::vector<std::pair<int, int>> steps;  // hit points, hat 1..3 or 0
    };
    const Case cases[] = {
        {ZombieType::SwampGargantuarNoCro, {{4201, 1}, {4200, 2}, {3600, 3}, {3001, 3}, {3000, 0}}},
        {ZombieType::SwampGargantuarBlueEyeNoCro, {{7201, 1}, {7200, 2}, {6600, 3}, {4501, 3}, {4500, 0}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        KindPlayFixture f;
        SwampGargantuar* g = Giant(f, f.Cell(8, 2), c.kind);
        ASSERT_NE(g, nullptr);
        const eng::Sprite* hats[] = {nullptr, &g->hat1, &g->hat2, &g->hat3};
        for (auto [hp, hat] : c.steps) {
            g->Hurt(g->Hp() - hp, kFront, false, false);
            if (hat)
                EXPECT_EQ(g->EquipRenderer.Picture().path, hats[hat]->path) << hp;
            else
                EXPECT_FALSE(g->EquipRenderer.Shown()) << hp;
        }
        EXPECT_EQ(f.Active("EquipDropEF"), 1) << "the hat is thrown off";
        KindPlayFixture h;
        SwampGargantuar* hatted = Giant(h, h.Cell(8, 2), c.kind);
        hatted->Butter(true);
        EXPECT_TRUE(hatted->isButter);
        hatted->UnButter();
        hatted->Ice(true);
        EXPECT_TRUE(hatted->isIcetrap);
        hatted->UnIce();
        hatted->Frozen({1, 0}, false, 1);
        EXPECT_GT(hatted->FrozenLevel(), 0);
    }
}

// The battered looks at half and a quarter, and the smash: from 1.5 into the next cell, flat for
// 2000 on the plant of its own cell first, with the camera's shake.
TEST(SwampGiant, BatteredLookAndSmash) {
    KindPlayFixture f;
    SwampGargantuar* g = Giant(f, f.Cell(8, 2), ZombieType::SwampGargantuarBlueEyeNoCro);
    g->Hurt(g->Hp() - 3900, kFront, false, false);
    EXPECT_EQ(g->HeadRenderer.Picture().path, g->BungeeBlueHead.path);
    EXPECT_EQ(g->BodyRenderer.Picture().path, g->Body2.path);
    g->Hurt(g->Hp() - 1950, kFront, false, false);
    EXPECT_EQ(g->BodyRenderer.Picture().path, g->Body3.path);
    EXPECT_EQ(g->MidArmRenderer.Picture().path, g->BungeeArm.path);

    KindPlayFixture s;
    Grid* cell = s.Cell(4, 3);
    PlantBase* nut = s.Stack(cell, {PlantType::WallNut});
    eng::Ref<PlantBase> nutRef = nut;
    SwampGargantuar* giant = s.Spawn<SwampGargantuar>(ZombieType::SwampGargantuar, cell, 1.45f);
    s.h.StepFrames(1);
    ASSERT_EQ(giant->State(), ZombieState::Attack);
    EXPECT_EQ(s.Change(giant), 21);
    giant->SpecialAnimEvent2();
    EXPECT_FALSE(nutRef && !nut->isDead() && nut->hp > 2000.0f) << "2000 flat";
    EXPECT_TRUE(s.cam->isShaking());
}

// At half its hit points (2400 of 4800, 3900 of 7800) it throws its crocodile when its lane's far
// end lies more than 6 ahead; the kinds without one never throw. The crocodile leaves from 2.26
// ahead and 2.56 up, lands 5.5 ahead on the lane's line with the giant's id minus 1 and walks on.
TEST(SwampGiant, CrocodileThrowRuleAndLanding) {
    struct Case {
        const char* name;
        ZombieType kind;
        int column;
        bool throws;
    };
    const Case cases[] = {{"Normal", ZombieType::SwampGargantuar, 8, true},
                          {"BlueEye", ZombieType::SwampGargantuarBlueEye, 8, true},
                          {"TooNear", ZombieType::SwampGargantuar, 4, false},
                          {"NoCrocodile", ZombieType::SwampGargantuarNoCro, 8, false},
                          {"BlueNoCrocodile", ZombieType::SwampGargantuarBlueEyeNoCro, 8, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KindPlayFixture f;
        SwampGargantuar* g = Giant(f, f.Cell(c.column, 2), c.kind);
        ASSERT_NE(g, nullptr);
        g->OnlineId = 40;
        g->Hurt(g->Hp() - g->MaxHP() / 2 - 1, kFront, false, false);
        EXPECT_EQ(g->State(), ZombieState::Walk) << "above half";
        g->Hurt(1, kFront, false, false);
        EXPECT_EQ(g->State() == ZombieState::Attack && f.Change(g) == 41, c.throws);
        if (!c.throws) {
            f.h.StepSeconds(2.0f);
            EXPECT_TRUE(Crocodiles(f).empty());
            continue;
        }
        const eng::Vec2 at = g->Position();
        ASSERT_TRUE(f.StepUntil([&] { return !Crocodiles(f).empty(); }, 3.0f));
        Crocodile* croc = Crocodiles(f).front();
        EXPECT_TRUE(g->isNoCrocodile);
        EXPECT_FALSE(g->CrocodileSprites.front().Shown());
        EXPECT_FALSE(g->CrocodileRope.Shown());
        EXPECT_EQ(croc->OnlineId, 39);
        EXPECT_TRUE(croc->needMove);
        EXPECT_FALSE(croc->capsuleCollider2D->enabled());
        EXPECT_NEAR(croc->Position().x, at.x - 2.26f, 0.1f);
        EXPECT_NEAR(croc->Position().y, at.y + 2.56f, 0.1f);
        ASSERT_TRUE(f.StepUntil([&] { return !croc->needMove; }, 3.0f));
        EXPECT_NEAR(croc->Position().x, at.x - 5.5f, 0.15f);
        EXPECT_NEAR(croc->Position().y, f.Cell(0, 2)->Position.y, 0.1f);
        EXPECT_TRUE(croc->capsuleCollider2D->enabled());
        EXPECT_EQ(croc->State(), ZombieState::Walk);
        ASSERT_TRUE(f.StepUntil([&] { return g->State() == ZombieState::Walk; }, 3.0f)) << "the throw ends";
        g->Hurt(1, kFront, false, false);
        EXPECT_EQ(Crocodiles(f).size(), 1u) << "one crocodile a life";
    }
}

// Burnt, it leaves the giant's corpse drawn in the burnt swamp giant's own pictures.
TEST(SwampGiant, CharredCorpse) {
    KindPlayFixture f;
    SwampGargantuar* g = Giant(f, f.Cell(7, 0));
    g->BoomHurt(9000, false);
    CharredZombie* corpse = nullptr;
    for (eng::GameObject* r : f.h.world().roots())
        for (CharredZombie* c : r->GetComponentsInChildren<CharredZombie>())
            if (c->gameObject()->activeInHierarchy()) corpse = c;
    ASSERT_NE(corpse, nullptr);
    EXPECT_EQ(corpse->Swampgar.path, "art/zombies/CharredSwampGargantuar/{part}.svg");
    const eng::Sprite* eye = corpse->ClipController()->GetTexture("_EyeTex");
    EXPECT_TRUE(!eye || eye->empty()) << "no imp on its back";
}

// A swamp giant, its hat already shot off, crosses the swamp front's lane 3 against a wall-nut and
// repeaters on the upper step: it smashes the nut, throws its crocodile at half its hit points, and
// the crocodile lands and goes on. A line for each act.
TEST(SwampGiantRun, SmashesAndThrowsOnTheSwampFront) {
    KindPlayFixture f("FrontSwamp", 0.02f);
    const int lane = 3;
    PlantBase* nut = f.Stack(f.Cell(8, lane), {PlantType::WallNut});
    ASSERT_NE(nut, nullptr);
    eng::Ref<PlantBase> nutRef = nut;
    for (int col : {0, 6, 7}) ASSERT_NE(f.Stack(f.Cell(col, lane), {PlantType::Repeater}), nullptr);
    SwampGargantuar* g = f.Enter<SwampGargantuar>(ZombieType::SwampGargantuar, lane);
    ASSERT_NE(g, nullptr);
    g->Hurt(g->Hp() - 2900, kFront, false, false);  // worn by the battle before it: its hat is gone
    eng::Ref<SwampGargantuar> giant = g;
    bool smashed = false, threw = false, landed = false;
    eng::Ref<Crocodile> croc;
    double landedAt = 0.0;
    f.StepUntil(
        [&] {
            if (!smashed && (!nutRef || nut->isDead())) {
                smashed = true;
                f.Act("SwampGiantRun", "the swamp giant smashed the wall-nut flat");
            }
            if (!threw && giant && !Crocodiles(f).empty()) {
                threw = true;
                croc = Crocodiles(f).front();
                f.Act("SwampGiantRun",
                      "at " + std::to_string(g->Hp()) + " hit points it threw its crocodile");
            }
            if (!landed && croc && !croc->needMove) {
                landed = true;
                landedAt = f.Now();
                f.Act("SwampGiantRun", "the crocodile landed in column " +
                                           std::to_string(croc->CurrGrid()->Point.x) +
                                           (croc->CurrGrid()->isWaterGrid ? ", in the pool" : ", on land"));
            }
            return landed && f.Now() > landedAt + 3.0;
        },
        200.0f);
    if (croc)
        f.Act("SwampGiantRun", std::string("the crocodile ") + (croc->InWater() ? "swims" : "walks") + " on");
    EXPECT_TRUE(smashed);
    EXPECT_TRUE(threw);
    EXPECT_TRUE(landed);
}

}  // namespace
