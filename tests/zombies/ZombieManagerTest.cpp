/*
 * Exercises ZombieManager in three stages: the static factory that makes a zombie of a kind, the
 * lists of live and hypnotised zombies, and the queries that search those lists. Each test builds
 * a fresh world, so kinds have to be registered in it before they can be made, and the yard has to
 * exist before a zombie is placed on a cell. The factory only makes a zombie; placing one enters
 * it in the live list, from which death, removal or hypnosis takes it. When that list runs empty
 * during a battle on the deciding peer, the all-dead listeners are called, and several tests count
 * those calls.
 */
#include <gtest/gtest.h>

#include "zombies/RegistryFixture.h"

using test::RegistryFixture;
using test::RegistryZombie;

namespace {
// One row of the factory table. A row with registered true and made false shows that registering a
// class is not enough for that kind.
struct FactoryCase {
    ZombieType kind;
    bool registered;  // the test class registers itself for this kind
    bool made;
    // Null when no refusal is expected. A value without an enumerator name is logged as its
    // digits, as the row for 99 shows.
    const char* logName;  // the name the refusal logs, if any
};
const FactoryCase kFactory[] = {
    {ZombieType::NormalZombie, true, true, nullptr},
    {ZombieType::ConeZombie, true, true, nullptr},
    {ZombieType::FlagBucketZombie, true, true, nullptr},
    // In the table, but no class has registered for it in this World.
    {ZombieType::BucketZombie, false, false, "BucketZombie"},
    // No class can make these.
    {ZombieType::FlagConeZombie, true, false, "FlagConeZombie"},
    {ZombieType::FlagStoolZombie, true, false, "FlagStoolZombie"},
    {ZombieType::FlagBucketSwampZombie, true, false, "FlagBucketSwampZombie"},
    {ZombieType::DiscoZombie, true, false, "DiscoZombie"},
    {ZombieType::BackupZombie, true, false, "BackupZombie"},
    {ZombieType::Nope, true, false, "Nope"},
    {static_cast<ZombieType>(99), true, false, "99"},
};
}  // namespace

TEST(ZombieFactory, MakesRegisteredKindsAndLogsTheRest) {
    for (const FactoryCase& c : kFactory) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // A new world for every row keeps a registration made for one kind from helping the next.
        RegistryFixture f;
        if (c.registered) f.RegisterKinds({c.kind});
        // Emptied after set-up, so that the name found below can only come from the calls under
        // test.
        f.h.world().log().Clear();
        // An out parameter. Starting at 7 proves that the factory overwrites it: -1 is expected
        // both when a zombie is made and when it is refused.
        int line = 7;
        ZombieBase* z = ZombieManager::GetSummonZombie(c.kind, {0, 0}, true, line);
        EXPECT_EQ(z != nullptr, c.made);
        EXPECT_EQ(line, -1);
        if (z) {
            EXPECT_EQ(static_cast<RegistryZombie*>(z)->Type, static_cast<int>(c.kind)) << "sub-kind written";
            EXPECT_TRUE(z->PlacePlayer.empty());
            EXPECT_TRUE(f.zm->zombies.empty()) << "the factory registers nothing";
        }
        if (c.logName) {
            EXPECT_TRUE(f.Logged(std::string("无该类型僵尸:") + c.logName));
        }
        // Every caller copes with none.
        EXPECT_EQ(f.zm->GetNewZombie(c.kind) != nullptr, c.made);
        // Null is expected for every row, also for the kinds the factory can make; this test never
        // calls f.Yard().
        EXPECT_EQ(f.zm->OutGround(c.kind, {0, 0}, "", false, false, false, false) != nullptr, false);
    }
}

TEST(ZombieFactory, ATemplateOfAnotherClassGivesNone) {
    RegistryFixture f;
    // The paper zombie's template carries another class than the one registered for the kind.
    ZombieManager::RegisterKind<test::OtherRegistryZombie>(f.h.world(), ZombieType::NormalZombie);
    // Both kinds are given the same class, so only the template decides. NormalZombie's does not
    // carry that class, which gives null and a log line; PaperZombie's does, and the zombie is
    // made.
    ZombieManager::RegisterKind<test::OtherRegistryZombie>(f.h.world(), ZombieType::PaperZombie);
    int line = 0;
    EXPECT_EQ(ZombieManager::GetSummonZombie(ZombieType::NormalZombie, {0, 0}, false, line), nullptr);
    EXPECT_TRUE(f.Logged("无该类型僵尸:NormalZombie"));
    EXPECT_NE(ZombieManager::GetSummonZombie(ZombieType::PaperZombie, {0, 0}, false, line), nullptr);
}

namespace {
// One row of the lane table: what the yard looks like, whether the limits apply, and which result
// the factory owes.
struct LaneCase {
    const char* name;
    ZombieType kind;
    bool waterLanes;  // lanes 1..4 are water, lane 0 dry
    bool allWater;    // every lane is water
    bool frozen;
    bool needLimit;
    bool made;
    int lane;  // the lane given back (-2: any dry lane, here lane 0)
};
// The limits differ by kind. Frozen water carries the ice rider but not the digger, which needs
// the one dry lane 0 and is refused when every lane is iced over. Without limits the ice rider is
// made even on open water, with no lane chosen.
const LaneCase kLanes[] = {
    {"ice rider on open water", ZombieType::Glissombie, false, true, false, true, false, -1},
    {"ice rider on frozen water", ZombieType::Glissombie, false, true, true, true, true, -2},
    {"ice rider, no limits", ZombieType::Glissombie, false, true, false, false, true, -1},
    {"digger on frozen water", ZombieType::DiggerZombie, true, false, true, true, true, 0},
    {"digger on all frozen water", ZombieType::DiggerZombie, false, true, true, true, false, -1},
    {"balloon on a dry yard", ZombieType::BalloonZombie, false, false, false, true, true, -2},
    {"plain giant on water", ZombieType::Gargantuar, false, true, false, true, true, -1},
    {"helmet giant on water", ZombieType::GargantuarHelmet, false, true, false, true, false, -1},
};
}  // namespace

TEST(ZombieFactory, DryLaneKindsNeedADryLane) {
    for (const LaneCase& c : kLanes) {
        SCOPED_TRACE(c.name);
        RegistryFixture f;
        f.RegisterKinds({c.kind});
        f.Yard();
        for (Grid* g : f.maps->GetMap(0)->GridList()) {
            // With waterLanes, y 0 stays dry and y 1 to 4 become water. allWater overrides this
            // for every lane. Ice is only laid on water cells, so a dry yard never counts as
            // frozen.
            g->isWaterGrid = c.allWater || (c.waterLanes && g->Point.y > 0);
            g->isIce = g->isWaterGrid && c.frozen;
        }
        // Twenty tries per row, so that a lane choice that varies between calls has a chance to
        // show a wrong lane.
        for (int i = 0; i < 20; ++i) {
            // Neither a lane of this yard nor -1, so a line left unwritten fails the exact
            // comparisons below.
            int line = 9;
            ZombieBase* z = ZombieManager::GetSummonZombie(c.kind, {0, 0}, c.needLimit, line);
            ASSERT_EQ(z != nullptr, c.made);
            // Rows marked -2 accept whichever lane is picked, as long as one is. A refused row
            // must give -1 whatever its lane column says.
            if (c.lane == -2)
                EXPECT_GE(line, 0);
            else
                EXPECT_EQ(line, c.made ? c.lane : -1);
        }
    }
}

TEST(ZombieFactory, BungeeTakesAPlantedCellThatIsNoCannon) {
    RegistryFixture f;
    // The third argument is a set-up step that receives the new zombie and the cell the factory
    // picked. Storing the column makes the pick visible to the test; -1 stands for no cell.
    ZombieManager::RegisterKind<RegistryZombie>(
        f.h.world(), ZombieType::BungiZombie, [](RegistryZombie& z, Grid* cell) {
            z.Type = cell ? cell->Point.x : -1;  // the test class keeps the target's column here
        });
    f.Yard();
    int line = 5;
    EXPECT_EQ(ZombieManager::GetSummonZombie(ZombieType::BungiZombie, {0, 0}, true, line), nullptr)
        << "no plants";
    f.Plant(f.Cell(2, 1), PlantType::CobCannon);
    EXPECT_EQ(ZombieManager::GetSummonZombie(ZombieType::BungiZombie, {0, 0}, true, line), nullptr)
        << "only a cob cannon";
    // With needLimit false the missing target no longer matters: a zombie is made, and the lane
    // comes back as 0 instead of -1.
    ZombieBase* free = ZombieManager::GetSummonZombie(ZombieType::BungiZombie, {0, 0}, false, line);
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(line, 0);
    // With the cannon gone the pea shooter is the only plant left, so the target has to be column
    // 6.
    f.Cell(2, 1)->currPlantBase = nullptr;
    f.Plant(f.Cell(6, 3), PlantType::PeaShooter);
    auto* z = static_cast<RegistryZombie*>(
        ZombieManager::GetSummonZombie(ZombieType::BungiZombie, {0, 0}, true, line));
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->Type, 6);
    EXPECT_EQ(line, -1);
    // Signed by hand, because the set-up step registered above only records the column. A signed
    // cell is passed over, and no other plant is left to pick.
    f.Cell(6, 3)->isZombieSigned = true;
    EXPECT_EQ(ZombieManager::GetSummonZombie(ZombieType::BungiZombie, {0, 0}, true, line), nullptr)
        << "already a target";
}

// --- registries ---------------------------------------------------------------------------------

TEST(ZombieRegistry, AllDeadFiresOnceAfterTheLastAndDropsTheReward) {
    // Three zombies on three lanes die one by one. The count stays 0 while any is still listed and
    // becomes 1 with the third; the reward is then set down where that one stood.
    RegistryFixture f;
    f.RegisterKinds({ZombieType::NormalZombie});
    f.Yard();
    std::vector<RegistryZombie*> z;
    for (int lane = 0; lane < 3; ++lane) z.push_back(f.Place(f.Cell(5, lane)));
    ASSERT_EQ(f.zm->zombies.size(), 3u);
    int fired = 0;
    f.zm->AddAllZombieDeadAction(f.zm, [&] { ++fired; });
    f.lvm->LvSpawnisOver = true;

    z[0]->DirectDead({});
    z[1]->DirectDead({});
    EXPECT_EQ(fired, 0);
    f.zm->RemoveZombie(z[1]);  // a second removal changes nothing
    EXPECT_EQ(fired, 0);
    // Read before the death, since the zombie may be gone afterwards.
    const eng::Vec2 last = z[2]->Position();
    z[2]->DirectDead({});
    EXPECT_EQ(fired, 1);
    ASSERT_TRUE(f.lvm->bootyPos.has_value());
    EXPECT_EQ(*f.lvm->bootyPos, last);
    EXPECT_TRUE(f.lvm->BootyIsAppeared);
    EXPECT_TRUE(f.zm->zombies.empty());
}

TEST(ZombieRegistry, HypnotisingTheLastLiveZombieCountsAsAllDead) {
    // Hypno moves a zombie from zombies to hypnoZombies. Turning a leaves b in the live list, so
    // nothing fires; turning b empties it and counts as a win, with the reward at b's position
    // although b still stands there.
    RegistryFixture f;
    f.RegisterKinds({ZombieType::NormalZombie});
    f.Yard();
    RegistryZombie* a = f.Place(f.Cell(4, 2));
    RegistryZombie* b = f.Place(f.Cell(6, 2));
    int fired = 0;
    f.zm->AddAllZombieDeadAction(f.zm, [&] { ++fired; });
    f.lvm->LvSpawnisOver = true;
    a->Hypno(false);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(a->isHypno);
    ASSERT_EQ(f.zm->hypnoZombies.size(), 1u);
    b->Hypno(false);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(*f.lvm->bootyPos, b->Position());
    EXPECT_TRUE(f.zm->zombies.empty());
    EXPECT_EQ(f.zm->hypnoZombies.size(), 2u);
    // Turned back: live again, no check.
    b->RatThis(false);
    EXPECT_EQ(f.zm->zombies.size(), 1u);
    EXPECT_EQ(fired, 1);
}

TEST(ZombieRegistry, NoCheckOnAGuestOrOutsideABattle) {
    // The same removal under two conditions: on a guest, and after the scene was reset. The
    // condition is set only after the zombie is placed. In both the zombie leaves the list but the
    // listener stays silent.
    for (bool guest : {true, false}) {
        RegistryFixture f;
        f.RegisterKinds({ZombieType::NormalZombie});
        f.Yard();
        RegistryZombie* z = f.Place(f.Cell(4, 2));
        int fired = 0;
        f.zm->AddAllZombieDeadAction(f.zm, [&] { ++fired; });
        if (guest)
            f.Guest();
        else
            f.maps->ResetScence();
        f.zm->RemoveZombie(z);
        EXPECT_EQ(fired, 0);
        EXPECT_TRUE(f.zm->zombies.empty());
    }
}

TEST(ZombieRegistry, OrderNumberCyclesThroughNinety) {
    // Order numbers run from 1 to 90 and start again, which keeps zombies of a lane within its
    // drawing band: lane times 200, plus 100, plus the number. On lane 1 that gives 301 to 390.
    RegistryFixture f;
    f.RegisterKinds({ZombieType::NormalZombie});
    f.Yard();
    Grid* g = f.Cell(3, 1);
    EXPECT_EQ(f.zm->CurrOrderNum(), 1);
    RegistryZombie* first = f.Place(g);
    EXPECT_EQ(first->SortOrder(), 1 * 200 + 100 + 1);
    // Together with the first zombie this makes 90 placements, which brings the next number back
    // to 1.
    for (int i = 1; i < 90; ++i) f.Place(g);
    EXPECT_EQ(f.zm->CurrOrderNum(), 1) << "after 90 registrations";
    // The setter wraps too: 91 becomes 1, while 90 is still a valid number and is kept.
    f.zm->CurrOrderNum(91);
    EXPECT_EQ(f.zm->CurrOrderNum(), 1);
    f.zm->CurrOrderNum(90);
    EXPECT_EQ(f.zm->CurrOrderNum(), 90);
}

TEST(ZombieRegistry, ClearsAndKillCommands) {
    RegistryFixture f;
    f.RegisterKinds({ZombieType::NormalZombie});
    f.Yard(2);
    // References rather than raw pointers, as some of these zombies are destroyed in the middle of
    // the test.
    std::vector<eng::Ref<RegistryZombie>> live;
    for (int i = 0; i < 3; ++i) live.emplace_back(f.Place(f.Cell(3 + i, i)));
    // Makes this zombie vanish under the blow itself, so the list shrinks while BigHurtAllZombie
    // is still working through it.
    live[1]->dieAtOnce = true;
    eng::Ref<RegistryZombie> other(f.Place(f.Cell(4, 0, 1)));
    other->dieAtOnce = true;
    eng::Ref<RegistryZombie> hyp(f.Place(f.Cell(7, 4)));
    hyp->Hypno(false);

    // Returns how many zombies were hit, here only the one on the second yard.
    EXPECT_EQ(f.zm->BigHurtMapZombie(f.maps->GetMap(1)), 1);
    EXPECT_FALSE(other) << "the other yard's zombie fell";
    for (auto& r : live) EXPECT_GT(r->hp, 0);
    // One blow takes its zombie off the list at once: the other two are still hit.
    EXPECT_EQ(f.zm->BigHurtAllZombie(), 3);
    for (auto& r : live) EXPECT_TRUE(!r || r->hp <= 0);
    EXPECT_FALSE(live[1]);
    EXPECT_GT(hyp->hp, 0) << "hypnotised zombies are spared";

    int fired = 0;
    f.zm->AddAllZombieDeadAction(f.zm, [&] { ++fired; });
    f.Place(f.Cell(1, 1));
    f.lvm->LvSpawnisOver = true;  // a battle lost after its last wave, being reset
    // Emptying the live list must not pass for a victory. If the listeners were still attached
    // when the last zombie left, this would report a win and drop a reward during a reset.
    f.zm->ClearAllZombie();
    EXPECT_TRUE(f.zm->zombies.empty());
    EXPECT_TRUE(f.zm->hypnoZombies.empty());
    EXPECT_EQ(fired, 0) << "the listeners were dropped first";
    EXPECT_FALSE(f.lvm->bootyPos.has_value()) << "a clear drops no reward";
    EXPECT_EQ(f.zm->AllZombieDeadListenerCount(), 0);
}

// --- queries --------------------------------------------------------------------------------------

TEST(ZombieQueries, TiesAndSidesAndYards) {
    // Two zombies stand 1 unit to either side of p on lane 2, one on the lane below and one on the
    // same cell of the second yard. Swapping the two placements would change which one wins a tie.
    RegistryFixture f;
    f.RegisterKinds({ZombieType::NormalZombie});
    f.Yard(2);
    Grid* g = f.Cell(4, 2);
    const eng::Vec2 p = g->Position;
    RegistryZombie* left = f.Place(g, ZombieType::NormalZombie, -1.0f);
    RegistryZombie* right = f.Place(g, ZombieType::NormalZombie, 1.0f);
    RegistryZombie* otherLane = f.Place(f.Cell(4, 3));
    RegistryZombie* otherYard = f.Place(f.Cell(4, 2, 1));
    (void)otherLane;
    (void)otherYard;

    // Equal distances: the farthest query keeps the later, the nearest the earlier.
    EXPECT_EQ(f.zm->GetZombieByLineMinDisNoDir(2, p, false, true), left);
    // Seen from 5 units further left, the two are 4 and 6 units away, so the right one is the
    // last.
    EXPECT_EQ(f.zm->GetLastZombieByLine(2, p - eng::Vec2{5.0f, 0.0f}, true, false), right);
    // The third argument picks the side of p that is searched: true finds the left zombie, false
    // the right one.
    EXPECT_EQ(f.zm->GetZombieByLineMinDistance(2, p, true, false, true), left);
    EXPECT_EQ(f.zm->GetZombieByLineMinDistance(2, p, false, false, true), right);
    EXPECT_EQ(f.zm->GetZombiesByLine(2, p, 1.5f, false).size(), 2u);
    EXPECT_EQ(f.zm->GetZombies(p, 2.0f, false, true).size(), 3u) << "the zombie of the lane below too";
    EXPECT_EQ(f.zm->GetAllZombies(p, false, true).size(), 3u) << "not the other yard's";
    // Without a point there is no yard to restrict the search to, so the fourth zombie is counted
    // as well.
    EXPECT_EQ(f.zm->GetAllZombies().size(), 4u);

    // A zombie whose collider is off is passed by the queries that ask for one.
    left->capsuleCollider2D->SetEnabled(false);
    // The last argument asks for an enabled collider. With true the earlier zombie is skipped and
    // the right one is found; with false the left one wins the tie again.
    EXPECT_EQ(f.zm->GetZombieByLineMinDisNoDir(2, p, false, true), right);
    EXPECT_EQ(f.zm->GetZombieByLineMinDisNoDir(2, p, false, false), left);
    left->capsuleCollider2D->SetEnabled(true);

    right->Hypno(false);
    // The fourth argument chooses the side: false searches live zombies and no longer finds the
    // turned one, true searches the hypnotised ones.
    EXPECT_EQ(f.zm->GetZombieByLineMinDistance(2, p, false, false, true), nullptr);
    EXPECT_EQ(f.zm->GetZombieByLineMinDistance(2, p, false, true, true), right);
    EXPECT_EQ(f.zm->GetZombiesByLine(2, p, 1.5f, false).size(), 2u) << "both sides";
    // The extra argument limits the result to one side; false leaves only the live zombie on the
    // left.
    EXPECT_EQ(f.zm->GetZombiesByLine(2, p, 1.5f, true, false).size(), 1u);
    // The yard is looked up from the point first, so even a radius of 1000 finds nothing from
    // outside.
    EXPECT_EQ(f.zm->GetZombies({100.0f, 100.0f}, 1000.0f, false, false).size(), 0u) << "a point on no yard";
}
