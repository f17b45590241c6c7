/*
 * Checks the player-versus-player yard and its targets: which team owns which columns, where the
 * end line lies, who places the targets and when, and how fallen targets decide the battle. The
 * tests fill in the lobby first and build the yard afterwards, because the local player's name
 * decides which team is on the left. Targets of the local team are looked for in hypnoZombies and
 * those of the opponents in zombies.
 */
#include <gtest/gtest.h>

#include "SwampFixture.h"
#include "core/GameHooks.h"
#include "zombies/PvPTarget.h"

using test::SwampFixture;

namespace {
// Makes me the local player and fills both team lists. A name found in neither list, such as
// "watcher", plays for no team.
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
    // The local team holds the left side, and a spectator sees the yard as a red player does.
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
            // Of the eleven columns, 0 to 3 belong to the left team, 4 to 6 to both and 7 to 10 to
            // the right team.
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
    const float left = yard->Position().x - yard->MapHalfLengthWidth().x;
    EXPECT_FLOAT_EQ(left, -11.4f);
    EXPECT_LT(yard->EndLine(), left);
    // A point on the end line belongs to no map, so a zombie that reaches it has left the yard
    // altogether.
    EXPECT_EQ(f.maps->GetCurrMap({yard->EndLine(), 0.0f}), nullptr);
}

TEST(PvPYard, TheHostPlacesTenTargetsAfterATenthOfASecond) {
    SwampFixture f;
    Lobby(f, "blue1");
    PvpYard* yard = f.Build<PvpYard>("PvPYard");
    f.h.StepSeconds(0.05f);
    EXPECT_TRUE(f.zm->zombies.empty());
    f.h.StepSeconds(0.1f);
    // Entries whose objects are gone are dropped first, so the sizes count live targets.
    eng::PruneDead(f.zm->zombies);
    eng::PruneDead(f.zm->hypnoZombies);
    ASSERT_EQ(f.zm->zombies.size(), 5u);
    ASSERT_EQ(f.zm->hypnoZombies.size(), 5u);
    for (auto& ref : f.zm->hypnoZombies) {
        ZombieBase* t = ref.Get();
        EXPECT_TRUE(t->isHypno);
        EXPECT_FALSE(t->needHypnoPurple);
        EXPECT_EQ(t->PlacePlayer, "blue1") << "the local team's targets";
        // The cast relies on the list holding nothing but targets, which is true here because the
        // test spawns no other zombies.
        auto* board = static_cast<PvPTarget*>(t);
        EXPECT_EQ(board->body->sprite(), board->blueLook) << "in its team's colours";
        Grid* first = f.Cell(0, t->CurrLine());
        // Targets stand 1.8 outside the outermost cell of their lane: with column 0 at -6.8 that
        // is -8.6, and the other side mirrors it at 8.6.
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
    f.Guest();
    f.Build("PvPYard");
    // Half a second is well past the moment when a host would have placed them.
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
    // TargetDead is static and takes no fixture, so the tally is cleared to make the counts start
    // from zero.
    PvPTarget::ResetTally(f.h.world());
    // A name in neither team adds to no count. The next three calls give blue one loss and red
    // two, since red1 and red2 share a tally, and no verdict comes until red's third.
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
