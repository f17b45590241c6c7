// The cactus's thorns and high shots at balloon zombies, the cattail's homing spikes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/PoolManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/physics/Rigidbody2D.h"
#include "plants/Cactus.h"
#include "plants/Cattail.h"
#include "plants/StarFixture.h"
#include "plants/Thron.h"
#include "plants/TrackBullet.h"

namespace {

using test::StarFixture;

// A thorn hurts each zombie of its lane once and is spent when its score reaches 5: a zombie
// counts 1, a plant 3.
struct ThornCase {
    const char* name;
    std::string hits;  // in flight order: 'z' a zombie of its lane, 'p' an enemy plant
    int spentAfter;    // the hit after which it is back in the pool (-1: still flying)
};
const ThornCase kThorns[] = {
    {"FourZombiesThenSpentAtTheFifth", "zzzzz", 4},
    {"APlantAndTwoZombies", "zpz", 2},
    {"TwoPlants", "pp", 1},
    {"OneOfEach", "zp", -1},
};

class Thorn : public testing::TestWithParam<ThornCase> {};

TEST_P(Thorn, PiercesUntilItsScoreReachesFive) {
    const ThornCase& c = GetParam();
    StarFixture f;
    auto* t = f.Shot<Thron>(GameConf::Get().Thron);
    t->Init(20, {f.Cell(0, 2)->Position.x, f.LaneY(2)}, 2, {1, 0}, 599, false, nullptr);
    t->rigibody->SetVelocity({0, 0});
    eng::Ref<Thron> ref = t;
    for (size_t i = 0; i < c.hits.size(); ++i) {
        ASSERT_TRUE(ref) << "spent before hit " << i;
        Grid* cell = f.Cell(static_cast<int>(i) + 1, 2);
        t->transform()->SetPosition({cell->Position.x, f.LaneY(2)});
        if (c.hits[i] == 'z') {
            ZombieBase* z = f.Post(2, cell->Position.x);
            t->TriggerEnter(f.BodyOf(z));
            t->TriggerEnter(f.BodyOf(z));  // a second contact with the same zombie counts nothing
            EXPECT_EQ(z->Hp(), 100000 - 20);
        } else {
            PlantBase* p = f.Place(PlantType::PeaShooter, cell);
            p->isHypno = true;
            t->UpdateThis();
            t->UpdateThis();
            EXPECT_EQ(p->Hp(), p->MaxHp() - 20);
        }
        EXPECT_EQ(static_cast<bool>(ref), static_cast<int>(i) < c.spentAfter || c.spentAfter < 0)
            << "after " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Scores, Thorn, testing::ValuesIn(kThorns), test::CaseName());

// A thorn comes with no direction, so a screen door never takes it: the zombie behind does.
TEST(Thorn, HurtsAZombieThroughItsDoor) {
    StarFixture f;
    ZombieBase* z = f.Zombie(2, 2.0f, ZombieType::DoorZombie);
    ASSERT_TRUE(z);
    ASSERT_GT(z->DoorHp(), 0);
    const int hp = z->Hp(), door = z->DoorHp();
    auto* t = f.Shot<Thron>(GameConf::Get().Thron);
    t->Init(20, z->Position(), 2, {1, 0}, 599, false, nullptr);
    t->TriggerEnter(f.BodyOf(z));
    EXPECT_EQ(z->Hp(), hp - 20);
    EXPECT_EQ(z->DoorHp(), door);
}

// A floating balloon zombie ahead: the cactus rises, shoots high, the thorn pops the balloon by
// its x, and with nothing floating ahead any more the cactus goes down and shoots the zombie,
// which has landed and walks, on the ground.
TEST(Cactus, RisesForAFloatingBalloonZombieAndComesDownOnceNoneFloats) {
    StarFixture f;
    auto* cactus = static_cast<Cactus*>(f.Place(PlantType::Cactus, f.Cell(1, 2)));
    BalloonZombie* b = f.Balloon(2, f.Cell(6, 2)->Position.x);
    ASSERT_TRUE(b);
    ASSERT_TRUE(b->IsFly());
    EXPECT_FALSE(f.BodyOf(b)->enabled()) << "ground shots pass under it";
    eng::ClipPlayer* body = cactus->clipController.Get();
    std::vector<std::string> seqs;
    int thorns = 0, hpAtPop = -1, hpAtShoot = -1;
    for (float t = 0.0f; t < 20.0f; t += f.h.dt()) {
        f.h.StepFrames(1);
        if (seqs.empty() || seqs.back() != body->sequenceName()) seqs.push_back(body->sequenceName());
        for (Thron* th : f.Live<Thron>()) thorns += th->TargetZombie.Get() == b;
        if (b->IsFly()) {
            EXPECT_EQ(cactus->TargetZombie.Get(), b);
        } else if (hpAtPop < 0) {
            hpAtPop = b->Hp();
        }
        if (body->sequenceName() == "shoot" && hpAtShoot < 0) hpAtShoot = b->Hp();
        if (hpAtShoot >= 0 && b->Hp() < hpAtShoot) break;
    }
    EXPECT_EQ(hpAtPop, b->MaxHP() - cactus->attackValue()) << "a high thorn popped it";
    EXPECT_GT(thorns, 0) << "the high thorns were aimed at it";
    // (back in "idel", its frame 0 at once finds the zombie on the ground)
    const std::vector<std::string> want = {"rise", "shoothigh", "down", "shoot"};
    EXPECT_EQ(seqs, want);
    EXPECT_LT(b->Hp(), hpAtShoot) << "and then a ground thorn hurt it";
    EXPECT_EQ(b->State(), ZombieState::Walk) << "landed, it walks";
}

// What a homing spike from the left of the yard picks.
struct PickCase {
    const char* name;
    bool hypno;  // a hypnotised spike
    bool balloon;
    const char* want;  // "near", "far", "balloon", "plant"
};
const PickCase kPicks[] = {
    {"TheZombieNearestTheHouse", false, false, "near"},
    {"AHypnotisedSpikeTheFarthest", true, false, "far"},
    {"AFloatingBalloonZombieThoughItsBodyIsOff", false, true, "balloon"},
    {"APlantOfTheOtherSideWhenNoZombieStands", false, false, "plant"},
};

class SpikeTarget : public testing::TestWithParam<PickCase> {};

TEST_P(SpikeTarget, IsPickedAndReached) {
    const PickCase& c = GetParam();
    StarFixture f;
    ZombieBase* near = nullptr;
    ZombieBase* far = nullptr;
    PlantBase* plant = nullptr;
    const std::string want = c.want;
    if (want == "plant") {
        plant = f.Place(PlantType::WallNut, f.Cell(6, 4));
        plant->isHypno = true;
    } else if (want == "balloon") {
        near = f.Balloon(1, 1.0f);
        far = f.Post(3, 4.0f);
    } else {
        near = f.Post(0, 0.5f);
        far = f.Post(3, 4.0f);
        if (c.hypno)
            for (ZombieBase* z : {near, far}) z->Hypno(false);
    }
    auto* s = f.Shot<TrackBullet>(GameConf::Get().CattailBullet);
    s->Init(f.Cell(0, 2)->Position + eng::Vec2{0, 0.86f}, 20, c.hypno);
    f.h.StepFrames(1);
    ZombieBase* wantZombie = (want == "far") ? far : (want == "plant" ? nullptr : near);
    EXPECT_EQ(s->targetzombie.Get(), wantZombie);
    EXPECT_EQ(s->targetplant.Get(), plant);
    eng::Ref<TrackBullet> ref = s;
    EXPECT_TRUE(f.StepUntil([&] { return !ref; }, 6.0f)) << "it arrives";
    if (want == "balloon") {
        EXPECT_FALSE(static_cast<BalloonZombie*>(near)->IsFly()) << "its balloon popped";
    } else if (wantZombie) {
        EXPECT_EQ(wantZombie->Hp(), 100000 - 20);
    } else {
        EXPECT_EQ(plant->Hp(), plant->MaxHp() - 20);
    }
}

INSTANTIATE_TEST_SUITE_P(Picks, SpikeTarget, testing::ValuesIn(kPicks), test::CaseName());

// Its target dies, or goes back to the pool and comes out again as another zombie: the spike
// never follows the old handle and takes the next target from where it is.
TEST(TrackBullet, RetargetsWhenItsTargetDiesOrIsPooled) {
    for (bool pooled : {false, true}) {
        SCOPED_TRACE(pooled ? "pooled" : "dies");
        StarFixture f;
        ZombieBase* first = f.Post(2, 0.0f);
        ZombieBase* second = f.Post(2, 4.0f);
        auto* s = f.Shot<TrackBullet>(GameConf::Get().CattailBullet);
        s->Init(f.Cell(0, 2)->Position, 20, false);
        f.h.StepSeconds(0.2f);
        ASSERT_EQ(s->targetzombie.Get(), first);
        ZombieBase* reused = nullptr;
        if (pooled) {
            PoolManager::Instance().PushObj(GameConf::Get().Zombie, first->gameObject());
            reused = PoolManager::Instance().GetObj(GameConf::Get().Zombie)->GetComponent<ZombieBase>();
            ASSERT_EQ(reused, first) << "the same object, a new life";
        } else {
            first->hp = 0;
        }
        const eng::Vec2 from = s->transform()->position();
        f.h.StepFrames(1);
        EXPECT_EQ(s->targetzombie.Get(), second);
        EXPECT_EQ(s->startPos.x, from.x) << "the new curve starts where it was";
        eng::Ref<TrackBullet> ref = s;
        EXPECT_TRUE(f.StepUntil([&] { return !ref; }, 6.0f));
        EXPECT_EQ(second->Hp(), 100000 - 20);
    }
}

// With no target at all it flies on from its start, up and to the right, at 3 units/s, and is
// spent when it leaves the yard.
TEST(TrackBullet, WithoutATargetDriftsUpAndRightAndLeavesTheYard) {
    StarFixture f;
    auto* s = f.Shot<TrackBullet>(GameConf::Get().CattailBullet);
    const eng::Vec2 start = f.Cell(4, 2)->Position;
    s->Init(start, 20, false);
    f.h.StepSeconds(1.0f);
    const eng::Vec2 d = s->transform()->position() - start;
    EXPECT_NEAR(d.x, d.y, 1e-3f);
    EXPECT_NEAR(std::sqrt(d.x * d.x + d.y * d.y), 3.0f, 0.1f);
    eng::Ref<TrackBullet> ref = s;
    EXPECT_TRUE(f.StepUntil([&] { return !ref; }, 10.0f));
    EXPECT_EQ(PoolManager::Instance().ParkedCount(GameConf::Get().CattailBullet.Resolve()), 1u);
}

// The cattail fires two spikes an attack at whatever stands on its yard, far from its lane.
TEST(Cattail, FiresTwoSpikesAnAttackAtAZombieAnywhereOnItsYard) {
    StarFixture f;
    PlantBase* cattail = f.Place(PlantType::Cattail, f.Cell(0, 2));
    eng::ClipPlayer* body = cattail->clipController.Get();
    ZombieBase* z = f.Post(4, 5.0f);
    std::vector<eng::Ref<TrackBullet>> spikes;
    bool shot = false;
    for (float t = 0.0f; t < 6.0f && !(shot && body->sequenceName() == "idel"); t += f.h.dt()) {
        f.h.StepFrames(1);
        shot = shot || body->sequenceName() == "shoot";
        for (TrackBullet* b : f.Live<TrackBullet>()) {
            bool known = false;
            for (auto& r : spikes) known = known || r.Get() == b;
            if (!known) spikes.emplace_back(b);
        }
    }
    ASSERT_EQ(spikes.size(), 2u) << "one attack";
    EXPECT_TRUE(f.StepUntil([&] { return !spikes[0] && !spikes[1]; }, 6.0f));
    EXPECT_EQ(z->Hp(), 100000 - 40);
}

}  // namespace
