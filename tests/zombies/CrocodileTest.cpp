// The crocodile from its template and row: stats, the body and collider in and out of water, the
// chew times, the lunge and bite on plants and zombies, a lunge that finds nothing, the chew's
// end cancelled by death and by the pool, the shore rule, the thrown crocodile's flight, the LAN
// codes, and a headless run across the back swamp against a small defence.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/GameConf.h"
#include "core/LV.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/scene/Transform.h"
#include "net/NetCapture.h"
#include "net/NetCodes.h"
#include "net/NetRecords.h"
#include "plants/PlantBase.h"
#include "zombies/Crocodile.h"
#include "zombies/KindPlayFixture.h"

namespace {

using test::KindPlayFixture;

bool ColliderOn(const ZombieBase* z) { return z->capsuleCollider2D && z->capsuleCollider2D->enabled(); }

std::vector<std::array<int, 4>> KindCodes(test::NetCapture& net, int id) {
    std::vector<std::array<int, 4>> out;
    for (const SynItem& s : net.Sent<net::HostMsg::SynBag>())
        if (s.Type == 2 && s.SynCode[0] == 2 && s.OnlineId == id) out.push_back(s.SynCode);
    return out;
}

TEST(Crocodile, StatsFromItsRow) {
    KindPlayFixture f;
    auto* c = f.Spawn<Crocodile>(ZombieType::Crocodile, f.Cell(6, 2));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Template().name(), "Crocodile");
    EXPECT_EQ(c->Hp(), 1000);
    EXPECT_EQ(c->attackValue(), 2000.0f);
    EXPECT_EQ(c->AnToSpeed(), 5.0f);
    EXPECT_GE(c->Speed(), 2.6f);
    EXPECT_LE(c->Speed(), 4.5f);
    EXPECT_FLOAT_EQ(c->InWaterDistance(), -0.3f);
    EXPECT_FLOAT_EQ(c->OutWaterDistance(), -0.2f);
    EXPECT_FLOAT_EQ(c->InWaterDepth(), 0.5f);
    EXPECT_TRUE(c->CanEatByChomper());
}

// On land it can be hit and wears its dry body; swimming, its collider is off and it is wet.
TEST(Crocodile, HitOnlyOnLand) {
    KindPlayFixture f("BackSwamp");
    auto* land = f.Spawn<Crocodile>(ZombieType::Crocodile, f.Cell(5, 4));  // dry
    auto* water = f.Spawn<Crocodile>(ZombieType::Crocodile, f.Cell(8, 4));
    ASSERT_TRUE(land && water);
    EXPECT_FALSE(land->InWater());
    EXPECT_TRUE(ColliderOn(land));
    EXPECT_EQ(land->BodyRenderer.Picture().path, land->NormalBody.path);
    EXPECT_EQ(f.Change(land), 11);
    EXPECT_TRUE(water->InWater());
    EXPECT_FALSE(ColliderOn(water));
    EXPECT_FALSE(water->needInWater) << "the shore rule decides when it leaves";
    EXPECT_EQ(water->BodyRenderer.Picture().path, water->WaterBody.path);
    EXPECT_EQ(f.Change(water), 12);
}

TEST(Crocodile, ChewTimes) {
    struct Case {
        int hp;
        bool zombie;
        int seconds;
    };
    const Case cases[] = {{300, false, 8},  {2000, false, 30}, {4000, false, 30}, {79, false, 5},
                          {1000, true, 14}, {3000, true, 39},  {270, true, 5}};
    for (const Case& c : cases)
        EXPECT_EQ(Crocodile::ChewSeconds(c.hp, c.zombie), c.seconds)
            << c.hp << (c.zombie ? " zombie" : " plant");
}

// On its way it lunges at the peashooter ahead, bites it dead and chews for 300 / 80 + 5 = 8 s,
// back where it lunged from; then it walks on.
TEST(Crocodile, LungesBitesAndChewsAPlant) {
    KindPlayFixture f;
    PlantBase* pea = f.Stack(f.Cell(4, 2), {PlantType::PeaShooter});
    ASSERT_NE(pea, nullptr);
    auto* c = f.Spawn<Crocodile>(ZombieType::Crocodile, f.Cell(6, 2));
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(f.StepUntil([&] { return f.Change(c) == 0; }, 20.0f));
    const double chewStart = f.Now();
    EXPECT_TRUE(pea->isDead());
    EXPECT_TRUE(c->dontChangeState);
    EXPECT_EQ(c->State(), ZombieState::Attack);
    EXPECT_TRUE(c->Chewing());
    const float from = c->InWaterX;
    ASSERT_TRUE(f.StepUntil([&] { return c->State() == ZombieState::Walk; }, 12.0f));
    EXPECT_NEAR(f.Now() - chewStart, 8.0, 0.1);
    EXPECT_FALSE(c->dontChangeState);
    EXPECT_NEAR(c->Position().x, from, 0.05f) << "back where it lunged from";
}

// A zombie of the other side with 1000 hit points is gone at once (chewed for 14 s); one with
// 3000 keeps 1000 (39 s).
TEST(Crocodile, BitesZombiesOfTheOtherSide) {
    struct Case {
        ZombieType kind;
        int hp, left, chew;
    };
    for (const Case& k :
         {Case{ZombieType::NormalZombie, 1000, 0, 14}, Case{ZombieType::BucketZombie, 3000, 1000, 39}}) {
        SCOPED_TRACE(k.hp);
        KindPlayFixture f;
        auto* c = f.Spawn<Crocodile>(ZombieType::Crocodile, f.Cell(6, 2));
        ZombieBase* victim = f.Spawn(k.kind, f.Cell(5, 2));
        ASSERT_TRUE(c && victim);
        victim->Hp(k.hp);
        eng::Ref<ZombieBase> v = victim;
        c->hypnoAttackTarget = victim;
        c->State(ZombieState::Attack);
        c->SpecialAnimEvent4();
        c->SpecialAnimEvent1();
        if (k.left == 0)
            EXPECT_TRUE(!v || v->State() == ZombieState::Dead || v->Hp() <= 0);
        else
            EXPECT_EQ(victim->Hp(), k.left);
        if (v) v->DirectDead({});  // a victim walking on would meet the lane's mower in the end
        EXPECT_EQ(f.Change(c), 0);
        const double t0 = f.Now();
        const bool walked = f.StepUntil([&] { return c->State() == ZombieState::Walk; }, k.chew + 2.0f);
        ASSERT_TRUE(walked);
        EXPECT_NEAR(f.Now() - t0, k.chew, 0.1);
    }
}

// Mended: a lunge whose plant went before the bite leaves the crocodile walking from where it
// lunged, not locked in its attack.
TEST(Crocodile, ALungeThatFindsNothingReturnsToWalking) {
    KindPlayFixture f;
    PlantBase* nut = f.Stack(f.Cell(5, 2), {PlantType::WallNut});
    auto* c = f.Spawn<Crocodile>(ZombieType::Crocodile, f.Cell(6, 2), -0.3f);
    ASSERT_TRUE(nut && c);
    ASSERT_TRUE(f.StepUntil([&] { return c->State() == ZombieState::Attack; }, 10.0f));
    const float before = c->Position().x;
    c->SpecialAnimEvent4();
    EXPECT_TRUE(c->dontChangeState);
    EXPECT_NEAR(c->Position().x, f.Cell(5, 2)->Position.x, 1e-4f) << "the lunge";
    nut->Dead({.synClient = true});
    c->SpecialAnimEvent1();
    EXPECT_FALSE(c->dontChangeState);
    EXPECT_EQ(c->State(), ZombieState::Walk);
    EXPECT_FALSE(c->Chewing());
    EXPECT_NEAR(c->Position().x, before, 1e-4f);
    EXPECT_EQ(f.Change(c), 11);
}

// Mended: the pending end of a meal goes with the crocodile's death and with its copy's return
// to the pool; it never sets a dead crocodile or the copy's next life walking, nor tells guests.
TEST(Crocodile, ChewEndCancelledByDeathAndPool) {
    for (bool pool : {false, true}) {
        SCOPED_TRACE(pool ? "pool" : "death");
        KindPlayFixture f;
        f.Host();
        test::NetCapture net(f.h.world());
        PlantBase* pea = f.Stack(f.Cell(4, 2), {PlantType::PeaShooter});
        auto* c = f.Spawn<Crocodile>(ZombieType::Crocodile, f.Cell(6, 2));
        ASSERT_TRUE(pea && c);
        ASSERT_TRUE(f.StepUntil([&] { return c->Chewing(); }, 20.0f));
        const int id = c->OnlineId;
        if (pool) {
            c->DirectDead({});
            auto* next = f.Spawn<Crocodile>(ZombieType::Crocodile, f.Cell(7, 1));
            ASSERT_NE(next, nullptr);
            EXPECT_FALSE(next->Chewing());
            next->dontChangeState = true;  // as in a throw: only the copy's own rules release it
            f.h.StepSeconds(10.0f);
            EXPECT_TRUE(next->dontChangeState);
        } else {
            c->Hurt(c->Hp(), {1, 0}, false, false);
            EXPECT_EQ(c->State(), ZombieState::Dead);
            EXPECT_FALSE(c->Chewing());
            f.h.StepSeconds(10.0f);
        }
        for (const auto& code : KindCodes(net, id)) EXPECT_NE(code[1], 0) << "no chew end went out";
    }
}

// Swimming left, the crocodile turns back where its water ends in a column below 7 and climbs
// ashore from column 7 on; in a versus battle or hypnotised it leaves the water wherever it ends.
TEST(Crocodile, ShoreRule) {
    struct Case {
        int dryColumn;  // lane 1 of the back swamp made dry here: the water ends one column right
        bool pvp, hypno;
        bool ashore;
        const char* what;
    };
    const Case cases[] = {{5, false, false, false, "water ends in column 6: it turns back"},
                          {6, false, false, true, "water ends in column 7: it climbs ashore"},
                          {5, true, false, true, "a versus battle: ashore anywhere"},
                          {5, false, true, true, "hypnotised: ashore anywhere"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        KindPlayFixture f("BackSwamp");
        for (int col = 0; col <= k.dryColumn; ++col) f.Cell(col, 1)->isWaterGrid = false;
        if (k.pvp) f.lv->CurrLVType = LVType::PvP;
        auto* c = f.Spawn<Crocodile>(ZombieType::Crocodile, f.Cell(9, 1));
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(c->InWater());
        if (k.hypno) {
            c->Hypno(true);
            c->IsFacingLeft(true);  // it swims on towards the houses' side of the pond
        }
        const int end = k.dryColumn + 1;
        bool turned = false, out = false;
        f.StepUntil(
            [&] {
                turned = turned || !c->IsFacingLeft();
                out = out || (!c->InWater() && c->CurrGrid() && c->CurrGrid()->Point.x <= end);
                return turned || out;
            },
            40.0f);
        EXPECT_EQ(out, k.ashore);
        EXPECT_EQ(turned, !k.ashore);
        if (turned) {
            EXPECT_EQ(c->CurrGrid()->Point.x, end);
            EXPECT_TRUE(c->InWater());
            f.h.StepSeconds(2.0f);
            EXPECT_GT(c->Position().x, f.Cell(end, 1)->Position.x) << "it swims back the other way";
        }
    }
}

// A thrown crocodile refuses the ice block, has no collider or shadow while it flies, and lands
// once its y falls below the landing point's: then it walks (or swims) as any crocodile.
TEST(Crocodile, ThrownFlightAndLanding) {
    KindPlayFixture f("BackSwamp");
    Grid* landing = f.Cell(5, 4);  // dry
    eng::GameObject* obj =
        f.zm->CreateOneZombie(GameConf::Get().Crocodile, 4, landing->Position + eng::Vec2{2.0f, 2.56f});
    ASSERT_NE(obj, nullptr);
    auto* c = obj->GetComponent<Crocodile>();
    ASSERT_NE(c, nullptr);
    c->ThrowInit({landing->Position.x, landing->Position.y});
    EXPECT_FALSE(c->canIce);
    EXPECT_FALSE(ColliderOn(c));
    c->Ice(true);
    EXPECT_FALSE(c->isIcetrap);
    f.h.StepSeconds(0.2f);
    EXPECT_TRUE(c->needMove);
    EXPECT_GT(c->Position().y, landing->Position.y);
    ASSERT_TRUE(f.StepUntil([&] { return !c->needMove; }, 3.0f));
    EXPECT_LT(c->Position().y, landing->Position.y + 1e-3f);
    EXPECT_NEAR(c->Position().x, landing->Position.x, 0.1f);
    EXPECT_TRUE(c->canIce);
    EXPECT_TRUE(ColliderOn(c));
    EXPECT_FALSE(c->dontChangeState);
    EXPECT_EQ(c->State(), ZombieState::Walk);
    EXPECT_EQ(f.Change(c), 11);

    // Thrown into the pond, it slips into the water once it lands and swims out of reach.
    Grid* pond = f.Cell(2, 4);
    ASSERT_TRUE(pond->isWaterGrid);
    eng::GameObject* wet =
        f.zm->CreateOneZombie(GameConf::Get().Crocodile, 4, pond->Position + eng::Vec2{2.0f, 2.56f});
    ASSERT_NE(wet, nullptr);
    auto* w = wet->GetComponent<Crocodile>();
    w->ThrowInit({pond->Position.x, pond->Position.y});
    ASSERT_TRUE(f.StepUntil([&] { return !w->needMove; }, 3.0f));
    ASSERT_TRUE(f.StepUntil([&] { return w->InWater(); }, 2.0f));
    EXPECT_FALSE(ColliderOn(w));
    EXPECT_EQ(f.Change(w), 12);
}

// The host sends the rolled speed after the spawn, the chew at the bite and its end; a guest
// plays them.
TEST(Crocodile, LanCodes) {
    KindPlayFixture f;
    f.Host();
    test::NetCapture net(f.h.world());
    PlantBase* pea = f.Stack(f.Cell(4, 2), {PlantType::PeaShooter});
    auto* c = f.Spawn<Crocodile>(ZombieType::Crocodile, f.Cell(6, 2));
    ASSERT_TRUE(pea && c);
    ASSERT_TRUE(f.StepUntil([&] { return c->Chewing(); }, 20.0f));
    ASSERT_TRUE(f.StepUntil([&] { return c->State() == ZombieState::Walk; }, 10.0f));
    EXPECT_EQ(KindCodes(net, c->OnlineId),
              (std::vector<std::array<int, 4>>{{2, 2, 0, 0}, {2, 1, 0, 0}, {2, 0, 0, 0}}));
    float speed = 0.0f;
    for (const SynItem& s : net.Sent<net::HostMsg::SynBag>())
        if (s.Type == 2 && s.OnlineId == c->OnlineId && s.SynCode[1] == 2) speed = s.Twofloat.x;
    EXPECT_FLOAT_EQ(speed, c->RandomSpeed);

    f.Guest();
    SynItem syn;
    syn.OnlineId = c->OnlineId;
    syn.Type = 2;
    syn.SynCode = {2, 1, 0, 0};
    c->OnlineSynZombie(syn);
    EXPECT_EQ(c->State(), ZombieState::Attack);
    EXPECT_TRUE(c->dontChangeState);
    EXPECT_EQ(f.Change(c), 0);
    EXPECT_FALSE(c->Chewing()) << "a guest waits for the host's end";
    syn.SynCode = {2, 0, 0, 0};
    c->OnlineSynZombie(syn);
    EXPECT_EQ(c->State(), ZombieState::Walk);
    EXPECT_FALSE(c->dontChangeState);
    syn.SynCode = {2, 2, 0, 0};
    syn.Twofloat = {3.1f, 0.0f};
    c->OnlineSynZombie(syn);
    EXPECT_FLOAT_EQ(c->Speed(), 3.1f);
}

// Crocodiles on the back swamp against a small defence. In lane 2 one swims in (no pea can touch
// it), climbs ashore where its water ends in column 8, lunges at the wall-nut, bites and chews,
// while a repeater wears it down. In lane 1 another patrols its pond: it turns back where the water ends. A
// line per act.
TEST(CrocodileRun, CrossesTheBackSwamp) {
    KindPlayFixture f("BackSwamp", 0.02f);
    PlantBase* nut = f.Stack(f.Cell(6, 2), {PlantType::WallNut});
    ASSERT_NE(nut, nullptr);
    ASSERT_NE(f.Stack(f.Cell(5, 2), {PlantType::Repeater}), nullptr);
    auto* c = f.Enter<Crocodile>(ZombieType::Crocodile, 2);
    auto* patrol = f.Spawn<Crocodile>(ZombieType::Crocodile, f.Cell(4, 1));
    ASSERT_TRUE(c && patrol);
    eng::Ref<Crocodile> croc = c;
    bool swam = false, ashore = false, turned = false;
    int bites = 0;
    int hpInWater = -1;
    f.StepUntil(
        [&] {
            if (croc) {
                if (!swam && c->InWater()) {
                    swam = true;
                    hpInWater = c->Hp();
                    f.Act("CrocodileRun", "it swims in, its collider off: the peas cannot touch it");
                }
                if (swam && !ashore && !c->InWater()) {
                    ashore = true;
                    f.Act("CrocodileRun",
                          "it climbs ashore at column " + std::to_string(c->CurrGrid()->Point.x) + " with " +
                              std::to_string(c->Hp()) + " of " + std::to_string(hpInWater) + " hit points");
                }
                if (c->Chewing() && bites == 0) {
                    ++bites;
                    f.Act("CrocodileRun", "it lunged at the wall-nut and bit it for 2000; the nut has " +
                                              std::to_string(static_cast<int>(nut->hp)) + " left, it chews");
                }
                if (!c->Chewing() && bites == 1 && c->State() == ZombieState::Walk) {
                    ++bites;
                    f.Act("CrocodileRun", "it has chewed and walks on");
                }
            }
            if (!turned && !patrol->IsFacingLeft()) {
                turned = true;
                f.Act("CrocodileRun", "the other crocodile turns back where its pond ends, in column " +
                                          std::to_string(patrol->CurrGrid()->Point.x));
            }
            return !croc && turned;
        },
        150.0f);
    f.Act("CrocodileRun", std::string("the crocodile of lane 2 is ") + (croc ? "still there" : "down"));
    EXPECT_TRUE(swam);
    EXPECT_TRUE(ashore);
    EXPECT_GE(bites, 1);
    EXPECT_TRUE(turned);
    EXPECT_FALSE(croc);
}

}  // namespace
