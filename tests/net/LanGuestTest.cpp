#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "net/LanPeers.h"
#include "net/SocketClient.h"
#include "support/Harness.h"

namespace {

// A guest world with a fake clock, joined to a raw host that answers as a test tells it.
struct GuestFixture {
    test::Harness h;
    SocketClient* client = nullptr;
    test::RawPeer host;
    double now = 0.0;
    std::vector<std::string> messages;
    int successes = 0, timeouts = 0, leaves = 0;
    bool isOnline = false;

    GuestFixture() {
        client = h.Make<SocketClient>("SocketClient");
        client->Clock = [this] { return now; };
        client->LoginRecord = [] { return PlayerInfo{"0.5", "客人", false, false}; };
        client->IsOnline = [this] { return isOnline; };
        client->SetOnline = [this](bool on) { isOnline = on; };
        client->ConnectSuccess = [this] { ++successes; };
        client->JoinTimedOut = [this] { ++timeouts; };
        client->LeaveBattle = [this] { ++leaves; };
        client->ShowMessage = [this](const std::string& text, bool) { messages.push_back(text); };
    }
    template <class Done>
    bool Until(Done done) {
        return test::StepUntil({&h}, done);
    }
    // Listen comes first because JoinGame needs the port. The login is answered with a roster, and
    // the join counts as done once that is read. The method returns void because a failing
    // ASSERT_TRUE does a plain return, which leaves Join but not the calling test.
    void Join() {
        const uint16_t port = host.Listen();
        client->JoinGame("127.0.0.1", port);
        h.StepFrames(1);  // the join time-out starts at 0
        ASSERT_TRUE(Until([&] { return !host.Got<net::GuestMsg::Login>().empty(); }));
        EXPECT_EQ(host.Got<net::GuestMsg::Login>()[0],
                  R"({"CheckId":"0.5","Name":"客人","CmdEnable":false,"Heartbeat":false})");
        OnlinePlayerInfo roster;
        roster.HostPlayer.Name = "主机";
        roster.players.push_back(PlayerInfo{"0.5", "客人", false, true});
        host.Send<net::HostMsg::PlayerList>(roster);
        ASSERT_TRUE(Until([&] { return client->online(); }));
    }
};

}  // namespace

TEST(LanGuest, JoinsOnTheFirstRosterAndAppliesHostRecordsThroughTheTable) {
    GuestFixture f;
    std::vector<int> times;
    net::NetService::Of(f.h.world()).On<net::HostMsg::Time>([&](net::ConnId, const TimeCmd& r) {
        times.push_back(r.time - 10000);
    });
    f.Join();
    EXPECT_EQ(f.successes, 1);
    EXPECT_TRUE(f.isOnline);
    EXPECT_EQ(f.client->hostRoster().HostPlayer.Name, "主机");
    // The most negative time would overflow the handler's subtraction: it never reaches it.
    f.host.Raw(4, 5, R"({"time":-2147483648})");
    // 2147483647 - 10000 would not overflow, yet this one is dropped too: the allowed range also
    // has an upper bound.
    f.host.Raw(4, 5, R"({"time":2147483647})");
    f.host.Send<net::HostMsg::Time>(TimeCmd{10000 + 480});
    ASSERT_TRUE(f.Until([&] { return !times.empty(); }));
    // Records are read in the order sent, so a bad time let through would stand before 480.
    EXPECT_EQ(times, (std::vector<int>{480}));
    EXPECT_TRUE(f.h.world().log().Contains("time -2147483648 is out of range"));
    EXPECT_TRUE(f.client->online()) << "a bad value drops the record, not the host";
    // A second roster only refreshes the lists.
    OnlinePlayerInfo roster;
    roster.HostPlayer.Name = "主机";
    f.host.Send<net::HostMsg::PlayerList>(roster);
    f.host.Send<net::HostMsg::SpectList>(SpectList{{"客人"}});
    // The spectator list went out after the roster, so once it shows, the roster has been read and
    // the checks below see its effect.
    ASSERT_TRUE(f.Until([&] { return f.client->IsSpectator("客人"); }));
    EXPECT_EQ(f.successes, 1);
    EXPECT_TRUE(f.client->hostRoster().players.empty());
}

TEST(LanGuest, ANested4MiBPayloadIsRefusedWithoutStallingTheFrameAndEndsTheConnection) {
    GuestFixture f;
    f.Join();
    // 4194302 brackets plus type and subtype make 4194304, exactly 4 MiB, so the frame itself
    // passes the length limit and the refusal comes from the check of the record.
    const std::string nested = std::string(2 * 1024 * 1024, '[') + std::string(2 * 1024 * 1024 - 2, ']');
    f.host.Raw(3, 4, nested);
    // Refused on the I/O thread by its size, before any parsing: the frame goes on at once.
    ASSERT_TRUE(f.Until([&] { return !f.client->online(); }));
    EXPECT_TRUE(f.h.world().log().Contains("malformed MapSyn 3/4"));
    EXPECT_EQ(f.messages, (std::vector<std::string>{SocketClient::kLostHost}));
    EXPECT_EQ(f.leaves, 1);
    EXPECT_FALSE(f.isOnline);
}

TEST(LanGuest, TheJoinTimesOutAfterFiveSecondsWithoutARoster) {
    GuestFixture f;
    const uint16_t port = f.host.Listen();
    f.client->JoinGame("127.0.0.1", port);
    f.h.StepFrames(1);
    ASSERT_TRUE(f.Until([&] { return !f.host.Got<net::GuestMsg::Login>().empty(); }));
    f.now = 4.99;
    // The limit is inclusive: at 4.99 s the guest still waits, at 5.0 s it gives up, counted from
    // the frame stepped while now was 0.
    f.h.StepFrames(1);
    EXPECT_TRUE(f.client->connecting());
    f.now = 5.0;
    f.h.StepFrames(1);
    EXPECT_FALSE(f.client->connecting());
    EXPECT_EQ(f.timeouts, 1);
    EXPECT_TRUE(f.messages.empty()) << "a join that never completed ends without the lost-host text";
    EXPECT_TRUE(f.Until([&] { return f.host.closed(); }));
}

// A join that failed (nothing listens) or was refused still ends with the time-out, which brings
// the join dialog back; the refusal shows at once.
TEST(LanGuest, AFailedOrRefusedJoinEndsWithTheTimeOut) {
    {
        GuestFixture f;
        uint16_t closed = 0;
        {
            test::RawPeer probe;
            closed = probe.Listen();
        }
        f.client->JoinGame("127.0.0.1", closed);
        f.h.StepFrames(1);
        ASSERT_TRUE(f.Until([&] { return !f.client->connecting(); })) << "the connection failed";
        EXPECT_EQ(f.timeouts, 0);
        f.now = 5.0;
        f.h.StepFrames(1);
        EXPECT_EQ(f.timeouts, 1);
        EXPECT_TRUE(f.messages.empty());
    }
    {
        GuestFixture f;
        const uint16_t port = f.host.Listen();
        f.client->JoinGame("127.0.0.1", port);
        f.h.StepFrames(1);
        ASSERT_TRUE(f.Until([&] { return !f.host.Got<net::GuestMsg::Login>().empty(); }));
        f.host.Send<net::HostMsg::Refuse>(net::Text{"人数过多，加入失败。"});
        ASSERT_TRUE(f.Until([&] { return !f.messages.empty(); }));
        EXPECT_EQ(f.messages, (std::vector<std::string>{"人数过多，加入失败。"}));
        EXPECT_FALSE(f.isOnline);
        f.now = 5.0;
        f.h.StepFrames(1);
        EXPECT_EQ(f.timeouts, 1) << "its confirm, or the time-out, brings the join dialog back";
    }
}

TEST(LanGuest, ASilentHostIsLeftAtTheFirstCheckWithoutAHeartbeat) {
    GuestFixture f;
    f.Join();
    // The guest beats each second, once more at each check.
    f.now = 1.0;
    f.h.StepFrames(1);
    f.host.Send<net::HostMsg::Heartbeat>({});
    ASSERT_TRUE(f.Until([&] { return f.host.Got<net::GuestMsg::Heartbeat>().size() == 1; }));
    // The condition never holds, so this just keeps stepping until the 0.2 runs out; without it
    // the check at 3 s could run before the heartbeat has come off the socket.
    test::StepUntil(
        {&f.h}, [] { return false; }, 0.2);  // the host's heartbeat is read
    f.now = 3.0;
    f.h.StepFrames(1);
    EXPECT_TRUE(f.client->online()) << "a heartbeat was read since the join";
    f.Until([&] { return f.host.Got<net::GuestMsg::Heartbeat>().size() == 3; });
    EXPECT_EQ(f.host.Got<net::GuestMsg::Heartbeat>().size(), 3u)
        << "at 1 s, at 3 s, and one more at the check";
    f.now = 5.99;
    f.h.StepFrames(1);
    EXPECT_TRUE(f.client->online());
    f.now = 6.0;
    // The check at 3 s used up the one heartbeat and none came since, so the check at 6 s leaves.
    f.h.StepFrames(1);
    EXPECT_FALSE(f.client->online());
    EXPECT_EQ(f.messages, (std::vector<std::string>{SocketClient::kLostHost}));
}

// A check due right after the guest's own long frame (a level load, the app in the background)
// is judged a quarter second later, once what the host sent meanwhile has been read.
TEST(LanGuest, AfterItsOwnLongFrameTheGuestReadsWhatCameBeforeJudgingTheHostSilent) {
    for (bool hostBeats : {true, false}) {
        SCOPED_TRACE(hostBeats ? "the host beat during the frame" : "the host is silent");
        GuestFixture f;
        f.Join();
        f.now = 0.5;
        f.h.StepFrames(1);
        f.now = 4.0;  // one frame of 3.5 s, nothing read since the join
        f.h.StepFrames(1);
        EXPECT_TRUE(f.client->online());
        if (hostBeats) f.host.Send<net::HostMsg::Heartbeat>({});
        test::StepUntil(
            {&f.h}, [] { return false; }, 0.2);  // the frames after it read what came
        f.now = 4.25;
        f.h.StepFrames(1);
        EXPECT_EQ(f.client->online(), hostBeats);
    }
}

TEST(LanGuest, AKickShowsTheHostsTextAndLeavingByChoiceShowsNothing) {
    {
        GuestFixture f;
        f.Join();
        f.host.Send<net::HostMsg::Refuse>(net::Text{"你被踢出了游戏。"});
        ASSERT_TRUE(f.Until([&] { return !f.client->online(); }));
        // The host's text takes the place of kLostHost: the list must hold one message, not both.
        EXPECT_EQ(f.messages, (std::vector<std::string>{"你被踢出了游戏。"}));
        EXPECT_EQ(f.leaves, 1);
    }
    {
        GuestFixture f;
        f.Join();
        f.client->CloseClient();
        ASSERT_TRUE(f.Until([&] { return !f.client->online(); }));
        EXPECT_TRUE(f.messages.empty());
        EXPECT_TRUE(f.Until([&] { return f.host.closed(); }));
        // Joining again works: the profile and the guest are as before.
        f.isOnline = false;
        f.client->JoinGame("127.0.0.1", 1);  // nothing answers there
        // No frame is stepped in between, so connecting() must be true as soon as JoinGame
        // returns.
        EXPECT_TRUE(f.client->connecting());
    }
}
