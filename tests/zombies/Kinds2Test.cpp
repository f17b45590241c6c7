// The newspaper reader, the pole vaulter, the football players, the yeti, the ice resurfacer and
// the bobsled team, each from its real template: stats, the paper's rage, the vault and the
// tall-nut's bonk, helmet stages and the magnet, the yeti's diamonds, the resurfacer's crush, ice
// road and burst roller, and the bobsled team's sled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/Allcoin.h"
#include "board/FrontYard.h"
#include "board/GobalLight.h"
#include "board/Iceroad.h"
#include "board/Sled.h"
#include "core/CameraControl.h"
#include "core/GameConf.h"
#include "core/GameManager.h"
#include "core/LV.h"
#include "core/LVManager.h"
#include "core/MapManager.h"
#include "core/PoolManager.h"
#include "core/SkyManager.h"
#include "engine/anim/Animator.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "plants/PlantBase.h"
#include "support/WorldFixture.h"
#include "zombies/ArmDropEF.h"
#include "zombies/BobsledZombie.h"
#include "zombies/CharredZombie.h"
#include "zombies/EquipDropEF.h"
#include "zombies/FootballZombie.h"
#include "zombies/Glissor.h"
#include "zombies/HeadDropEF.h"
#include "zombies/PaperZombie.h"
#include "zombies/Polevaulter.h"
#include "zombies/Yeti.h"
#include "zombies/ZombieAnimEvent.h"
#include "zombies/ZombieManager.h"

namespace {

// A plant of any kind with plain hit points.
class KindPlant : public PlantBase {
public:
    PlantType kind = PlantType::WallNut;
    float maxHp = 4000.0f;
    PlantType plantType() const override { return kind; }
    float MaxHp() const override { return maxHp; }
};

struct Kinds2Fixture : test::WorldFixture {
    FrontYard* yard = nullptr;

    Kinds2Fixture() {
        Make<SkyManager, GobalLight, GameManager, LV, LVManager, MapManager, CameraControl>();
        eng::World& w = h.world();
        FrontYard::RegisterClass(w);
        Allcoin::RegisterClass(w);
        ZombieManager::RegisterClass(w);
        ZombieAnimEvent::RegisterClass(w);
        ArmDropEF::RegisterClass(w);
        EquipDropEF::RegisterClass(w);
        HeadDropEF::RegisterClass(w);
        CharredZombie::RegisterClass(w);
        PaperZombie::RegisterClass(w);
        Polevaulter::RegisterClass(w);
        FootballZombie::RegisterClass(w);
        Yeti::RegisterClass(w);
        Glissor::RegisterClass(w);
        BobsledZombie::RegisterClass(w);
        Iceroad::RegisterClass(w);
        Sled::RegisterClass(w);
        Make<ZombieManager>();
        h.StepFrames(1);
        yard = FrontYards();
    }
    Grid* Cell(int column, int lane) const {
        return yard->GridList()[static_cast<size_t>(lane * 9 + column)];
    }
    template <class K>
    K* Spawn(ZombieType kind, Grid* at, float dx = 0.0f) {
        ZombieBase* z = zm->GetNewZombie(kind);
        if (!z) return nullptr;
        zm->UpdateZombie(kind, z, at->Position + eng::Vec2{dx, 0.0f}, at->Point.y);
        return dynamic_cast<K*>(z);
    }
    KindPlant* Plant(Grid* g, PlantType kind = PlantType::WallNut, float hp = 4000.0f) {
        auto* p = h.Make<KindPlant>("Plant");
        p->kind = kind;
        p->maxHp = hp;
        p->hp = hp;
        p->currGrid(g);
        g->CurrPlantBase(p);
        p->transform()->SetPosition(g->Position);
        return p;
    }
    void Fight() { lvm->currLVState = LVState::Fighting; }
    int Change(ZombieBase* z) { return z->animator->GetInteger("Change"); }
};

const eng::Vec2 kFront{1.0f, 0.0f};  // travelling right: hits a left-facing zombie's front
const eng::Vec2 kBehind{-1.0f, 0.0f};

}  // namespace

TEST(Kinds2, EachKindFromItsTemplate) {
    struct Case {
        ZombieType kind;
        const char* tmpl;
        int hp;
        float speed, bite, anToSpeed;
    };
    const Case cases[] = {{ZombieType::PaperZombie, "PaperZombie", 400, 5.0f, 150, 4.0f},
                          {ZombieType::Polevaulter, "Polevaulter", 500, 2.5f, 50, 2.5f},
                          {ZombieType::FootballZombie, "Zombie_Football", 1670, 2.5f, 50, 5.0f},
                          {ZombieType::BlackFootball, "Zombie_BlackFootball", 3070, 2.5f, 50, 5.0f},
                          {ZombieType::Yeti, "Yeti", 1350, 4.0f, 50, 2.0f},
                          {ZombieType::Glissombie, "GlissorZombie", 1350, 6.0f, 500, 5.0f}};
    Kinds2Fixture f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tmpl);
        ZombieBase* z = f.Spawn<ZombieBase>(c.kind, f.Cell(6, 2));
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(z->Template().name(), c.tmpl);
        EXPECT_EQ(z->Hp(), c.hp);
        EXPECT_FLOAT_EQ(z->Speed(), c.speed);
        EXPECT_EQ(z->attackValue(), c.bite);
        EXPECT_EQ(z->AnToSpeed(), c.anToSpeed);
        z->DirectDead({});
        // the copy went back to its own template's pool
        EXPECT_EQ(PoolManager::Instance().ParkedCount(z->Template().Resolve()), 1u);
    }
}

// The paper soaks up frontal hits only; losing its last point starts the tantrum (the overflow
// goes on to the body), which plays out even when the meal ends, and the roar leaves the zombie
// fast and red-eyed, biting as hard as before.
TEST(Kinds2, NewspaperRage) {
    Kinds2Fixture f;
    auto* z = f.Spawn<PaperZombie>(ZombieType::PaperZombie, f.Cell(6, 1));
    ASSERT_NE(z, nullptr);
    z->Hurt(60, kBehind, false, false);
    EXPECT_EQ(z->Hp(), 340);
    EXPECT_EQ(z->DoorHp(), 150);
    EXPECT_FALSE(z->InTantrum());
    z->Hurt(100, kFront, false, false);
    EXPECT_EQ(z->DoorHp(), 50);
    EXPECT_EQ(z->DoorRenderer.Picture().path, z->paper3.path);
    z->Hurt(80, kFront, false, false);  // 30 more than the paper has
    EXPECT_EQ(z->Hp(), 310);
    EXPECT_TRUE(z->InTantrum());
    EXPECT_FALSE(z->anCanMove);
    EXPECT_EQ(f.Change(z), 41);
    EXPECT_FALSE(z->DoorRenderer.Shown());
    EXPECT_TRUE(z->hands2.Shown());
    EXPECT_FALSE(z->hands.Shown());
    z->State(ZombieState::Attack);
    z->State(ZombieState::Walk);
    EXPECT_EQ(f.Change(z), 41) << "the tantrum is not cut short";
    z->SpecialAnimEvent1();
    EXPECT_TRUE(z->Enraged());
    EXPECT_FLOAT_EQ(z->Speed(), 1.8f);
    EXPECT_EQ(z->AnToSpeed(), 3.0f);
    EXPECT_EQ(z->attackValue(), 150.0f);
    EXPECT_EQ(f.Change(z), 12);
    EXPECT_EQ(z->HeadRenderer.Picture().path, z->redEye.path);
    EXPECT_FALSE(z->pupils.Shown());
    // a newly set-up copy is calm again
    z->DirectDead({});
    auto* again = f.Spawn<PaperZombie>(ZombieType::PaperZombie, f.Cell(6, 1));
    ASSERT_EQ(again, z);
    EXPECT_FALSE(again->Enraged());
    EXPECT_EQ(again->HeadRenderer.Picture().path, again->whiteEye.path);
}

// The vault starts only with an edible plant of its opponents less than 1.3 ahead in the
// facing direction.
TEST(Kinds2, VaultStartsWithThePlantAheadInReach) {
    struct Case {
        float dx;  // zombie x minus the plant's x for a left-facing zombie
        bool facingLeft, hypnoPlant, edible;
        bool vaults;
    };
    const Case cases[] = {{1.2f, true, false, true, true},
                          {1.4f, true, false, true, false},
                          {1.2f, true, true, true, false},
                          {1.2f, false, false, true, false},
                          {1.2f, true, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << c.facingLeft << c.hypnoPlant << c.edible);
        Kinds2Fixture f;
        auto* z = f.Spawn<Polevaulter>(ZombieType::Polevaulter, f.Cell(5, 2));
        ASSERT_NE(z, nullptr);
        Grid* next = z->nextGrid.Get();
        ASSERT_NE(next, nullptr);
        // a nut that is edible or not (a spike weed is not)
        KindPlant* p = f.Plant(next, c.edible ? PlantType::WallNut : PlantType::Spike);
        p->isHypno = c.hypnoPlant;
        if (!c.facingLeft) {
            z->IsFacingLeft(false);  // now the plant of "next" is behind... the zombie faces right
            z->nextGrid = next;
        }
        z->transform()->SetPosition({p->transform()->position().x + c.dx, z->Position().y});
        z->FixedUpdate();
        EXPECT_EQ(z->State() == ZombieState::Attack, c.vaults);
        if (c.vaults) {
            EXPECT_EQ(f.Change(z), 41);
            EXPECT_FALSE(z->canButter);
            EXPECT_FALSE(z->canIce);
        }
    }
}

// The take-off: a tall-nut on either cell, as main or carried plant, makes it bonk and walk on
// where it stands; otherwise it lands 2.4 ahead, walks at 5 and eats like a plain zombie.
TEST(Kinds2, VaultOrBonk) {
    enum Where { None, OwnMain, NextMain, NextCarried };
    for (Where where : {None, OwnMain, NextMain, NextCarried}) {
        SCOPED_TRACE(where);
        Kinds2Fixture f;
        auto* z = f.Spawn<Polevaulter>(ZombieType::Polevaulter, f.Cell(5, 2));
        Grid* next = z->nextGrid.Get();
        KindPlant* meal = f.Plant(next, PlantType::WallNut);
        if (where == OwnMain) f.Plant(z->CurrGrid(), PlantType::Tallnut);
        if (where == NextMain) meal->kind = PlantType::Tallnut;
        if (where == NextCarried)
            meal->CarryPlant = f.h.Make<KindPlant>("Carried"),
            static_cast<KindPlant*>(meal->CarryPlant.Get())->kind = PlantType::Tallnut;
        z->State(ZombieState::Attack);
        const float x0 = z->Position().x;
        z->EatCheck();  // idle before the vault is over
        EXPECT_EQ(z->State(), ZombieState::Attack);
        z->SpecialAnimEvent1();
        if (where != None) {
            EXPECT_TRUE(z->isJump);
            EXPECT_EQ(z->State(), ZombieState::Walk);
            EXPECT_FLOAT_EQ(z->Speed(), 5.0f);
            EXPECT_TRUE(z->capsuleCollider2D->enabled());
            EXPECT_TRUE(z->canButter);
            EXPECT_TRUE(z->animator->IsInState("walk1"));
            EXPECT_FLOAT_EQ(z->Position().x, x0);
            continue;
        }
        EXPECT_FALSE(z->capsuleCollider2D->enabled());
        z->Butter(false);
        EXPECT_FALSE(z->isButter) << "no butter in mid-vault";
        z->SpecialAnimEvent3();
        z->SpecialAnimEvent5();
        z->SpecialAnimEvent6();
        z->SpecialAnimEvent4();
        EXPECT_TRUE(z->isJump);
        EXPECT_NEAR(z->Position().x, x0 - 2.4f, 1e-4f);
        EXPECT_NEAR(z->Shadow->transform()->localPosition().x, 0.0f, 1e-4f) << "the shadow is back under it";
        EXPECT_FLOAT_EQ(z->Speed(), 5.0f);
        EXPECT_TRUE(z->capsuleCollider2D->enabled());
        z->State(ZombieState::Attack);
        EXPECT_EQ(f.Change(z), 21) << "after the vault it bites";
    }
}

// A vaulter turned to face right lands to the right; settling with no yard ahead keeps its height.
TEST(Kinds2, VaultFollowsTheFacing) {
    Kinds2Fixture f;
    auto* z = f.Spawn<Polevaulter>(ZombieType::Polevaulter, f.Cell(8, 2));
    z->IsFacingLeft(false);
    z->transform()->SetPosition({f.Cell(8, 2)->Position.x + 0.5f, f.Cell(8, 2)->Position.y});
    const eng::Vec2 p0 = z->Position();
    z->State(ZombieState::Attack);
    z->SpecialAnimEvent1();
    z->SpecialAnimEvent6();  // 2.4 ahead lies beyond the yard's last column: no cell
    z->SpecialAnimEvent5();
    f.h.StepFrames(20);
    EXPECT_NEAR(z->Position().x, p0.x + 2.4f, 0.2f);
    EXPECT_NEAR(z->Position().y, p0.y, 1e-4f);
}

// Helmet stages at their edges, the helmet thrown off at 270; the magnet takes only the ordinary
// player's helmet (hit points 270 at once, nothing falls); water switches the walk.
TEST(Kinds2, FootballHelmets) {
    struct Case {
        ZombieType kind;
        std::vector<std::pair<int, int>> stages;  // hit points, helmet stage 1..3 (0 = gone)
        bool magnet;
    };
    const Case cases[] = {{ZombieType::FootballZombie,
                           {{1670, 1}, {1201, 1}, {1200, 2}, {741, 2}, {740, 3}, {271, 3}, {270, 0}},
                           true},
                          {ZombieType::BlackFootball,
                           {{3070, 1}, {1661, 1}, {1660, 2}, {1201, 2}, {1200, 3}, {271, 3}, {270, 0}},
                           false}};
    for (const Case& c : cases) {
        Kinds2Fixture f;
        auto* z = f.Spawn<FootballZombie>(c.kind, f.Cell(6, 1));
        ASSERT_NE(z, nullptr);
        const std::string pics[] = {"", z->helmet1.path, z->helmet2.path, z->helmet3.path};
        for (auto [hp, stage] : c.stages) {
            z->Hp(hp);
            EXPECT_EQ(z->EquipRenderer.Shown() ? z->EquipRenderer.Picture().path : "", pics[stage]) << hp;
        }
        EXPECT_EQ(f.Active("EquipDropEF"), 1) << "thrown off at 270";

        auto* fresh = f.Spawn<FootballZombie>(c.kind, f.Cell(6, 3));
        EXPECT_EQ(static_cast<bool>(fresh->GetEquipSprite(true)), c.magnet);
        EXPECT_EQ(fresh->Hp(), c.magnet ? 270 : fresh->MaxHP());
        EXPECT_EQ(f.Active("EquipDropEF"), 1) << "the magnet's helmet does not fall";

        fresh->InWater(true);
        EXPECT_EQ(f.Change(fresh), 12);
        fresh->InWater(false);
        EXPECT_EQ(f.Change(fresh), 11);
    }
}

// A yeti killed by damage or a blast scatters three diamonds; one leaving the board drops none.
// Below 180 it shows its armless texture and nothing falls.
TEST(Kinds2, YetiDiamonds) {
    Kinds2Fixture f;
    auto* y = f.Spawn<Yeti>(ZombieType::Yeti, f.Cell(6, 2));
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(y->ArmTex().Picture().path, y->arm.path);
    y->Hurt(1200, kFront, false, false);
    EXPECT_EQ(y->ArmTex().Picture().path, y->lostArm.path);
    EXPECT_EQ(f.Active("ArmDropEF"), 0);
    y->Hurt(500, kFront, false, false);
    y->DirectDead({.canDropItem = true});
    EXPECT_EQ(f.Active("Diamond"), 3);

    auto* blasted = f.Spawn<Yeti>(ZombieType::Yeti, f.Cell(6, 3));
    blasted->BoomHurt(1800, false);
    EXPECT_EQ(f.Active("Diamond"), 6);

    auto* leaving = f.Spawn<Yeti>(ZombieType::Yeti, f.Cell(6, 4));
    leaving->DirectDead({});
    EXPECT_EQ(f.Active("Diamond"), 6);
}

// The crush: a plant of its opponents within reach is crushed flat; a spike weed bursts the
// roller and takes 500, a spike rock takes the 500 flat; either way the machine is wrecked.
TEST(Kinds2, ResurfacerCrushesAndSpikesBurstIt) {
    struct Case {
        PlantType kind;
        bool bursts;
    };
    for (const Case c :
         {Case{PlantType::WallNut, false}, Case{PlantType::Spike, true}, Case{PlantType::SpikeRock, true}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        Kinds2Fixture f;
        auto* g = f.Spawn<Glissor>(ZombieType::Glissombie, f.Cell(5, 2));
        ASSERT_NE(g, nullptr);
        KindPlant* p = f.Plant(g->nextGrid.Get(), c.kind, 4000.0f);
        KindPlant* own = f.Plant(g->CurrGrid(), PlantType::WallNut, 4000.0f);
        own->isHypno = true;  // on its own side: spared
        g->transform()->SetPosition({p->transform()->position().x + 0.8f, g->Position().y});
        g->FixedUpdate();
        EXPECT_FLOAT_EQ(own->hp, 4000.0f);
        if (!c.bursts) {
            EXPECT_TRUE(p->isDead()) << "crushed flat";
            EXPECT_EQ(g->nextGrid->CurrPlantBase(), nullptr);
            EXPECT_EQ(g->State(), ZombieState::Walk);
            continue;
        }
        EXPECT_FLOAT_EQ(p->hp, c.kind == PlantType::Spike ? 3500.0f : 0.0f);
        EXPECT_TRUE(g->RollerBurst());
        EXPECT_EQ(g->State(), ZombieState::Dead);
        const int change = f.Change(g);
        EXPECT_TRUE(change == 31 || change == 32);
        EXPECT_EQ(f.Active("CarParticle"), 0) << "the wreck waits for the burst-roller clip";
        g->SpecialAnimEvent1();
        EXPECT_EQ(f.Active("CarParticle"), 1);
        EXPECT_EQ(f.Active("CloudParticle"), 1);
        g->SpecialAnimEvent1();
        EXPECT_EQ(f.Active("CarParticle"), 1) << "one wreck";
    }
}

// Speed value per cell: 6, 5.8, ... until it is no longer above 4: eleven cells leave 3.8.
TEST(Kinds2, ResurfacerSpeedsUpCellByCell) {
    Kinds2Fixture f;
    auto* g = f.Spawn<Glissor>(ZombieType::Glissombie, f.Cell(8, 2));
    float expect = 6.0f;
    EXPECT_FLOAT_EQ(g->Speed(), expect);
    for (int i = 0; i < 14; ++i) {
        g->CurrGridChangeEvent(nullptr);
        if (expect > 4.0f) expect -= 0.2f;
        EXPECT_FLOAT_EQ(g->Speed(), expect) << i;
    }
    EXPECT_NEAR(g->Speed(), 3.8f, 1e-5f);
    // chill, ice traps and butter do nothing to it
    g->Frozen({1.0f, 0.0f}, false, 10);
    g->Butter(false);
    g->Ice(false);
    EXPECT_EQ(g->FrozenLevel(), 0);
    EXPECT_FALSE(g->isButter);
    EXPECT_FALSE(g->isIcetrap);
}

// Driving during a battle it lays an ice road that blocks the cells it passes; the road melts
// 16 s after the zombie dies and gives the cells back. A blast leaves the charred wreck.
TEST(Kinds2, ResurfacerLaysAnIceRoad) {
    Kinds2Fixture f;
    f.Fight();
    auto* g = f.Spawn<Glissor>(ZombieType::Glissombie, f.Cell(8, 2));
    f.h.StepSeconds(0.3f);
    ASSERT_TRUE(g->iceroad);
    Iceroad* road = g->iceroad.Get();
    f.h.StepSeconds(6.0f);
    EXPECT_GT(f.Cell(7, 2)->IceRoadNum(), 0);
    EXPECT_GT(road->Share(), 0.0f);
    EXPECT_EQ(f.Cell(7, 1)->IceRoadNum(), 0);
    eng::Ref<Iceroad> held(road);
    g->BoomHurt(5000, false);
    EXPECT_EQ(f.Active("CharredZombie"), 1);
    EXPECT_TRUE(held->Melting());
    f.h.StepSeconds(15.0f);
    ASSERT_TRUE(held);
    f.h.StepSeconds(2.0f);
    EXPECT_FALSE(held) << "melted after 16 s";
    EXPECT_EQ(f.Cell(7, 2)->IceRoadNum(), 0);
    EXPECT_TRUE(f.maps->iceroads.empty());
}

// A team of four rides the sled: the leader takes four ids, the followers the three below it;
// the sled takes every hit and breaks at 400, or wears out in four seconds off the ice; then the
// four walk on with their colliders on.
TEST(Kinds2, BobsledTeamRidesUntilTheSledBreaks) {
    for (bool byHits : {true, false}) {
        SCOPED_TRACE(byHits);
        Kinds2Fixture f;
        f.Fight();
        Grid* cell = f.Cell(8, 2);
        eng::GameObject* obj = f.zm->CreateOneZombie(GameConf::Get().BobsledZombie, 2, cell->Position);
        ASSERT_NE(obj, nullptr);
        auto* leader = obj->GetComponent<BobsledZombie>();
        leader->OnlineId = 20;
        EXPECT_EQ(leader->Type, BobsledType::HelmetAndSled);
        EXPECT_EQ(leader->OnlineIdNum(), 4);
        EXPECT_EQ(leader->Hp(), 1370);
        ASSERT_TRUE(leader->sled);
        ASSERT_EQ(leader->bobsleds.size(), 3u);
        EXPECT_EQ(f.zm->zombies.size(), 4u);
        f.h.StepFrames(1);
        for (int i = 0; i < 3; ++i) {
            BobsledZombie* m = leader->bobsleds[static_cast<size_t>(i)].Get();
            EXPECT_EQ(m->Type, BobsledType::Helmet);
            EXPECT_EQ(m->OnlineId, 20 - i - 1);
            EXPECT_TRUE(m->bobsleds.empty()) << "followers form no team";
            EXPECT_FALSE(m->capsuleCollider2D->enabled());
            EXPECT_EQ(m->transform()->parent(), leader->transform());
        }
        std::vector<eng::Ref<BobsledZombie>> team = leader->bobsleds;
        team.emplace_back(leader);
        if (byHits) {
            leader->Hurt(399, kFront, false, false);
            EXPECT_EQ(leader->Hp(), 1370) << "the sled takes the hit";
            EXPECT_TRUE(leader->sled);
            leader->Hurt(1, kFront, false, false);
        } else {
            f.h.StepSeconds(3.0f);  // enters a cell without ice: the sled starts to wear
            EXPECT_FLOAT_EQ(leader->Speed(), 2.5f);
            f.h.StepSeconds(4.2f);
        }
        EXPECT_FALSE(leader->sled);
        for (auto& r : team) {
            BobsledZombie* m = r.Get();
            ASSERT_NE(m, nullptr);
            EXPECT_FLOAT_EQ(m->Speed(), 5.0f);
            EXPECT_TRUE(m->capsuleCollider2D->enabled());
            EXPECT_NE(m->transform()->parent(), leader->transform());
        }
        EXPECT_EQ(leader->Hp(), 1370);
    }
}

// A leader that falls while the team rides lets the followers go: they walk on, can be killed,
// and the live list runs empty.
TEST(Kinds2, BobsledFollowersOutliveTheirLeader) {
    Kinds2Fixture f;
    f.Fight();
    eng::GameObject* obj = f.zm->CreateOneZombie(GameConf::Get().BobsledZombie, 2, f.Cell(8, 2)->Position);
    auto* leader = obj->GetComponent<BobsledZombie>();
    std::vector<eng::Ref<BobsledZombie>> team = leader->bobsleds;
    leader->BoomHurt(5000, false);
    f.h.StepFrames(2);
    for (auto& r : team) {
        BobsledZombie* m = r.Get();
        ASSERT_NE(m, nullptr);
        EXPECT_FALSE(m->Riding());
        EXPECT_TRUE(m->capsuleCollider2D->enabled());
        EXPECT_EQ(m->State(), ZombieState::Walk);
        m->DirectDead({});
    }
    EXPECT_TRUE(f.zm->zombies.empty());
}

// The kinds' clips drive their tricks: the vault plays out over the nut and lands beyond it, the
// tantrum ends in the roar, the burst roller's death clip ends in the wreck.
TEST(Kinds2, ClipsDriveTheTricks) {
    Kinds2Fixture f;
    f.Fight();
    auto* pole = f.Spawn<Polevaulter>(ZombieType::Polevaulter, f.Cell(6, 1));
    KindPlant* nut = f.Plant(f.Cell(4, 1), PlantType::WallNut);
    auto* paper = f.Spawn<PaperZombie>(ZombieType::PaperZombie, f.Cell(8, 3));
    auto* glissor = f.Spawn<Glissor>(ZombieType::Glissombie, f.Cell(6, 0));
    f.Plant(f.Cell(5, 0), PlantType::Spike);
    paper->Hurt(150, kFront, false, false);
    ASSERT_TRUE(paper->InTantrum());
    eng::Ref<Glissor> wreck(glissor);
    f.h.StepSeconds(10.0f);
    EXPECT_TRUE(pole->isJump);
    EXPECT_LT(pole->Position().x, nut->transform()->position().x - 0.5f) << "landed beyond the nut";
    EXPECT_FALSE(nut->isDead());
    EXPECT_TRUE(paper->Enraged());
    EXPECT_FALSE(wreck) << "the resurfacer met the spike and was wrecked";
    EXPECT_EQ(PoolManager::Instance().ParkedCount(GameConf::Get().CarParticle.Resolve()), 1u)
        << "one wreck, played out and back in the pool";
}
