#include <gtest/gtest.h>

#include <set>
#include <string>

#include "net/NetCodes.h"
#include "net/NetService.h"

// Every payload of both tables, written and read back through the decoder the transport uses:
// the same text comes out (keys in declaration order), and only records whose defaults mean
// nothing are refused, as out of range.
TEST(NetRecords, EveryPayloadReadsBackAsItWasWritten) {
    std::set<std::string> refused;
    using net::Empty;  // the tables name the bare payloads unqualified
    using net::Text;
#define LAWN_ROUND_TRIP(direction, decode)                                                       \
    [&](const std::string& name, uint8_t type, uint8_t sub, const std::string& text, auto tag) { \
        using P = decltype(tag);                                                                 \
        net::DecodedFrame d = net::NetService::decode(net::Frame{type, sub, text});              \
        ASSERT_TRUE(d.known) << name;                                                            \
        if (d.verdict != net::Verdict::Ok) {                                                     \
            EXPECT_EQ(d.verdict, net::Verdict::OutOfRange) << name << ": " << d.why;             \
            refused.insert(std::string(direction) + name);                                       \
            return;                                                                              \
        }                                                                                        \
        EXPECT_EQ(net::NetService::Encode(std::any_cast<const P&>(d.value)), text) << name;      \
    }
    auto host = LAWN_ROUND_TRIP("host ", DecodeFromHost);
    auto guest = LAWN_ROUND_TRIP("guest ", DecodeFromGuest);
#undef LAWN_ROUND_TRIP
#define LAWN_HOST_CASE(name, type, sub, payload) \
    host(#name, type, sub, net::NetService::Encode(payload{}), payload{});
#define LAWN_GUEST_CASE(name, type, sub, payload) \
    guest(#name, type, sub, net::NetService::Encode(payload{}), payload{});
    LAWN_HOST_MSGS(LAWN_HOST_CASE)
    LAWN_GUEST_MSGS(LAWN_GUEST_CASE)
#undef LAWN_HOST_CASE
#undef LAWN_GUEST_CASE
    // A clock at minute -10000 and a portal group of no cells: nothing a sender writes.
    EXPECT_EQ(refused, (std::set<std::string>{"host Time", "host Portal"}));

    // Field order on the wire, for two of them.
    EXPECT_EQ(net::NetService::Encode(ZombieSpawn{7, "甲", 3, {1.5f, -2.0f}, 2, {1, 0, 1, 0}, true}),
              R"({"OnlineId":7,"PlacePlayer":"甲","Type":3,"SpawnPos":{"x":1.5,"y":-2.0},"UpdateLine":2,)"
              R"("SpCode":[1,0,1,0],"UpLv":true})");
    EXPECT_EQ(net::NetService::Encode(TimeCmd{10480}), R"({"time":10480})");
}
