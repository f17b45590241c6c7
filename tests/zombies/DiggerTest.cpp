// The digger from its real template and clips: the tunnel under the plants, surfacing past the
// far cell, the turn and the dazed pause, eating its way back; potato mines; the magnet that
// takes its pickaxe underground; its helmet and lamp; its corpse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/Transform.h"
#include "zombies/CharredZombie.h"
#include "zombies/DiggerZombie.h"
#include "zombies/YardKindsFixture.h"

namespace {
using test::YardKindsFixture;

std::vector<CharredZombie*> Corpses(YardKindsFixture& f) {
    std::vector<CharredZombie*> out;
    for (eng::GameObject* r : f.h.world().roots())
        for (CharredZombie* c : r->GetComponentsInChildren<CharredZombie>())
            if (c->gameObject()->activeInHierarchy()) out.push_back(c);
    return out;
}
}  // namespace

// Underground it passes every plant of its lane untouched and unseen by shots; past the far
// cell's centre (0.1 beyond) it breaks out, rises, lands turned round, stands dazed and then
// walks back at speed value 4, eating the plants from behind.
TEST(Digger, TunnelsSurfacesTurnsAndEatsFromBehind) {
    YardKindsFixture f;
    PlantBase* nearNut = f.Plant(PlantType::WallNut, f.Cell(5, 2));
    PlantBase* backNut = f.Plant(PlantType::WallNut, f.Cell(2, 2));
    auto* z = f.Enter<DiggerZombie>(ZombieType::DiggerZombie, 2);
    ASSERT_TRUE(nearNut && backNut && z);
    EXPECT_TRUE(z->isDigging);
    EXPECT_FALSE(f.ColliderOn(z));
    EXPECT_FALSE(z->canIce);
    EXPECT_FALSE(z->Shadow->enabled());
    EXPECT_FLOAT_EQ(z->Speed(), 1.2f);
    EXPECT_EQ(f.AnimState(z), "dig");
    Grid* out = f.Cell(0, 2);
    ASSERT_EQ(z->OutGrid.Get(), out) << "the leftmost cell of its lane";

    ASSERT_TRUE(f.StepUntil([&] { return !z->isDigging; }, 60.0f));
    EXPECT_NEAR(z->Position().x, out->Position.x - 0.1f, 0.02f) << "just past the far cell";
    EXPECT_EQ(nearNut->Hp(), nearNut->MaxHp()) << "passed under";
    EXPECT_EQ(backNut->Hp(), backNut->MaxHp());
    EXPECT_EQ(f.AnimState(z), "drill");
    EXPECT_NEAR(z->anim->localPosition().y, DiggerZombie::kAnimY - 2.4f, 1e-4f);
    EXPECT_TRUE(z->mask->enabled()) << "the ground hides it while it rises";
    double riseStart = f.h.world().time().time;
    ASSERT_TRUE(f.StepUntil([&] { return f.AnimState(z) == "landing"; }, 2.0f));
    EXPECT_NEAR(f.h.world().time().time - riseStart, 2.4 / 13.3, 0.04) << "up at 13.3 units a second";
    EXPECT_NEAR(z->anim->localPosition().y, DiggerZombie::kAnimY, 1e-4f);
    EXPECT_FALSE(z->mask->enabled());
    EXPECT_TRUE(f.ColliderOn(z));
    EXPECT_TRUE(z->Shadow->enabled());
    EXPECT_FALSE(z->IsFacingLeft()) << "turned round";
    EXPECT_EQ(z->OutGrid.Get(), f.Cell(8, 2));
    ASSERT_TRUE(f.StepUntil([&] { return f.AnimState(z) == "dazed"; }, 2.0f));
    EXPECT_TRUE(z->canIce);
    ASSERT_TRUE(f.StepUntil([&] { return f.AnimState(z) == "walk"; }, 3.0f));
    EXPECT_FLOAT_EQ(z->Speed(), 4.0f);
    EXPECT_FLOAT_EQ(z->AnToSpeed(), 3.5f);
    EXPECT_FALSE(z->dontChangeState);
    const float x0 = z->Position().x;
    ASSERT_TRUE(f.StepUntil([&] { return z->State() == ZombieState::Attack; }, 20.0f));
    EXPECT_GT(z->Position().x, x0) << "it walks back towards its side";
    EXPECT_EQ(f.AnimState(z), "eat");
    f.h.StepSeconds(2.0f);
    EXPECT_LT(backNut->Hp(), backNut->MaxHp()) << "bitten from behind with the pickaxe";
}

// Above a potato mine of the side it attacks it stops and gnaws: 50 at each chop of its dig;
// over a mine of its own side it digs on.
TEST(Digger, GnawsAtAPotatoMineOfItsOpponents) {
    for (bool ownSide : {false, true}) {
        SCOPED_TRACE(ownSide ? "its own side's mine" : "an opponent's mine");
        YardKindsFixture f;
        Grid* cell = f.Cell(6, 2);
        PlantBase* mine = f.Plant(PlantType::PotatoMine, cell);
        ASSERT_NE(mine, nullptr);
        mine->isHypno = ownSide;
        auto* z = f.Spawn<DiggerZombie>(ZombieType::DiggerZombie, f.Cell(7, 2));
        ASSERT_NE(z, nullptr);
        ASSERT_TRUE(f.StepUntil([&] { return z->CurrGrid() == cell; }, 10.0f));
        if (ownSide) {
            f.h.StepSeconds(3.0f);
            EXPECT_EQ(mine->Hp(), mine->MaxHp());
            EXPECT_NE(z->CurrGrid(), cell) << "dug on";
            continue;
        }
        const float full = mine->Hp();
        ASSERT_TRUE(f.StepUntil([&] { return mine->Hp() < full; }, 1.0f)) << "the first chop";
        EXPECT_FLOAT_EQ(mine->Hp(), full - 50.0f);
        EXPECT_EQ(z->CurrGrid(), cell) << "stopped above it";
        EXPECT_FALSE(z->anCanMove);
        const float afterFirst = mine->Hp();
        f.h.StepSeconds(1.9f);
        EXPECT_FLOAT_EQ(mine->Hp(), afterFirst - 3 * 50.0f) << "a chop every half second";
        eng::Ref<PlantBase> ref = mine;
        ASSERT_TRUE(f.StepUntil([&] { return !ref || ref->isDead(); }, 10.0f)) << "gnawed away";
        ASSERT_TRUE(f.StepUntil([&] { return z->CurrGrid() != cell; }, 5.0f)) << "then it digs on";
        EXPECT_TRUE(z->isDigging);
    }
}

// A magnet that takes the pickaxe underground: it freezes under the question mark, then breaks
// out where it stands and walks on the way it was going, biting with its hands.
TEST(Digger, APickaxeTakenUndergroundBringsItUpWhereItIs) {
    YardKindsFixture f;
    auto* z = f.Spawn<DiggerZombie>(ZombieType::DiggerZombie, f.Cell(6, 2));
    PlantBase* nut = f.Plant(PlantType::WallNut, f.Cell(4, 2));
    ASSERT_TRUE(z && nut);
    f.h.StepSeconds(0.5f);
    EXPECT_TRUE(z->GetEquipSprite(true));
    EXPECT_FALSE(z->HasPickaxe());
    EXPECT_FALSE(z->GetEquipSprite(false));
    EXPECT_FALSE(z->isDigging);
    EXPECT_FLOAT_EQ(z->animator->speed(), 0.0f) << "it freezes";
    EXPECT_TRUE(z->QuestionMark->gameObject()->activeSelf());
    const float x = z->Position().x;
    ASSERT_TRUE(f.StepUntil([&] { return f.AnimState(z) == "drill"; }, 3.0f));
    EXPECT_FALSE(z->QuestionMark->gameObject()->activeSelf());
    ASSERT_TRUE(f.StepUntil([&] { return f.AnimState(z) == "walk"; }, 3.0f)) << "no dazed pause";
    EXPECT_TRUE(z->IsFacingLeft()) << "it does not turn";
    EXPECT_NEAR(z->Position().x, x, 0.05f) << "it came up where it was";
    EXPECT_FLOAT_EQ(z->Speed(), 4.0f);
    ASSERT_TRUE(f.StepUntil([&] { return z->State() == ZombieState::Attack; }, 10.0f));
    EXPECT_EQ(f.AnimState(z), "eat2");
    f.h.StepSeconds(2.0f);
    EXPECT_LT(nut->Hp(), nut->MaxHp()) << "it bites with its hands";
}

// Helmet stages from the highest down; the lamp goes out at the third, the helmet falls at 270.
TEST(Digger, HelmetAndLamp) {
    struct Stage {
        int hp;
        int hat;  // 1..3, 0 none
        bool lamp;
    };
    const Stage stages[] = {{470, 1, true},  {401, 1, true},  {400, 2, true}, {341, 2, true},
                            {340, 3, false}, {271, 3, false}, {270, 0, false}};
    YardKindsFixture f;
    auto* z = f.Spawn<DiggerZombie>(ZombieType::DiggerZombie, f.Cell(6, 2));
    ASSERT_NE(z, nullptr);
    const std::string pics[] = {"", z->hat1.path, z->hat2.path, z->hat3.path};
    for (const Stage& s : stages) {
        z->Hp(s.hp);
        EXPECT_EQ(z->EquipRenderer.Shown() ? z->EquipRenderer.Picture().path : "", pics[s.hat]) << s.hp;
        EXPECT_EQ(z->HatLight->enabled(), s.lamp) << s.hp;
    }
}

// Burnt underground it leaves no corpse; above ground the corpse shows the pickaxe only if it
// still had it.
TEST(Digger, ItsCorpse) {
    struct Case {
        const char* name;
        bool surfaced, pickaxe;
        const char* seq;  // none: no corpse
    };
    const Case cases[] = {{"Underground", false, true, nullptr},
                          {"UpWithThePickaxe", true, true, "pickaxe"},
                          {"UpWithout", true, false, "nopickaxe"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        YardKindsFixture f;
        auto* z = f.Spawn<DiggerZombie>(ZombieType::DiggerZombie, f.Cell(6, 2));
        ASSERT_NE(z, nullptr);
        if (c.surfaced) z->isDigging = false;
        if (!c.pickaxe) z->pickaxe.Show(false);
        z->BoomHurt(1800, false);
        const std::vector<CharredZombie*> corpses = Corpses(f);
        if (!c.seq) {
            EXPECT_TRUE(corpses.empty());
            continue;
        }
        ASSERT_EQ(corpses.size(), 1u);
        EXPECT_EQ(corpses[0]->ClipController()->clipName(), "CharredDigger");
        EXPECT_EQ(corpses[0]->ClipController()->sequenceName(), c.seq);
    }
}

// Hypnotised underground it turns and tunnels to the other end of its lane.
TEST(Digger, HypnotisedItTunnelsTheOtherWay) {
    YardKindsFixture f;
    auto* z = f.Spawn<DiggerZombie>(ZombieType::DiggerZombie, f.Cell(4, 1));
    ASSERT_NE(z, nullptr);
    z->Hypno(false);
    EXPECT_EQ(z->OutGrid.Get(), f.Cell(8, 1));
    ASSERT_TRUE(f.StepUntil([&] { return !z->isDigging; }, 40.0f));
    EXPECT_NEAR(z->Position().x, f.Cell(8, 1)->Position.x + 0.1f, 0.02f);
}
