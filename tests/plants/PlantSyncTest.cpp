/*
 * Checks how plant changes travel between the host of a LAN battle and its guests as SynItem
 * records. On the host, a change made to a plant is caught by NetCapture and its code compared; on
 * a guest, the plant stays as it is until a record from the host is delivered. Records find their
 * plant by OnlineId, so Placed gives it one before any change is made. The remaining tests send
 * records the other way, from guest to host, and check the router itself.
 */
#include <gtest/gtest.h>

#include "net/NetCapture.h"
#include "net/NetCodes.h"
#include "net/NetService.h"
#include "net/SynBagRouter.h"
#include "plants/PlantFixture.h"
#include "plants/PlantHooks.h"
#include "plants/PlantNetHandlers.h"

namespace {

using test::PlantFixture;

// Builds a plant record, which is Type 1. SynCode holds 1 for a change common to all plants or 0
// for a kind's own, then the sub-code and its argument; wait is the delay of a death in seconds.
SynItem Record(int onlineId, std::array<int, 4> code, float wait = 0.0f) {
    SynItem s;
    s.OnlineId = onlineId;
    s.Type = 1;
    s.Twofloat = {wait, 0.0f};
    s.SynCode = code;
    return s;
}

// The enum type of C picks the direction at compile time. The item is encoded first, so the
// handlers get it as a frame, just as they would from a connection.
template <auto C>
net::Delivery Deliver(eng::World& w, net::ConnId from, const SynItem& syn) {
    net::Frame frame{net::TypeOf(C), net::SubtypeOf(C), net::NetService::Encode(syn)};
    net::NetService& svc = net::NetService::Of(w);
    if constexpr (std::is_same_v<decltype(C), net::HostMsg>)
        return svc.DeliverFromHost(from, frame);
    else
        return svc.DeliverFromGuest(from, frame);
}

struct SyncFixture : PlantFixture {
    SyncFixture() { RegisterPlantNetHandlers(h.world()); }
    PlantBase* Placed(PlantType type, int col, int onlineId) {
        PlantBase* p = Place(type, Cell(col, 2));
        p->OnlineId = onlineId;
        return p;
    }
};

// What the host tells the guests of a death.
struct DeathCase {
    const char* name;
    PlantType type;
    bool isFlat;
    bool deadRattle;
    // Expected third number of the code: 0 for a plain death, 1 for a flat one, 2 for one without
    // deathrattle.
    int arg;
};
// The last case is both flat and without deathrattle and expects 2, so the missing deathrattle
// outweighs the flatness. A Cherry has no squashed look, so its flat death goes out as plain.
const DeathCase kDeaths[] = {{"Plain", PlantType::PeaShooter, false, true, 0},
                             {"Flat", PlantType::PeaShooter, true, true, 1},
                             {"FlatWithoutTheSquashedLook", PlantType::Cherry, true, true, 0},
                             {"NoDeathrattle", PlantType::PeaShooter, true, false, 2}};

class PlantDeathRecord : public testing::TestWithParam<DeathCase> {};

TEST_P(PlantDeathRecord, CarriesHowThePlantDied) {
    const DeathCase& c = GetParam();
    SyncFixture f;
    f.Host();
    // Capturing starts before the plant is placed, so the single record expected below also shows
    // that placing sends none.
    test::NetCapture net(f.h.world());
    PlantBase* p = f.Placed(c.type, 3, 41);
    p->Dead({.isFlat = c.isFlat, .waitTime = 0.25f, .deadRattle = c.deadRattle});
    auto sent = net.Sent<net::HostMsg::SynBag>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].OnlineId, 41);
    EXPECT_EQ(sent[0].Type, 1);
    EXPECT_EQ(sent[0].SynCode, (std::array<int, 4>{1, 0, c.arg, 0}));
    EXPECT_FLOAT_EQ(sent[0].Twofloat.x, 0.25f);
}

INSTANTIATE_TEST_SUITE_P(Deaths, PlantDeathRecord, testing::ValuesIn(kDeaths),
                         [](const testing::TestParamInfo<DeathCase>& i) {
                             return std::string(i.param.name);
                         });

TEST(PlantRecords, TheHostSendsEveryChangeItDecides) {
    SyncFixture f;
    f.Host();
    test::NetCapture net(f.h.world());
    PlantBase* p = f.Placed(PlantType::Cherry, 1, 9);
    p->GoSleep(false);
    p->GoAwake(false);
    p->Frozen({0, 0}, false, 2);
    p->Ice(false);
    p->Hypno(false);
    std::vector<std::array<int, 4>> codes;
    for (const SynItem& s : net.Sent<net::HostMsg::SynBag>()) codes.push_back(s.SynCode);
    // Sub-codes in the order of the calls: sleep, wake, chill with its level 2, ice, and the turn
    // with argument 1. The order counts, as the lists are compared whole.
    const std::vector<std::array<int, 4>> want = {
        {1, 1, 0, 0}, {1, 2, 0, 0}, {1, 3, 2, 0}, {1, 4, 0, 0}, {1, 5, 1, 0}};
    EXPECT_EQ(codes, want);
}

TEST(PlantRecords, AGuestWaitsForTheHostAndThenReplaysItsRecords) {
    SyncFixture f;
    f.Guest();
    eng::Ref<PlantBase> p = f.Placed(PlantType::Repeater, 4, 12);
    p->Dead({.deadRattle = true});
    p->GoSleep(false);
    p->Frozen({0, 0}, false, 5);
    p->Ice(false);
    ASSERT_TRUE(p) << "a guest's own calls change nothing";
    EXPECT_FALSE(p->isSleeping);
    EXPECT_EQ(p->FrozenLevel(), 0);
    p->Hurt(1000.0f, {-1, 0}, nullptr, false);
    EXPECT_TRUE(p) << "a guest's plant at 0 health stands until the host's record";

    eng::World& w = f.h.world();
    EXPECT_EQ(Deliver<net::HostMsg::SynBag>(w, 0, Record(12, {1, 1, 0, 0})), net::Delivery::Handled);
    EXPECT_TRUE(p->isSleeping);
    // Level 6 differs from the 5 the guest tried by itself, so the value read can only have come
    // from this record.
    Deliver<net::HostMsg::SynBag>(w, 0, Record(12, {1, 3, 6, 0}));
    EXPECT_EQ(p->FrozenLevel(), 6);
    Deliver<net::HostMsg::SynBag>(w, 0, Record(12, {1, 9, 0, 0}));  // no such sub-code
    // This is a death record, so if the number 99 were not checked, the plant would be gone at the
    // next line.
    Deliver<net::HostMsg::SynBag>(w, 0, Record(99, {1, 0, 0, 0}));  // no such plant
    ASSERT_TRUE(p);
    // Argument 2 is a death without deathrattle, and the wait of -3 seconds must not hold up the
    // removal.
    Deliver<net::HostMsg::SynBag>(w, 0, Record(12, {1, 0, 2, 0}, -3.0f));
    EXPECT_FALSE(p) << "a death record with a bad wait removes at once";

    PlantBase* other = f.Placed(PlantType::Cactus, 5, 13);
    // False is a clear the guest decides by itself and is ignored; true, below, really empties the
    // registry and the cell.
    f.pm->ClearAllPlant(false);
    ASSERT_EQ(f.pm->plants.size(), 1u) << "a guest's own clear kills nothing and forgets nothing";
    f.pm->ClearAllPlant(true);
    EXPECT_TRUE(f.pm->plants.empty());
    EXPECT_FALSE(f.Cell(5, 2)->CurrPlantBase());
    (void)other;
}

// A guest forging base records against a host plant, each refused.
struct ForgedCase {
    const char* name;
    std::array<int, 4> code;
};
// The first six are changes common to all plants, which only the host decides. KindCode begins
// with 0 and so goes to the kind itself, where a Torchwood accepts nothing.
const ForgedCase kForged[] = {{"Death", {1, 0, 0, 0}},   {"Sleep", {1, 1, 0, 0}}, {"Chill", {1, 3, 10, 0}},
                              {"Ice", {1, 4, 0, 0}},     {"Turn", {1, 5, 1, 0}},  {"Evolution", {1, 6, 0, 0}},
                              {"KindCode", {0, 1, 0, 0}}};

class PlantForgedRecord : public testing::TestWithParam<ForgedCase> {};

TEST_P(PlantForgedRecord, FromAGuestChangesNothingOnTheHost) {
    SyncFixture f;
    f.Host();
    // Every connection gets a known name, so a refusal can't be put down to an unknown sender.
    SocketServer::Instance()->PlayerOf = [](net::ConnId) { return std::string("Ann"); };
    test::NetCapture net(f.h.world());
    eng::Ref<PlantBase> p = f.Placed(PlantType::Torchwood, 6, 30);
    // A refused record still counts as Handled, so the refusal shows only in the plant's unchanged
    // state and in the lack of outgoing records.
    EXPECT_EQ(Deliver<net::GuestMsg::SynBag>(f.h.world(), 2, Record(30, GetParam().code)),
              net::Delivery::Handled);
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->isDead());
    EXPECT_EQ(f.Cell(6, 2)->CurrPlantBase(), p.Get());
    EXPECT_FALSE(p->isSleeping);
    EXPECT_EQ(p->FrozenLevel(), 0);
    EXPECT_FALSE(p->isIcetrap);
    EXPECT_FALSE(p->isHypno);
    EXPECT_TRUE(net.Sent<net::HostMsg::SynBag>().empty()) << "and nothing is repeated to the guests";
}

INSTANTIATE_TEST_SUITE_P(Codes, PlantForgedRecord, testing::ValuesIn(kForged),
                         [](const testing::TestParamInfo<ForgedCase>& i) {
                             return std::string(i.param.name);
                         });

// A kind fired by hand takes its click from the guest whose connection the host knows.
struct Clicked : PlantBase {
    std::vector<std::string> players;
    int applied = 0;
    PlantType plantType() const override { return PlantType::Hepatica; }
    bool AcceptGuestRecord(const SynItem& syn, const std::string& player) const override {
        // The method is const, so the cast is needed to note the name it was asked with.
        const_cast<Clicked*>(this)->players.push_back(player);
        return syn.SynCode[1] == 7 && player == PlacePlayer;
    }
    void OnlineSynPlant(const SynItem& syn) override {
        PlantBase::OnlineSynPlant(syn);
        // Counts only a kind's own records, which start with 0; the common ones are left to the
        // base call above.
        if (syn.SynCode[0] == 0) ++applied;
    }
};

TEST(PlantRecords, AKindsOwnRecordIsTakenOnlyFromTheGuestItAcceptsByConnection) {
    SyncFixture f;
    f.Host();
    // Has to come before Placed, as the cast to Clicked below holds only if the plant is made from
    // this template.
    f.h.world().templates().Register("Hepatica", [](eng::World& w) {
        eng::GameObject* root = w.CreateObject("Hepatica");
        root->AddComponent<Clicked>();
        return root;
    });
    SocketServer::Instance()->PlayerOf = [](net::ConnId c) {
        return c == 1 ? std::string("Ann") : std::string();
    };
    auto* p = static_cast<Clicked*>(f.Placed(PlantType::Hepatica, 2, 5));
    p->PlacePlayer = "Ann";
    SynItem click = Record(5, {0, 7, 0, 0});
    click.name = "Ann";  // a name in the record proves nothing
    Deliver<net::GuestMsg::SynBag>(f.h.world(), 3, click);
    EXPECT_EQ(p->applied, 0) << "connection 3 is nobody the host knows";
    Deliver<net::GuestMsg::SynBag>(f.h.world(), 1, click);
    EXPECT_EQ(p->applied, 1);
    // One entry also shows that connection 3, which has no name, was turned away before the plant
    // was asked.
    EXPECT_EQ(p->players, (std::vector<std::string>{"Ann"})) << "asked with the connection's name only";
}

TEST(PlantRecords, TheRouterHandsEachTypeToItsOwnHandler) {
    test::Harness h;
    net::SynBagRouter& router = net::SynBagRouter::Of(h.world());
    int zombies = 0;
    router.OnHost(2, [&](net::ConnId, const SynItem&) { ++zombies; });
    SynItem z = Record(1, {0, 0, 0, 0});
    z.Type = 2;
    EXPECT_EQ(Deliver<net::HostMsg::SynBag>(h.world(), 0, z), net::Delivery::Handled);
    // No handler is registered for type 7, so the count must stay at the 1 left by the type 2
    // record.
    z.Type = 7;
    Deliver<net::HostMsg::SynBag>(h.world(), 0, z);
    EXPECT_EQ(zombies, 1);
}

}  // namespace
