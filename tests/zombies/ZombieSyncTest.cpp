/*
 * Checks that host and guests keep the same zombies through network records, in both directions.
 * On the host, registering a zombie gives it an online id and sends a spawn record, which
 * NetCapture collects. On a guest, encoded frames are fed straight into NetService, and the
 * registry must build, change or remove the zombie with that id, or refuse the record with a log
 * line. Clicks are the one kind of zombie record that travels from guest to host. The tests share
 * no state: each sets up its own fixture and must choose Host or Guest before any records flow.
 */
#include <gtest/gtest.h>

#include "core/GameHooks.h"
#include "core/GameManager.h"
#include "net/NetCapture.h"
#include "net/NetService.h"
#include "zombies/RegistryFixture.h"

using test::RegistryFixture;
using test::RegistryZombie;

namespace {
// The message code supplies both type and subtype of the frame, so the same helper serves host and
// guest messages.
template <class C>
net::Frame FrameOf(C code, const auto& record) {
    return {net::TypeOf(code), net::SubtypeOf(code), net::NetService::Encode(record)};
}
// Builds a state record for one zombie. The first code picks the kind of change: 0 is a state,
// where {0, 4, 1, 0} hypnotises and {0, 0, 6, 0} sets chill level 6; 1 is a death, with 2 in
// second place for removal on the spot; 3 is a click, made in the name given.
SynItem Zombie(int id, std::array<int, 4> code, std::string name = "") {
    SynItem syn;
    syn.OnlineId = id;
    syn.Type = 2;
    syn.name = std::move(name);
    syn.SynCode = code;
    return syn;
}
}  // namespace

// The host announces each zombie in the step that registers it: the kind's count of fresh ids
// (the zombie keeps the last), whether guests move their wave meter, and the rise codes.
TEST(ZombieSync, HostAnnouncesSpawns) {
    RegistryFixture f;
    f.RegisterKinds({ZombieType::NormalZombie, ZombieType::Gargantuar});
    f.Yard();
    f.Host();
    test::NetCapture net(f.h.world());

    ZombieBase* wave = nullptr;
    ASSERT_TRUE(f.zm->UpdateZombie(ZombieType::NormalZombie, eng::Vec2{0, 0}, 1));
    // UpdateZombie only tells whether it worked, so the new zombie is taken from the end of the
    // registry.
    wave = f.zm->zombies.back().Get();
    ZombieBase* placed = f.zm->GetNewZombie(ZombieType::Gargantuar);
    // The wave zombie took id 1, so this one uses up 2 and 3 and the riser further down gets 4. A
    // count of 1 here would shift the ids of all later zombies.
    placed->onlineIdNum_ = 2;
    placed->PlacePlayer = "Alice";
    f.zm->UpdateZombie(ZombieType::Gargantuar, placed, f.Cell(5, 2)->Position, 2);
    ZombieBase* risen =
        f.zm->OutGround(ZombieType::NormalZombie, f.Cell(6, 4)->Position, "", true, false, true, false);

    auto sent = net.Sent<net::HostMsg::SpawnZombie>();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].OnlineId, 1);
    EXPECT_EQ(wave->OnlineId, 1);
    EXPECT_TRUE(sent[0].UpLv) << "a wave zombie moves the guests' meter";
    EXPECT_EQ(sent[0].UpdateLine, 1);
    EXPECT_EQ(sent[0].SpawnPos.x, 8.2f);
    EXPECT_EQ(sent[1].OnlineId, 3) << "two ids, the last kept";
    EXPECT_EQ(placed->OnlineId, 3);
    EXPECT_FALSE(sent[1].UpLv);
    EXPECT_EQ(sent[1].PlacePlayer, "Alice");
    EXPECT_EQ(sent[2].SpCode, (std::array<int, 4>{1, 1, 0, 1}));
    EXPECT_EQ(sent[2].UpdateLine, 4);
    EXPECT_EQ(risen->OnlineId, 4);

    // A zombie thrown or pulled by another is made by every peer itself: nothing is sent.
    const eng::Vec2 throwAt = f.Cell(2, 3)->Position;
    EXPECT_EQ(f.zm->CreateOneZombie(GameConf::Get().ImpZombie, 5, throwAt), nullptr) << "no lane 5";
    EXPECT_EQ(f.zm->CreateOneZombie(GameConf::Get().ImpZombie, 3, {500.0f, 0.0f}), nullptr)
        << "off the yards";
    eng::GameObject* imp = f.zm->CreateOneZombie(GameConf::Get().ImpZombie, 3, throwAt);
    ASSERT_NE(imp, nullptr);
    EXPECT_EQ(imp->GetComponent<ZombieBase>()->CurrLine(), 3);
    EXPECT_EQ(f.zm->zombies.back().Get(), imp->GetComponent<ZombieBase>());
    // Still the three from before: neither the two refused calls nor the imp that was made has
    // added a record.
    EXPECT_EQ(net.Sent<net::HostMsg::SpawnZombie>().size(), 3u);

    // In a player-versus-player battle the record carries x as the placer's team sees it.
    f.lv->CurrLVType = LVType::PvP;
    auto* lobby = f.h.Make<PvPSelector>("PvPSelector");
    GameManager::Instance()->LocalPlayerSave.emplace().playerName = "Alice";
    lobby->RedTeamNames = {"Alice"};
    lobby->BlueTeamNames = {"Bob"};
    // Alice is the local player and on the red team, so her x of 3 is sent unchanged. Bob is on
    // the other team and sees the yard mirrored, so the same x goes out as -3. The zombies on the
    // host are placed at 3 both times.
    for (const char* who : {"Bob", "Alice"}) {
        ZombieBase* z = f.zm->GetNewZombie(ZombieType::NormalZombie);
        z->PlacePlayer = who;
        f.zm->UpdateZombie(ZombieType::NormalZombie, z, {3.0f, f.Cell(0, 0)->Position.y}, 0);
    }
    sent = net.Sent<net::HostMsg::SpawnZombie>();
    EXPECT_EQ(sent[3].SpawnPos.x, -3.0f);
    EXPECT_EQ(sent[4].SpawnPos.x, 3.0f);
}

// A guest builds the host's zombies from the records; a record that names a kind without a
// class, a used or missing id, or a place off the yards is refused with a log line.
TEST(ZombieSync, GuestReplaysSpawnRecordsAndRefusesBadOnes) {
    RegistryFixture f;
    f.RegisterKinds({ZombieType::NormalZombie, ZombieType::ConeZombie});
    f.Yard();
    f.Guest();
    std::vector<int> meter;
    // The hook stands in for the wave meter and notes the weight it is given, so the test can tell
    // a call with the right weight from no call at all.
    GameHooks::Of(f.h.world()).flagMeterUpdateHead = [&](int w) { meter.push_back(w); };
    net::NetService& svc = net::NetService::Of(f.h.world());

    ZombieSpawn wave{
        7,   "", static_cast<int>(ZombieType::ConeZombie), {8.2f, f.Cell(0, 2)->Position.y}, 2, {0, 0, 0, 0},
        true};
    EXPECT_EQ(svc.DeliverFromHost(0, FrameOf(net::HostMsg::SpawnZombie, wave)), net::Delivery::Handled);
    ZombieSpawn card{
        8,    "Alice", static_cast<int>(ZombieType::NormalZombie), f.Cell(4, 1)->Position, 1, {0, 0, 0, 0},
        false};
    svc.DeliverFromHost(0, FrameOf(net::HostMsg::SpawnZombie, card));
    ASSERT_EQ(f.zm->zombies.size(), 2u);
    ZombieBase* z7 = f.zm->FindByOnlineId(7);
    ASSERT_NE(z7, nullptr);
    EXPECT_EQ(z7->CurrLine(), 2);
    EXPECT_EQ(f.zm->FindByOnlineId(8)->PlacePlayer, "Alice");
    EXPECT_EQ(meter, std::vector<int>{2}) << "only the wave zombie moves the meter, by its weight";

    struct Bad {
        const char* why;
        ZombieSpawn record;
        const char* log;
    };
    // Each record breaks one rule and is valid otherwise: the ids 9 to 12 are free, and kind 1 is
    // the registered NormalZombie. The log line therefore shows which check refused it.
    const Bad bad[] = {
        {"kind without a class",
         {9, "", 35, {8.2f, 0.0f}, 1, {0, 0, 0, 0}, true},
         "无该类型僵尸:FlagConeZombie"},
        {"kind out of range", {10, "", 1000, {8.2f, 0.0f}, 1, {0, 0, 0, 0}, true}, "无该类型僵尸:1000"},
        {"id in use", {7, "", 1, {8.2f, 0.0f}, 1, {0, 0, 0, 0}, true}, "bad online id 7"},
        {"no id", {0, "", 1, {8.2f, 0.0f}, 1, {0, 0, 0, 0}, true}, "bad online id 0"},
        {"off the yards", {11, "", 1, {500.0f, 0.0f}, 1, {0, 0, 0, 0}, true}, "lies on no yard"},
        {"no such lane", {12, "", 1, {8.2f, 0.0f}, 9, {0, 0, 0, 0}, true}, "lane 9"},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.why);
        // Cleared for each case, so that a line left by an earlier record cannot satisfy the
        // check.
        f.h.world().log().Clear();
        svc.DeliverFromHost(0, FrameOf(net::HostMsg::SpawnZombie, b.record));
        EXPECT_EQ(f.zm->zombies.size(), 2u);
        EXPECT_TRUE(f.Logged(b.log));
    }
    // All the refused records ask for the meter to move, so the refusal has to come before the
    // meter is touched.
    EXPECT_EQ(meter.size(), 1u);
}

TEST(ZombieSync, GuestAppliesTheHostsZombieRecords) {
    RegistryFixture f;
    f.RegisterKinds({ZombieType::NormalZombie});
    f.Yard();
    f.Guest();
    net::NetService& svc = net::NetService::Of(f.h.world());
    for (int id : {5, 6}) {
        ZombieSpawn s{id, "", 1, {8.2f, f.Cell(0, 1)->Position.y}, 1, {0, 0, 0, 0}, false};
        svc.DeliverFromHost(0, FrameOf(net::HostMsg::SpawnZombie, s));
    }
    // Held as Ref and not as plain pointers, because a record below destroys zombie 6; its Ref
    // then tests false, where a raw pointer would dangle.
    eng::Ref<ZombieBase> five(f.zm->FindByOnlineId(5));
    eng::Ref<ZombieBase> six(f.zm->FindByOnlineId(6));
    svc.DeliverFromHost(0, FrameOf(net::HostMsg::SynBag, Zombie(5, {0, 4, 1, 0})));
    EXPECT_TRUE(five->isHypno);
    EXPECT_TRUE(five->needHypnoPurple);
    svc.DeliverFromHost(0, FrameOf(net::HostMsg::SynBag, Zombie(6, {0, 0, 6, 0})));
    EXPECT_EQ(six->FrozenLevel(), 6);
    svc.DeliverFromHost(0, FrameOf(net::HostMsg::SynBag, Zombie(6, {1, 2, 0, 0})));
    EXPECT_FALSE(six) << "removed directly";
    // Zombie 5 still lives, but its hypnosis moved it to the other list, so removing 6 leaves this
    // one empty.
    EXPECT_EQ(f.zm->zombies.size(), 0u);
    f.h.world().log().Clear();
    // A record may name a zombie that is already gone. It is dropped with a log line and changes
    // nothing.
    svc.DeliverFromHost(0, FrameOf(net::HostMsg::SynBag, Zombie(6, {1, 0, 0, 0})));
    EXPECT_TRUE(f.Logged("dropped: no such zombie"));
}

// The host takes only clicks from a guest, and each as a click of the player its connection
// belongs to, whatever name the record carries.
TEST(ZombieSync, HostTakesOnlyClicksAsTheConnectionsPlayer) {
    RegistryFixture f;
    f.RegisterKinds({ZombieType::NormalZombie});
    f.Yard();
    f.Host();
    // Only connection 3 has a player; an empty name means that a connection belongs to nobody.
    f.server->PlayerOf = [](net::ConnId c) { return c == 3 ? std::string("Alice") : std::string(); };
    ASSERT_TRUE(f.zm->UpdateZombie(ZombieType::NormalZombie, eng::Vec2{0, 0}, 1));
    auto* z = static_cast<RegistryZombie*>(f.zm->zombies.back().Get());
    const int id = z->OnlineId;
    net::NetService& svc = net::NetService::Of(f.h.world());

    // The record claims Bob, yet the click must count for Alice, since the name is taken from the
    // connection.
    svc.DeliverFromGuest(3, FrameOf(net::GuestMsg::SynBag, Zombie(id, {3, 0, 0, 0}, "Bob")));
    EXPECT_EQ(z->clicks, std::vector<std::string>{"Alice"});
    EXPECT_TRUE(f.Logged("taken as the click of Alice"));

    struct Forged {
        const char* why;
        net::ConnId conn;
        SynItem syn;
        const char* log;
    };
    // The third case carries a real player's name but comes over connection 4, which has none, so
    // the name alone gains nothing. In the last, id + 40 belongs to no zombie, as only one has
    // been made.
    const Forged forged[] = {
        {"a death from a guest", 3, Zombie(id, {1, 2, 0, 0}), "guests may only click"},
        {"a change of side", 3, Zombie(id, {0, 4, 1, 0}), "guests may only click"},
        {"no player on the connection", 4, Zombie(id, {3, 0, 0, 0}, "Alice"), "has no player"},
        {"an unknown id", 3, Zombie(id + 40, {3, 0, 0, 0}), "no zombie has id"},
    };
    for (const Forged& c : forged) {
        SCOPED_TRACE(c.why);
        f.h.world().log().Clear();
        svc.DeliverFromGuest(c.conn, FrameOf(net::GuestMsg::SynBag, c.syn));
        EXPECT_TRUE(f.Logged(c.log));
    }
    // After all four refusals the zombie is as it was: the one click from before, the same side,
    // hit points left and still registered.
    EXPECT_EQ(z->clicks.size(), 1u);
    EXPECT_FALSE(z->isHypno);
    EXPECT_GT(z->hp, 0);
    EXPECT_EQ(f.zm->zombies.size(), 1u);
}
