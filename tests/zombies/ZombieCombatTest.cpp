// Eating, bites, hit routing, hit-point stages, blasts and lane cleaners of the zombie base.
#include <gtest/gtest.h>

#include "core/GameConf.h"
#include "zombies/ZombieFixture.h"

using test::TestZombie;
using test::ZombieFixture;

// --- eating ---------------------------------------------------------------------------------------

struct EatCase {
    const char* name;
    bool ahead;       // the plant stands on the cell ahead (else on the zombie's own cell)
    float dx;         // zombie x minus the plant cell's centre
    float dy;         // zombie y minus the lane's y
    bool plantHypno;  // the plant's side
    bool edible;
    bool eats;
};

// The limits under test are 0.85 to the centre of the cell ahead, 0.6 to the centre of its own
// cell and 0.2 off the lane. On its own cell the zombie must not have passed the centre. The plant
// must also be edible and on the other side.
class ZombieEating : public testing::TestWithParam<EatCase> {};

TEST_P(ZombieEating, StartsOnlyWithinReach) {
    const EatCase& c = GetParam();
    ZombieFixture f;
    Grid* own = f.Cell(5, 2);
    Grid* plantCell = c.ahead ? f.Cell(4, 2) : own;
    test::MealPlant* p = f.Plant(plantCell, 300.0f, c.plantHypno);
    p->edible = c.edible;
    TestZombie* z = f.SpawnAt(own);
    // The offset counts from the plant's cell, not the zombie's. For a plant ahead, this places
    // the body near the border, while its current cell stays the one it was set up on.
    z->transform()->SetPosition({plantCell->Position.x + c.dx, own->Position.y + c.dy});
    z->EatStateCheck();
    EXPECT_EQ(z->State(), c.eats ? ZombieState::Attack : ZombieState::Walk);
    EXPECT_EQ(z->AttackGrid.Get(), c.eats ? plantCell : nullptr);
}

// Cases come in pairs on both sides of a limit, such as 0.84 and 0.86 around 0.85, and change one
// thing at a time. An exact limit is avoided because rounding could tip it either way.
INSTANTIATE_TEST_SUITE_P(Distances, ZombieEating,
                         testing::Values(EatCase{"aheadInReach", true, 0.84f, 0, false, true, true},
                                         EatCase{"aheadTooFar", true, 0.86f, 0, false, true, false},
                                         EatCase{"aheadOffLane", true, 0.5f, 0.21f, false, true, false},
                                         EatCase{"ownBeforeCentre", false, 0.59f, 0, false, true, true},
                                         EatCase{"ownTooFar", false, 0.61f, 0, false, true, false},
                                         EatCase{"ownOnCentre", false, 0.0f, 0.19f, false, true, true},
                                         EatCase{"ownPassed", false, -0.05f, 0, false, true, false},
                                         EatCase{"hypnotisedPlant", false, 0.3f, 0, true, true, false},
                                         EatCase{"inedible", true, 0.5f, 0, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// EatStateCheck starts a meal, Attack does one bite, and EatCheck decides whether the meal goes
// on. A bite takes 50, so the plant falls from 120 to 70.
TEST(ZombieEating, BitesThePlantAndWalksOnWhenItGoesOrIsOutOfReach) {
    ZombieFixture f;
    Grid* own = f.Cell(5, 2);
    Grid* ahead = f.Cell(4, 2);
    test::MealPlant* p = f.Plant(ahead, 120.0f);
    TestZombie* z = f.SpawnAt(own);
    z->transform()->SetPosition({ahead->Position.x + 0.8f, own->Position.y});
    z->EatStateCheck();
    ASSERT_EQ(z->State(), ZombieState::Attack);
    z->Attack(false);
    EXPECT_FLOAT_EQ(p->Hp(), 70.0f);

    // Pushed past 0.85 from the centre of the cell ahead: walks again.
    z->transform()->SetPosition({ahead->Position.x + 0.86f, own->Position.y});
    // The plant is still there and edible, so distance alone ends this meal.
    z->EatCheck();
    EXPECT_EQ(z->State(), ZombieState::Walk);

    // Back in reach; the plant turns inedible, and the next check lets it go.
    z->transform()->SetPosition({ahead->Position.x + 0.8f, own->Position.y});
    z->EatStateCheck();
    ASSERT_EQ(z->State(), ZombieState::Attack);
    // Here the distance is fine and only the plant has changed. The attacked cell must be cleared
    // too, or the zombie would keep pointing at a meal it has left.
    p->edible = false;
    z->EatCheck();
    EXPECT_EQ(z->State(), ZombieState::Walk);
    EXPECT_EQ(z->AttackGrid.Get(), nullptr);
}

// Hypnosis puts a zombie on the other side, and each then takes the other as its target. They
// start within 0.4 of each other, and both bites cost 50, from 270 to 220.
TEST(ZombieEating, ZombiesOfTheTwoSidesBiteEachOther) {
    ZombieFixture f;
    Grid* g = f.Cell(4, 1);
    TestZombie* ally = f.SpawnAt(g, -0.9f, 2);
    ally->Hypno(false);                      // now faces right, 0.6 further right: at -0.3
    TestZombie* z = f.SpawnAt(g, 0.05f, 3);  // 0.35 away
    z->EatStateCheck();
    ally->EatStateCheck();
    ASSERT_EQ(z->State(), ZombieState::Attack);
    ASSERT_EQ(ally->State(), ZombieState::Attack);
    EXPECT_EQ(z->hypnoAttackTarget.Get(), ally);
    z->Attack(true);  // a flat bite: damage, no eat sound
    EXPECT_EQ(ally->Hp(), 220);
    ally->Attack(false);
    EXPECT_EQ(z->Hp(), 220);

    // Farther than 0.4: neither starts.
    TestZombie* far = f.SpawnAt(f.Cell(4, 3), 0.2f, 4);
    TestZombie* farAlly = f.SpawnAt(f.Cell(4, 3), -0.85f, 5);
    farAlly->Hypno(false);  // at -0.25: 0.45 away
    far->EatStateCheck();
    EXPECT_EQ(far->State(), ZombieState::Walk);
    EXPECT_EQ(far->hypnoAttackTarget.Get(), nullptr);

    // The first to lose its collider releases the other.
    ally->capsuleCollider2D->SetEnabled(false);
    z->EatCheck();
    EXPECT_EQ(z->State(), ZombieState::Walk);
}

// --- hit routing ----------------------------------------------------------------------------------

struct HitCase {
    const char* name;
    int damage;
    eng::Vec2 dir;
    bool blast;
    bool facingRight;
    bool dizzy;
    bool invincible;
    int hp, door;  // after the hit (from 270 and a door of 1100)
};

// A hit goes to the door when its direction runs against the facing: x = 1 for a zombie facing
// left, x = -1 for one facing right. Hits from behind, lobs with no x part and blasts go straight
// to the body.
class ZombieHitRouting : public testing::TestWithParam<HitCase> {};

TEST_P(ZombieHitRouting, DoorFirstFromTheFront) {
    const HitCase& c = GetParam();
    ZombieFixture f;
    TestZombie* z = f.SpawnAt(f.Cell(5, 2));
    z->doorStages = {1100, 760, 360, 0};
    // The spawn ran set-up before the stages were given, so it runs again to fill the door to its
    // first stage. Turning and dizziness come after it, since set-up clears both.
    z->Init(2, 1, z->Position(), false);
    if (c.facingRight) z->IsFacingLeft(false);
    if (c.dizzy) z->Dizzy(5, false);
    // The rule is switched on only after set-up, because set-up under it does not refill the door
    // and the case would not start from 1100.
    f.invincible = c.invincible;
    if (c.blast)
        z->BoomHurt(c.damage, false);
    else
        z->Hurt(c.damage, c.dir, false, false);
    EXPECT_EQ(z->Hp(), c.hp);
    EXPECT_EQ(z->DoorHp(), c.door);
}

// Damage the door cannot absorb passes on: 1200 - 1100 leaves 100 for the body, so it drops to
// 170, and the door value stays at -100 instead of stopping at 0. Dizzy raises damage by half and
// cuts off the fraction: 15 x 1.5 = 22.5 becomes 22, giving 248 on the body or 1078 on the door.
INSTANTIATE_TEST_SUITE_P(
    Hits, ZombieHitRouting,
    testing::Values(HitCase{"frontToDoor", 100, {1, 0}, false, false, false, false, 270, 1000},
                    HitCase{"overflowToBody", 1200, {1, 0}, false, false, false, false, 170, -100},
                    HitCase{"fromBehind", 100, {-1, 0}, false, false, false, false, 170, 1100},
                    HitCase{"lob", 100, {0, -1}, false, false, false, false, 170, 1100},
                    HitCase{"facingRightFront", 100, {-1, 0}, false, true, false, false, 270, 1000},
                    HitCase{"facingRightBehind", 100, {1, 0}, false, true, false, false, 170, 1100},
                    HitCase{"blastIgnoresDoor", 100, {0, 0}, true, false, false, false, 170, 1100},
                    HitCase{"dizzyTruncated", 15, {-1, 0}, false, false, true, false, 248, 1100},
                    HitCase{"dizzyDoor", 15, {1, 0}, false, false, true, false, 270, 1078},
                    HitCase{"dizzyBlast", 15, {0, 0}, true, false, true, false, 248, 1100},
                    HitCase{"invincible", 100, {1, 0}, false, false, false, true, 270, 1100},
                    HitCase{"invincibleBlast", 500, {0, 0}, true, false, false, true, 270, 1100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ZombieHits, HooksRunOnlyForRealLosses) {
    ZombieFixture f;
    TestZombie* z = f.SpawnAt(f.Cell(5, 2));
    z->doorStages = {1100, 760, 360, 0};
    z->Init(2, 1, z->Position(), false);
    z->Hurt(0, {1, 0}, false, false);
    z->Hurt(0, {-1, 0}, false, false);
    // The two counters are added up so that one check covers both the front hit and the hit from
    // behind.
    EXPECT_EQ(z->doorReduced + z->hpReduced, 0) << "a hit of 0 only flashes";
    z->Hurt(10, {1, 0}, false, false);
    EXPECT_EQ(z->doorReduced, 1);
    z->BoomHurt(0, false);
    EXPECT_EQ(z->hpReduced, 1) << "a blast calls the hook even when it does nothing";
}

// For thresholds 500, 300, 150 and 0, a value of 300 is in stage 1, because 300 is the last entry
// that is not below it, while 301 is still in stage 0. Each boundary is tested from both sides.
TEST(ZombieHits, StagesShowTheLastThresholdAtOrAboveTheValue) {
    ZombieFixture f;
    TestZombie* z = f.SpawnAt(f.Cell(5, 2));
    z->doorStages = {500, 300, 150, 0};
    z->Init(2, 1, z->Position(), false);
    EXPECT_TRUE(z->DoorRenderer.Shown());
    EXPECT_EQ(z->DoorRenderer.Picture().path, "door0");
    struct Case {
        int value;
        int stage;
    };
    for (Case c : {Case{301, 0}, Case{300, 1}, Case{151, 1}, Case{150, 2}, Case{1, 2}, Case{0, 3}}) {
        z->DoorHp(c.value);
        EXPECT_EQ(z->currDoorHpState, c.stage) << c.value;
    }
    EXPECT_FALSE(z->DoorRenderer.Shown()) << "the last stage has no picture";
    // Six values were set but only three entries were logged: the picture hook runs when the stage
    // changes, not on each new value.
    EXPECT_EQ(z->stageSprites, (std::vector<std::string>{"door1", "door2", ""}));

    // The stage is not reset at set-up: a reused copy changes back to the first stage.
    z->stageSprites.clear();
    z->Init(2, 1, z->Position(), false);
    EXPECT_EQ(z->currDoorHpState, 0);
    EXPECT_EQ(z->stageSprites, (std::vector<std::string>{"door0"}));
    EXPECT_TRUE(z->DoorRenderer.Shown());
}

// Equipment has no hit points of its own; its picture follows those of the zombie. 640 - 130 = 510
// lies between 520 and 400, so stage 1 shows. 510 - 250 = 260 is under 270, the last threshold, so
// the equipment is gone while the zombie still lives.
TEST(ZombieHits, EquipmentStagesFollowHitPoints) {
    ZombieFixture f;
    TestZombie* z = f.SpawnAt(f.Cell(5, 2));
    // Both values are set before Init, which takes the starting hit points and the first picture
    // from them.
    z->maxHp = 640;
    z->equipStages = {640, 520, 400, 270};
    z->Init(2, 1, z->Position(), false);
    EXPECT_EQ(z->EquipRenderer.Picture().path, "equip0");
    z->Hurt(130, {1, 0}, false, false);
    EXPECT_EQ(z->EquipRenderer.Picture().path, "equip1");
    z->Hurt(250, {1, 0}, false, false);  // 260: below the last threshold
    EXPECT_EQ(z->currHpState, 3);
    EXPECT_FALSE(z->EquipRenderer.Shown());
}

TEST(ZombieHits, InvincibleRuleKeepsTheShieldAtSetUp) {
    ZombieFixture f;
    TestZombie* z = f.SpawnAt(f.Cell(5, 2));
    z->doorStages = {1100, 760, 360, 0};
    z->Init(2, 1, z->Position(), false);
    z->Hurt(300, {1, 0}, false, false);
    f.invincible = true;
    z->Init(2, 1, z->Position(), false);
    // 1100 - 300 = 800 is carried over, because set-up under this rule leaves the door as it was.
    // The body's hit points are filled as usual.
    EXPECT_EQ(z->DoorHp(), 800);
    EXPECT_EQ(z->Hp(), 270);
}

TEST(ZombieHits, FlashRisesToOneAndAHalfAndSettles) {
    ZombieFixture f;
    TestZombie* z = f.SpawnAt(f.Cell(5, 2));
    z->Hurt(10, {-1, 0}, false, false);
    float peak = 0.0f;
    // The brightness is sampled in each of 40 frames, as the peak lasts too briefly to be caught
    // by one later look. The tolerance allows for the peak being reached in steps.
    for (int i = 0; i < 40; ++i) {
        f.h.StepFrames(1);
        peak = std::max(peak, z->body()->GetFloat("_Brightness"));
    }
    EXPECT_NEAR(peak, 1.5f, 0.051f);
    EXPECT_FLOAT_EQ(z->body()->GetFloat("_Brightness"), 1.0f);
    EXPECT_FALSE(z->BrightRoutine);
}

// --- deaths by blasts and cleaners --------------------------------------------------------------

TEST(ZombieHits, LethalBlastOnLandChars) {
    ZombieFixture f;
    TestZombie* z = f.SpawnAt(f.Cell(5, 2));
    eng::Ref<ZombieBase> ref = z;
    z->BoomHurt(270, false);
    EXPECT_EQ(z->State(), ZombieState::Dead);
    EXPECT_EQ(f.removed.size(), 1u) << "a blast death leaves the registry at once";
    EXPECT_EQ(f.coins.size(), 1u);
    EXPECT_EQ(z->body()->color(), (eng::Color{0, 0, 0, 1}));
    EXPECT_EQ(z->animator->speed(), 0.0f);
    f.h.StepSeconds(0.9f);
    EXPECT_TRUE(ref) << "the black body stays 1 s";
    f.h.StepSeconds(0.2f);
    EXPECT_FALSE(ref);
    // A second blast on the same life is harmless.
    z->BoomHurt(1800, false);
    EXPECT_EQ(z->deaths, 1);
}

// In water the charred body is left out and the zombie goes straight back to the pool, still with
// one coin roll. The colour is read from the parked copy, which keeps its renderer.
TEST(ZombieHits, LethalBlastInWaterRemovesAtOnce) {
    ZombieFixture f;
    TestZombie* z = f.SpawnAt(f.Cell(5, 2));
    eng::Ref<ZombieBase> ref = z;
    z->DirctInWater();
    z->BoomHurt(300, false);
    EXPECT_FALSE(ref);
    EXPECT_EQ(f.coins.size(), 1u);
    EXPECT_NE(z->body()->color(), (eng::Color{0, 0, 0, 1})) << "no charred body";
}

TEST(ZombieHits, LaneCleanerKillsAtOnceWithACoinRollAndAPuffThatGoes) {
    ZombieFixture f;
    // The kill creates its puff from a template looked up by name, so a bare object is registered
    // under that name for the test to find.
    f.h.world().templates().Register(GameConf::Get().ImitaterParticle.name(),
                                     [](eng::World& w) { return w.CreateObject("ImitaterParticle"); });
    TestZombie* z = f.SpawnAt(f.Cell(5, 2));
    eng::Ref<ZombieBase> ref = z;
    // The x is kept before the kill, because afterwards the zombie belongs to the pool and its
    // position says nothing about where it died.
    const float x = z->Position().x;
    z->CleanerDead(false);
    EXPECT_FALSE(ref);
    EXPECT_EQ(z->deaths, 1);
    EXPECT_EQ(f.coins.size(), 1u);
    EXPECT_EQ(f.removed.size(), 1u);
    eng::Ref<eng::GameObject> puff = f.h.world().Find("ImitaterParticle");
    ASSERT_TRUE(puff) << "the kill shows a puff";
    EXPECT_FLOAT_EQ(puff->transform()->position().x, x);
    f.h.StepSeconds(2.1f);
    EXPECT_FALSE(puff) << "and the puff goes once it has played";
}

TEST(ZombieHits, ArmAndHeadFallOncePerLife) {
    ZombieFixture f;
    TestZombie* z = f.SpawnAt(f.Cell(5, 2));
    // 150 is below the limit of 180 passed in the next line, so the reaction drops the arm: two
    // arm pieces vanish and the upper one changes to the torn picture.
    z->Hp(150);
    z->StandardHitReaction(180, eng::Sprite{"lostArm"}, false);
    EXPECT_TRUE(z->isDropArm);
    EXPECT_FALSE(z->LowArmRenderer.Shown());
    EXPECT_FALSE(z->MidArmRenderer.Shown());
    EXPECT_EQ(z->UpArmRenderer.Picture().path, "lostArm");
    z->DropHead();
    // The second call checks that a head already gone stays gone without harm. Only a new set-up
    // clears both flags and shows the head again.
    z->DropHead();
    EXPECT_TRUE(z->isDropHead);
    EXPECT_FALSE(z->HeadRenderer.Shown());
    EXPECT_FALSE(z->headSprites[2].Shown()) << "the eyes go with the head";
    z->Init(2, 1, z->Position(), false);
    EXPECT_FALSE(z->isDropArm || z->isDropHead);
    EXPECT_TRUE(z->HeadRenderer.Shown());
}
