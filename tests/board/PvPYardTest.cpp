/*
 * Checks the player-versus-player yard and the targets at its two ends by stepping a simulated
 * world. Where sides or roles matter, a test fills the lobby and picks host or guest first,
 * because cell ownership and target placing depend on them. Placed targets land in two lists:
 * hypnoZombies holds the local team's on the left, zombies the other team's on the right. The
 * damage and wear tests start from the Targets helper, while the tally of fallen targets is
 * reached through static calls and is reset before a test counts on it.
 */
#include <gtest/gtest.h>

#include "SwampFixture.h"
#include "core/GameHooks.h"
#include "zombies/PvPTarget.h"

using test::SwampFixture;

namespace {
// Makes `me` the local player and fixes both teams. A name on neither list, such as "watcher",
// belongs to no team. Call it before Build when sides matter: the cell types are checked straight
// after Build, with no frame stepped between.
void Lobby(SwampFixture& f, const std::string& me) {
    UserSave save;
    save.playerName = me;
    f.gm->LocalPlayerSave = save;
    f.lobby->RedTeamNames = {"red1", "red2"};
    f.lobby->BlueTeamNames = {"blue1"};
}
}  // namespace

TEST(PvPYard, TeamCellsFollowTheLocalPlayersSide) {
    struct Case {
        const char* me;
        bool spectator;
        GridType left, right;
    };
    const Case cases[] = {
        {"blue1", false, GridType::BlueTeam, GridType::RedTeam},
        {"red2", false, GridType::RedTeam, GridType::BlueTeam},
        {"watcher", true, GridType::RedTeam, GridType::BlueTeam},
    };
    for (const Case& c : cases) {
        SwampFixture f;
        Lobby(f, c.me);
        GameHooks::Of(f.h.world()).localIsSpectator = [c] { return c.spectator; };
        PvpYard* yard = f.Build<PvpYard>("PvPYard");
        ASSERT_NE(yard, nullptr);
        ASSERT_EQ(yard->gridList.size(), 55u);
        for (Grid* g : yard->gridList) {
            // Columns up to 3 take the left type, 7 and up the right type, and 4 to 6 are open to
            // both teams. For blue1, column 2 is BlueTeam and column 8 RedTeam; for red2 they
            // swap, and a spectator gets the red player's arrangement.
            GridType want = g->Point.x <= 3 ? c.left : g->Point.x >= 7 ? c.right : GridType::AllTeam;
            EXPECT_EQ(g->CurrGridType, want) << c.me << " " << g->Point.x << "," << g->Point.y;
        }
        // The middle lines are drawn from the red side and swapped for a blue player.
        const bool blue = std::string(c.me) == "blue1";
        EXPECT_EQ(yard->LeftLine->sprite().path.find(blue ? "Blue" : "Red") != std::string::npos, true)
            << c.me;
    }
}

TEST(PvPYard, TheEndLineLiesBeyondTheLeftEdge) {
    SwampFixture f;
    MapBase* yard = f.Build("PvPYard");
    // The yard's position is its centre, so taking off half its length gives the left edge.
    // EndLine has to fall outside, where GetCurrMap finds no yard.
    const float left = yard->Position().x - yard->MapHalfLengthWidth().x;
    EXPECT_FLOAT_EQ(left, -11.4f);
    EXPECT_LT(yard->EndLine(), left);
    EXPECT_EQ(f.maps->GetCurrMap({yard->EndLine(), 0.0f}), nullptr);
}

TEST(PvPYard, TheHostPlacesTenTargetsAfterATenthOfASecond) {
    SwampFixture f;
    Lobby(f, "blue1");
    PvpYard* yard = f.Build<PvpYard>("PvPYard");
    // 0.05 s is too early for the targets; the next step brings the total to 0.15 s, just past the
    // delay.
    f.h.StepSeconds(0.05f);
    EXPECT_TRUE(f.zm->zombies.empty());
    f.h.StepSeconds(0.1f);
    eng::PruneDead(f.zm->zombies);
    eng::PruneDead(f.zm->hypnoZombies);
    ASSERT_EQ(f.zm->zombies.size(), 5u);
    ASSERT_EQ(f.zm->hypnoZombies.size(), 5u);
    for (auto& ref : f.zm->hypnoZombies) {
        ZombieBase* t = ref.Get();
        EXPECT_TRUE(t->isHypno);
        EXPECT_FALSE(t->needHypnoPurple);
        EXPECT_EQ(t->PlacePlayer, "blue1") << "the local team's targets";
        auto* board = static_cast<PvPTarget*>(t);
        EXPECT_EQ(board->body->sprite(), board->blueLook) << "in its team's colours";
        Grid* first = f.Cell(0, t->CurrLine());
        // Own targets stand 1.8 outside the first column of their lane; the other team's stand 1.8
        // beyond column 10.
        EXPECT_NEAR(t->Position().x, first->Position.x - 1.8f, 1e-3f);
    }
    for (auto& ref : f.zm->zombies) {
        ZombieBase* t = ref.Get();
        EXPECT_EQ(t->PlacePlayer, "red1");
        EXPECT_EQ(static_cast<PvPTarget*>(t)->body->sprite(), static_cast<PvPTarget*>(t)->redLook);
        Grid* last = f.Cell(10, t->CurrLine());
        EXPECT_NEAR(t->Position().x, last->Position.x + 1.8f, 1e-3f);
        EXPECT_NEAR(t->Position().y, last->Position.y, 1e-3f);
    }
    (void)yard;
}

TEST(PvPYard, AGuestPlacesNoTargets) {
    SwampFixture f;
    Lobby(f, "red1");
    // The role is set before Build. Half a second is well past the host's delay, so empty lists
    // show that nothing was placed, not that it is still due.
    f.Guest();
    f.Build("PvPYard");
    f.h.StepSeconds(0.5f);
    EXPECT_TRUE(f.zm->zombies.empty());
    EXPECT_TRUE(f.zm->hypnoZombies.empty());
}

TEST(PvPTarget, AThirdFallenTargetLosesTheBattleForItsTeam) {
    SwampFixture f;
    Lobby(f, "red1");
    f.Fight();
    std::string verdict;
    GameHooks::Of(f.h.world()).displayLog = [&](const std::string& text, const std::string&,
                                                std::function<void()>, bool) { verdict = text; };
    // From zero: "nobody" is on no team and changes nothing, blue1 makes blue 1, and red2 and red1
    // make red 2, since the count is per team and not per player. The next red loss is the third
    // and brings the verdict.
    PvPTarget::ResetTally(f.h.world());
    PvPTarget::TargetDead("nobody");
    PvPTarget::TargetDead("blue1");
    PvPTarget::TargetDead("red2");
    PvPTarget::TargetDead("red1");
    EXPECT_EQ(PvPTarget::RedDown(), 2);
    EXPECT_EQ(PvPTarget::BlueDown(), 1);
    EXPECT_EQ(verdict, "");
    PvPTarget::TargetDead("red1");
    EXPECT_EQ(verdict, "蓝方获得胜利！") << "the red team lost";
}

namespace {
// The yard with its ten targets placed; the right-hand target of lane 2 and the left-hand one.
struct Targets {
    SwampFixture f;
    PvPTarget* right = nullptr;
    PvPTarget* left = nullptr;
    // The local player is red1, so `right` belongs to blue1 and `left` to the red team. The world
    // must still be the host's here, as a guest places no targets; tests that need a guest switch
    // afterwards. Both pointers stay null if lane 2 has no target, hence the asserts in the tests.
    Targets() {
        Lobby(f, "red1");
        f.Fight();
        f.Build<PvpYard>("PvPYard");
        f.h.StepSeconds(0.15f);
        for (auto& ref : f.zm->zombies)
            if (ref && ref->CurrLine() == 2) right = static_cast<PvPTarget*>(ref.Get());
        for (auto& ref : f.zm->hypnoZombies)
            if (ref && ref->CurrLine() == 2) left = static_cast<PvPTarget*>(ref.Get());
    }
    const eng::Sprite& Wear(const PvPTarget* t) const { return t->wear->sprite(); }
    // A zombie of the other side (another target stands in, too tough to fall) `away` beyond the
    // left-hand target, which faces right, in its lane.
    ZombieBase* Enemy(float away) {
        ZombieBase* z = f.zm->GetNewZombie(ZombieType::PvPTarget);
        const eng::Vec2 at = left->Position();
        f.zm->UpdateZombie(ZombieType::PvPTarget, z, {at.x - away, at.y}, left->CurrLine());
        // Raised after UpdateZombie, so nothing that call sets can replace it.
        z->Hp(100000);
        return z;
    }
};
}  // namespace

TEST(PvPTarget, EveryHitTakesAtMostAHundred) {
    struct Case {
        const char* what;
        int blow;
        bool boom;
        int left;
    };
    const Case cases[] = {{"a shot of 1000", 1000, false, 500},
                          {"an explosion of 1000", 1000, true, 500},
                          {"a shot of 20", 20, false, 580},
                          {"a shot of exactly 100", 100, false, 500}};
    for (const Case& c : cases) {
        // A new world for each case, so the damage of one never carries into the next: 600 less a
        // capped 100 is 500, while a blow of 20 passes whole and leaves 580.
        Targets t;
        ASSERT_NE(t.right, nullptr);
        EXPECT_EQ(t.right->Hp(), 600);
        if (c.boom)
            t.right->BoomHurt(c.blow, false);
        else
            t.right->Hurt(c.blow, {-1.0f, 0.0f}, false, false);
        EXPECT_EQ(t.right->Hp(), c.left) << c.what;
    }
}

TEST(PvPTarget, ItsWearShowsInThreeStages) {
    Targets t;
    PvPTarget* target = t.right;
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(t.Wear(target), target->State1) << "fresh";
    struct Step {
        int hit;
        int hp;
        // A pointer to member, because each target holds its own sprites; it is resolved on the
        // target under test.
        const eng::Sprite PvPTarget::*look;
    };
    const Step steps[] = {{100, 500, &PvPTarget::State1}, {100, 400, &PvPTarget::State1},  // 400: intact
                          {50, 350, &PvPTarget::State2},  {100, 250, &PvPTarget::State2},
                          {50, 200, &PvPTarget::State2},  // 200 exactly keeps its look
                          {50, 150, &PvPTarget::State3}};
    for (const Step& s : steps) {
        target->Hurt(s.hit, {-1.0f, 0.0f}, false, false);
        EXPECT_EQ(target->Hp(), s.hp);
        EXPECT_EQ(t.Wear(target), target->*s.look) << "at " << s.hp;
    }
    // Without these two checks, three equal sprites would pass every step above.
    EXPECT_NE(target->State1, target->State2);
    EXPECT_NE(target->State2, target->State3);
}

TEST(PvPTarget, AnEnemyBesideItsOpenSideWearsItDown) {
    struct Case {
        float away;
        int hpAfterTwoTicks;
    };
    // Beside it: 100 every 0.3 s; nearer than 0.6, farther than 1.2, or on the side it faces: nothing.
    const Case cases[] = {{1.0f, 400}, {0.7f, 400}, {1.15f, 400}, {0.5f, 600}, {1.3f, 600}, {-1.0f, 600}};
    for (const Case& c : cases) {
        Targets t;
        ASSERT_NE(t.left, nullptr);
        ASSERT_FALSE(t.left->isFacingLeft);
        t.Enemy(c.away);
        // 0.62 s holds two intervals of 0.3 s but not three: 600 - 2 * 100 = 400.
        t.f.h.StepSeconds(0.62f);
        EXPECT_EQ(t.left->Hp(), c.hpAfterTwoTicks) << c.away;
    }
    Targets t;
    t.Enemy(1.0f);
    t.f.h.StepSeconds(1.55f);
    EXPECT_EQ(t.left->Hp(), 100) << "five ticks";
    t.f.h.StepSeconds(0.3f);
    EXPECT_LE(t.left->Hp(), 0) << "the sixth destroys a fresh target";
}

TEST(PvPTarget, OnlyTheHostCountsAFallenTarget) {
    Targets t;
    ASSERT_EQ(t.right->PlacePlayer, "blue1");
    PvPTarget::ResetTally(t.f.h.world());
    // Switched only now, because the helper needed a host to place the targets.
    t.f.Guest();
    t.right->ZombieOnDead(true);
    EXPECT_EQ(PvPTarget::BlueDown(), 0) << "a guest learns the verdict from the host";
    // An open server makes this side the host again, so the next two calls differ only in their
    // argument.
    t.f.server->isServerOpen = true;
    t.right->ZombieOnDead(false);
    EXPECT_EQ(PvPTarget::BlueDown(), 0) << "a board cleared without drops lost nothing";
    t.right->ZombieOnDead(true);
    EXPECT_EQ(PvPTarget::BlueDown(), 1);
}

TEST(PvPTarget, ABroughtDownTargetGoesAndCountsOnce) {
    Targets t;
    PvPTarget::ResetTally(t.f.h.world());
    // Six blows capped at 100 use up exactly the 600 health, so five would leave it standing.
    for (int i = 0; i < 6; ++i) t.right->Hurt(1000, {-1.0f, 0.0f}, false, false);
    t.f.h.StepFrames(2);
    EXPECT_EQ(PvPTarget::BlueDown(), 1);
    eng::PruneDead(t.f.zm->zombies);
    for (auto& ref : t.f.zm->zombies) EXPECT_NE(ref.Get(), t.right) << "it left the board";
}

TEST(PvPTarget, OnAGuestTheHostsDeathTakesItOffWithoutACount) {
    Targets t;
    t.f.Guest();
    PvPTarget::ResetTally(t.f.h.world());
    t.right->state = ZombieState::Dead;  // as the host's record leaves it
    t.f.h.StepFrames(2);
    eng::PruneDead(t.f.zm->zombies);
    for (auto& ref : t.f.zm->zombies) EXPECT_NE(ref.Get(), t.right);
    EXPECT_EQ(PvPTarget::BlueDown(), 0);
}
