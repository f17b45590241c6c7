// Status effects, animation events and clicks of the zombie base.
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "net/NetRecords.h"
#include "zombies/ZombieAnimEvent.h"
#include "zombies/ZombieFixture.h"

using test::TestZombie;
using test::ZombieFixture;

namespace {
// Seconds until pred turns true, stepping frames (at most `limit` seconds).
template <class Pred>
float SecondsUntil(ZombieFixture& f, Pred pred, float limit = 30.0f) {
    // The condition is checked before the first step, so one that already holds gives 0. One that
    // never comes true ends the loop at the limit, and the returned time then fails the caller's
    // EXPECT_NEAR instead of hanging the run.
    float t = 0.0f;
    while (!pred() && t < limit) {
        f.h.StepFrames(1);
        t += f.h.dt();
    }
    return t;
}
}  // namespace

// --- chill and thaw ---------------------------------------------------------------------------

TEST(ZombieStatus, ThawStepsLastFourAndAHalfLessPointFourPerLevel) {
    struct Case {
        int levels;      // chilled from 0 by this many levels
        int untilLevel;  // measure until the level falls below this
        float seconds;
    };
    // A step at level n lasts 4.5 - 0.4 * n seconds: 4.1 s at level 1, 3.7 s at level 2. From 2
    // down to 0 takes 3.7 + 4.1 = 7.8 s, and from 10 down to 0 takes 45 - 0.4 * 55 = 23 s.
    for (Case c : {Case{1, 1, 4.1f}, Case{2, 2, 3.7f}, Case{2, 1, 7.8f}, Case{10, 1, 23.0f}}) {
        ZombieFixture f;
        TestZombie* z = f.SpawnAt(f.Cell(7, 2));
        z->canIce = false;  // a chill of 10 would otherwise lock it in ice
        z->Frozen({-1, 0}, false, c.levels);
        EXPECT_EQ(z->FrozenLevel(), c.levels);
        float t = SecondsUntil(f, [&] { return z->FrozenLevel() < c.untilLevel; });
        // Each step may resume in the frame after it fell due.
        EXPECT_NEAR(t, c.seconds, 0.015f * c.levels + 0.01f) << c.levels << " levels";
    }
}

// Both the tint and the slowing follow the level: four levels leave the speed at 0.8 and the
// colour at about 0.78, 0.8, 0.98. Burning clears all four levels at once, without the timed steps
// of a thaw.
TEST(ZombieStatus, ChillTintsAndSlows) {
    ZombieFixture f;
    TestZombie* z = f.SpawnAt(f.Cell(7, 2));
    z->Frozen({-1, 0}, true, 4);
    EXPECT_TRUE(z->isFrozen);
    EXPECT_FLOAT_EQ(z->SpeedRate(), 0.8f);
    eng::Color c = z->body()->color();
    EXPECT_NEAR(c.r, 1 - 0.055f * 4, 1e-5f);
    EXPECT_NEAR(c.g, 1 - 0.05f * 4, 1e-5f);
    EXPECT_NEAR(c.b, 1 - 0.005f * 4, 1e-5f);
    z->BurnEvent();
    EXPECT_EQ(z->FrozenLevel(), 0);
    EXPECT_EQ(z->body()->color(), (eng::Color{1, 1, 1, 1}));
}

TEST(ZombieStatus, AShieldFacingTheShotBlocksTheChill) {
    ZombieFixture f;
    TestZombie* z = f.SpawnAt(f.Cell(7, 2));
    // The stages are set on a zombie that is already spawned, so Init has to run again for the
    // shield to count.
    z->doorStages = {1100, 760, 360, 0};
    z->Init(2, 1, z->Position(), false);
    // The vector is the way the shot travels. An unhypnotised zombie faces left, so a shot moving
    // right meets the shield, while one moving left comes from behind and gets past it.
    z->Frozen({1, 0}, false, 2);
    EXPECT_EQ(z->FrozenLevel(), 0);
    z->Frozen({-1, 0}, false, 2);
    EXPECT_EQ(z->FrozenLevel(), 2) << "from behind it chills";
}

TEST(ZombieStatus, IceBlockHoldsFourSecondsThenThawsFromNine) {
    ZombieFixture f;
    TestZombie* z = f.SpawnAt(f.Cell(7, 2));
    float x = z->Position().x;
    z->Frozen({-1, 0}, false, 10);  // ten levels always freeze
    ASSERT_TRUE(z->isIcetrap);
    EXPECT_TRUE(z->Icetrap->enabled());
    EXPECT_EQ(z->animator->speed(), 0.0f);
    // This stops just short of the block's 4 s. A thaw running beneath the block would show here,
    // as a step at level 10 lasts only 4.5 - 4.0 = 0.5 s.
    f.h.StepSeconds(3.9f);
    EXPECT_EQ(z->FrozenLevel(), 10) << "the thaw waits for the block";
    EXPECT_FLOAT_EQ(z->Position().x, x) << "held in place";
    float held = 3.9f + SecondsUntil(f, [&] { return !z->isIcetrap; });
    EXPECT_NEAR(held, 4.0f, 0.02f);
    EXPECT_FALSE(z->Icetrap->enabled());
    // The end of the block itself costs one level, 10 to 9. The normal thaw takes over from there,
    // and its first step lasts 4.5 - 0.4 * 9 = 0.9 s.
    EXPECT_EQ(z->FrozenLevel(), 9);
    float t = SecondsUntil(f, [&] { return z->FrozenLevel() < 9; });
    EXPECT_NEAR(t, 0.9f, 0.02f);
}

TEST(ZombieStatus, IceChanceIsTheLevelsAddedInTenths) {
    ZombieFixture f;
    TestZombie* z = f.SpawnAt(f.Cell(7, 2));
    int iced = 0;
    const int trials = 400;
    for (int i = 0; i < trials; ++i) {
        // Each trial has to start unfrozen, or a block left from the trial before would be counted
        // a second time.
        if (z->isIcetrap) z->UnIce();
        // The level is set directly, so that no ice roll is made here and the chill of 2 below is
        // the only one.
        z->FrozenLevel(8);
        z->Frozen({-1, 0}, false, 2);  // to 10, chance 2 in 10
        iced += z->isIcetrap ? 1 : 0;
    }
    // With 400 trials at 0.2 the standard deviation is about 0.02, so the tolerance allows three
    // of them.
    EXPECT_NEAR(iced / static_cast<float>(trials), 0.2f, 0.06f);
    z->UnIce();
    z->FrozenLevel(0);
    // Eight added levels would give a chance of 8 in 10, but the zombie only reaches level 8. It
    // is the level reached that rules the block out here, not the roll.
    z->Frozen({-1, 0}, false, 8);
    EXPECT_FALSE(z->isIcetrap) << "below level 9 no block comes";
}

TEST(ZombieStatus, SwimmingZombieInIceShowsNoBlock) {
    ZombieFixture f;
    TestZombie* z = f.SpawnAt(f.Cell(7, 2));
    z->DirctInWater();
    // The trap flag and the sprite are separate: in water the zombie is held like any other, and
    // only the picture of the block stays off.
    z->Ice(false);
    EXPECT_TRUE(z->isIcetrap);
    EXPECT_FALSE(z->Icetrap->enabled());
}

// --- butter and dizziness ---------------------------------------------------------------------

TEST(ZombieStatus, ButterGluesForFourSeconds) {
    ZombieFixture f;
    TestZombie* z = f.SpawnAt(f.Cell(7, 2));
    float x = z->Position().x;
    z->Butter(false);
    EXPECT_TRUE(z->butter.Shown());
    float t = SecondsUntil(f, [&] { return !z->isButter; });
    EXPECT_NEAR(t, 4.0f, 0.02f);
    EXPECT_FLOAT_EQ(z->Position().x, x);
    EXPECT_FALSE(z->butter.Shown());
    EXPECT_GT(z->animator->speed(), 0.0f);
}

TEST(ZombieStatus, EachStarHitAddsItsSeconds) {
    ZombieFixture f;
    TestZombie* z = f.SpawnAt(f.Cell(7, 2));
    z->Dizzy(2, false);
    f.h.StepSeconds(1.0f);
    z->Dizzy(2, false);  // one second left, plus two
    // The ring of stars circles over the head, one above the zombie.
    eng::GameObject* ring = z->DizzyObject.Get();
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->activeSelf());
    EXPECT_EQ(ring->GetComponent<eng::ClipPlayer>()->sortingOrder(), z->SortOrder() + 1);
    EXPECT_GT(ring->transform()->position().y, z->Position().y + 1.0f);
    float t = SecondsUntil(f, [&] { return !z->isDizzy; });
    EXPECT_NEAR(t, 3.0f, 0.03f);
    EXPECT_EQ(z->dizzyTime, 0);
    EXPECT_FALSE(ring->activeSelf());
}

// A death ends a running dizzy countdown on the host (its hit points run out) and on a guest
// (the host's death record) alike: nothing of the dizziness is left to run on the dead zombie.
TEST(ZombieStatus, DeathStopsTheDizzyCountdownOnHostAndGuest) {
    for (const bool guest : {false, true}) {
        SCOPED_TRACE(guest ? "guest, by the death record" : "host, by its hit points");
        ZombieFixture f;
        auto* gm = f.h.Make<GameManager>("GameManager");
        TestZombie* z = f.SpawnAt(f.Cell(6, 2));
        gm->isOnline = guest;  // no server open: a guest
        // Five seconds leave four still to run after the step below, so a countdown that is gone
        // afterwards was ended by the death and did not simply run out.
        z->Dizzy(5, true);
        f.h.StepSeconds(1.0f);
        ASSERT_TRUE(z->IsRunning(z->dizzyRoutine));
        if (guest) {
            SynItem death;
            // Type 2 marks a record about a zombie, and a first code of 1 reports its death.
            death.Type = 2;
            death.SynCode = {1, 0, 0, 0};
            z->OnlineSynZombie(death);
        } else {
            z->Hp(0);
        }
        EXPECT_EQ(z->State(), ZombieState::Dead);
        EXPECT_FALSE(z->isDizzy);
        EXPECT_EQ(z->dizzyTime, 0);
        EXPECT_FALSE(z->IsRunning(z->dizzyRoutine));
        EXPECT_FALSE(z->DizzyObject && z->DizzyObject->activeSelf()) << "the ring of stars is gone";
    }
}

// Butter runs from 0 to 4 s and the dizziness from 2 to 5 s. At 4.1 s the butter is over, but the
// animation must stay stopped for the other hold. It may run again only when the last hold has
// ended, which is checked at 5.1 s.
TEST(ZombieStatus, HoldsEndIndependently) {
    ZombieFixture f;
    TestZombie* z = f.SpawnAt(f.Cell(7, 2));
    z->Butter(false);
    f.h.StepSeconds(2.0f);
    z->Dizzy(3, false);
    f.h.StepSeconds(2.1f);  // butter over, still dizzy
    EXPECT_FALSE(z->isButter);
    EXPECT_TRUE(z->isDizzy);
    EXPECT_EQ(z->animator->speed(), 0.0f);
    f.h.StepSeconds(1.0f);
    EXPECT_FALSE(z->isDizzy);
    EXPECT_GT(z->animator->speed(), 0.0f);
}

// --- side, garlic, portals ----------------------------------------------------------------------

TEST(ZombieStatus, HypnosisTogglesTheSideAndKeepsThePurple) {
    ZombieFixture f;
    TestZombie* z = f.SpawnAt(f.Cell(5, 2));
    z->Hypno(false);
    EXPECT_TRUE(z->isHypno);
    EXPECT_FALSE(z->IsFacingLeft());
    EXPECT_EQ(z->body()->color(), (eng::Color{0.88f, 0.39f, 1, 1}));
    EXPECT_EQ(f.hypno.size(), 1u);
    z->Hypno(false);
    EXPECT_FALSE(z->isHypno) << "a second hypnosis turns it back";
    EXPECT_TRUE(z->needHypnoPurple);
    z->RatThis(false);
    EXPECT_TRUE(z->isHypno);
    EXPECT_EQ(z->body()->color(), (eng::Color{1, 1, 1, 1}));
    // Each of the three changes of side raises the event, the one back to the zombies' side
    // included.
    EXPECT_EQ(z->hypnoEvents, 3);
}

TEST(ZombieStatus, GarlicWaitsThenChangesLane) {
    struct Case {
        int lane;
        int to;
    };
    // Lanes 4 and 0 are the edges of the yard, so each has a single neighbour and the target lane
    // is certain. A middle lane would have two possible targets.
    for (Case c : {Case{4, 3}, Case{0, 1}}) {
        ZombieFixture f;
        f.lvm->currLVState = LVState::Fighting;
        TestZombie* z = f.SpawnAt(f.Cell(6, c.lane));
        z->Yuck();
        EXPECT_TRUE(z->dontChangeState);
        EXPECT_EQ(z->animator->speed(), 0.0f);
        // The two steps bracket the reaction: at 0.35 s it still waits, at 0.45 s the change of
        // lane is running. The state lock set by Yuck covers both the wait and the move, and is
        // released once the new lane is reached.
        f.h.StepSeconds(0.35f);
        EXPECT_FALSE(z->IsRunning(z->changeLineRoutine));
        f.h.StepSeconds(0.1f);
        EXPECT_TRUE(z->IsRunning(z->changeLineRoutine));
        f.h.StepSeconds(1.5f);
        EXPECT_EQ(z->CurrLine(), c.to);
        EXPECT_FALSE(z->dontChangeState);
    }
}

// The garlic's wait is over after about 0.4 s, long before any of these holds ends. The change of
// lane must then be put off, not lost, and the state lock must stay on until it has been made.
TEST(ZombieStatus, GarlicEndingWhileHeldStillChangesLaneOnceFree) {
    struct Case {
        const char* hold;
        float freeAt;  // seconds after the garlic
    };
    // Butter and ice hold for 4 s and this dizziness for 2 s; each freeAt lies 0.1 s later, to
    // give the put-off change time to start.
    for (Case c : {Case{"butter", 4.1f}, Case{"ice", 4.1f}, Case{"dizzy", 2.1f}}) {
        ZombieFixture f;
        f.lvm->currLVState = LVState::Fighting;
        TestZombie* z = f.SpawnAt(f.Cell(6, 4));
        z->Yuck();
        // As a std::string the name is compared by its text; comparing the const char* values
        // would compare addresses.
        std::string hold = c.hold;
        if (hold == "butter") z->Butter(false);
        if (hold == "ice") z->Ice(false);
        if (hold == "dizzy") z->Dizzy(2, false);
        f.h.StepSeconds(1.0f);
        EXPECT_TRUE(z->dontChangeState) << hold << ": the reaction waits while held";
        EXPECT_FALSE(z->IsRunning(z->changeLineRoutine));
        // One second has already passed, so butter gets 3.1 s more and dizziness 1.1 s.
        f.h.StepSeconds(c.freeAt - 1.0f);
        EXPECT_TRUE(z->IsRunning(z->changeLineRoutine)) << hold;
        f.h.StepSeconds(1.5f);
        EXPECT_EQ(z->CurrLine(), 3) << hold;
        EXPECT_FALSE(z->dontChangeState) << hold;
    }
}

TEST(ZombieStatus, GarlicOnADyingZombieOnlyReleasesTheLock) {
    ZombieFixture f;
    f.lvm->currLVState = LVState::Fighting;
    TestZombie* z = f.SpawnAt(f.Cell(6, 2));
    z->Yuck();
    // The field is written directly and not through Hp(0), which would carry out the death at
    // once. The half second that follows covers the moment at which the change of lane would
    // otherwise begin.
    z->hp = 0;
    f.h.StepSeconds(0.5f);
    EXPECT_EQ(z->State(), ZombieState::Dead);
    EXPECT_FALSE(z->dontChangeState);
    EXPECT_FALSE(z->IsRunning(z->changeLineRoutine));
}

TEST(ZombieStatus, TeleportKeepsTheSlotInTheNewBand) {
    ZombieFixture f;
    TestZombie* z = f.SpawnAt(f.Cell(6, 1), 0.0f, 42);
    Grid* target = f.Cell(2, 3);
    z->TeleportTo(target->Position, false);
    EXPECT_EQ(z->CurrGrid(), target);
    // Each lane has 200 orders and its zombies use the upper 100. Slot 42 therefore moves from 1 *
    // 200 + 100 + 42 = 342 to 742. The water mask has to follow, spanning 741 to 742, or it would
    // stay in the old lane's band.
    EXPECT_EQ(z->SortOrder(), 3 * 200 + 100 + 42);
    EXPECT_EQ(z->WaterMask->frontOrder(), z->SortOrder());
    EXPECT_EQ(z->WaterMask->backOrder(), z->SortOrder() - 1);
    // The next cell is worked out afresh from the target, one column to the left in the new lane.
    EXPECT_EQ(z->nextGrid.Get(), f.Cell(1, 3));
}

TEST(ZombieStatus, HoldStopsWalkAndAnimation) {
    ZombieFixture f;
    TestZombie* z = f.SpawnAt(f.Cell(6, 1));
    float x = z->Position().x;
    z->StopAction();
    f.h.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(z->Position().x, x);
    EXPECT_EQ(z->animator->speed(), 0.0f);
}

// --- animation events and clicks -------------------------------------------------------------------

TEST(ZombieEvents, StillPhasesStopTheWalkExceptOnIce) {
    ZombieFixture f;
    TestZombie* z = f.SpawnAt(f.Cell(6, 1));
    auto* relay = z->AnimTranform()->gameObject()->GetComponent<ZombieAnimEvent>();
    ASSERT_NE(relay, nullptr);
    relay->AnDontMove();
    EXPECT_FALSE(z->anCanMove);
    // The flag is set back to true first. Left false by the call above, it could not show that the
    // still phase is ignored on ice.
    relay->AnCanMove();
    z->CurrGrid()->isIce = true;
    relay->AnDontMove();
    EXPECT_TRUE(z->anCanMove) << "on ice it keeps sliding";
}

TEST(ZombieEvents, WalkClipMovesTheBodyInPhases) {
    ZombieFixture f;
    TestZombie* z = f.SpawnAt(f.Cell(6, 1));
    int still = 0, moving = 0;
    // No event is sent by hand here: the walk clip itself must switch the flag while it plays.
    for (int i = 0; i < 200; ++i) {
        f.h.StepFrames(1);
        (z->anCanMove ? moving : still)++;
    }
    EXPECT_GT(still, 0);
    EXPECT_GT(moving, still);
}

TEST(ZombieEvents, FirstReleaseIsSwallowedThenClicksAsTheLocalPlayer) {
    ZombieFixture f;
    auto* gm = f.h.Make<GameManager>("GameManager");
    gm->LocalPlayerSave = UserSave{};
    gm->LocalPlayerSave->playerName = "小明";
    TestZombie* z = f.SpawnAt(f.Cell(6, 1));
    z->PointerRelease();
    EXPECT_TRUE(z->clicks.empty());
    z->PointerRelease();
    z->PointerRelease();
    EXPECT_EQ(z->clicks, (std::vector<std::string>{"小明", "小明"}));
    // Init arms the swallowing again but leaves the recorded clicks alone, so the count stays at 2
    // instead of starting over.
    z->Init(1, 1, z->Position(), false);
    z->PointerRelease();
    EXPECT_EQ(z->clicks.size(), 2u) << "a new set-up swallows the first release again";
}

TEST(ZombieEvents, ReleaseOverTheColliderIsAClick) {
    ZombieFixture f;
    f.cam->gameObject()->AddComponent<eng::Camera>();
    TestZombie* z = f.SpawnAt(f.Cell(6, 1));
    eng::Vec2 p = z->Position();
    f.h.ClickWorld(p);
    // The first click only uses up the swallowed release, so two clicks on the zombie count as
    // one.
    f.h.ClickWorld(p);
    EXPECT_EQ(z->clicks.size(), 1u);
    f.h.ClickWorld(p + eng::Vec2{3.0f, 0.0f});
    EXPECT_EQ(z->clicks.size(), 1u) << "a release elsewhere is not";
}

TEST(ZombieEvents, DeadEventRemovesWithACoinRoll) {
    ZombieFixture f;
    TestZombie* z = f.SpawnAt(f.Cell(6, 1));
    z->State(ZombieState::Dead);
    // The event is called by hand on the relay beside the animator, so the test need not wait for
    // the death clip to play to its end.
    z->AnimTranform()->gameObject()->GetComponent<ZombieAnimEvent>()->Dead();
    EXPECT_EQ(f.coins.size(), 1u);
    EXPECT_EQ(f.removed.size(), 1u);
}
