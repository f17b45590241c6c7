/*
 * Runs a SocketServer on a loopback port against raw socket guests and checks what the guests
 * read, what the roster holds and what is reported. HostFixture starts the server on a fake clock;
 * its Join() only connects and sends a login, so a test waits with Admitted() before relying on
 * the guest. Results cross sockets and are therefore awaited with Until(), which steps frames. The
 * admission order is tested on net::Roster alone, without sockets. The other tests cover refusal,
 * heartbeats, malformed input, names taken from the connection, and item ids over a reopened
 * server.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "net/LanPeers.h"
#include "net/Roster.h"
#include "net/SocketServer.h"
#include "support/Harness.h"

namespace {

// The version travels as CheckId. Heartbeat starts false here and is true in the roster the guest
// gets back, because admission marks it.
PlayerInfo Login(const std::string& name, bool cmd = false, const std::string& version = "0.5") {
    return PlayerInfo{version, name, cmd, false};
}

// A host on a free loopback port with a fake clock, and guests that log in through raw sockets.
struct HostFixture {
    test::Harness h;
    SocketServer* server = nullptr;
    double now = 0.0;
    uint16_t port = 0;
    std::vector<std::string> report;
    std::vector<std::unique_ptr<test::RawPeer>> peers;

    HostFixture() {
        server = h.Make<SocketServer>("SocketServer");
        server->LocalName = [] { return std::string("主机"); };
        server->Clock = [this] { return now; };
        server->Report = [this](const std::string& line) { report.push_back(line); };
        // Port 0 lets the system pick a free one, and StartServer returns it for the guests to
        // dial.
        auto bound = server->StartServer("127.0.0.1", 0);
        EXPECT_TRUE(static_cast<bool>(bound));
        port = bound ? *bound : 0;
    }
    // The World goes before the fields below it: its host must not report into them.
    ~HostFixture() {
        // Fields are destroyed in reverse order, so report and now are gone while h still holds
        // the server. With the hooks cleared, a shutdown that reports or reads the time cannot
        // reach them.
        server->Report = nullptr;
        server->Clock = nullptr;
    }
    test::RawPeer& Join(const PlayerInfo& login) {
        // Peers are held by pointer so that the returned reference stays valid when a later Join
        // makes the vector grow.
        peers.push_back(std::make_unique<test::RawPeer>());
        test::RawPeer& p = *peers.back();
        p.Connect(port);
        p.Send<net::GuestMsg::Login>(login);
        return p;
    }
    template <class Done>
    bool Until(Done done) {
        return test::StepUntil({&h}, done);
    }
    // Waits for exactly n, so it serves for leaving as well: Admitted(0) after a close waits until
    // the roster is empty.
    bool Admitted(size_t n) {
        return Until([&] { return server->roster.guests.size() == n; });
    }
};

}  // namespace

TEST(LanHost, NothingListensUntilTheHostOpensAndAGuestIsKnownByItsConnection) {
    uint16_t free = 0;
    {
        test::RawPeer probe;
        // The probe binds a port and frees it at the end of the block, which yields a number to
        // dial with no listener behind it.
        free = probe.Listen();
    }
    test::Harness h;
    auto* server = h.Make<SocketServer>("SocketServer");
    h.StepFrames(2);
    EXPECT_FALSE(server->isServerOpen);
    test::RawPeer early;
    early.Connect(free);
    ASSERT_TRUE(test::StepUntil({&h}, [&] { return early.closed(); }));
    EXPECT_FALSE(early.opened());

    HostFixture f;
    test::RawPeer& a = f.Join(Login("小明"));
    ASSERT_TRUE(f.Admitted(1));
    // The spectator list is the last of the five frames, so once it is here the whole greeting can
    // be compared.
    ASSERT_TRUE(f.Until([&] { return !a.Got<net::HostMsg::SpectList>().empty(); }));
    // What a new guest reads, in order: its join line, the roster, the rules, the lobby mode,
    // the spectators.
    std::vector<std::string> codes;
    for (const net::Frame& fr : a.frames())
        codes.push_back(std::to_string(fr.type) + "/" + std::to_string(fr.subtype));
    EXPECT_EQ(codes, (std::vector<std::string>{"4/1", "0/2", "4/3", "1/10", "1/11"}));
    EXPECT_EQ(a.frames()[0].payload, "小明加入了游戏");
    EXPECT_EQ(a.frames()[1].payload,
              R"({"HostPlayer":{"CheckId":"","Name":"主机","CmdEnable":false,"Heartbeat":false},)"
              R"("players":[{"CheckId":"0.5","Name":"小明","CmdEnable":false,"Heartbeat":true}]})");
    const net::ConnId conn = f.server->roster.guests[0].conn;
    EXPECT_EQ(f.server->PlayerOf(conn), "小明");
    EXPECT_EQ(f.server->GetAllPlayerNameList(), (std::vector<std::string>{"主机", "小明"}));
    EXPECT_EQ(f.report, (std::vector<std::string>{"join 小明"}));

    a.Close();
    ASSERT_TRUE(f.Admitted(0));
    EXPECT_EQ(f.server->PlayerOf(conn), "") << "emptied at leave";
    EXPECT_EQ(f.report.back().rfind("leave 小明", 0), 0u);
}

TEST(LanHost, AdmissionTestsRunInTheirOrderWithTheirTexts) {
    net::Roster roster;
    roster.host.Name = "主机";
    const net::HostState open{"0.5", false, false};
    struct Case {
        const char* what;
        PlayerInfo login;
        net::HostState state;
        size_t guests;  // admitted before
        std::string text;
    };
    const std::string version = std::string(net::kRefuseVersion) + "0.5";
    // The first four logins break several rules at once, so the text tells which test ran first.
    // Row one has the wrong version, a full roster, the host's name, a running level and commands
    // that differ, and must get the version text.
    const std::vector<Case> cases = {
        {"version first, even when full", Login("主机", true, "0.4"), {"0.5", false, true}, 3, version},
        {"full before the host's name", Login("主机"), open, 3, net::kRefuseFull},
        {"the host's name before a level", Login("主机"), {"0.5", false, true}, 0, net::kRefuseSameName},
        {"a level before the commands", Login("新人", true), {"0.5", false, true}, 0, net::kRefuseInGame},
        {"commands on, host off", Login("新人", true), open, 0, net::kRefuseCmdOn},
        {"commands off, host on", Login("新人", false), {"0.5", true, false}, 0, net::kRefuseCmdOff},
        {"a guest's name last", Login("客0", true), {"0.5", true, false}, 1, net::kRefuseSameName},
        {"names differ by case", Login("Ab"), open, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        net::Roster r = roster;
        for (size_t i = 0; i < c.guests; ++i) r.Admit(static_cast<int>(i), Login("客" + std::to_string(i)));
        // This row is picked by its label, so renaming the label would drop the setup and leave no
        // guest for Ab to differ from.
        if (std::string(c.what) == "names differ by case") r.Admit(9, Login("ab"));
        EXPECT_EQ(r.Refusal(c.login, c.state), c.text);
    }
    EXPECT_EQ(std::string(net::kRefuseFull), "人数过多，加入失败。");
    EXPECT_EQ(version, "与服务器游戏版本不同。服务器游戏版本：v0.5");
}

TEST(LanHost, ARefusedGuestGetsItsTextAloneAndIsClosed) {
    HostFixture f;
    std::vector<test::RawPeer*> in;
    for (int i = 0; i < 3; ++i) in.push_back(&f.Join(Login("客" + std::to_string(i))));
    ASSERT_TRUE(f.Admitted(3));
    ASSERT_TRUE(f.Until([&] {  // each roster reaches every guest admitted by then: 1 + 2 + 3
        size_t n = 0;
        for (test::RawPeer* p : in) n += p->Got<net::HostMsg::SpectList>().size();
        return n == 6;
    }));
    // Taken only after all six lists have arrived; counted earlier, late frames of the joins would
    // look like a leak from the refusals.
    const size_t before = in[0]->frames().size();

    test::RawPeer& fourth = f.Join(Login("客9"));
    // 客1 is both a duplicate and one too many. Full is tested before the guests' names, so it gets
    // the full text, as the report line below confirms.
    test::RawPeer& twin = f.Join(Login("客1"));
    ASSERT_TRUE(f.Until([&] { return fourth.closed() && twin.closed(); }));
    EXPECT_EQ(fourth.Got<net::HostMsg::Refuse>(), (std::vector<std::string>{"人数过多，加入失败。"}));
    EXPECT_EQ(twin.Got<net::HostMsg::Refuse>().size(), 1u);
    EXPECT_EQ(fourth.frames().size(), 1u) << "a refused guest sees nothing else";
    f.h.StepFrames(5);
    EXPECT_EQ(in[0]->frames().size(), before) << "the others see nothing of it";
    EXPECT_EQ(f.server->roster.guests.size(), 3u);
    EXPECT_NE(std::find(f.report.begin(), f.report.end(), "refuse 客1: 人数过多，加入失败。"),
              f.report.end());
}

TEST(LanHost, HeartbeatsGoOutEachSecondAndASilentGuestIsKickedAtTheSecondCheck) {
    HostFixture f;
    test::RawPeer& quiet = f.Join(Login("静"));
    test::RawPeer& alive = f.Join(Login("动"));
    ASSERT_TRUE(f.Admitted(2));
    f.h.StepFrames(1);  // the clocks start at 0

    f.now = 0.99;
    f.h.StepFrames(1);
    f.now = 1.0;
    f.h.StepFrames(1);
    ASSERT_TRUE(f.Until([&] { return alive.Got<net::HostMsg::Heartbeat>().size() == 1; }));
    // The heartbeat on the wire is exactly these six bytes, and so is the start of a battle.
    EXPECT_EQ(net::EncodeFrame(0, 255, ""), std::string("\x02\x00\x00\x00\x00\xFF", 6));
    EXPECT_EQ(
        net::EncodeFrame(net::TypeOf(net::HostMsg::StartRunLv), net::SubtypeOf(net::HostMsg::StartRunLv), ""),
        std::string("\x02\x00\x00\x00\x01\x01", 6));

    // Admission marked both alive: the check at 3 s kicks nobody.
    f.now = 3.0;
    f.h.StepFrames(1);
    EXPECT_EQ(f.server->roster.guests.size(), 2u);
    alive.Send<net::GuestMsg::Heartbeat>({});
    // The check at 3 s clears the flags, so this waits until the new heartbeat has set 动's again.
    // Moving the clock to 6 s sooner could get 动 kicked along with 静.
    ASSERT_TRUE(f.Until([&] {
        const net::Roster::Guest* g = f.server->roster.FindName("动");
        return g && g->info.Heartbeat;
    }));
    f.now = 5.99;
    f.h.StepFrames(1);
    EXPECT_EQ(f.server->roster.guests.size(), 2u);
    // 静 was marked at admission, spent that at 3 s and sent nothing since. Checks are three
    // seconds apart, so 5.99 is too early and 6.0 removes it.
    f.now = 6.0;
    f.h.StepFrames(1);
    ASSERT_TRUE(f.Admitted(1));
    EXPECT_EQ(f.server->roster.guests[0].info.Name, "动");
    EXPECT_EQ(quiet.Got<net::HostMsg::Refuse>(), (std::vector<std::string>{"你被踢出了游戏。"}));
    EXPECT_TRUE(f.Until([&] { return quiet.closed(); }));
    ASSERT_TRUE(f.Until([&] {
        auto lines = alive.Got<net::HostMsg::SystemLine>();
        return !lines.empty() && lines.back() == "静退出了游戏";
    }));
    EXPECT_NE(std::find(f.report.begin(), f.report.end(), "kick 静"), f.report.end());
}

TEST(LanHost, BadStreamsEndThatConnectionAndBadValuesDropThatRecord) {
    HostFixture f;
    test::RawPeer& good = f.Join(Login("好"));
    ASSERT_TRUE(f.Admitted(1));
    int chats = 0;
    net::NetService::Of(f.h.world()).On<net::GuestMsg::Chat>([&](net::ConnId, const net::Text&) { ++chats; });
    int requests = 0;
    net::NetService::Of(f.h.world()).On<net::GuestMsg::PlacePlant>([&](net::ConnId, const PlantSpawn&) {
        ++requests;
    });

    // Writes a length by hand in little-endian order, so that it can disagree with the bytes that
    // follow.
    auto le = [](uint32_t n) {
        std::string s;
        for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((n >> (8 * i)) & 0xFF));
        return s;
    };
    const std::string nested = std::string(2 * 1024 * 1024, '[') + std::string(2 * 1024 * 1024 - 2, ']');
    struct Case {
        const char* what;
        std::string bytes;
        const char* log;
    };
    // Each row must end its connection. The first two break the framing; the others are whole
    // frames whose record cannot be read: text where a number belongs, cut JSON, 1e300 against a
    // float maximum near 3.4e38, and nesting that fills the frame to exactly 4 MiB.
    const std::vector<Case> closing = {
        {"a length over 4 MiB", le(4 * 1024 * 1024 + 1) + "\x01\x00", "over the 4 MiB limit"},
        {"a length below 2", le(1) + "x", "below 2"},
        {"a wrong type",
         net::EncodeFrame(
             1, 0,
             R"({"OnlineId":0,"PlacePlayer":"","GridPos":{"x":1,"y":2},"plantType":"pea","SPcode":0,"CardId":1})"),
         "malformed PlacePlant"},
        {"not JSON", net::EncodeFrame(1, 0, "{\"OnlineId\":"), "malformed PlacePlant"},
        {"a number no float holds",
         net::EncodeFrame(
             1, 0,
             R"({"OnlineId":0,"PlacePlayer":"","GridPos":{"x":1e300,"y":2},"plantType":3,"SPcode":0,"CardId":1})"),
         "a number too large"},
        {"nested 4 MiB", net::EncodeFrame(1, 0, nested), "malformed PlacePlant"},
    };
    for (const Case& c : closing) {
        SCOPED_TRACE(c.what);
        f.h.world().log().Clear();
        test::RawPeer& bad = f.Join(Login(std::string("坏") + c.what));
        // Waits for admission before writing, so the bad bytes come from a guest in the roster and
        // the fall back to one shows that it was removed.
        ASSERT_TRUE(f.Admitted(2));
        bad.Write(c.bytes);
        ASSERT_TRUE(f.Admitted(1));
        EXPECT_TRUE(f.h.world().log().Contains(c.log));
        EXPECT_EQ(f.server->roster.guests[0].info.Name, "好") << "the other guest stays";
    }
    EXPECT_EQ(requests, 0);

    // A value its field cannot mean: that record alone is dropped.
    f.h.world().log().Clear();
    good.Raw(
        1, 0,
        R"({"OnlineId":0,"PlacePlayer":"","GridPos":{"x":1,"y":2},"plantType":3,"SPcode":9,"CardId":1})");
    // Sent on the same stream after the bad record: when the chat arrives, the record has been
    // read and passed over and the connection still works.
    good.Send<net::GuestMsg::Chat>(net::Text{"好: 你好"});
    ASSERT_TRUE(f.Until([&] { return chats == 1; })) << [&] {
        std::string all;
        for (const std::string& l : f.h.world().log().Lines()) all += l + "\n";
        return all;
    }();
    EXPECT_EQ(requests, 0);
    EXPECT_TRUE(f.h.world().log().Contains("SPcode 9 is out of range"));
    EXPECT_EQ(f.server->roster.guests.size(), 1u);
    EXPECT_FALSE(good.closed());

    // A frame cut short, then the stream ends: nothing of it is applied.
    good.Write(net::EncodeFrame(2, 0, "好: 半句").substr(0, 8));
    // Eight bytes went out: four of length, type, subtype and two of the eleven payload bytes.
    // Nine are still missing when the stream closes, so no chat is counted.
    good.Close();
    ASSERT_TRUE(f.Admitted(0));
    EXPECT_EQ(chats, 1);
}

TEST(LanHost, NothingBeforeTheLoginIsActedOnAndNamesInsideRecordsAreNotTrusted) {
    HostFixture f;
    std::vector<net::ConnId> from;
    net::NetService::Of(f.h.world()).On<net::GuestMsg::PlacePlant>([&](net::ConnId c, const PlantSpawn&) {
        from.push_back(c);
    });
    // Built by hand because Join() sends the login first, and here a request has to go ahead of
    // it.
    auto peer = std::make_unique<test::RawPeer>();
    peer->Connect(f.port);
    const PlantSpawn request{0, "主机", {1.0f, 2.0f}, 3, 0, 1};
    peer->Send<net::GuestMsg::PlacePlant>(request);
    peer->Send<net::GuestMsg::Login>(Login("甲"));
    peer->Send<net::GuestMsg::PlacePlant>(request);
    test::RawPeer& other = f.Join(Login("乙"));
    // Both being admitted shows that the early request was ignored without costing its sender the
    // connection.
    ASSERT_TRUE(f.Admitted(2));
    ASSERT_TRUE(f.Until([&] { return from.size() == 1; }));
    EXPECT_EQ(f.server->PlayerOf(from[0]), "甲") << "the request names the host; the connection says 甲";

    // Forged names in forwarded records become the sender's roster name.
    peer->Send<net::GuestMsg::ChangeMap>(PlayerMap{"乙", {3.0f, 0.0f}});
    peer->Send<net::GuestMsg::SelectPrepare>(::SelectPrepare{"主机", true});
    peer->Send<net::GuestMsg::PlacePreview>(PlantPreview{"乙", {1.0f, 1.0f}, 3, false});
    peer->Send<net::GuestMsg::JoinSpect>(JoinSpecApply{true});
    ASSERT_TRUE(f.Until(
        [&] { return !other.Got<net::HostMsg::PlantPreview>().empty() && !f.server->spectators.empty(); }));
    // Records to one guest arrive in order, so once the preview is here, the two records sent
    // before it are here too and [0] exists.
    EXPECT_NE(other.Got<net::HostMsg::ChangeMap>()[0].find(R"("PlayerName":"甲")"), std::string::npos);
    EXPECT_NE(other.Got<net::HostMsg::SelectPrepare>()[0].find(R"("PlayerName":"甲")"), std::string::npos);
    EXPECT_NE(other.Got<net::HostMsg::PlantPreview>()[0].find(R"("PlayerName":"甲")"), std::string::npos);
    EXPECT_EQ(f.server->spectators, (std::vector<std::string>{"甲"}));
    EXPECT_TRUE(peer->Got<net::HostMsg::PlantPreview>().empty()) << "a ghost goes to the others";
}

TEST(LanHost, ItemIdsNeverRepeatAcrossClosingAndReopening) {
    HostFixture f;
    EXPECT_EQ(f.server->ItemId(), 1);
    EXPECT_EQ(f.server->ItemId(), 2);
    f.server->CloseServer();
    EXPECT_FALSE(f.server->isServerOpen);
    // The new port may differ while f.port keeps the first one, so a Join() after this would dial
    // the old port.
    ASSERT_TRUE(f.server->StartServer("127.0.0.1", 0));
    EXPECT_EQ(f.server->ItemId(), 3);
    // A port that is taken leaves the host as it was.
    test::Harness h2;
    auto* second = h2.Make<SocketServer>("SocketServer");
    test::RawPeer holder;
    const uint16_t taken = holder.Listen();
    EXPECT_FALSE(second->StartServer("127.0.0.1", taken));
    EXPECT_FALSE(second->isServerOpen);
}
