/*
 * Exercises the message service in both directions with no socket involved. For sending, calls on
 * the socket server and client end either in the service's capture log or in a recording sink, and
 * the tests compare codes, JSON text and targets. For receiving, hand-built frames go in through
 * DeliverFromGuest or DeliverFromHost, and the returned verdict, the handlers' effects and the log
 * lines are compared. The service is looked up from each test's own harness world, and a capture,
 * sink or handler has to be in place before the traffic it is meant to see.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/NetCapture.h"
#include "net/NetService.h"
#include "net/SocketClient.h"
#include "net/SocketServer.h"
#include "support/Harness.h"

namespace {

// Takes the transport's place behind the service and keeps each frame with its target in call
// order, so a test can match the nth send with the nth entry.
struct RecordingSink : net::Sink {
    struct Sent {
        std::string frame;
        net::Target target;
    };
    std::vector<Sent> sent;
    void Send(const std::string& frame, net::Target target) override { sent.push_back({frame, target}); }
};

// The overload is chosen by the enum, because a frame carries only numbers and not its direction:
// PlacePlant from a guest and LoadLv from a host are both 1/0. The caller must therefore pair the
// guest overload with DeliverFromGuest and the host one with DeliverFromHost.
net::Frame FrameOf(net::GuestMsg c, std::string payload) {
    return {net::TypeOf(c), net::SubtypeOf(c), std::move(payload)};
}
net::Frame FrameOf(net::HostMsg c, std::string payload) {
    return {net::TypeOf(c), net::SubtypeOf(c), std::move(payload)};
}

}  // namespace

TEST(NetSend, OfflineSendsAreCapturedWithTheirCodeAndFieldsInDeclarationOrder) {
    test::Harness h;
    auto* server = h.Make<SocketServer>("SocketServer");
    auto* client = h.Make<SocketClient>("SocketClient");
    // This name ends up in the SendHostCD record. The client is given none, which is why the
    // UpdateCD record at the end carries an empty name.
    server->LocalName = [] { return std::string("主机"); };

    server->SendTimeCmd(TimeCmd{10060});  // nothing listens: no capture, no transport, no harm
    // Capturing starts with an emptied list, so the time command sent above is not among the six
    // records counted below.
    test::NetCapture net(h.world());
    server->SendGridState(SynGrid{{1.5f, -2.0f}, true, {2, 1, 0, 0}});
    server->SpawnPlant(PlantSpawn{7, "p2", {0.25f, 3.0f}, 2, 0, 0});
    server->SendPlayerList(OnlinePlayerInfo{{"", "主机", false, false}, {{"0.5", "客人", true, true}}});
    server->SendHostCD(4, true);
    server->StartRunLv();
    client->UpdateCD(3, true);

    const auto& all = net.all();
    // Must stop the test on a mismatch: the loop below indexes the six expected rows by the
    // captured count, and a seventh record would read past the table.
    ASSERT_EQ(all.size(), 6u);
    struct Expect {
        int type, subtype;
        const char* json;
    };
    // One row per call, in call order. Whole-number floats keep their fraction in the text (-2.0f
    // becomes -2.0) while integers have none, and StartRunLv sends a code with an empty payload.
    const Expect expected[] = {
        {3, 7, R"({"GridPos":{"x":1.5,"y":-2.0},"isHave":true,"SynCode":[2,1,0,0]})"},
        {2, 0,
         R"({"OnlineId":7,"PlacePlayer":"p2","GridPos":{"x":0.25,"y":3.0},"plantType":2,"SPcode":0,"CardId":0})"},
        {0, 2,
         R"({"HostPlayer":{"CheckId":"","Name":"主机","CmdEnable":false,"Heartbeat":false},)"
         R"("players":[{"CheckId":"0.5","Name":"客人","CmdEnable":true,"Heartbeat":true}]})"},
        {2, 4, R"({"name":"主机","CardId":4,"OK":true})"},
        {1, 1, ""},
        {1, 8, R"({"name":"","CardId":3,"OK":true})"},
    };
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].type, expected[i].type) << i;
        EXPECT_EQ(all[i].subtype, expected[i].subtype) << i;
        EXPECT_EQ(all[i].payload, expected[i].json) << i;
    }
    // Reads the first GridState back through the typed decoder, so the captured text is shown to
    // be readable as well as equal to the expected string.
    EXPECT_EQ(net.Sent<net::HostMsg::GridState>().at(0).SynCode[0], 2);
}

TEST(NetSend, ATransportGetsWholeFramesAndTheRightTargets) {
    test::Harness h;
    auto* server = h.Make<SocketServer>("SocketServer");
    RecordingSink sink;
    net::NetService::Of(h.world()).SetSink(&sink);

    server->SendHeartbeat();
    server->PlacePreview(PlantPreview{"a", {}, 1, false});  // the host's own ghost: everyone
    server->ZombiePreview(ZombiePreview{"b", {}, 3}, 2);    // a guest's ghost: all but its sender
    server->SendCommandBag(5);                              // a new guest alone
    server->SendCommandBag();                               // everyone
    server->SynPvPMode(PvPModeSyn{2}, 4);

    ASSERT_EQ(sink.sent.size(), 6u);
    // The explicit length keeps the zero bytes; built from the literal alone, the string would end
    // after its first byte.
    EXPECT_EQ(sink.sent[0].frame, std::string("\x02\x00\x00\x00\x00\xFF", 6));
    using K = net::Target::Kind;
    // In call order. The connection means something different per kind: for AllBut it is the one
    // left out, for One the sole receiver, and for All it stays kNoConn.
    const std::pair<K, net::ConnId> targets[] = {{K::All, net::kNoConn}, {K::All, net::kNoConn},
                                                 {K::AllBut, 2},         {K::One, 5},
                                                 {K::All, net::kNoConn}, {K::One, 4}};
    for (size_t i = 0; i < sink.sent.size(); ++i) {
        EXPECT_EQ(sink.sent[i].target.kind, targets[i].first) << i;
        EXPECT_EQ(sink.sent[i].target.conn, targets[i].second) << i;
    }
    // The frame reads back through the reader as the record that was sent.
    net::FrameReader reader;
    // Entry 3 is SendCommandBag(5), a record with its six flags off. Feeding the complete frame in
    // one go must yield exactly one frame with code 4/3.
    std::vector<net::Frame> frames;
    ASSERT_TRUE(reader.Feed(sink.sent[3].frame, frames));
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].type, 4);
    EXPECT_EQ(frames[0].subtype, 3);
    EXPECT_EQ(frames[0].payload,
              R"({"Pinv":false,"Zinv":false,"DLiCy":false,"SnInf":false,"CdInf":false,"CdCle":false})");
    // The sink is declared after the harness and so is destroyed before it; detaching it leaves
    // the service no pointer to a dead object while the world goes down.
    net::NetService::Of(h.world()).SetSink(nullptr);
}

TEST(NetReceive, HandlersGetTheRecordAndTheConnectionItCameIn) {
    test::Harness h;
    net::NetService& svc = net::NetService::Of(h.world());
    std::vector<std::pair<net::ConnId, PlantSpawn>> requests;
    std::vector<PlantSpawn> confirmations;
    std::vector<std::string> chat;
    svc.On<net::GuestMsg::PlacePlant>([&](net::ConnId from, const PlantSpawn& r) {
        requests.push_back({from, r});
    });
    // Takes the same PlantSpawn record as the request handler, so a request routed to the wrong
    // direction would show up in this list.
    svc.On<net::HostMsg::SpawnPlant>([&](net::ConnId, const PlantSpawn& r) { confirmations.push_back(r); });
    // Chat is bare text rather than JSON: the payload bytes arrive unchanged in the text field.
    svc.On<net::GuestMsg::Chat>([&](net::ConnId, const net::Text& t) { chat.push_back(t.text); });

    // A guest's 1/0 is a plant request; the same code from the host is a level command.
    const std::string request =
        R"({"OnlineId":0,"PlacePlayer":"","GridPos":{"x":-1.5,"y":2},"plantType":3,"SPcode":0,"CardId":2})";
    EXPECT_EQ(svc.DeliverFromGuest(3, FrameOf(net::GuestMsg::PlacePlant, request)), net::Delivery::Handled);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, 3);
    EXPECT_EQ(requests[0].second.plantType, 3);
    EXPECT_EQ(requests[0].second.CardId, 2);
    EXPECT_FLOAT_EQ(requests[0].second.GridPos.x, -1.5f);
    // The payload is a plant record and not a level start, yet the verdict is NoHandler: a code
    // nobody listens to is reported as such and not as malformed.
    EXPECT_EQ(svc.DeliverFromHost(0, FrameOf(net::HostMsg::LoadLv, request)), net::Delivery::NoHandler);
    EXPECT_TRUE(confirmations.empty());

    EXPECT_EQ(svc.DeliverFromGuest(1, FrameOf(net::GuestMsg::Chat, "客人: 你好")), net::Delivery::Handled);
    EXPECT_EQ(chat, std::vector<std::string>{"客人: 你好"});
    EXPECT_EQ(svc.DeliverFromGuest(1, net::Frame{2, 2, "x"}), net::Delivery::UnknownCode)
        << "2/2 is only a host code";
    EXPECT_EQ(svc.DeliverFromHost(0, net::Frame{5, 0, ""}), net::Delivery::UnknownCode);
    // Still the one request from the start; neither the host's 1/0 nor the unknown codes reached
    // the guest handler.
    EXPECT_EQ(requests.size(), 1u);
}

TEST(NetReceive, AMalformedRecordIsDroppedWithALogLine) {
    struct Case {
        const char* name;
        std::string payload;
        // A fragment the log must contain, so that a record refused for some other reason still
        // fails the case.
        const char* why;
    };
    // From the third case on, each payload is this record with a single change, which ties the
    // refusal to that change.
    const std::string good = R"({"GridPos":{"x":1,"y":2},"isHave":true,"SynCode":[2,1,0,0]})";
    const std::vector<Case> cases = {
        {"not JSON", "{\"GridPos\":", "connection 4"},
        {"not an object", "[1,2,3]", "expected an object"},
        {"missing field", R"({"GridPos":{"x":1,"y":2},"SynCode":[2,1,0,0]})", "missing key \"isHave\""},
        {"missing vector component", R"({"GridPos":{"x":1},"isHave":true,"SynCode":[2,1,0,0]})",
         "missing key \"y\""},
        {"extra field", R"({"GridPos":{"x":1,"y":2},"isHave":true,"SynCode":[2,1,0,0],"Owner":"x"})",
         "unknown key \"Owner\""},
        {"wrong type", R"({"GridPos":{"x":1,"y":2},"isHave":1,"SynCode":[2,1,0,0]})", "isHave"},
        {"short code array", R"({"GridPos":{"x":1,"y":2},"isHave":true,"SynCode":[2,1]})",
         "expected 4 entries"},
        {"long code array", R"({"GridPos":{"x":1,"y":2},"isHave":true,"SynCode":[2,1,0,0,9]})",
         "expected 4 entries"},
        {"fraction for an integer", R"({"GridPos":{"x":1,"y":2},"isHave":true,"SynCode":[2.5,1,0,0]})",
         "SynCode[0]"},
    };
    test::Harness h;
    net::NetService& svc = net::NetService::Of(h.world());
    int applied = 0;
    // Runs only for records that decode, and counts them; the total at the end shows whether a bad
    // one slipped through.
    svc.On<net::HostMsg::GridState>([&](net::ConnId, const SynGrid& r) {
        ++applied;
        EXPECT_EQ(r.SynCode[1], 1);
    });
    // The valid record goes first to prove the handler is registered and reachable. Without it, a
    // count that never moved would say nothing about the bad records.
    ASSERT_EQ(svc.DeliverFromHost(4, FrameOf(net::HostMsg::GridState, good)), net::Delivery::Handled);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, or the "malformed GridState 3/7" line of the previous one would
        // satisfy the check for this one.
        h.world().log().Clear();
        EXPECT_EQ(svc.DeliverFromHost(4, FrameOf(net::HostMsg::GridState, c.payload)),
                  net::Delivery::Malformed);
        EXPECT_TRUE(h.world().log().Contains("malformed GridState 3/7")) << h.world().log().Lines().size();
        EXPECT_TRUE(h.world().log().Contains(c.why));
    }
    EXPECT_EQ(applied, 1);
    // A list of nested records is checked entry by entry.
    int rosters = 0;
    svc.On<net::HostMsg::PlayerList>([&](net::ConnId, const OnlinePlayerInfo&) { ++rosters; });
    // The host entry is complete, but the guest entry has only a Name. One incomplete entry inside
    // the list refuses the whole roster.
    const std::string roster =
        R"({"HostPlayer":{"CheckId":"","Name":"h","CmdEnable":false,"Heartbeat":false},"players":[{"Name":"g"}]})";
    EXPECT_EQ(svc.DeliverFromHost(0, FrameOf(net::HostMsg::PlayerList, roster)), net::Delivery::Malformed);
    EXPECT_EQ(rosters, 0);
    // The start of a level names one seed-slot count per player.
    int loads = 0;
    svc.On<net::HostMsg::LoadLv>([&](net::ConnId, const LoadLVBag&) { ++loads; });
    // Each field is well formed on its own; the fault lies between two of them, with two seed-slot
    // counts against one name. The record is refused after its types have been accepted.
    const std::string start =
        R"({"LoadType":0,"LvNum":1,"LvSeed":1234567,"CardNumList":[8,8],"NameList":["h"],"isEasy":true})";
    EXPECT_EQ(svc.DeliverFromHost(0, FrameOf(net::HostMsg::LoadLv, start)), net::Delivery::Malformed);
    EXPECT_TRUE(h.world().log().Contains("differ in length"));
    EXPECT_EQ(loads, 0);
}
