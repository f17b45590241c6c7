// The lobbed shots: their flight time, the direct hit, the melon splash, the winter melon's chill,
// the kernel-pult's butter, lost targets, and the pults' choice of target.
#include <gtest/gtest.h>

#include <cmath>

#include "plants/BulletPult.h"
#include "plants/Cornpult.h"
#include "plants/LobFixture.h"
#include "zombies/ZombieBase.h"

namespace {

using test::LobFixture;

// A lob at a plant of the other side d units away, level with the launch point.
struct FlightCase {
    const char* name;
    float distance;
    float seconds;  // max(distance, 6) / 6
};
// The first distance lies under the floor of 6, so max(2.72, 6) / 6 gives 1 s. The others are over
// it: 6.8 / 6 is about 1.13 s and 9.52 / 6 about 1.59 s.
const FlightCase kFlights[] = {{"TwoUnitsStillTakeASecond", 2.72f, 1.0f},
                               {"SixUnits", 6.8f, 6.8f / 6.0f},
                               {"NineUnits", 9.52f, 9.52f / 6.0f}};

class LobFlight : public testing::TestWithParam<FlightCase> {};

TEST_P(LobFlight, LastsMaxOfDistanceAndSixOverSpeedAndHitsTheTarget) {
    LobFixture f;
    const FlightCase& c = GetParam();
    PlantBase* target = f.Enemy(PlantType::PeaShooter, f.Cell(0, 2));
    const eng::Vec2 at = target->transform()->position();
    const float hp = target->Hp();
    // The launch point is the target's own position moved right by the case's distance, so the
    // shot flies left at a constant height difference of zero. The zombie argument is null because
    // the target is a plant.
    BulletPult* lob = f.Lob(GameConf::Get().Kernal, at + eng::Vec2{c.distance, 0.0f}, nullptr, target, 20);
    ASSERT_TRUE(lob);
    float t = 0.0f;
    // The 5 s limit ends the loop if the lob does not land; the longest case needs about 1.59 s.
    while (LobFixture::Flying(lob) && t < 5.0f) {
        f.h.StepFrames(1);
        t += f.h.dt();
    }
    std::printf("lob over %.2f units lands after %.2f s\n", c.distance, t);
    // t grows by whole frames, so the landing can be off the exact time by a frame or so; the
    // margin is two and a half frames.
    EXPECT_NEAR(t, c.seconds, 2.5f * f.h.dt());
    EXPECT_FLOAT_EQ(target->Hp(), hp - 20);
}

INSTANTIATE_TEST_SUITE_P(Distances, LobFlight, testing::ValuesIn(kFlights), test::CaseName());

// A melon or a winter melon aimed at one of two zombies standing close together, a third far off.
struct SplashCase {
    const char* name;
    bool winter;
    int targetLoss, neighbourLoss;  // hit points
    int targetChill, neighbourChill;
};
// The target stands inside its own splash, so it loses the direct 54 and the splash 27, 81 in all,
// while the neighbour loses just 27. The winter melon's chill adds up the same way: 2 from the hit
// and 3 from the splash make 5.
const SplashCase kSplashes[] = {{"Melon", false, 54 + 27, 27, 0, 0},
                                {"WinterMelon", true, 54 + 27, 27, 2 + 3, 3}};

class LobSplash : public testing::TestWithParam<SplashCase> {};

TEST_P(LobSplash, HurtsTheTargetTwiceAndItsNeighbourOnce) {
    LobFixture f;
    const SplashCase& c = GetParam();
    ZombieBase* target = f.Zombie(2, 3.0f);
    ZombieBase* neighbour = f.Zombie(2, 3.6f);
    // The neighbour is 0.6 from the target and takes the splash; this one is 3.5 away and must
    // keep its full health.
    ZombieBase* far = f.Zombie(2, 6.5f);
    // One reading serves as the starting health of all three zombies, since they are of the same
    // kind.
    const int hp = target->Hp();
    const eng::Vec2 from{-4.0f, f.Cell(0, 2)->Position.y + 1.13f};
    BulletPult* lob = f.Lob(c.winter ? GameConf::Get().Wintermelon : GameConf::Get().Melon, from, target);
    ASSERT_TRUE(lob);
    for (int i = 0; i < 300 && LobFixture::Flying(lob); ++i) f.h.StepFrames(1);
    // Separates a lob that is still in the air after 300 frames from one that landed with the
    // wrong effect.
    ASSERT_FALSE(LobFixture::Flying(lob));
    EXPECT_EQ(hp - target->Hp(), c.targetLoss);
    EXPECT_EQ(hp - neighbour->Hp(), c.neighbourLoss);
    EXPECT_EQ(far->Hp(), hp);
    EXPECT_EQ(target->FrozenLevel(), c.targetChill);
    EXPECT_EQ(neighbour->FrozenLevel(), c.neighbourChill);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LobSplash, testing::ValuesIn(kSplashes), test::CaseName());

TEST(LobLostTarget, LandsWhereTheTargetWasAndHurtsNoOneElse) {
    LobFixture f;
    ZombieBase* target = f.Zombie(2, 3.0f);
    const int fullHp = target->Hp();
    const eng::Vec2 from{-4.0f, f.Cell(0, 2)->Position.y + 0.75f};
    BulletPult* lob = f.Lob(GameConf::Get().Kernal, from, target, nullptr, 20);
    // A flight lasts at least 1 s, as LobFlight shows, so after 0.4 s the shot is still in the air
    // when its target goes.
    f.h.StepSeconds(0.4f);
    // Read before the death: afterwards the object may already be serving as another zombie.
    const eng::Vec2 lastSeen = target->transform()->position();
    // The target dies and goes back to the pool; the next zombie may be the same object.
    target->DirectDead({.synClient = true});
    // Gives the lob some frames with its target gone before the pool is asked for a zombie again.
    f.h.StepFrames(3);
    ZombieBase* next = f.Zombie(2, 6.0f);
    for (int i = 0; i < 300 && LobFixture::Flying(lob); ++i) f.h.StepFrames(1);
    EXPECT_TRUE(lob->targetDead);
    EXPECT_NEAR(lob->lastTargetPos.x, lastSeen.x, 0.05f);
    // The lob keeps an aim point one unit below the target's transform, hence the 1.0 taken off.
    EXPECT_NEAR(lob->lastTargetPos.y, lastSeen.y - 1.0f, 0.05f);
    EXPECT_EQ(next->Hp(), fullHp) << "a zombie that was not there is not hurt";
}

TEST(LobButter, ALoadedKernelPultButtersTheZombieAndEmptiesItsBasket) {
    LobFixture f;
    auto* pult = static_cast<Cornpult*>(f.Place(PlantType::Cornpult, f.Cell(0, 2)));
    ZombieBase* z = f.Zombie(2, 4.0f);
    SynItem load;
    load.Type = 1;
    pult->OnlineSynPlant(load);  // the host's butter record
    ASSERT_TRUE(pult->HasButter());
    // Stops at the first buttered frame, so the basket is checked before a later shot could change
    // it.
    for (int i = 0; i < 1500 && !z->isButter; ++i) f.h.StepFrames(1);
    EXPECT_TRUE(z->isButter);
    EXPECT_FALSE(pult->HasButter()) << "the shot spent the butter";
}

TEST(LobButter, ACheckWithoutTargetLosesTheButter) {
    LobFixture f;
    auto* pult = static_cast<Cornpult*>(f.Place(PlantType::Cornpult, f.Cell(0, 2)));
    SynItem load;
    load.Type = 1;
    pult->OnlineSynPlant(load);
    // Called directly, with no zombie placed and no frame stepped since the load, so this one
    // check accounts for the lost butter.
    pult->CheckAttack();
    EXPECT_FALSE(pult->HasButter());
}

TEST(LobButter, AGuestNeverRollsForButter) {
    LobFixture f;
    f.Make<SocketServer>();
    f.Guest();
    auto* pult = static_cast<Cornpult*>(f.Place(PlantType::Cornpult, f.Cell(0, 2)));
    f.Zombie(2, 6.0f);
    // Butter comes from a random roll, so a single check without it would prove little. The zombie
    // in the lane gives each check a target.
    for (int i = 0; i < 60; ++i) pult->CheckAttack();
    EXPECT_FALSE(pult->HasButter());
}

// The pult's choice between an enemy plant two cells ahead and a zombie.
struct ChoiceCase {
    const char* name;
    float zombieDx;  // from the enemy plant
    bool plantChosen;
};
// The offset is added to the enemy plant's x, and the pult stands to the left: -0.72 puts the
// zombie nearer than the plant, 0.28 puts it behind the plant, and 0 makes the distances equal.
const ChoiceCase kChoices[] = {
    {"NearerPlant", 0.28f, true}, {"NearerZombie", -0.72f, false}, {"TieGoesToTheZombie", 0.0f, false}};

// The trailing underscore keeps the suite apart from PultTarget, the type that ChooseTarget
// returns.
class PultTarget_ : public testing::TestWithParam<ChoiceCase> {};

TEST_P(PultTarget_, FiresAtTheNearerOneInX) {
    LobFixture f;
    const ChoiceCase& c = GetParam();
    PlantBase* pult = f.Place(PlantType::Cabbagepult, f.Cell(1, 2));
    PlantBase* enemy = f.Enemy(PlantType::PeaShooter, f.Cell(3, 2));
    const float x = enemy->transform()->position().x + c.zombieDx;
    ZombieBase* z = f.Zombie(2, x);
    // Pins x and keeps the lane's y, because the tie case depends on the two x values being equal.
    // No frame runs before the choice, so the zombie has not walked.
    z->transform()->SetPosition({x, z->transform()->position().y});
    EXPECT_TRUE(Pult::HaveTarget(*pult));
    const PultTarget t = Pult::ChooseTarget(*pult);
    // The choice fills one of the two pointers and leaves the other null, so both are checked.
    EXPECT_EQ(t.plant, c.plantChosen ? enemy : nullptr);
    EXPECT_EQ(t.zombie, c.plantChosen ? nullptr : z);
}

INSTANTIATE_TEST_SUITE_P(Cases, PultTarget_, testing::ValuesIn(kChoices), test::CaseName());

// Neither the winter melon-pult nor the hepatica can be chilled or iced.
class UnChillable : public testing::TestWithParam<PlantType> {};

TEST_P(UnChillable, StaysWarmUnderAnIceBlast) {
    LobFixture f;
    PlantBase* p = f.Place(GetParam(), f.Cell(2, 2));
    p->Frozen({0.0f, -1.0f}, true, 5);
    // On a kind that can be iced this call alone brings the level to 10, so the level check below
    // covers both calls.
    p->Ice(false);
    EXPECT_EQ(p->FrozenLevel(), 0);
    EXPECT_FALSE(p->isIcetrap);
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnChillable, testing::Values(PlantType::Wintermelonpult, PlantType::Hepatica),
                         [](const testing::TestParamInfo<PlantType>& i) { return PlantTypeName(i.param); });

}  // namespace
