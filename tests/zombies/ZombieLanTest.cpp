// What a zombie sends as the LAN host, and what a guest's zombie refuses to decide for itself.
#include <gtest/gtest.h>

#include <array>

#include "core/GameManager.h"
#include "net/NetCapture.h"
#include "net/NetCodes.h"
#include "net/SocketClient.h"
#include "net/SocketServer.h"
#include "zombies/ZombieFixture.h"

using test::TestZombie;
using test::ZombieFixture;

namespace {
// One peer's view of an online game, built on the zombie fixture. Since f is declared first, its
// world exists before the managers and the message capture are built on it. The constructor flag
// opens the server, which makes this peer the host; with false it plays as a guest.
struct Lan {
    ZombieFixture f;
    GameManager* gm = f.h.Make<GameManager>("GameManager");
    SocketServer* server = f.h.Make<SocketServer>("SocketServer");
    SocketClient* client = f.h.Make<SocketClient>("SocketClient");
    test::NetCapture net{f.h.world()};

    explicit Lan(bool host) {
        gm->isOnline = true;
        server->isServerOpen = host;
    }
    // Copies the codes of the captured host messages in the order they were sent, so a test can
    // compare a whole sequence at once, and a missing, extra or swapped message fails it.
    std::vector<std::array<int, 4>> HostCodes() const {
        std::vector<std::array<int, 4>> out;
        for (const SynItem& s : net.Sent<net::HostMsg::SynBag>()) out.push_back(s.SynCode);
        return out;
    }
};
}  // namespace

// Each of the eight calls yields exactly one message, in call order. The false passed as the last
// flag marks a change as decided here rather than received from the network.
TEST(ZombieLan, HostSendsEachChangeItDecides) {
    Lan lan(true);
    TestZombie* z = lan.f.SpawnAt(lan.f.Cell(6, 4));
    z->OnlineId = 77;
    z->canIce = false;
    z->Frozen({-1, 0}, false, 3);
    z->Butter(false);
    z->Dizzy(2, false);
    z->Hypno(false);
    z->RatThis(false);
    z->TeleportTo(lan.f.Cell(3, 4)->Position, false);
    z->ChangeLine();
    z->Hp(0);
    using C = std::array<int, 4>;
    // Amounts come back in the third place: Frozen with level 3 gives {0,0,3,0} and Dizzy(2) gives
    // {0,6,2,0}. Hypno and RatThis share the second number 4 and differ only in the third, 1 for
    // turned and 0 for turned back.
    EXPECT_EQ(lan.HostCodes(), (std::vector<C>{{0, 0, 3, 0},
                                               {0, 2, 0, 0},
                                               {0, 6, 2, 0},
                                               {0, 4, 1, 0},
                                               {0, 4, 0, 0},
                                               {0, 5, 0, 0},
                                               {0, 3, 3, 0},
                                               {1, 0, 0, 0}}));
    for (const SynItem& s : lan.net.Sent<net::HostMsg::SynBag>()) {
        EXPECT_EQ(s.OnlineId, 77);
        EXPECT_EQ(s.Type, 2);
    }
}

// Four zombies leave in different ways: DirectDead sends one message, CleanerDead two, BoomHurt
// one and the synClient death none, which makes the four counted below.
TEST(ZombieLan, HostSendsRemovalsWithTheirFlags) {
    Lan lan(true);
    TestZombie* a = lan.f.SpawnAt(lan.f.Cell(6, 1));
    a->DirectDead({.canDropItem = true, .delay = 0.5f});
    TestZombie* b = lan.f.SpawnAt(lan.f.Cell(6, 2), 0.0f, 2);
    b->CleanerDead(false);
    TestZombie* c = lan.f.SpawnAt(lan.f.Cell(6, 3), 0.0f, 3);
    c->BoomHurt(1800, false);
    TestZombie* d = lan.f.SpawnAt(lan.f.Cell(6, 0), 0.0f, 4);
    // The death clip's event: every peer runs it, nothing is sent.
    d->DirectDead({.canDropItem = true, .delay = 1.0f, .synClient = true});
    auto sent = lan.net.Sent<net::HostMsg::SynBag>();
    ASSERT_EQ(sent.size(), 4u);
    // The 1 in the third place is canDropItem, and the delay of 0.5 travels apart from the codes,
    // in Twofloat.x.
    EXPECT_EQ(sent[0].SynCode, (std::array<int, 4>{1, 2, 1, 0}));
    EXPECT_FLOAT_EQ(sent[0].Twofloat.x, 0.5f);
    EXPECT_EQ(sent[1].SynCode, (std::array<int, 4>{1, 3, 0, 0}));
    EXPECT_EQ(sent[2].SynCode, (std::array<int, 4>{1, 0, 0, 0})) << "the cleaner's hit points reaching 0";
    EXPECT_EQ(sent[3].SynCode, (std::array<int, 4>{1, 1, 0, 0}));
}

TEST(ZombieLan, GuestDecidesNothingByItself) {
    Lan lan(false);
    lan.f.lvm->currLVState = LVState::Fighting;
    TestZombie* z = lan.f.SpawnAt(lan.f.Cell(6, 2));
    // Turns false once the zombie is destroyed, so removal can be checked without touching the raw
    // pointer.
    eng::Ref<ZombieBase> ref = z;
    z->Frozen({-1, 0}, false, 3);
    z->Butter(false);
    z->Ice(false);
    z->Dizzy(2, false);
    z->Hypno(false);
    z->ChangeLine();
    z->TeleportTo({0, 0}, false);
    EXPECT_EQ(z->FrozenLevel(), 0);
    EXPECT_FALSE(z->isButter || z->isIcetrap || z->isDizzy || z->isHypno);
    EXPECT_FALSE(z->IsRunning(z->changeLineRoutine));
    z->Hurt(500, {-1, 0}, false, false);
    EXPECT_EQ(z->State(), ZombieState::Walk) << "a guest's zombie dies by the host's record";
    z->BoomHurt(1800, false);
    z->DirectDead({.canDropItem = true});
    z->CleanerDead(false);
    EXPECT_TRUE(ref);
    // Moving on from this far left must not report a lost battle on a guest, so gameOvers stays
    // empty.
    z->transform()->SetPosition({-7.7f, z->Position().y});
    z->Move();
    EXPECT_TRUE(lan.f.gameOvers.empty()) << "the host ends the battle";
    EXPECT_TRUE(lan.net.Sent<net::HostMsg::SynBag>().empty());

    // The host's records arrive through the same operations with their flags set.
    z->Butter(true);
    z->Dizzy(1, true);
    EXPECT_TRUE(z->isButter && z->isDizzy);
    // The same call as above plus synClient, and now it removes the zombie. z must not be used
    // after this.
    z->DirectDead({.canDropItem = true, .synClient = true});
    EXPECT_FALSE(ref);
}

TEST(ZombieLan, GuestClickGoesToTheHostWithTheLocalName) {
    Lan lan(false);
    lan.gm->LocalPlayerSave = UserSave{};
    // The click message takes its player name from this save, so it has to be filled before the
    // first release.
    lan.gm->LocalPlayerSave->playerName = "guest1";
    TestZombie* z = lan.f.SpawnAt(lan.f.Cell(6, 2));
    z->OnlineId = 12;
    z->PointerRelease();
    // A second release adds no message: the list below still holds exactly one.
    z->PointerRelease();
    EXPECT_TRUE(z->clicks.empty()) << "nothing happens locally";
    auto sent = lan.net.Sent<net::GuestMsg::SynBag>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].OnlineId, 12);
    EXPECT_EQ(sent[0].Type, 2);
    EXPECT_EQ(sent[0].name, "guest1");
    EXPECT_EQ(sent[0].SynCode, (std::array<int, 4>{3, 0, 0, 0}));
}
