// The giant and its imp from their templates and rows: each sub-kind's hit points and dress, the
// helmet's loss, the smash with its reach and the splash, the imp throw's rule, flight and
// landing, the charred corpse, and a headless run over a small defence; and, in one table with
// the swamp giant and its crocodile, the LAN codes and the hypnotised giant's throw.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/GameConf.h"
#include "core/PoolManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "net/NetCapture.h"
#include "net/NetCodes.h"
#include "net/NetRecords.h"
#include "plants/PlantBase.h"
#include "zombies/CharredZombie.h"
#include "zombies/Crocodile.h"
#include "zombies/Gargantuar.h"
#include "zombies/ImpZombie.h"
#include "zombies/KindPlayFixture.h"
#include "zombies/SwampGargantuar.h"

namespace {

using test::KindPlayFixture;
const eng::Vec2 kFront{1.0f, 0.0f};
using Codes = std::vector<std::array<int, 4>>;

struct GiantFixture : KindPlayFixture {
    using KindPlayFixture::KindPlayFixture;
    Gargantuar* Giant(Grid* cell, float dx = 0.0f, ZombieType kind = ZombieType::Gargantuar) {
        return Spawn<Gargantuar>(kind, cell, dx);
    }
    std::vector<ImpZombie*> Imps() { return Zombies<ImpZombie>(); }
};

// Hit points, head, helmet, imp and the holds it allows, by sub-kind.
TEST(Giant, SubKindsFromTheirRows) {
    struct Case {
        ZombieType kind;
        GargantuarType type;
        int hp;
        bool redHead, helmet, imp;
    };
    using G = GargantuarType;
    const Case cases[] = {{ZombieType::Gargantuar, G::Normal, 3000, false, false, true},
                          {ZombieType::GargantuarHelmet, G::Helmet, 6000, false, true, true},
                          {ZombieType::GargantuarInjured, G::Injured, 1500, false, false, false},
                          {ZombieType::GargantuarRedeye, G::Redeye, 6000, true, false, true},
                          {ZombieType::GargantuarHelmetRedeye, G::RedeyeAndHelmet, 9000, true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        GiantFixture f;
        Gargantuar* g = f.Giant(f.Cell(6, 1), 0.0f, c.kind);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->Type, c.type);
        EXPECT_EQ(g->Hp(), c.hp);
        EXPECT_EQ(g->GetTypeHp(), c.hp);
        EXPECT_EQ(g->Template().name(), "Gargantuar");
        EXPECT_EQ(g->HeadRenderer.Picture().path, (c.redHead ? g->NormalRedHead : g->normalHead).path);
        EXPECT_EQ(g->EquipRenderer.Shown(), c.helmet);
        EXPECT_EQ(g->ImpSprites.front().Shown(), c.imp);
        EXPECT_EQ(g->ImpBagSprites.front().Shown(), c.imp);
        EXPECT_EQ(g->isNoImp, !c.imp);
        EXPECT_EQ(g->canButter, !c.helmet);
        EXPECT_EQ(g->canIce, !c.helmet);
        EXPECT_EQ(g->canFrozen, !c.helmet);
        EXPECT_EQ(g->UpArmRenderer.Picture().path == g->BungeeUpperArm.path, c.type == G::Injured);
        EXPECT_EQ(g->MidArmRenderer.Picture().path, g->NormalArm.path);
        EXPECT_FLOAT_EQ(g->Speed(), 4.2f);
        EXPECT_EQ(g->attackValue(), 2000.0f);
        EXPECT_EQ(g->OnlineIdNum(), 2);
        EXPECT_FALSE(g->CanEatByChomper());
        EXPECT_FALSE(g->CanUseLadder());
    }
}

// The helmet goes at 3000 (thrown off), and with it the refusal of butter, ice and chill; at that
// moment, half of 6000, the helmeted giant also starts its throw. The body and head batter at
// half and a quarter.
TEST(Giant, HelmetLossAndTheBatteredLook) {
    GiantFixture f;
    Gargantuar* g = f.Giant(f.Cell(8, 2), 0.0f, ZombieType::GargantuarHelmet);
    const std::pair<int, const eng::Sprite*> stages[] = {{6000, &g->helmet1},
                                                         {5001, &g->helmet1},
                                                         {5000, &g->helmet2},
                                                         {4000, &g->helmet3},
                                                         {3001, &g->helmet3}};
    for (auto [hp, look] : stages) {
        g->Hurt(g->Hp() - hp, kFront, false, false);
        EXPECT_EQ(g->EquipRenderer.Picture().path, look->path) << hp;
    }
    EXPECT_FALSE(g->canButter);
    EXPECT_EQ(g->State(), ZombieState::Walk);
    g->Hurt(1, kFront, false, false);
    EXPECT_FALSE(g->EquipRenderer.Shown());
    EXPECT_EQ(f.Active("EquipDropEF"), 1) << "the helmet is thrown off";
    EXPECT_TRUE(g->canButter);
    EXPECT_TRUE(g->canIce);
    EXPECT_TRUE(g->canFrozen);
    EXPECT_EQ(g->State(), ZombieState::Attack) << "half of 6000: the throw";
    EXPECT_EQ(f.Change(g), 41);
    EXPECT_EQ(g->BodyRenderer.Picture().path, g->Body2.path);
    EXPECT_EQ(g->HeadRenderer.Picture().path, g->BungeeHead.path);
    g->Hurt(g->Hp() - 1500, kFront, false, false);
    EXPECT_EQ(g->BodyRenderer.Picture().path, g->Body3.path);
    EXPECT_EQ(g->MidArmRenderer.Picture().path, g->BungeeArm.path);
    EXPECT_EQ(f.Active("ArmDropEF"), 0) << "a giant never drops its arm";
}

// It starts smashing a plant of the next cell from 1.5 away (a plain zombie from 0.85); the blow
// crushes its own cell's plant first, else the next cell's, flat for 2000, and shakes the camera.
TEST(Giant, SmashWithItsReach) {
    struct Case {
        const char* name;
        float dx;  // from the next cell's plant
        bool smashes;
    };
    const Case cases[] = {{"InReach", 1.45f, true}, {"OutOfReach", 1.6f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GiantFixture f;
        Grid* cell = f.Cell(4, 3);
        PlantBase* nut = f.Stack(cell, {PlantType::WallNut});
        eng::Ref<PlantBase> nutRef = nut;
        Gargantuar* g = f.Giant(cell, c.dx);
        f.h.StepFrames(1);
        EXPECT_EQ(g->State() == ZombieState::Attack, c.smashes);
        if (!c.smashes) continue;
        EXPECT_EQ(f.Change(g), 21);
        EXPECT_EQ(g->AttackGrid.Get(), cell);
        g->SpecialAnimEvent2();
        EXPECT_TRUE(!nutRef || nut->isDead()) << "crushed flat";
        EXPECT_TRUE(f.cam->isShaking());
        g->SpecialAnimEvent3();
        EXPECT_EQ(g->State(), ZombieState::Walk) << "its own cell holds nothing: it walks on";
    }
    // Own cell before the next.
    GiantFixture f;
    Grid* own = f.Cell(5, 1);
    PlantBase* under = f.Stack(own, {PlantType::PeaShooter});
    PlantBase* ahead = f.Stack(f.Cell(4, 1), {PlantType::WallNut});
    Gargantuar* g = f.Giant(own, 0.1f);
    g->SpecialAnimEvent2();
    EXPECT_TRUE(under->isDead());
    EXPECT_FALSE(ahead->isDead());
}

// A blow on a plant standing on open water also splashes; on water frozen over it does not.
TEST(Giant, ABlowOnWaterSplashes) {
    for (bool frozen : {false, true}) {
        SCOPED_TRACE(frozen);
        KindPlayFixture f;
        f.maps->CreateMap({TemplateRef("BackYard")});  // the second yard, its lanes 2 and 3 a pool
        Grid* cell = f.Cell(4, 2, 1);
        ASSERT_TRUE(cell->isWaterGrid);
        PlantBase* pad = f.Stack(cell, {PlantType::Lilypad, PlantType::PeaShooter});
        ASSERT_NE(pad, nullptr);
        cell->isIce = frozen;
        auto* g = f.Spawn<Gargantuar>(ZombieType::Gargantuar, cell);
        ASSERT_NE(g, nullptr);
        const int before = f.Active("EFObj");
        g->ownerAttack();
        EXPECT_EQ(f.Active("EFObj") - before, frozen ? 0 : 1);
        EXPECT_EQ(cell->CurrPlantBase(), nullptr) << "the pad and its plant crushed";
    }
}

// At half its hit points it throws its imp when the far end of its lane lies more than 6 ahead,
// else keeps it and tries again at each later hit; an injured giant carries none. The imp flies
// from 3.5 ahead and 1.3 up, lands 5.5 ahead on the lane's line with the giant's id minus 1, and
// walks on.
TEST(Giant, ImpThrowRuleAndLanding) {
    struct Case {
        const char* name;
        int column;
        ZombieType kind;
        bool throws;
    };
    const Case cases[] = {{"FarEnough", 8, ZombieType::Gargantuar, true},
                          {"JustFarEnough", 5, ZombieType::Gargantuar, true},  // 6.8 from column 0
                          {"TooNear", 4, ZombieType::Gargantuar, false},       // 5.44
                          {"Injured", 8, ZombieType::GargantuarInjured, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GiantFixture f;
        Gargantuar* g = f.Giant(f.Cell(c.column, 2), 0.0f, c.kind);
        g->OnlineId = 40;
        g->Hurt(g->Hp() - g->MaxHP() / 2 - 1, kFront, false, false);
        EXPECT_EQ(g->State(), ZombieState::Walk) << "above half";
        g->Hurt(1, kFront, false, false);
        EXPECT_EQ(g->State() == ZombieState::Attack && f.Change(g) == 41, c.throws);
        if (!c.throws) {
            if (c.kind == ZombieType::Gargantuar) {
                g->transform()->SetPosition(f.Cell(8, 2)->Position);  // farther from the end now
                g->Hurt(1, kFront, false, false);
                EXPECT_EQ(f.Change(g), 41) << "tries again at the next hit";
            }
            continue;
        }
        const eng::Vec2 at = g->Position();
        ASSERT_TRUE(f.StepUntil([&] { return !f.Imps().empty(); }, 3.0f));
        ImpZombie* imp = f.Imps().front();
        EXPECT_TRUE(g->isNoImp);
        EXPECT_FALSE(g->ImpSprites.front().Shown());
        EXPECT_TRUE(g->ImpBagSprites.front().Shown()) << "the harness stays";
        EXPECT_EQ(imp->OnlineId, 39);
        EXPECT_TRUE(imp->Flying());
        EXPECT_FALSE(imp->capsuleCollider2D->enabled());
        EXPECT_NEAR(imp->Position().x, at.x - 3.5f, 0.1f);
        EXPECT_NEAR(imp->Position().y, at.y + 1.3f, 0.1f);
        ASSERT_TRUE(f.StepUntil([&] { return !imp->Flying(); }, 3.0f));
        EXPECT_NEAR(imp->Position().x, at.x - 5.5f, 0.1f);
        EXPECT_NEAR(imp->Position().y, f.Cell(0, 2)->Position.y, 0.1f);
        EXPECT_TRUE(imp->capsuleCollider2D->enabled());
        EXPECT_TRUE(imp->canIce);
        EXPECT_EQ(imp->State(), ZombieState::Walk);
        EXPECT_EQ(imp->Hp(), 270);
        ASSERT_TRUE(f.StepUntil([&] { return g->State() == ZombieState::Walk; }, 3.0f)) << "the throw ends";
        g->Hurt(1, kFront, false, false);
        EXPECT_EQ(f.Imps().size(), 1u) << "one imp a life";
    }
}

// Burnt before its throw it leaves a corpse with the burnt imp on its back; after it, the plain
// corpse. An imp removed while it is still drawn at scale zero goes back to the pool whole.
TEST(Giant, CharredCorpsesAndAnImpGoneInTheAir) {
    for (bool thrown : {false, true}) {
        SCOPED_TRACE(thrown);
        GiantFixture f;
        Gargantuar* g = f.Giant(f.Cell(7, 0));
        if (thrown) g->isNoImp = true;
        g->BoomHurt(5000, false);
        CharredZombie* corpse = nullptr;
        for (eng::GameObject* r : f.h.world().roots())
            for (CharredZombie* c : r->GetComponentsInChildren<CharredZombie>())
                if (c->gameObject()->activeInHierarchy()) corpse = c;
        ASSERT_NE(corpse, nullptr);
        const eng::Sprite* eye = corpse->ClipController()->GetTexture("_EyeTex");
        EXPECT_EQ(eye && !eye->empty() ? eye->path : "", thrown ? "" : g->CharredImp.path);
    }
    GiantFixture f;
    eng::GameObject* obj = f.zm->CreateOneZombie(GameConf::Get().ImpZombie, 2, f.Cell(5, 2)->Position);
    auto* imp = obj->GetComponent<ImpZombie>();
    const eng::Vec2 size = imp->transform()->localScale();
    imp->ThrowInit(f.Cell(2, 2)->Position, false);
    EXPECT_EQ(imp->transform()->localScale().x, 0.0f);
    imp->DirectDead({});
    EXPECT_EQ(imp->transform()->localScale().x, size.x);
    EXPECT_EQ(imp->transform()->localScale().y, size.y);
}

// What the two giant kinds do alike, a row each: the giant with its imp, the swamp giant with its
// crocodile.
struct GiantKind {
    const char* name;
    ZombieType kind;
    int leftAfterHit;  // the hit points a hit leaves that start the throw
    bool blowFirst;    // the host's giant smashes a plant and walks on before that hit
    Codes hostCodes;   // the kind's own codes the host sends meanwhile
    const char* rider;
    std::vector<ZombieBase*> (*riders)(KindPlayFixture& f);
    bool (*inFlight)(const ZombieBase& rider);
    float landingNear;  // how near 5.5 ahead the rider lands
};

template <class R>
std::vector<ZombieBase*> RidersOf(KindPlayFixture& f) {
    std::vector<ZombieBase*> out;
    for (R* r : f.Zombies<R>()) out.push_back(r);
    return out;
}
bool ImpInFlight(const ZombieBase& z) { return static_cast<const ImpZombie&>(z).Flying(); }
bool CrocodileInFlight(const ZombieBase& z) { return static_cast<const Crocodile&>(z).needMove; }

struct GiantKinds : testing::TestWithParam<GiantKind> {};

// The host sends the throw's start (and the walk after a blow); a guest never starts a throw
// itself, plays it on the host's code and makes its own rider with the same id, with no spawn
// record.
TEST_P(GiantKinds, LanCodes) {
    const GiantKind& c = GetParam();
    {
        KindPlayFixture f;
        f.Host();
        test::NetCapture net(f.h.world());
        auto* g = f.Spawn<Gargantuar>(c.kind, f.Cell(8, 2));
        ASSERT_NE(g, nullptr);
        if (c.blowFirst) {
            f.Stack(f.Cell(7, 2), {PlantType::PeaShooter});
            ASSERT_TRUE(f.StepUntil([&] { return g->State() == ZombieState::Attack; }, 10.0f));
            ASSERT_TRUE(f.StepUntil([&] { return g->State() == ZombieState::Walk; }, 5.0f));
        }
        g->Hurt(g->Hp() - c.leftAfterHit, kFront, false, false);
        Codes kind;
        for (const SynItem& s : net.Sent<net::HostMsg::SynBag>())
            if (s.Type == 2 && s.SynCode[0] == 2 && s.OnlineId == g->OnlineId) kind.push_back(s.SynCode);
        EXPECT_EQ(kind, c.hostCodes);
        const size_t spawns = net.Sent<net::HostMsg::SpawnZombie>().size();
        ASSERT_TRUE(f.StepUntil([&] { return !c.riders(f).empty(); }, 3.0f));
        EXPECT_EQ(net.Sent<net::HostMsg::SpawnZombie>().size(), spawns) << "no record for the " << c.rider;
    }
    KindPlayFixture f;
    auto* g = f.Spawn<Gargantuar>(c.kind, f.Cell(8, 2));
    ASSERT_NE(g, nullptr);
    f.Guest();
    g->OnlineId = 12;
    g->Hurt(g->Hp() - c.leftAfterHit, kFront, false, false);
    EXPECT_EQ(g->State(), ZombieState::Walk) << "a guest never starts a throw";
    SynItem syn;
    syn.OnlineId = 12;
    syn.Type = 2;
    syn.SynCode = {2, 0, 0, 0};
    g->OnlineSynZombie(syn);
    EXPECT_EQ(f.Change(g), 41);
    ASSERT_TRUE(f.StepUntil([&] { return !c.riders(f).empty(); }, 3.0f));
    EXPECT_EQ(c.riders(f).front()->OnlineId, 11);
    syn.SynCode = {2, 1, 0, 0};
    g->State(ZombieState::Attack);
    g->OnlineSynZombie(syn);
    EXPECT_EQ(g->State(), ZombieState::Walk);
}

// A hypnotised giant throws its rider the way it faces, on its side: purple when it is purple.
TEST_P(GiantKinds, AHypnotisedGiantThrowsAHypnotisedRider) {
    const GiantKind& c = GetParam();
    for (bool purple : {true, false}) {
        SCOPED_TRACE(purple);
        KindPlayFixture f;
        auto* g = f.Spawn<Gargantuar>(c.kind, f.Cell(1, 3));
        ASSERT_NE(g, nullptr);
        if (purple)
            g->Hypno(false);
        else
            g->RatThis(false);
        ASSERT_TRUE(g->isHypno);
        ASSERT_FALSE(g->IsFacingLeft());
        g->Hurt(g->Hp() - c.leftAfterHit, kFront, false, false);
        const eng::Vec2 at = g->Position();
        ASSERT_TRUE(f.StepUntil([&] { return !c.riders(f).empty(); }, 3.0f));
        ZombieBase* rider = c.riders(f).front();
        EXPECT_TRUE(rider->isHypno);
        EXPECT_EQ(rider->needHypnoPurple, purple);
        EXPECT_FALSE(rider->IsFacingLeft());
        ASSERT_TRUE(f.StepUntil([&] { return !c.inFlight(*rider); }, 3.0f));
        EXPECT_NEAR(rider->Position().x, at.x + 5.5f, c.landingNear);
    }
}

INSTANTIATE_TEST_SUITE_P(Each, GiantKinds,
                         testing::Values(GiantKind{"Giant",
                                                   ZombieType::Gargantuar,
                                                   1400,
                                                   true,
                                                   {{2, 1, 0, 0}, {2, 0, 0, 0}},
                                                   "imp",
                                                   RidersOf<ImpZombie>,
                                                   ImpInFlight,
                                                   0.1f},
                                         GiantKind{"SwampGiant",
                                                   ZombieType::SwampGargantuar,
                                                   2000,
                                                   false,
                                                   {{2, 0, 0, 0}},
                                                   "crocodile",
                                                   RidersOf<Crocodile>,
                                                   CrocodileInFlight,
                                                   0.15f}),
                         [](const testing::TestParamInfo<GiantKind>& i) {
                             return std::string(i.param.name);
                         });

// A giant crosses the yard against a small defence (repeaters behind a wall-nut): it smashes the
// nut, throws its imp at half its hit points, and the imp lands and walks on. A line for each act.
TEST(GiantRun, SmashesAndThrowsOnASmallDefence) {
    GiantFixture f(0.02f);
    const int lane = 2;
    PlantBase* nut = f.Stack(f.Cell(6, lane), {PlantType::WallNut});
    eng::Ref<PlantBase> nutRef = nut;
    for (int col = 0; col < 3; ++col) f.Stack(f.Cell(col, lane), {PlantType::Repeater});
    Gargantuar* g =
        f.Spawn<Gargantuar>(ZombieType::Gargantuar, {f.zm->CreateX, f.Cell(0, lane)->Position.y}, lane);
    ASSERT_NE(g, nullptr);
    eng::Ref<Gargantuar> giant = g;
    const double t0 = f.Now();
    bool smashed = false, threw = false, landed = false;
    eng::Ref<ImpZombie> imp;
    f.StepUntil(
        [&] {
            if (!smashed && (!nutRef || nut->isDead())) {
                smashed = true;
                std::printf("%.1f s: the giant smashed the wall-nut flat\n", f.Now() - t0);
            }
            if (!threw && giant && !f.Imps().empty()) {
                threw = true;
                imp = f.Imps().front();
                std::printf("%.1f s: at %d hit points it threw its imp from x %.2f\n", f.Now() - t0, g->Hp(),
                            g->Position().x);
            }
            if (!landed && imp && !imp->Flying()) {
                landed = true;
                std::printf("%.1f s: the imp landed at x %.2f and walks on\n", f.Now() - t0,
                            imp->Position().x);
            }
            return landed && !giant;
        },
        150.0f);
    std::printf("%.1f s: the giant is %s\n", f.Now() - t0, giant ? "still standing" : "down");
    EXPECT_TRUE(smashed);
    EXPECT_TRUE(threw);
    EXPECT_TRUE(landed);
    EXPECT_FALSE(giant);
}

}  // namespace
