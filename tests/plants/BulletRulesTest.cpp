// The rules every straight projectile shares, shown on peas fired by hand: the plant test, the
// side rule, walls, portals, the torchwood's conversions and its board counts, the hit splat.
#include <gtest/gtest.h>

#include "board/MapWall.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "plants/PeaFixture.h"
#include "plants/PoolParticle.h"
#include "plants/Torchwood.h"

namespace {

using test::PeaFixture;

// Fires peas by hand and feeds them single events, so that each rule is seen apart from flight and
// physics timing. UpdateThis runs the plant test, TriggerEnter takes a touched collider (zombie
// body, wall or torchwood fire) and PortalStep takes a portal; isHit, the lane and the victim's
// hit points then show what was decided. The torchwood tests also read the heat and light counts
// that it adds to the yard's cells. Pool counts show whether peas and splats are parked for reuse,
// and only the melting and splat tests need time to pass.
struct PlantHitCase {
    const char* name;
    float dx;  // pea x - cell x
    PlantType kind;
    bool carried;  // the low plant carries a plant
    bool hit;
};

class PlantHit : public ::testing::TestWithParam<PlantHitCase> {};

TEST_P(PlantHit, NearTheCellCentreOfAPlantOfTheOtherSide) {
    const PlantHitCase& c = GetParam();
    PeaFixture f;
    Grid* g = f.Cell(4, 2);
    PlantBase* p = f.Place(c.kind, g);
    ASSERT_NE(p, nullptr);
    p->isHypno = true;  // plays for the zombies
    if (c.carried) {
        // The carrier has to be on the cell first; the second plant placed there then becomes its
        // CarryPlant.
        PlantBase* top = f.Place(PlantType::PeaShooter, g);
        ASSERT_EQ(p->CarryPlant.Get(), top);
    }
    Pea* pea = f.FirePeaAt({g->Position.x + c.dx, f.LaneY(2)}, 2);
    ASSERT_NE(pea, nullptr);
    // Carrier and carried plant are summed because the case only asks whether the pair was hurt,
    // not which of the two took the damage.
    const float hp = p->Hp() + (p->CarryPlant ? p->CarryPlant->Hp() : 0.0f);
    pea->UpdateThis();
    EXPECT_EQ(pea->isHit, c.hit);
    const float after = p->Hp() + (p->CarryPlant ? p->CarryPlant->Hp() : 0.0f);
    EXPECT_EQ(after < hp, c.hit);
}

// The reach is strict: at 0.2 from the centre the pea misses, at 0.199 it hits. A low plant is
// passed over at the very centre unless it carries something.
INSTANTIATE_TEST_SUITE_P(
    Peas, PlantHit,
    ::testing::Values(PlantHitCase{"JustOutside", -0.2f, PlantType::WallNut, false, false},
                      PlantHitCase{"JustInside", -0.199f, PlantType::WallNut, false, true},
                      PlantHitCase{"LoneLowPlantPassedOver", 0.0f, PlantType::Spike, false, false},
                      PlantHitCase{"LowCarrierWithAPlant", 0.0f, PlantType::Pot, true, true}),
    test::CaseName{});

TEST(Pea, ShotsOfAHypnotisedPlantHurtHypnotisedZombiesAndOwnSidePlants) {
    PeaFixture f;
    ZombieBase* normal = f.Zombie(2, 3.0f);
    // Both zombies share lane and x, so only their side can explain a different answer.
    ZombieBase* hyp = f.Zombie(2, 3.0f);
    ASSERT_TRUE(normal && hyp);
    hyp->isHypno = true;
    eng::Collider2D* normalBody = normal->capsuleCollider2D.Get();
    eng::Collider2D* hypBody = hyp->capsuleCollider2D.Get();
    ASSERT_TRUE(normalBody && hypBody);

    Pea* ours = f.FirePeaAt({0, f.LaneY(2)}, 2);
    EXPECT_EQ(ours->ZombieOf(normalBody, false), normal);
    EXPECT_EQ(ours->ZombieOf(hypBody, false), nullptr);
    // The last argument makes this a shot of the zombies' side, and 20 is the damage checked
    // below.
    Pea* theirs = f.FirePeaAt({0, f.LaneY(2)}, 2, {1, 0}, 20, true);
    EXPECT_EQ(theirs->ZombieOf(normalBody, false), nullptr);
    EXPECT_EQ(theirs->ZombieOf(hypBody, false), hyp);
    Pea* otherLane = f.FirePeaAt({0, f.LaneY(3)}, 3);
    EXPECT_EQ(otherLane->ZombieOf(normalBody, false), nullptr);

    const int hp = hyp->Hp();
    // The zombie of its own side comes first: the pea must still be unspent when it meets the
    // second body.
    theirs->TriggerEnter(normalBody);
    EXPECT_FALSE(theirs->isHit) << "flies through a zombie of its own side";
    theirs->TriggerEnter(hypBody);
    EXPECT_TRUE(theirs->isHit);
    EXPECT_EQ(hp - hyp->Hp(), 20);

    PlantBase* mine = f.Place(PlantType::WallNut, f.Cell(4, 3));
    Pea* hypPea = f.FirePeaAt({f.Cell(4, 3)->Position.x, f.LaneY(3)}, 3, {1, 0}, 20, true);
    hypPea->UpdateThis();
    EXPECT_TRUE(hypPea->isHit) << "a normal plant is of the other side for it";
    EXPECT_LT(mine->Hp(), mine->MaxHp());
}

TEST(Pea, AWallBlockingLeftStopsPeasFlyingLeftOnly) {
    PeaFixture f;
    eng::GameObject* w = f.h.world().CreateObject("Wall");
    w->SetTag("Wall");
    w->AddComponent<eng::BoxCollider2D>();
    w->AddComponent<MapWall>()->BlockLeft = true;
    auto* wall = w->GetComponent<eng::BoxCollider2D>();
    Pea* right = f.FirePeaAt({0, f.LaneY(2)}, 2, {1, 0});
    Pea* left = f.FirePeaAt({0, f.LaneY(2)}, 2, {-1, 0});
    // Counted after both peas are fired, so that only the two wall contacts can change the number.
    // The stopped pea is deactivated and parked, not destroyed, which is why it can still be read
    // below.
    const size_t parked = PoolManager::Instance().ParkedCount(GameConf::Get().Pea.Resolve());
    right->TriggerEnter(wall);
    left->TriggerEnter(wall);
    EXPECT_FALSE(right->isHit);
    EXPECT_TRUE(left->gameObject()->activeInHierarchy() == false);
    EXPECT_EQ(PoolManager::Instance().ParkedCount(GameConf::Get().Pea.Resolve()), parked + 1);
}

TEST(Pea, PortalsPassLaneBoundPeasOnceEitherWayThenOnlyTowardTheCentre) {
    PeaFixture f;
    eng::GameObject* portalObj = f.h.world().CreateObject("Portal");
    portalObj->SetTag("Portal");
    auto* portal = portalObj->AddComponent<eng::BoxCollider2D>();
    // The entered portal stands at x 0 in lane 2, the next one of its group at x 4 in lane 0.
    const float y2 = f.LaneY(2), y0 = f.LaneY(0);
    // Stands in for the board's portal lookup: centre and lane of the entered portal, then centre
    // and lane of the exit. It captures the test's locals by reference, so it must not be called
    // after the test body ends.
    BulletHooks::Of(f.h.world()).findPortal = [&](eng::Collider2D* c) -> std::optional<PortalPass> {
        if (c != portal) return std::nullopt;
        return PortalPass{{0.0f, y2}, 2, {4.0f, y0}, 0};
    };
    Pea* pea = f.FirePeaAt({0.1f, y2}, 2, {1, 0});  // already past the centre
    pea->PortalStep(portal);
    EXPECT_EQ(pea->CurrLine, 0) << "the first passage happens whatever the side";
    // The pea comes out on the opposite side of the exit's centre: entered 0.1 to the right, it
    // leaves at 4 - 0.2 = 3.8; entered 0.1 to the left further down, at 4 + 0.2 = 4.2.
    EXPECT_NEAR(pea->position().x, 3.8f, 1e-5f);
    // Drawing order follows the new lane as lane * 200 + 199, so lane 0 gives 199.
    EXPECT_EQ(pea->sprite->sortingOrder(), 199);

    // Passed once: only toward the centre of the entered portal.
    pea->CurrLine = 2;
    // Lane and position are put back by hand, but the pea still remembers its first passage. At
    // 0.1 and flying right the centre lies behind it, so it is refused; at -0.1 the centre lies
    // ahead and it passes.
    pea->transform()->SetPosition({0.1f, y2});
    pea->PortalStep(portal);
    EXPECT_EQ(pea->CurrLine, 2);
    pea->transform()->SetPosition({-0.1f, y2});
    pea->PortalStep(portal);
    EXPECT_EQ(pea->CurrLine, 0);
    EXPECT_NEAR(pea->position().x, 4.2f, 1e-5f);

    // This pea flies toward the centre and has not passed yet, so only its lane can refuse it.
    // FirstTp staying false keeps its free first passage.
    Pea* other = f.FirePeaAt({-0.1f, f.LaneY(1)}, 1, {1, 0});
    other->PortalStep(portal);
    EXPECT_EQ(other->CurrLine, 1) << "a portal of another lane lets it fly on";
    EXPECT_FALSE(other->FirstTp);
}

TEST(Torchwood, WarmsAndLightsItsCellsWhileBurningAndTakesItAllBack) {
    PeaFixture f;
    auto counts = [&] {
        std::vector<std::pair<int, int>> v;
        for (Grid* g : f.Yard()->GridList()) v.emplace_back(g->HotNum, g->LightNum);
        return v;
    };
    // Taken before planting, so that sleep and death can be checked to remove exactly what burning
    // added.
    const auto before = counts();
    auto* wood = static_cast<Torchwood*>(f.Place(PlantType::Torchwood, f.Cell(4, 2)));
    ASSERT_NE(wood, nullptr);
    EXPECT_TRUE(wood->IsFireLit());
    EXPECT_TRUE(wood->FireCollider->enabled());
    for (Grid* g : f.Yard()->GridList()) {
        const int dx = std::abs(g->Point.x - 4), dy = std::abs(g->Point.y - 2);
        // Heat covers squares and light a plus shape. The diagonal neighbour (5,3) gets heat 2 but
        // no light, since 1 + 1 > 1; (6,2) gets heat 1 and no light; (7,2) gets neither.
        const int heat = (dx <= 1 && dy <= 1) ? 2 : (dx <= 2 && dy <= 2) ? 1 : 0;
        EXPECT_EQ(g->HotNum, heat) << g->Point.x << "," << g->Point.y;
        EXPECT_EQ(g->LightNum - 0, (dx + dy <= 1) ? 1 : 0) << g->Point.x << "," << g->Point.y;
    }
    const auto lit = counts();
    wood->BurnEvent();  // a lane fire wakes a burning torchwood: nothing changes
    EXPECT_EQ(counts(), lit);
    wood->GoSleep(false);
    EXPECT_FALSE(wood->FireCollider->enabled()) << "a sleeping torchwood converts nothing";
    EXPECT_EQ(counts(), before);
    wood->GoAwake(false);
    EXPECT_EQ(counts(), lit);
    wood->Dead({});
    EXPECT_EQ(counts(), before);
}

TEST(Torchwood, PeasOfOtherLanesStayPeasAndSnowPeasOfAnyLaneMelt) {
    PeaFixture f;
    auto* wood = static_cast<Torchwood*>(f.Place(PlantType::Torchwood, f.Cell(4, 2)));
    eng::Collider2D* fire = wood->FireCollider.Get();
    ASSERT_NE(fire, nullptr);
    const float x = f.Cell(4, 2)->Position.x;
    // The pea is placed right on the torchwood but belongs to lane 1: its lane number decides, not
    // its height.
    Pea* stray = f.FirePeaAt({x, f.LaneY(2)}, 1);
    stray->TriggerEnter(fire);
    EXPECT_FALSE(stray->isHit);
    EXPECT_TRUE(f.Live<FirePea>().empty());

    auto* snow = f.Shot<SnowPea>(GameConf::Get().FrozenPea1);
    ASSERT_NE(snow, nullptr);
    // Damage 30, lane 3, leftward flight and the zombies' side all differ from an ordinary shot,
    // so the checks below can tell that the melted pea took them over.
    snow->Init(30, {x, f.LaneY(3)}, 3, {-1, 0}, 3 * 200 + 199, true, 2, 1);
    snow->TriggerEnter(fire);
    // 0.15 s stops short of the 0.2 s delay, and the further 0.1 s brings the total to 0.25 s,
    // past it.
    f.h.StepSeconds(0.15f);
    EXPECT_FALSE(snow->isHit) << "melts 0.2 s later";
    f.h.StepSeconds(0.1f);
    EXPECT_TRUE(snow->isHit);
    std::vector<Pea*> melted;
    // The stray pea was never converted and is still live, so it has to be left out of the count.
    for (Pea* p : f.Live<Pea>())
        if (p != stray) melted.push_back(p);
    ASSERT_EQ(melted.size(), 1u);
    EXPECT_EQ(melted[0]->CurrLine, 3);
    EXPECT_EQ(melted[0]->attackValue, 30);
    EXPECT_TRUE(melted[0]->isHypno);
    EXPECT_EQ(melted[0]->Dirction.x, -1.0f);
}

TEST(PeaParticle, ASplatGoesBackToThePoolWhenItsDropsHaveFallen) {
    PeaFixture f;
    Pea* pea = f.FirePeaAt({0, f.LaneY(2)}, 2);
    pea->HitEff();
    const eng::Template* key = GameConf::Get().PeaParticle.Resolve();
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(PoolManager::Instance().ParkedCount(key), 0u);
    f.h.StepSeconds(1.0f);
    EXPECT_EQ(PoolManager::Instance().ParkedCount(key), 1u);
    // Reused, it plays and goes back again.
    Pea* again = f.FirePeaAt({0, f.LaneY(2)}, 2);
    again->HitEff();
    // Back to 0 means the parked splat was taken out again; a newly made one would have left the
    // count at 1.
    EXPECT_EQ(PoolManager::Instance().ParkedCount(key), 0u);
    f.h.StepSeconds(1.0f);
    EXPECT_EQ(PoolManager::Instance().ParkedCount(key), 1u);
}

}  // namespace
