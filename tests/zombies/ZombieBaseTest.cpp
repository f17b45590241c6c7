// Set-up, states, the walk, lane changes, death and pooled reuse of the zombie base.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "core/LV.h"
#include "engine/scene/TemplateLoader.h"
#include "zombies/ZombieAnimEvent.h"
#include "zombies/ZombieFixture.h"

using test::TestZombie;
using test::ZombieFixture;

namespace {
// Steps frames, letting the body move in every frame (the walk clip's still phases would
// otherwise stop it part of the time).
void WalkFrames(ZombieFixture& f, ZombieBase* z, int frames) {
    // The flag is raised again before each step because a frame can clear it; setting it once
    // ahead of the loop would not keep the body moving. The test below that counts 30 frames as
    // 0.3 s shows a frame to be 0.01 s.
    for (int i = 0; i < frames; ++i) {
        z->anCanMove = true;
        f.h.StepFrames(1);
    }
}
}  // namespace

TEST(ZombieBase, SetUpPlacesItInItsLaneBandFacingLeft) {
    ZombieFixture f;
    Grid* g = f.Cell(6, 2);
    TestZombie* z = f.SpawnAt(g, 0.0f, 7);
    EXPECT_EQ(z->CurrGrid(), g);
    // Facing left, the next cell is the lower column and the last cell the higher one: 5 and 7
    // around column 6.
    EXPECT_EQ(z->nextGrid.Get(), f.Cell(5, 2));
    EXPECT_EQ(z->lastGrid.Get(), f.Cell(7, 2));
    EXPECT_EQ(z->State(), ZombieState::Walk);
    EXPECT_EQ(z->Hp(), 270);
    EXPECT_EQ(z->Speed(), 4.7f);
    // The draw order is lane * 200 + 100 + slot, so lane 2 with slot 7 gives 507, and the ice trap
    // draws one above it at 508. The slot is the last argument of the spawn and keeps zombies of
    // one lane apart.
    EXPECT_EQ(z->SortOrder(), 2 * 200 + 100 + 7);
    EXPECT_EQ(z->Icetrap->sortingOrder(), z->SortOrder() + 1);
    EXPECT_EQ(z->animator->GetInteger("Change"), ZombieChange::Walk);
    EXPECT_TRUE(z->IsFacingLeft());

    // A lane the yard does not have: no cell, the old draw order, no walking.
    TestZombie* lost = f.Spawn(7, 2.0f, 9);
    EXPECT_EQ(lost->CurrGrid(), nullptr);
    EXPECT_EQ(lost->SortOrder(), 0);
    f.h.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(lost->Position().x, 2.0f);
}

TEST(ZombieBase, InvisibleRuleHidesButKeepsItInPlay) {
    ZombieFixture f;
    // The rule has to be in the level before the spawn, since the checks read the colours straight
    // after set-up with no frame stepped.
    f.lv->SpStates = {LVSpState::InvisibleZombie};
    TestZombie* z = f.SpawnAt(f.Cell(6, 1));
    EXPECT_EQ(z->body()->color().a, 0.0f);
    EXPECT_EQ(z->Shadow->color().a, 0.0f);
    // Zero alpha must not take the zombie out of the fight: a hit of 20 still lowers 270 to 250
    // and it keeps walking.
    z->Hurt(20, {1, 0}, false, false);
    EXPECT_EQ(z->Hp(), 250);
    EXPECT_EQ(z->State(), ZombieState::Walk);
}

TEST(ZombieBase, StateSetterRules) {
    ZombieFixture f;
    TestZombie* z = f.SpawnAt(f.Cell(6, 1));
    // The lock holds only while the battle is fought, and never against Dead.
    z->dontChangeState = true;
    // The fight has not begun here, so this change goes through and leaves Attack as the state
    // that the locked setter must later hold on to.
    z->State(ZombieState::Attack);
    EXPECT_EQ(z->State(), ZombieState::Attack) << "before the fight the lock is ignored";
    f.lvm->currLVState = LVState::Fighting;
    z->State(ZombieState::Walk);
    EXPECT_EQ(z->State(), ZombieState::Attack);
    // Dying overrides the lock and also clears it, and it switches off the collider and the shadow
    // in the same call, with no frame in between.
    z->State(ZombieState::Dead);
    EXPECT_EQ(z->State(), ZombieState::Dead);
    EXPECT_FALSE(z->dontChangeState);
    EXPECT_FALSE(z->capsuleCollider2D->enabled());
    EXPECT_FALSE(z->Shadow->enabled());
    // Dead is left only by a new set-up.
    z->State(ZombieState::Walk);
    EXPECT_EQ(z->State(), ZombieState::Dead);
    // Init is the way out of Dead: it starts a new life in lane 1 with slot 3 and turns the
    // collider back on.
    z->Init(1, 3, z->Position(), false);
    EXPECT_EQ(z->State(), ZombieState::Walk);
    EXPECT_TRUE(z->capsuleCollider2D->enabled());
}

TEST(ZombieBase, DeadZombieOnlySwitchesBetweenDeathAnimations) {
    ZombieFixture f;
    TestZombie* z = f.SpawnAt(f.Cell(6, 1));
    z->State(ZombieState::Dead);
    struct Case {
        int code;
        int expected;
    };
    // The cases share one zombie, so their order matters: a refused code shows the value left by
    // the case before. Entering Dead left 31, so 11 still reads 31; 30 and 39 are accepted as the
    // ends of the death range; 40, 0 and 29 are refused and all read 39.
    for (Case c :
         {Case{11, 31}, Case{32, 32}, Case{30, 30}, Case{39, 39}, Case{40, 39}, Case{0, 39}, Case{29, 39}}) {
        z->SetAnimatorChange(c.code);
        EXPECT_EQ(z->animator->GetInteger("Change"), c.expected) << "code " << c.code;
    }
}

TEST(ZombieBase, TurningTwiceRestoresPositionAndBiteDirection) {
    ZombieFixture f;
    TestZombie* z = f.SpawnAt(f.Cell(4, 1));
    eng::Vec2 start = z->Position();
    // The body is mirrored about its own origin, which would throw the shadow 0.3 to the other
    // side. The setter therefore moves the body by twice that offset, 0.6, and turning back must
    // take off the same amount, or a zombie would drift with each pair of turns.
    z->IsFacingLeft(false);
    EXPECT_FLOAT_EQ(z->Position().x, start.x + 2 * 0.3f) << "the shadow stays where it was";
    EXPECT_EQ(z->AttackDir().x, 1.0f);
    EXPECT_EQ(z->nextGrid.Get(), f.Cell(5, 1));
    z->IsFacingLeft(true);
    EXPECT_FLOAT_EQ(z->Position().x, start.x);
    EXPECT_EQ(z->AttackDir().x, -1.0f);
    // The target cell follows the facing: from column 4 it is 5 when facing right and 3 again when
    // facing left.
    EXPECT_EQ(z->nextGrid.Get(), f.Cell(3, 1));
}

// --- the walk -----------------------------------------------------------------------------------

struct SpeedCase {
    const char* name;
    int frozen;
    bool quick, small;
    float speed;
    float rate;  // expected speed rate
};

class ZombieWalkSpeed : public testing::TestWithParam<SpeedCase> {};

TEST_P(ZombieWalkSpeed, AdvancesByTheFormula) {
    const SpeedCase& c = GetParam();
    ZombieFixture f;
    // The level rules go in before the spawn, while the speed and the frozen level are set on the
    // living zombie afterwards.
    if (c.quick) f.lv->SpStates.push_back(LVSpState::QuickZombie);
    if (c.small) f.lv->SpStates.push_back(LVSpState::SmallZombie);
    TestZombie* z = f.SpawnAt(f.Cell(7, 2));
    // Lets the frozen level take effect on this zombie, whatever its kind allows by default.
    z->canFrozen = true;
    z->Speed(c.speed);
    z->FrozenLevel(c.frozen);
    EXPECT_FLOAT_EQ(z->SpeedRate(), c.rate);
    // The clip is scaled with the pace so that the feet match the ground: the "fast" row has rate
    // 1 and speed 2.35, which plays the animation at 4.7 / 2.35 = 2 times its normal speed.
    EXPECT_NEAR(z->animator->speed(), c.rate * 4.7f / c.speed, 1e-5f);
    float x0 = z->Position().x;
    WalkFrames(f, z, 30);  // 0.3 s: shorter than the shortest thaw step
    // Distance is time * 1.33 * rate / speed. The plain row covers 0.3 * 1.33 / 4.7, about 0.085
    // units, and the fast row twice that.
    EXPECT_NEAR(x0 - z->Position().x, 0.3f * 1.33f * c.rate / c.speed, 1e-3f);
}

// The factors multiply: level 10 halves the rate, and the quick and small rules double it each, so
// the last row is 0.5 * 2 * 2 = 2. The two frozen rows both fit a loss of 0.05 per level. The
// names from the lambda become part of the test names, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Rules, ZombieWalkSpeed,
                         testing::Values(SpeedCase{"plain", 0, false, false, 4.7f, 1.0f},
                                         SpeedCase{"fast", 0, false, false, 2.35f, 1.0f},
                                         SpeedCase{"chilled4", 4, false, false, 4.7f, 0.8f},
                                         SpeedCase{"frozen10", 10, false, false, 4.7f, 0.5f},
                                         SpeedCase{"quick", 0, true, false, 4.7f, 2.0f},
                                         SpeedCase{"frozen10QuickSmall", 10, true, true, 4.7f, 2.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ZombieBase, SpeedZeroIsIgnoredAndNegativeIsMadePositive) {
    ZombieFixture f;
    TestZombie* z = f.SpawnAt(f.Cell(7, 2));
    // Zero would divide by zero in the walk formula, so the setter keeps the old value; a negative
    // value would walk the zombie backwards and is stored without its sign.
    z->Speed(0.0f);
    EXPECT_EQ(z->Speed(), 4.7f);
    z->Speed(-2.5f);
    EXPECT_EQ(z->Speed(), 2.5f);
}

TEST(ZombieBase, MoveTargetLiesJustPastTheBorder) {
    ZombieFixture f;
    struct Case {
        int column;
        bool facingLeft;
        float x;
    };
    float mid34 = (f.Cell(3, 0)->Position.x + f.Cell(4, 0)->Position.x) * 0.5f;
    // Inside the board the target is the midpoint between two cell centres plus 0.05 in the
    // walking direction, so arriving there already puts the zombie nearer to the next cell. The
    // outer columns have no neighbour on that side, and the target lies far off the board at 50
    // plus the same 0.05.
    for (Case c : {Case{0, true, -50.05f}, Case{8, false, 50.05f}, Case{4, true, mid34 - 0.05f},
                   Case{3, false, mid34 + 0.05f}}) {
        TestZombie* z = f.SpawnAt(f.Cell(c.column, 0));
        z->IsFacingLeft(c.facingLeft);
        EXPECT_NEAR(z->MoveTarget.x, c.x, 1e-4f) << "column " << c.column;
        EXPECT_FLOAT_EQ(z->MoveTarget.y, f.Cell(c.column, 0)->Position.y);
    }
}

TEST(ZombieBase, WalksFromCellToCellWithoutStopping) {
    ZombieFixture f;
    TestZombie* z = f.SpawnAt(f.Cell(5, 3));
    z->Speed(1.0f);
    WalkFrames(f, z, 200);  // 2.66 units: two cells on
    // Two cells of 1.33 bring it from the centre of column 5 to that of column 3. A pause at
    // either border would leave it short, and the height check shows that it kept to its lane.
    EXPECT_EQ(z->CurrGrid(), f.Cell(3, 3));
    EXPECT_FLOAT_EQ(z->Position().y, f.Cell(3, 3)->Position.y);
}

TEST(ZombieBase, EndLineEndsTheBattleOrTurnsAHypnotisedZombie) {
    ZombieFixture f;
    TestZombie* z = f.SpawnAt(f.Cell(0, 2), -1.0f);
    z->transform()->SetPosition({-7.7f, z->Position().y});
    // Move is called directly, so the end line is checked at exactly -7.7 without a frame shifting
    // the zombie first.
    z->Move();
    ASSERT_EQ(f.gameOvers.size(), 1u);
    EXPECT_FLOAT_EQ(f.gameOvers[0].x, -7.7f);

    TestZombie* h = f.SpawnAt(f.Cell(0, 1), -1.0f, 2);
    // Hypnosis turns the zombie to the right, so the facing has to be set to the left afterwards
    // to bring it to the line at all.
    h->Hypno(false);
    h->IsFacingLeft(true);  // a hypnotised zombie walking left, at the line
    h->transform()->SetPosition({-7.7f, h->Position().y});
    h->Move();
    EXPECT_FALSE(h->IsFacingLeft());
    // The one entry is still that of the first zombie; the hypnotised one turned round instead of
    // adding its own.
    EXPECT_EQ(f.gameOvers.size(), 1u);
}

TEST(ZombieBase, LeavingTheBoardOnTheRightRemovesWithoutCoins) {
    ZombieFixture f;
    TestZombie* z = f.SpawnAt(f.Cell(8, 2));
    z->IsFacingLeft(false);
    // The Ref empties when the zombie goes back to the pool, while the raw pointer stays as it is.
    // That makes the Ref the way to see that a life has ended.
    eng::Ref<ZombieBase> ref = z;
    z->transform()->SetPosition({8.65f, z->Position().y});
    f.h.StepFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(f.coins.empty());
    EXPECT_EQ(f.removed.size(), 1u);
}

// --- lane changes ---------------------------------------------------------------------------------

TEST(ZombieBase, LaneChoiceFromTheEdgesAndTheMiddle) {
    struct Case {
        int from;
        std::vector<int> allowed;
    };
    // The outer lanes leave one choice each, while lane 2 may go either way, so the result is
    // checked against a set and not a single value.
    for (Case c : {Case{4, {3}}, Case{0, {1}}, Case{2, {1, 3}}}) {
        ZombieFixture f;
        TestZombie* z = f.SpawnAt(f.Cell(6, c.from));
        z->ChangeLine();
        // During the change the state is locked and the collider is off; both must be restored
        // when the routine ends, or the zombie would stay stuck in its state and could not be
        // touched.
        EXPECT_TRUE(z->IsRunning(z->changeLineRoutine));
        EXPECT_TRUE(z->dontChangeState);
        EXPECT_FALSE(z->capsuleCollider2D->enabled());
        f.h.StepSeconds(1.2f);
        EXPECT_FALSE(z->IsRunning(z->changeLineRoutine));
        EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), z->CurrLine()), c.allowed.end())
            << "from " << c.from;
        EXPECT_FALSE(z->dontChangeState);
        EXPECT_TRUE(z->capsuleCollider2D->enabled());
        // Only the lane part of the order changes: a move from lane 4 to lane 3 ends at 3 * 200 +
        // 101 = 701, the 1 being the slot of the spawn.
        EXPECT_EQ(z->SortOrder(), z->CurrLine() * 200 + 101) << "the slot is kept";
    }
}

TEST(ZombieBase, DrawBandFollowsTheLaneChangeDirection) {
    ZombieFixture f;
    // While between two lanes a zombie draws in the higher of the two bands, so it is not covered
    // halfway by the lane it is crossing. Going from 4 to 3 it keeps 905 until it arrives at 705;
    // going from 0 to 1 it takes 306 at the start.
    TestZombie* down = f.SpawnAt(f.Cell(6, 4), 0.0f, 5);  // last lane: goes to 3
    down->ChangeLine();
    EXPECT_EQ(down->SortOrder(), 4 * 200 + 105) << "a lower index takes its band at the end";
    TestZombie* up = f.SpawnAt(f.Cell(6, 0), 0.0f, 6);  // lane 0: goes to 1
    up->ChangeLine();
    EXPECT_EQ(up->SortOrder(), 1 * 200 + 106) << "a higher index takes its band at once";
    f.h.StepSeconds(1.2f);
    EXPECT_EQ(down->SortOrder(), 3 * 200 + 105);
}

TEST(ZombieBase, ACellAskingForALaneChangeTurnsItAside) {
    ZombieFixture f;
    // The marked cell lies three columns ahead, 3.99 units. At speed 2 the zombie makes 0.665
    // units a second, so the first 40 frames bring it only about 0.27 nearer, while the next 600
    // are ample to come within 1.45. Lane 4 is the last, so lane 3 is the one place to go.
    f.Cell(3, 4)->needChangeLine = true;
    TestZombie* z = f.SpawnAt(f.Cell(6, 4));
    z->Speed(2.0f);
    WalkFrames(f, z, 40);
    EXPECT_FALSE(z->IsRunning(z->changeLineRoutine)) << "farther than 1.45 from that cell";
    WalkFrames(f, z, 600);
    EXPECT_EQ(z->CurrLine(), 3);
}

// --- death and the pool ------------------------------------------------------------------------------

TEST(ZombieBase, DirectDeathEmptiesRefsAndReturnsToThePool) {
    struct Case {
        bool coins;
        float delay;
    };
    for (Case c : {Case{true, 0.0f}, Case{false, 0.0f}, Case{true, 1.0f}}) {
        ZombieFixture f;
        TestZombie* z = f.SpawnAt(f.Cell(5, 2));
        eng::Ref<ZombieBase> ref = z;
        // Leaving the registry, the cell and the collider, and dropping coins if allowed, all
        // happen in this call. The delay holds back just the return of the body to the pool.
        z->DirectDead({.canDropItem = c.coins, .delay = c.delay});
        EXPECT_EQ(z->deaths, 1);
        EXPECT_EQ(f.coins.size(), c.coins ? 1u : 0u);
        EXPECT_EQ(f.removed.size(), 1u);
        EXPECT_EQ(z->CurrGrid(), nullptr);
        EXPECT_FALSE(z->capsuleCollider2D->enabled());
        if (c.delay > 0.0f) {
            EXPECT_TRUE(ref) << "the body stays for the delay";
            // The two steps straddle the delay: at 0.95 s the body must still be there, at 1.05 s
            // it must be gone.
            f.h.StepSeconds(c.delay - 0.05f);
            EXPECT_TRUE(ref);
            f.h.StepSeconds(0.1f);
        }
        EXPECT_FALSE(ref);
        EXPECT_EQ(PoolManager::Instance().ParkedCount(TestZombie::kTemplate.Resolve()), 1u);
        // A second death of the same life changes nothing.
        z->DirectDead({.canDropItem = true});
        EXPECT_EQ(z->deaths, 1);
        EXPECT_EQ(PoolManager::Instance().ParkedCount(TestZombie::kTemplate.Resolve()), 1u);
    }
}

TEST(ZombieBase, NothingOfADeadZombieFiresOnItsReusedCopy) {
    ZombieFixture f;
    TestZombie* z = f.SpawnAt(f.Cell(5, 2));
    int fired = 0;
    // Everything that can outlast a life is started here: delayed calls, status effects, a lane
    // change, a hit flash and hypnosis. Each is still open when the zombie dies at once in the
    // same frame.
    z->DoFuncWait([&fired] { ++fired; }, 1.0f);
    z->Invoke("Later", 1.0f, [&fired] { ++fired; });
    z->Butter(false);
    z->Yuck();
    z->Dizzy(3, false);
    z->FrozenLevel(5);
    z->ChangeLine();
    z->Hurt(10, {1, 0}, false, false);  // a flash under way
    z->Hypno(false);
    z->DirectDead({.canDropItem = true});

    TestZombie* again = f.SpawnAt(f.Cell(6, 1));
    // The checks below mean something only if this is the same object; a fresh copy would pass
    // them without any resetting.
    ASSERT_EQ(again, z) << "the pool hands back the same copy";
    EXPECT_TRUE(again->IsFacingLeft());
    EXPECT_FALSE(again->isHypno || again->needHypnoPurple);
    // Hypnosis had mirrored the body. Set-up has to undo the mirroring without the 0.6 shift that
    // an ordinary turn makes, or the new life would start beside its cell.
    EXPECT_GT(again->transform()->localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(again->Position().x, f.Cell(6, 1)->Position.x)
        << "turning back does not shift the new life";
    EXPECT_FALSE(again->isButter || again->isDizzy || again->isIcetrap);
    EXPECT_EQ(again->FrozenLevel(), 0);
    EXPECT_FALSE(again->dontChangeState);
    // Five seconds run well past the 1 s at which both delayed calls were due, and past the 1.2 s
    // that cover a lane change.
    f.h.StepSeconds(5.0f);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(again->CurrLine(), 1) << "the old life's lane change never lands";
    EXPECT_EQ(again->State(), ZombieState::Walk);
    EXPECT_EQ(again->body()->GetFloat("_Brightness"), 1.0f);
}

TEST(ZombieBase, DeathClipRemovesTheBodyAfterOneSecond) {
    ZombieFixture f;
    TestZombie* z = f.SpawnAt(f.Cell(5, 2));
    eng::Ref<ZombieBase> ref = z;
    // A hit of 300 against 270 kills through the damage path, which plays the death clip first.
    // Registry and coins wait for the clip's event, unlike with DirectDead, where they are settled
    // at once.
    z->Hurt(300, {1, 0}, false, false);
    EXPECT_EQ(z->State(), ZombieState::Dead);
    EXPECT_EQ(z->animator->GetInteger("Change"), ZombieChange::Dead);
    EXPECT_TRUE(f.removed.empty()) << "still registered while the death clip plays";
    f.h.StepSeconds(0.5f);
    EXPECT_TRUE(ref);
    f.h.StepSeconds(2.5f);  // the clip's "Dead" event, then 1 s
    EXPECT_EQ(f.removed.size(), 1u);
    EXPECT_EQ(f.coins.size(), 1u);
    EXPECT_FALSE(ref);
}

TEST(ZombieBase, EatingAZombieThatWentBackToThePoolEnds) {
    ZombieFixture f;
    TestZombie* prey = f.SpawnAt(f.Cell(4, 2), -0.8f);
    prey->Hypno(false);  // turning moves it 0.6 right (the shadow's offset)
    // The prey ends 0.2 left of the centre after its turn (-0.8 + 0.6) and the eater stands 0.1
    // right of it, so they are 0.3 apart and within biting reach.
    TestZombie* z = f.SpawnAt(f.Cell(4, 2), 0.1f, 2);
    z->EatStateCheck();
    ASSERT_EQ(z->State(), ZombieState::Attack);
    // The prey's object lives on in the pool, so the eater cannot rely on its pointer going bad;
    // it has to notice on the next frame that this life is over and walk on.
    prey->DirectDead({});
    f.h.StepFrames(1);
    EXPECT_EQ(z->State(), ZombieState::Walk);
}

TEST(ZombieBase, TemplateFilesSetTheBaseFields) {
    ZombieFixture f;
    // Both behaviours must be known to the world before the file is read, because the file refers
    // to them and to the base fields by name.
    ZombieBase::BaseFields(f.h.world().templates().RegisterBehaviour<TestZombie>("TestZombie"));
    ZombieAnimEvent::RegisterClass(f.h.world());
    std::filesystem::path dir = f.h.dataDir() / "templates";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "FileZombie.json") << R"({
      "capsule": {"size": [0.6, 1.6]},
      "behaviours": {"TestZombie": {"canIce": false, "needChangeLine": false, "WaterMask": "Mask"}},
      "children": [
        {"name": "Animation", "group": {}, "clip": "Zombie", "animator": "Zombie",
         "behaviours": {"ZombieAnimEvent": {}}},
        {"name": "Mask", "mask": {}},
        {"name": "icetrap", "sprite": {"art": "zombies/shared/IceTrap"}},
        {"name": "Shadow", "sprite": {"art": "zombies/shared/ZombieShadow"}}
      ]
    })";
    eng::TemplateLoad load = f.h.world().templates().LoadFile(dir / "FileZombie.json");
    ASSERT_TRUE(load.errors.empty()) << load.errors.front();
    f.h.world().templates().SetFolder(dir);
    // The template is found by the file's name without its extension, in the folder set just
    // before.
    const eng::Template* tmpl = f.h.world().templates().Find("FileZombie");
    ASSERT_NE(tmpl, nullptr);
    auto* z = f.h.world().Instantiate(*tmpl)->GetComponent<TestZombie>();
    z->Init(2, 1, f.Cell(6, 2)->Position, true);
    EXPECT_FALSE(z->canIce);
    EXPECT_FALSE(z->needChangeLine);
    // The file gives this field as the text "Mask", which is resolved to the child of that name.
    // The parts checked next are not named in the behaviour's fields, so they are found from the
    // object and its children.
    EXPECT_TRUE(z->WaterMask);
    EXPECT_TRUE(z->Icetrap && z->Shadow && z->animator && z->Sorting && z->capsuleCollider2D);
    EXPECT_EQ(z->SortOrder(), 501);
}

TEST(ZombieBase, SwimsThroughOpenWater) {
    ZombieFixture f;
    for (int c = 3; c <= 5; ++c) f.Cell(c, 2)->isWaterGrid = true;
    float laneY = f.Cell(6, 2)->Position.y;
    TestZombie* z = f.SpawnAt(f.Cell(6, 2));
    z->Speed(2.0f);
    bool sawSwim = false;
    float lowest = laneY;
    // The loop runs until the zombie has swum, is out again and has no climb or dive under way;
    // the frame limit keeps a zombie that never gets out from hanging the test.
    for (int i = 0; i < 1400 && !(sawSwim && !z->InWater() && !z->going); ++i) {
        z->anCanMove = true;
        f.h.StepFrames(1);
        sawSwim = sawSwim || z->InWater();
        lowest = std::min(lowest, z->Position().y);
        // Column 4 is the middle of the water, clear of the dive at one end and the climb at the
        // other, so mask and shadow must have settled there.
        if (z->InWater() && z->CurrGrid()->Point.x == 4) {
            EXPECT_TRUE(z->WaterMask->enabled());
            EXPECT_FALSE(z->Shadow->enabled());
        }
    }
    EXPECT_TRUE(sawSwim);
    // The tolerance is a little over one sinking step of 0.1, as the depth is reached in whole
    // steps and may miss 0.5 by one.
    EXPECT_NEAR(lowest, laneY - 0.5f, 0.11f) << "sinks by InWaterDepth (in steps of 5 x 0.02)";
    EXPECT_FALSE(z->InWater()) << "climbs out past the last water cell";
    EXPECT_LE(z->CurrGrid()->Point.x, 3);
    EXPECT_NEAR(z->Position().y, laneY, 0.06f);
    EXPECT_TRUE(z->Shadow->enabled());
}

// A swimmer past its way out of the water stays in while the cell ahead is taken (a plant's
// cell the zombies may not step on) or is open water, and climbs out once it is free.
TEST(ZombieBase, ASwimmerStaysInTheWaterWhileTheCellAheadIsTaken) {
    struct Case {
        const char* name;
        bool occupied, waterAhead;
        bool staysIn;
    };
    const Case cases[] = {{"free dry cell ahead", false, false, false},
                          {"taken cell ahead", true, false, true},
                          {"open water ahead", false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZombieFixture f;
        Grid* pool = f.Cell(5, 2);
        Grid* ahead = f.Cell(4, 2);
        pool->isWaterGrid = true;
        ahead->isWaterGrid = c.waterAhead;
        ahead->isOccupied = c.occupied;
        TestZombie* z = f.SpawnAt(pool);
        // Puts the zombie in the water at once, so the case starts with a swimmer and needs no
        // walk in from dry ground.
        z->DirctInWater();
        z->Speed(2.0f);
        // Walk it past OutWaterDistance beyond the cell's centre, still on the water cell.
        for (int i = 0; i < 2000 && z->Position().x > pool->Position.x - 0.66f; ++i) {
            z->anCanMove = true;
            f.h.StepFrames(1);
        }
        ASSERT_EQ(z->CurrGrid(), pool);
        f.h.StepFrames(2);  // the next frames' water checks see it past the way out
        // Climbing out takes several frames, so a zombie under way counts as leaving even while it
        // is still marked as in the water.
        const bool leaving = z->going || !z->InWater();
        EXPECT_EQ(!leaving, c.staysIn);
        EXPECT_TRUE(z->InWater() || !c.staysIn);
        if (c.occupied) {
            ahead->isOccupied = false;  // the way is free again
            f.h.StepFrames(2);
            EXPECT_TRUE(z->going || !z->InWater()) << "climbs out once the cell ahead is free";
        }
    }
}

// A lost battle freezes every zombie where it stands, eating, dizzy or hypnotised: no walk, no
// bite, no animation, nothing of its timed steps; a new set-up brings a pooled copy back to play.
TEST(ZombieBase, ALostBattleFreezesEveryZombieWhereItStands) {
    ZombieFixture f;
    TestZombie* walker = f.SpawnAt(f.Cell(7, 1));
    TestZombie* eater = f.SpawnAt(f.Cell(5, 2), 0.3f);
    // The plant has far more health than the bites can take, so it outlives the test and its
    // health shows whether biting goes on.
    test::MealPlant* meal = f.Plant(f.Cell(4, 2), 4000.0f);
    TestZombie* dizzy = f.SpawnAt(f.Cell(6, 3));
    TestZombie* turned = f.SpawnAt(f.Cell(2, 0));
    turned->Hypno(true);
    // Steps one frame at a time to stop as soon as the eater attacks; the other zombies move by
    // their own clips meanwhile.
    for (int i = 0; i < 300 && eater->State() != ZombieState::Attack; ++i) WalkFrames(f, eater, 1);
    ASSERT_EQ(eater->State(), ZombieState::Attack);
    dizzy->Dizzy(10, false);
    f.h.StepSeconds(1.5f);  // the eater has bitten
    const float bitten = meal->Hp();
    ASSERT_LT(bitten, 4000.0f);
    int pending = 0;
    walker->DoFuncWait([&pending] { ++pending; }, 1.0f);  // due while the battle is lost

    std::vector<TestZombie*> all = {walker, eater, dizzy, turned};
    std::vector<eng::Vec2> at;
    for (TestZombie* z : all) {
        z->GameOverFakeDeath();
        at.push_back(z->Position());
    }
    for (int i = 0; i < 300; ++i) {
        // The walk flag is raised by hand in each frame, so a zombie that stays put does so
        // because the battle is lost and not because of a still phase in its clip.
        for (TestZombie* z : all) z->anCanMove = true;
        f.h.StepFrames(1);
    }
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_TRUE(all[i]->IsOVer);
        EXPECT_EQ(all[i]->animator->speed(), 0.0f);
        EXPECT_EQ(all[i]->Position(), at[i]) << "zombie " << i << " stays where it is";
        EXPECT_NE(all[i]->State(), ZombieState::Dead) << "a fake death: it does not die";
    }
    EXPECT_FLOAT_EQ(meal->Hp(), bitten) << "no more bites";
    EXPECT_TRUE(dizzy->isDizzy) << "its countdown stopped with its routines";
    // The flag stays set while the routine behind it is gone: the freeze stops the timed work
    // without undoing the effects already on the zombie.
    EXPECT_FALSE(dizzy->IsRunning(dizzy->dizzyRoutine));
    EXPECT_EQ(pending, 0) << "its timed steps were stopped";
    EXPECT_EQ(f.removed.size(), 0u) << "nobody leaves the registry";

    walker->Init(1, 1, f.Cell(7, 1)->Position, true);  // a new life of the pooled copy
    EXPECT_FALSE(walker->IsOVer);
    // Init must clear both the lost-battle flag and the stopped animation, and the walk to the
    // left shows that the copy is really in play again.
    const float x0 = walker->Position().x;
    WalkFrames(f, walker, 100);
    EXPECT_LT(walker->Position().x, x0) << "walks again";
}

TEST(ZombieBase, SetUpNearOpenWaterStartsSwimming) {
    ZombieFixture f;
    f.yard->isWaterShow_ = true;
    Grid* g = f.Cell(5, 1);
    g->isWaterGrid = true;
    struct Case {
        float dy;  // above the cell's centre
        bool swims;
    };
    // The limit for starting in the water lies between 1.9 and 2.01 above the cell's centre;
    // higher than that, the zombie counts as being above the water, though its cell is the same.
    for (Case c : {Case{0.0f, true}, Case{1.9f, true}, Case{2.01f, false}}) {
        TestZombie* z = f.Spawn(1, g->Position.x);
        z->Init(1, 1, {g->Position.x, g->Position.y + c.dy}, false);
        ASSERT_EQ(z->CurrGrid(), g);
        EXPECT_EQ(z->InWater(), c.swims) << c.dy;
        if (c.swims) {
            // A swimmer is set at its depth of 0.5 during set-up, with no frames of sinking: 1.9
            // above the centre becomes 1.4.
            EXPECT_FLOAT_EQ(z->Position().y, g->Position.y + c.dy - 0.5f);
        }
    }
    g->isIce = true;  // iced water is dry ground
    TestZombie* dry = f.SpawnAt(g);
    EXPECT_FALSE(dry->InWater());
}
