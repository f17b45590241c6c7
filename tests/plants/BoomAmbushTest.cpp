// The squash, the potato mine and the tangle kelp against real basic zombies: what each goes
// for, when it is ready, and what it leaves behind. Also the host refusing the records of these
// kinds when a guest forges them.
#include <gtest/gtest.h>

#include "core/Grid.h"
#include "plants/BoomFixture.h"
#include "plants/Chomper.h"
#include "plants/PotatoMine.h"
#include "plants/Squash.h"
#include "plants/Tanglekelp.h"

namespace {

using test::BoomFixture;

// --- the squash -------------------------------------------------------------------------------

struct SquashCase {
    const char* name;
    // The zombie's x minus the squash's, negative when the zombie stands to the left.
    float dx;
    bool jumps;
};

class SquashTarget : public testing::TestWithParam<SquashCase> {};

// No frame is stepped: Attack decides within the call, so the flag and the cell can be read
// straight after it. Jumping and leaving the cell are expected together, and a squash that does
// not jump must still hold its cell.
TEST_P(SquashTarget, JumpsAtAZombieStrictlyWithinItsReachOnEitherSide) {
    BoomFixture f;
    // Set at a fixed x, so the distance to the zombie is the case's dx: 2.39 puts it at 3.39 and
    // within reach, 2.4 at 3.4 and out of it.
    Squash* s = static_cast<Squash*>(f.PlaceAt(PlantType::Squash, 4, 2, 1.0f));
    f.Still(2, 1.0f + GetParam().dx);
    s->Attack();
    EXPECT_EQ(s->isAttack, GetParam().jumps);
    EXPECT_EQ(f.Cell(4, 2)->CurrPlantBase() == nullptr, GetParam().jumps)
        << "it leaves its cell as it commits";
}

// Both sides are tried just inside 2.4 and exactly on it, so a change from strict to inclusive
// comparison, or a lost absolute value, fails a case.
INSTANTIATE_TEST_SUITE_P(Distances, SquashTarget,
                         testing::Values(SquashCase{"RightJustInside", 2.39f, true},
                                         SquashCase{"RightAtItsReach", 2.4f, false},
                                         SquashCase{"LeftJustInside", -2.39f, true},
                                         SquashCase{"LeftAtItsReach", -2.4f, false},
                                         SquashCase{"Level", 0.0f, true}),
                         test::CaseName{});

TEST(Squash, TurnsToTheSideOfItsTargetAndGoesForAPlantOnATie) {
    BoomFixture f;
    Squash* s = static_cast<Squash*>(f.Place(PlantType::Squash, f.Cell(4, 2)));
    const float x = s->transform()->position().x;
    PlantBase* enemy = f.Place(PlantType::PeaShooter, f.Cell(3, 2));
    // The flag puts the pea shooter on the other side; without it the squash would have no plant
    // to aim at and the tie would vanish.
    enemy->isHypno = true;
    // The zombie exactly as far to the right as the enemy plant to the left.
    f.Still(2, x + (x - f.Cell(3, 2)->Position.x));
    s->Attack();
    ASSERT_TRUE(s->isAttack);
    // The target is held as a game object, so a plant and a zombie can be compared through the
    // same field.
    EXPECT_EQ(s->Target.Get(), enemy->gameObject());
    EXPECT_EQ(s->clipController->sequenceName(), "lookleft") << "turning to its back";
}

TEST(Squash, PlacedBesideAZombieItStrikesAtOnceAndCrushesItOnLanding) {
    BoomFixture f;
    Squash* s = static_cast<Squash*>(f.Place(PlantType::Squash, f.Cell(4, 2)));
    eng::Ref<ZombieBase> z = f.Still(2, s->transform()->position().x + 1.2f);
    // A Ref turns false once its object is destroyed, which is what the checks below rely on; the
    // raw pointer s must not be used after that.
    eng::Ref<PlantBase> squash = s;
    // Finishing the placement is enough to start the strike; the test never calls Attack itself.
    s->PlaceOverEvent();
    EXPECT_TRUE(s->isAttack);
    EXPECT_EQ(s->clipController->sequenceName(), "lookright");
    PlantBase* next = f.Place(PlantType::PeaShooter, f.Cell(4, 2));
    EXPECT_EQ(f.Cell(4, 2)->CurrPlantBase(), next) << "the cell is free during the leap";
    // StepUntil gives the seconds that passed, or a negative value when the bound ran out first,
    // hence the check against zero.
    const float t = f.StepUntil([&] { return BoomFixture::Dying(z.Get()); }, 6.0f);
    ASSERT_GE(t, 0.0f) << "the zombie was never crushed";
    EXPECT_TRUE(squash) << "it lies a moment on land";
    // On land the squash outlives the hit briefly, so its removal is checked only after this
    // further wait.
    f.h.StepSeconds(0.6f);
    EXPECT_FALSE(squash);
    EXPECT_TRUE(next && !next->isDead()) << "its own side's plant under it is spared";
}

TEST(Squash, OnOpenWaterItSinksAtOnce) {
    BoomFixture f;
    // Turns lane 2 into water; the squash and its target both stand in it.
    f.Water(2);
    Squash* s = static_cast<Squash*>(f.Place(PlantType::Squash, f.Cell(4, 2)));
    eng::Ref<PlantBase> squash = s;
    eng::Ref<ZombieBase> z = f.Still(2, s->transform()->position().x + 0.5f);
    s->Attack();
    ASSERT_GE(f.StepUntil([&] { return BoomFixture::Dying(z.Get()); }, 6.0f), 0.0f);
    // Two frames are enough on water, where the landing on ground above needed a wait of over half
    // a second.
    f.h.StepFrames(2);
    EXPECT_FALSE(squash);
}

// --- the potato mine --------------------------------------------------------------------------

TEST(PotatoMine, ArmsAfterFifteenAwakeSecondsAndCountsOnFromWhereItSlept) {
    BoomFixture f;
    PotatoMine* m = static_cast<PotatoMine*>(f.Place(PlantType::PotatoMine, f.Cell(4, 2)));
    EXPECT_EQ(m->clipController->sequenceName(), "grow");
    f.h.StepSeconds(10.05f);
    // GlowSeconds counts down from 15: ten whole seconds leave 5. The extra 0.05 s carries the
    // test past the tenth step, so the reading does not sit on its edge.
    EXPECT_EQ(m->GlowSeconds, 5);
    m->GoSleep(false);
    // Longer than the 5 seconds that remain, so a count running on during sleep would have armed
    // the mine by now.
    f.h.StepSeconds(8.0f);
    EXPECT_EQ(m->GlowSeconds, 5) << "asleep, the count stands";
    m->GoAwake(false);
    // Awake time is now 10.05 + 4.9 = 14.95 s, just short of 15; the 0.2 s that follow bring it to
    // 15.15.
    f.h.StepSeconds(4.9f);
    EXPECT_FALSE(m->isGrowOver);
    f.h.StepSeconds(0.2f);
    EXPECT_TRUE(m->isGrowOver);
    // Armed comes before risen: isGrowOver is already set while the rising clip still plays, so
    // the idle clip is looked for later.
    f.h.StepSeconds(2.0f);
    EXPECT_EQ(m->clipController->sequenceName(), "idel") << "it has risen";
}

TEST(PotatoMine, UnarmedItDiesQuietlyArmedItBlowsUpOnContact) {
    for (bool armed : {false, true}) {
        BoomFixture f;
        PotatoMine* m = static_cast<PotatoMine*>(f.Place(PlantType::PotatoMine, f.Cell(4, 2)));
        eng::Ref<PlantBase> mine = m;
        const float x = m->transform()->position().x;
        // Past the 15 seconds of growing, and before any zombie is set down, so that contact
        // happens with a mine already armed.
        if (armed) f.h.StepSeconds(16.0f);
        // Three distances for three roles: 0.6 touches the mine and sets it off, 1.15 is caught by
        // the blast alone, and 1.3 is beyond it.
        eng::Ref<ZombieBase> near = f.Still(2, x + 0.6f), far = f.Still(2, x + 1.15f),
                             out = f.Still(2, x + 1.3f);
        if (!armed) {
            f.h.StepSeconds(1.0f);
            ASSERT_TRUE(mine) << "unarmed, a zombie on it does nothing";
            // Unarmed, the mine has to be killed by hand; its death must then hurt nobody, unlike
            // that of an eaten cherry bomb.
            BoomFixture::Eaten(m);
        } else {
            f.h.StepFrames(3);
        }
        EXPECT_FALSE(mine);
        EXPECT_EQ(BoomFixture::Dying(near.Get()), armed);
        EXPECT_EQ(BoomFixture::Dying(far.Get()), armed) << "1.15 lies within the 1.2 blast";
        EXPECT_FALSE(BoomFixture::Dying(out.Get()));
    }
}

TEST(PotatoMine, TheZombieThatBitItIsHitOnceNotTwice) {
    BoomFixture f;
    PotatoMine* m = static_cast<PotatoMine*>(f.Place(PlantType::PotatoMine, f.Cell(4, 2)));
    // Armed directly, without the fifteen seconds of growing.
    m->isGrowOver = true;
    // With 4000 hit points both zombies survive the blast, so the damage can be read off.
    ZombieBase* biter = f.Still(2, m->transform()->position().x + 0.3f, 4000);
    ZombieBase* other = f.Still(2, m->transform()->position().x + 1.0f, 4000);
    // The biter is both the attacker passed in and a zombie within the blast. One hit leaves 4000
    // - 1800 = 2200; being counted in both roles would leave 400.
    m->Hurt(10.0f, {-1.0f, 0.0f}, biter, false);
    EXPECT_EQ(biter->Hp(), 4000 - 1800);
    EXPECT_EQ(other->Hp(), 4000 - 1800);
}

// --- the tangle kelp --------------------------------------------------------------------------

struct KelpCase {
    const char* name;
    float dx;
    bool swimming;
    int hp;
    // Two separate outcomes, because a tough swimmer is grabbed and uses up the kelp but lives on.
    bool grabbed, drowns;
};

class KelpGrab : public testing::TestWithParam<KelpCase> {};

// The limit for drowning is 1800 hit points: at 1800 the swimmer dies, at 1801 it loses 500 and
// keeps 1301. Being in reach is not enough, since a zombie that is not in the water is ignored at
// the same distance.
TEST_P(KelpGrab, PullsUnderOnlyASwimmerInReach) {
    const KelpCase& c = GetParam();
    BoomFixture f;
    f.Water(1);
    Tanglekelp* k = static_cast<Tanglekelp*>(f.Place(PlantType::Tanglekelp, f.Cell(4, 1)));
    eng::Ref<PlantBase> kelp = k;
    eng::Ref<ZombieBase> z = f.Still(1, k->transform()->position().x + c.dx, c.hp);
    // Set by hand and before Attack, as this flag is what tells the swimmer from the walker.
    z->inWater = c.swimming;
    k->Attack();
    EXPECT_EQ(k->isAttack, c.grabbed);
    f.h.StepSeconds(1.0f);
    EXPECT_EQ(!kelp, c.grabbed) << "the kelp is used up by a grab";
    EXPECT_EQ(BoomFixture::Dying(z.Get()), c.drowns);
    if (c.grabbed && !c.drowns) {
        EXPECT_EQ(z->Hp(), c.hp - 500);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, KelpGrab,
                         testing::Values(KelpCase{"SwimmerDrowns", 0.5f, true, 1800, true, true},
                                         KelpCase{"ToughSwimmerTakes500", 0.5f, true, 1801, true, false},
                                         KelpCase{"WalkerIgnored", 0.5f, false, 270, false, false},
                                         KelpCase{"SwimmerOutOfReach", 0.8f, true, 270, false, false}),
                         test::CaseName{});

TEST(Tanglekelp, IsEatenOnlyWhileAsleep) {
    BoomFixture f;
    f.Water(1);
    PlantBase* k = f.Place(PlantType::Tanglekelp, f.Cell(4, 1));
    EXPECT_FALSE(k->ZombieCanEat());
    // Sleep is the only thing that changes between the two checks, so it alone makes the kelp
    // edible.
    k->GoSleep(false);
    EXPECT_TRUE(k->ZombieCanEat());
}

// --- records a guest may not cause ---------------------------------------------------------

struct ForgedCase {
    const char* name;
    PlantType kind;
    // The SynCode the guest sends. Its meaning depends on the plant: all zeros is the attack for a
    // squash and the end of chewing for a chomper.
    std::array<int, 4> code;
};

class BoomForged : public testing::TestWithParam<ForgedCase> {};

TEST_P(BoomForged, IsRefusedOnTheHost) {
    const ForgedCase& c = GetParam();
    BoomFixture f;
    f.Host();
    // Every connection counts as Ann, who also owns the plant below, so the refusal cannot come
    // from a mismatch of owner; it has to come from the record itself.
    SocketServer::Instance()->PlayerOf = [](net::ConnId) { return std::string("Ann"); };
    PlantBase* p = f.Place(c.kind, f.Cell(4, 2));
    // The same id the forged record names, so the host does find the plant.
    p->OnlineId = 41;
    p->PlacePlayer = "Ann";
    f.Still(2, p->transform()->position().x + 1.0f);  // the plant could act
    test::NetCapture net(f.h.world());
    // Handled says only that the record was decoded and reached its handler. The refusal happens
    // inside, so it shows in the plant's unchanged state and not in the verdict.
    EXPECT_EQ(f.FromGuest(2, 41, c.code), net::Delivery::Handled);
    if (auto* s = dynamic_cast<Squash*>(p)) {
        EXPECT_FALSE(s->isAttack);
    }
    if (auto* ch = dynamic_cast<Chomper*>(p)) {
        EXPECT_FALSE(ch->canSwallow);
        EXPECT_FALSE(ch->isHit);
        EXPECT_EQ(ch->clipController->sequenceName(), "idel");
    }
    // A squash that had accepted the attack would have left its cell by now.
    EXPECT_EQ(f.Cell(4, 2)->CurrPlantBase(), p);
    EXPECT_TRUE(net.Sent<net::HostMsg::SynBag>().empty()) << "nothing is repeated to the guests";
}

INSTANTIATE_TEST_SUITE_P(Codes, BoomForged,
                         testing::Values(ForgedCase{"SquashAttack", PlantType::Squash, {0, 0, 0, 0}},
                                         ForgedCase{"ChomperChewEnd", PlantType::Chomper, {0, 0, 0, 0}},
                                         ForgedCase{"ChomperBite", PlantType::Chomper, {0, 1, 1, 0}},
                                         ForgedCase{"ChomperHit", PlantType::Chomper, {0, 2, 0, 0}}),
                         test::CaseName{});

// On a guest the host's records drive the same plants.
TEST(BoomRecords, AGuestsChomperAndSquashFollowTheHost) {
    BoomFixture f;
    f.Guest();
    Chomper* c = static_cast<Chomper*>(f.Place(PlantType::Chomper, f.Cell(2, 2)));
    Squash* s = static_cast<Squash*>(f.Place(PlantType::Squash, f.Cell(6, 3)));
    f.Still(3, s->transform()->position().x + 1.0f);
    // Builds the host's record for a plant; only the code differs between the calls.
    auto record = [](std::array<int, 4> code) {
        SynItem syn;
        syn.Type = 1;
        syn.SynCode = code;
        return syn;
    };
    // The second number picks the chomper's step: 1 starts the bite, 2 marks the hit and 0 ends
    // the chewing. They are fed in the order a real bite takes.
    c->OnlineSynPlant(record({0, 1, 1, 0}));
    EXPECT_EQ(c->clipController->sequenceName(), "bite");
    EXPECT_NE(test::KindsFixture::Look(c), "");
    c->OnlineSynPlant(record({0, 2, 1, 0}));
    EXPECT_TRUE(c->isHit);
    c->OnlineSynPlant(record({0, 0, 0, 0}));
    EXPECT_TRUE(c->canSwallow);
    // The very code the host refuses from a guest is obeyed when the host sends it.
    s->OnlineSynPlant(record({0, 0, 0, 0}));
    EXPECT_TRUE(s->isAttack);
    EXPECT_EQ(f.Cell(6, 3)->CurrPlantBase(), s) << "a guest leaves its cell by the host's death record";
}

}  // namespace
