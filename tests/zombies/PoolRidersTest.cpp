// The two pool zombies no zombie type makes, from their templates and rows: their stats, the
// clip sequence each state plays (they have no animator), and their removal at the end of the
// death sequence.
#include <gtest/gtest.h>

#include <string>

#include "core/GameConf.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "zombies/DolphinriderZombie.h"
#include "zombies/KindPlayFixture.h"
#include "zombies/SnorkleZombie.h"

namespace {

using test::KindPlayFixture;

// Creates a zombie straight from its template, since no ZombieType leads to these two, and hands
// back its K component. The row comes from the cell's Point.y and the place from its Position. The
// result is null when nothing was created or the object has no K, so callers assert on it before
// use.
template <class K>
K* Make(KindPlayFixture& f, const TemplateRef& tmpl, Grid* cell) {
    eng::GameObject* obj = f.zm->CreateOneZombie(tmpl, cell->Point.y, cell->Position);
    return obj ? obj->GetComponent<K>() : nullptr;
}

// Reads the running sequence from the ClipPlayer on the zombie's animation object. Nothing is
// checked for null on the way, so it suits only zombies that carry that component.
std::string Seq(ZombieBase* z) {
    return z->AnimTranform()->gameObject()->GetComponent<eng::ClipPlayer>()->sequenceName();
}

TEST(PoolRiders, StatsFromTheirRowsAndNoZombieTypeMakesThem) {
    KindPlayFixture f;
    struct Case {
        // A reference into the GameConf, which therefore has to outlive the table of cases.
        const TemplateRef& tmpl;
        int hp;
        // speed is compared with Speed() and anToSpeed with AnToSpeed(); the snorkel row shows
        // they are separate values, 4 and 5.
        float bite, speed, anToSpeed;
    };
    const GameConf& conf = GameConf::Get();
    const Case cases[] = {{conf.DolphinriderZombie, 500, 50.0f, 4.0f, 4.0f},
                          {conf.SnorkleZombie, 270, 40.0f, 4.0f, 5.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tmpl.name());
        eng::GameObject* obj = f.zm->CreateOneZombie(c.tmpl, 1, f.Cell(6, 1)->Position);
        ASSERT_NE(obj, nullptr);
        auto* z = obj->GetComponent<ZombieBase>();
        EXPECT_EQ(z->Hp(), c.hp);
        EXPECT_EQ(z->attackValue(), c.bite);
        EXPECT_FLOAT_EQ(z->Speed(), c.speed);
        EXPECT_EQ(z->AnToSpeed(), c.anToSpeed);
        EXPECT_FALSE(z->needInWater) << "neither uses the base's water entry";
        EXPECT_EQ(z->BodySlot("_ArmTex").Picture().path,
                  std::string("art/zombies/") + c.tmpl.name() + "/arm.svg");
    }
    for (const ZombieStats* row : ZombieStatTable::Get().Rows())
        if (row->className == "DolphinriderZombie" || row->className == "SnorkleZombie") {
            // Both rows share the type Nope, so className is what tells them apart here.
            EXPECT_EQ(row->type, ZombieType::Nope);
            EXPECT_FALSE(row->factory);
        }
}

// The sequence of each state; the dolphin rider's attack refuses butter and ice; a snorkel
// zombie dies in water with "dead1", on land with "dead3", played once.
TEST(PoolRiders, EachStatePlaysItsSequence) {
    KindPlayFixture f;
    auto* dolphin = Make<DolphinriderZombie>(f, GameConf::Get().DolphinriderZombie, f.Cell(6, 2));
    auto* snorkel = Make<SnorkleZombie>(f, GameConf::Get().SnorkleZombie, f.Cell(6, 3));
    ASSERT_NE(dolphin, nullptr);
    ASSERT_NE(snorkel, nullptr);
    EXPECT_TRUE(dolphin->dontChangeState);
    EXPECT_FALSE(dolphin->isJump);
    EXPECT_EQ(Seq(dolphin), "run");
    struct Case {
        ZombieBase* z;
        ZombieState state;
        bool inWater, jump;
        const char* seq;
    };
    // The cases run in order on the same two zombies, so whatever CheckState changes in one case
    // carries into the next.
    const Case cases[] = {{dolphin, ZombieState::Idel, false, false, "idel1"},
                          {dolphin, ZombieState::Walk, false, false, "run"},
                          {dolphin, ZombieState::Walk, false, true, "walk1"},
                          {dolphin, ZombieState::Attack, false, true, "eat1"},
                          {dolphin, ZombieState::Attack, false, false, "jump"},
                          {snorkel, ZombieState::Idel, false, false, "idel1"},
                          {snorkel, ZombieState::Walk, true, false, "swim"},
                          {snorkel, ZombieState::Walk, false, false, "walk1"},
                          {snorkel, ZombieState::Attack, true, false, "uptoeat"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seq);
        // The state is written directly and CheckState then acts on it. The water and jump flags
        // must be set first because they choose the sequence: Walk gives the dolphin rider "run"
        // without isJump and "walk1" with it.
        c.z->state = c.state;
        c.z->inWater = c.inWater;
        dolphin->isJump = c.jump;
        c.z->CheckState();
        EXPECT_EQ(Seq(c.z), c.seq);
    }
    // Its row starts it at 4. This is read after the later walk and attack cases, so neither put
    // the 4 back.
    EXPECT_FLOAT_EQ(dolphin->Speed(), 5.0f) << "idle at 5";
    EXPECT_FALSE(dolphin->canButter);
    EXPECT_FALSE(dolphin->canIce);

    for (bool water : {true, false}) {
        SCOPED_TRACE(water);
        auto* z = Make<SnorkleZombie>(f, GameConf::Get().SnorkleZombie, f.Cell(5, water ? 1 : 4));
        eng::Ref<SnorkleZombie> alive = z;
        // Set before the blow, because Hurt picks the death sequence at once.
        z->inWater = water;
        // 300 exceeds the 270 health, so one hit kills.
        z->Hurt(300, {1.0f, 0.0f}, false, false);
        EXPECT_EQ(z->State(), ZombieState::Dead);
        EXPECT_EQ(Seq(z), water ? "dead1" : "dead3");
        EXPECT_FALSE(z->capsuleCollider2D->enabled());
        // The Ref turns false once the zombie is destroyed; the raw z must not be used after that.
        ASSERT_TRUE(f.StepUntil([&] { return !alive; }, 4.0f)) << "gone at the end of its death";
    }
}

}  // namespace
