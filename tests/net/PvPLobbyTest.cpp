// The versus lobby on the host and on a guest: teams and their limits, the spectators and
// theirs, the start test, the side tests, the slot share and the ghost records' kinds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/LV.h"
#include "core/LVManager.h"
#include "net/NetCapture.h"
#include "net/NetService.h"
#include "net/PvPSelector.h"
#include "net/SocketClient.h"
#include "net/SocketServer.h"
#include "net/SpectatorList.h"
#include "support/WorldFixture.h"

namespace {
using Names = std::vector<std::string>;

// A host named 主机 with `guests` guests 甲, 乙, 丙 admitted (no sockets).
struct Lobby : test::WorldFixture {
    // Made apart from the fixture's own objects; the lobby and the server reach it through the
    // JoinSpect hook set below.
    SpectatorList* spects = nullptr;
    explicit Lobby(int guests = 3) {
        Make<GameManager, LV, LVManager, MapManager, SocketServer, SocketClient, PvPSelector>();
        spects = h.Make<SpectatorList>("SpectatorList");
        // The save has to exist before its name is set: emplace creates it, and SideTests later
        // overwrites the name to play as someone else.
        gm->LocalPlayerSave.emplace().playerName = "主机";
        gm->isOnline = true;
        server->isServerOpen = true;
        server->roster.host.Name = "主机";
        const char* names[] = {"甲", "乙", "丙"};
        // Connection ids start at 1 in name order, so 甲 is 1, 乙 is 2 and 丙 is 3. The tests pass
        // these numbers to From and to roster.Remove.
        for (int i = 0; i < guests; ++i)
            server->roster.Admit(i + 1, PlayerInfo{"0.5", names[i], false, false});
        // Without this hook a guest's JoinSpect record would reach the server but not the
        // spectator list.
        server->JoinSpect = [this](const std::string& n, bool join) { spects->ClientJoinSpect(n, join); };
        PvPSelector::RegisterNetHandlers(h.world());
    }
    // Encodes the record and delivers it as a frame, so a test goes through the real decoding and
    // the registered handler without a socket.
    template <auto C>
    void FromHost(const net::PayloadOf<C>& record) {
        net::NetService::Of(h.world()).DeliverFromHost(
            0, net::Frame{net::TypeOf(C), net::SubtypeOf(C), net::NetService::Encode(record)});
    }
    // The guest direction of the same path. The records carry no name, so conn is what tells which
    // player asks.
    template <auto C>
    void From(net::ConnId conn, const net::PayloadOf<C>& record) {
        net::NetService::Of(h.world()).DeliverFromGuest(
            conn, net::Frame{net::TypeOf(C), net::SubtypeOf(C), net::NetService::Encode(record)});
    }
};
}  // namespace

TEST(PvPLobby, TeamsHoldThreeAndAPlayerIsInOneAtMost) {
    Lobby f;
    // Capturing starts before the first join, because the count of sent lists further down
    // includes it.
    test::NetCapture net(f.h.world());
    f.lobby->JoinRed("主机");
    f.From<net::GuestMsg::JoinTeam>(1, JoinTeamApply{true});
    f.From<net::GuestMsg::JoinTeam>(2, JoinTeamApply{true});
    EXPECT_EQ(f.lobby->RedTeamNames, (Names{"主机", "甲", "乙"}));
    f.From<net::GuestMsg::JoinTeam>(3, JoinTeamApply{true});
    EXPECT_EQ(f.lobby->RedTeamNames, (Names{"主机", "甲", "乙"})) << "a fourth is refused";
    EXPECT_TRUE(f.lobby->BlueTeamNames.empty());
    f.From<net::GuestMsg::JoinTeam>(2, JoinTeamApply{false});
    EXPECT_EQ(f.lobby->RedTeamNames, (Names{"主机", "甲"})) << "red to blue moves";
    EXPECT_EQ(f.lobby->BlueTeamNames, (Names{"乙"}));
    // 乙 is already blue, so this changes nothing and sends nothing. The four lists counted below
    // are the three red joins and the one move.
    f.lobby->JoinBlue("乙");
    // Every change went out with both whole lists; the refused one sent nothing.
    const auto sent = net.Sent<net::HostMsg::TeamList>();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent.back().red, (Names{"主机", "甲"}));
    EXPECT_EQ(sent.back().blue, (Names{"乙"}));
    // A guest who leaves outside a battle leaves its team; reset empties both.
    f.lobby->ClearQuitPlayer("甲");
    EXPECT_EQ(f.lobby->RedTeamNames, (Names{"主机"}));
    // Raised by hand so that the reset has a count to clear.
    f.lobby->RedFailNum = 2;
    f.lobby->ResetPvPInfo();
    EXPECT_TRUE(f.lobby->RedTeamNames.empty() && f.lobby->BlueTeamNames.empty());
    EXPECT_EQ(f.lobby->RedFailNum, 0);
}

TEST(PvPLobby, CardCountStaysBetweenSixAndFifteen) {
    Lobby f;
    EXPECT_EQ(f.lobby->CardNum, 10);
    // Five of the seven steps take effect, 10 to 15, and the last two are refused. The twelve
    // steps down below likewise stop after nine, 15 to 6. At a limit the call returns false and
    // leaves the count alone.
    for (int i = 0; i < 7; ++i) f.lobby->AddCard();
    EXPECT_EQ(f.lobby->CardNum, 15);
    EXPECT_FALSE(f.lobby->AddCard());
    EXPECT_EQ(f.lobby->CardNum, 15);
    for (int i = 0; i < 12; ++i) f.lobby->DownCard();
    EXPECT_EQ(f.lobby->CardNum, 6);
    EXPECT_FALSE(f.lobby->DownCard());
}

TEST(PvPLobby, EachPlayerGetsTheShareOfItsTeamPlusTheRemainder) {
    struct Case {
        int cards, members, slots;
    };
    // The uneven cases leave a remainder of 1: 10 cards over 3 members is 3 plus 1, 15 over 2 is 7
    // plus 1. A team without members yields 0 instead of dividing by zero.
    const Case cases[] = {{10, 1, 10}, {10, 2, 5}, {10, 3, 4}, {6, 3, 2}, {15, 2, 8}, {7, 0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(PvPSelector::SlotsPerPlayer(c.cards, c.members), c.slots) << c.cards << "/" << c.members;
    // The result follows the order of the first list, the players. Three reds share 10 cards at 4
    // each, and 丙, in neither team, gets 0.
    EXPECT_EQ(LVManager::SharePvPSlots(10, {"主机", "甲", "乙", "丙"}, {"主机", "甲", "乙"}, {}),
              (std::vector<int>{4, 4, 4, 0}))
        << "a spectator gets none";
}

TEST(PvPLobby, SpectatorsAreFewerThanTheGuestsAllow) {
    {
        // With a single guest there is room for one spectator, and whoever comes first takes it.
        Lobby f(1);
        // Press toggles the local player, here the host: the first press adds it to the
        // spectators, the next one takes it out.
        f.spects->Press();
        EXPECT_EQ(f.server->spectators, (Names{"主机"})) << "1 of 1";
        f.From<net::GuestMsg::JoinSpect>(1, JoinSpecApply{true});
        EXPECT_EQ(f.server->spectators, (Names{"主机"})) << "then the guest may not";
        f.spects->Press();
        EXPECT_TRUE(f.server->spectators.empty()) << "the host leaves again";
    }
    Lobby f(2);
    f.lobby->JoinRed("甲");
    f.From<net::GuestMsg::JoinSpect>(1, JoinSpecApply{true});
    EXPECT_TRUE(f.lobby->RedTeamNames.empty()) << "a watcher leaves its team";
    f.spects->Press();
    // 甲 and the host already fill both places, so 乙 is turned away and stays free to join red
    // below.
    f.From<net::GuestMsg::JoinSpect>(2, JoinSpecApply{true});
    EXPECT_EQ(f.server->spectators, (Names{"甲", "主机"})) << "two guests: two spectators at most";
    f.lobby->JoinRed("乙");
    EXPECT_EQ(f.lobby->RedTeamNames, (Names{"乙"}));
    // A spectator joining a team leaves the spectators.
    f.lobby->JoinBlue("甲");
    EXPECT_EQ(f.server->spectators, (Names{"主机"}));
    // A playing guest leaves while the host and another watch: the host stops watching.
    f.spects->ClientJoinSpect("甲", true);
    // 甲 left the list and came back, so it now stands behind the host.
    ASSERT_EQ(f.server->spectators, (Names{"主机", "甲"}));
    // Connection 2 is 乙. Its removal leaves one guest for two spectators, one over the limit, so
    // when ClearPlayer runs the host gives up its place and 甲 keeps watching.
    f.server->roster.Remove(2);
    f.spects->ClearPlayer("乙");
    EXPECT_EQ(f.server->spectators, (Names{"甲"}));
}

TEST(PvPLobby, TheHostStartsOnlyWithEverybodyPlacedAndBothTeamsManned) {
    Lobby f(2);
    f.lobby->JoinRed("甲");
    f.lobby->JoinBlue("乙");
    EXPECT_FALSE(f.lobby->CanStart()) << "the host is placed nowhere";
    f.spects->Press();
    EXPECT_TRUE(f.lobby->CanStart()) << "one red, one blue, the host watching";
    // The second press stops the host watching, which frees it to be placed in red.
    f.spects->Press();
    f.lobby->JoinRed("主机");
    // This moves 乙 out of blue. Everybody is still placed, so the empty blue team alone is what
    // forbids the start.
    f.lobby->JoinRed("乙");
    EXPECT_FALSE(f.lobby->CanStart()) << "everybody red";
}

// Covers whom the local player counts as its own side. A player sides with its team, a watching
// host with red, and a watching guest with the host's team, or with red and the host itself when
// the host watches too.
TEST(PvPLobby, SideTests) {
    struct Case {
        const char* what;
        bool guest;
        const char* me;
        Names red, blue, watching;
        const char* player;
        bool same;
    };
    const Case cases[] = {
        {"a red host: red mate", false, "主机", {"主机", "甲"}, {"乙"}, {}, "甲", true},
        {"a red host: blue player", false, "主机", {"主机", "甲"}, {"乙"}, {}, "乙", false},
        {"a watching host sides with red", false, "主机", {"甲"}, {"乙"}, {"主机"}, "甲", true},
        {"a watching host: blue", false, "主机", {"甲"}, {"乙"}, {"主机"}, "乙", false},
        {"a watching guest, host blue: blue", true, "丙", {"甲"}, {"主机", "乙"}, {"丙"}, "乙", true},
        {"a watching guest, host blue: red", true, "丙", {"甲"}, {"主机", "乙"}, {"丙"}, "甲", false},
        {"a watching guest, host watching: red", true, "丙", {"甲"}, {"乙"}, {"丙", "主机"}, "甲", true},
        {"a watching guest, host watching: host", true, "丙", {"甲"}, {"乙"}, {"丙", "主机"}, "主机", true},
        {"a blue guest: the watching host", true, "乙", {"甲"}, {"乙"}, {"主机"}, "主机", false},
    };
    for (const Case& c : cases) {
        // A new lobby per case keeps the lists of one case out of the next.
        Lobby f(3);
        f.lv->CurrLVType = LVType::PvP;
        f.gm->LocalPlayerSave->playerName = c.me;
        f.gm->HostName = "主机";
        // The fixture opens the server; closing it turns this world into a guest.
        if (c.guest) f.server->isServerOpen = false;
        f.lobby->RedTeamNames = c.red;
        f.lobby->BlueTeamNames = c.blue;
        // A guest learns the spectators from the host's record, while a host reads its own
        // server's list, so each role is filled through its own source.
        if (c.guest)
            f.FromHost<net::HostMsg::SpectList>(SpectList{c.watching});
        else
            f.server->spectators = c.watching;
        EXPECT_EQ(f.lobby->IsSameTeam(c.player), c.same) << c.what;
    }
}

TEST(PvPLobby, AThirdLostTargetEndsTheBattleOnlyOnce) {
    Lobby f(1);
    test::NetCapture net(f.h.world());
    f.lobby->RedTeamNames = {"主机"};
    f.lobby->BlueTeamNames = {"甲"};
    // Losses are counted per team through the name of a member. After two rounds both teams stand
    // at 2, one short of the end.
    for (int i = 0; i < 2; ++i) {
        f.lobby->TargetDead("主机");
        f.lobby->TargetDead("甲");
    }
    // A name in neither team counts against neither; otherwise this call could be the third loss.
    f.lobby->TargetDead("nobody");
    EXPECT_TRUE(net.Sent<net::HostMsg::GameOver>().empty()) << "two of each end nothing";
    f.lobby->TargetDead("甲");
    const auto over = net.Sent<net::HostMsg::GameOver>();
    ASSERT_EQ(over.size(), 1u);
    // A single flag names the loser: false means that blue failed.
    EXPECT_FALSE(over[0].isRedFail) << "blue lost its third";
    EXPECT_EQ(f.lobby->BlueFailNum, 3);
}

// A ghost names a kind by value: none hides it, anything past the last kind does not decode.
TEST(PvPLobby, GhostRecordsOutsideTheKindsAreRefused) {
    // The records are raw JSON, so a case can hold a number outside the kinds. The plant field
    // picks the frame's codes as well: 2/3 for a plant ghost, 3/5 for a zombie ghost.
    struct Case {
        const char* json;
        bool plant;
        bool ok;
    };
    // The plant cases sit on the edges of the range: 0 and 56 decode, while 57, -1 and the most
    // negative int do not.
    const Case cases[] = {
        {R"({"PlayerName":"甲","GridPos":{"x":0,"y":0},"plantType":0,"isImtor":false})", true, true},
        {R"({"PlayerName":"甲","GridPos":{"x":0,"y":0},"plantType":56,"isImtor":false})", true, true},
        {R"({"PlayerName":"甲","GridPos":{"x":0,"y":0},"plantType":57,"isImtor":false})", true, false},
        {R"({"PlayerName":"甲","GridPos":{"x":0,"y":0},"plantType":-1,"isImtor":false})", true, false},
        {R"({"PlayerName":"甲","GridPos":{"x":0,"y":0},"plantType":-2147483648,"isImtor":false})", true,
         false},
        {R"({"PlayerName":"甲","GridPos":{"x":0,"y":0},"zombieType":3})", false, true},
        {R"({"PlayerName":"甲","GridPos":{"x":0,"y":0},"zombieType":99})", false, false},
    };
    for (const Case& c : cases) {
        const net::Frame frame{c.plant ? uint8_t{2} : uint8_t{3}, c.plant ? uint8_t{3} : uint8_t{5}, c.json};
        const net::DecodedFrame d = net::NetService::DecodeFromHost(frame);
        // A verdict other than Ok counts as a refusal; which one it is does not matter here.
        EXPECT_EQ(d.verdict == net::Verdict::Ok, c.ok) << c.json;
    }
}
