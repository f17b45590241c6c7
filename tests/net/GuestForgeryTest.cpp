// On the host, what a guest sends is done as the player its connection is, never as a name,
// team or player written inside the record; and a guest's placement request is checked against
// that guest's own bank copy and the shared purse before anything is placed or paid.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/MapBase.h"
#include "core/GameManager.h"
#include "core/Grid.h"
#include "core/LVManager.h"
#include "core/MapManager.h"
#include "core/PlayerManager.h"
#include "engine/scene/World.h"
#include "game/GameRoot.h"
#include "hud/GuestBanks.h"
#include "net/NetCapture.h"
#include "net/NetCodes.h"
#include "net/NetService.h"
#include "net/PvPSelector.h"
#include "net/SocketServer.h"
#include "plants/PlantBase.h"
#include "plants/PlantManager.h"
#include "support/Harness.h"

namespace {

constexpr net::ConnId kJia = 1;  // the sender, "甲"
constexpr net::ConnId kYi = 2;   // another guest, "乙", whose name the records forge

// A whole game hosting level 1-1 in its fight, with two guests admitted on connections 1 and 2
// (no sockets: their records are handed to the handlers as the link hands them).
struct Host {
    // Holds the world that the scene lives in, so the pointers below are good only while this
    // struct exists.
    test::Harness h;
    SocketServer* server = nullptr;
    net::NetService* svc = nullptr;
    // Builds a running fight from scratch, in an order that later steps depend on: the scene and
    // profile first, then the open server with both guests in its roster, then the level, the
    // guest's card, the fight and the sun.
    Host() {
        h.world().MakeCurrent();
        BuildGameScene(h.world());
        UserSave save;
        save.playerName = "主机";
        GameManager* gm = GameManager::Instance();
        gm->LoadSave(save, gm->SavePath + "/主机");
        h.StepFrames(1);
        server = SocketServer::Instance();
        svc = &net::NetService::Of(h.world());
        server->isServerOpen = true;
        server->roster.host.Name = "主机";
        gm->isOnline = true;
        server->roster.Admit(kJia, PlayerInfo{"0.5", "甲", false, false});
        server->roster.Admit(kYi, PlayerInfo{"0.5", "乙", false, false});
        LVManager* lvm = LVManager::Instance();
        lvm->StartGame(nullptr, 10001);
        h.StepSeconds(0.2f);
        // The card has to be chosen before the fight begins. The record names 乙, yet the sunflower
        // must end up in the bank of 甲, whose connection sent it; the placement cases below rely
        // on that card in slot 0.
        From<net::GuestMsg::SelectCard>(
            kJia, SelectCard{false, "乙", static_cast<int>(PlantType::SunFlower), 0, 0});
        // These two calls take the level from choosing cards into the fight, and the frames after
        // them let the change settle.
        lvm->StartRunLv();
        lvm->LVStartEFOver();
        h.StepFrames(2);
        // Set after the level has started, so the level's own starting amount does not matter and
        // the placements begin with a known 500.
        PlayerManager::Instance()->SetSunNum(500, true, "");
    }
    // The record type follows from the message code, so a record that does not belong to the code
    // fails to compile. The connection is a separate argument, which lets the record claim one
    // player while it arrives from another.
    template <auto C>
    void From(net::ConnId conn, const net::PayloadOf<C>& record) {
        h.world().MakeCurrent();
        svc->DeliverFromGuest(conn,
                              net::Frame{net::TypeOf(C), net::SubtypeOf(C), net::NetService::Encode(record)});
    }
    // Column and lane count from zero and the list runs lane by lane with nine cells each, so
    // Cell(3, 3) is entry 3 * 9 + 3 = 30. Nothing checks the range.
    Grid* Cell(int col, int lane) { return MapManager::Instance()->GetMap(0)->GridList()[lane * 9 + col]; }
    float Sun() { return PlayerManager::Instance()->GetSunNum(true, ""); }
};

// One request with a false claim in it, and a way to read back under which name the host carried
// it out. Both functions get the host as an argument, so a case can run on a fresh one.
struct Forgery {
    const char* name;
    std::function<void(Host&)> send;
    // What the host did, read back: the name it did it under.
    std::function<std::string(Host&, const test::NetCapture&)> doneAs;
};

// Reads the name from the last record of the given kind. If none was sent it returns a readable
// text instead, which matches no player, so the test fails with a clear message rather than
// reading from an empty list.
template <auto C, class F>
std::string SentName(const test::NetCapture& net, F field) {
    auto sent = net.Sent<C>();
    return sent.empty() ? std::string("(nothing sent)") : field(sent.back());
}

const std::vector<Forgery>& Forgeries() {
    static const std::vector<Forgery> all = {
        {"a placement naming another placer",
         [](Host& f) {
             // The claim is only in the name: the sunflower is in the sender's bank at slot 0 and
             // the sun is enough, so the placement itself is valid and goes through.
             f.From<net::GuestMsg::PlacePlant>(
                 kJia,
                 PlantSpawn{0, "乙", f.Cell(1, 1)->Position, static_cast<int>(PlantType::SunFlower), 0, 0});
         },
         [](Host& f, const test::NetCapture&) {
             PlantBase* p = f.Cell(1, 1)->CurrPlantBase();
             return p ? p->PlacePlayer : std::string("(nothing placed)");
         }},
        {"the confirmation of that placement",
         [](Host& f) {
             // The same kind of placement, but read from the record that goes out to the guests,
             // since the plant and its announcement could carry different names.
             f.From<net::GuestMsg::PlacePlant>(
                 kJia,
                 PlantSpawn{9, "主机", f.Cell(2, 1)->Position, static_cast<int>(PlantType::SunFlower), 0, 0});
         },
         [](Host&, const test::NetCapture& net) {
             return SentName<net::HostMsg::SpawnPlant>(net,
                                                       [](const PlantSpawn& r) { return r.PlacePlayer; });
         }},
        {"a dig naming the host",
         [](Host& f) {
             // Nothing has been planted in that cell. The case is about whose name the dig is
             // announced under, not about what it removes.
             f.From<net::GuestMsg::Shovel>(kJia, ShovelApply{"主机", f.Cell(4, 4)->Position, 1});
         },
         [](Host&, const test::NetCapture& net) {
             return SentName<net::HostMsg::ShovelAnim>(net, [](const ShovelApply& r) { return r.User; });
         }},
        {"a yard switch",
         [](Host& f) {
             f.From<net::GuestMsg::ChangeMap>(kJia, PlayerMap{"乙", {0.0f, 0.0f}});
         },
         [](Host&, const test::NetCapture& net) {
             return SentName<net::HostMsg::ChangeMap>(net, [](const PlayerMap& r) { return r.PlayerName; });
         }},
        {"a card choice",
         [](Host& f) {
             f.From<net::GuestMsg::SelectCard>(
                 kJia, SelectCard{false, "乙", static_cast<int>(PlantType::PeaShooter), 0, 0});
         },
         [](Host&, const test::NetCapture& net) {
             return SentName<net::HostMsg::SelectCard>(net, [](const SelectCard& r) { return r.PlayerName; });
         }},
        {"a ready mark",
         [](Host& f) {
             f.From<net::GuestMsg::SelectPrepare>(kJia, SelectPrepare{"乙", true});
         },
         [](Host& f, const test::NetCapture& net) {
             // Checked first because the forged player could have been marked on the host even if
             // the record sent out names the right one.
             if (f.server->IsReady("乙")) return std::string("乙 marked ready");
             return SentName<net::HostMsg::SelectPrepare>(
                 net, [](const SelectPrepare& r) { return r.PlayerName; });
         }},
        {"a plant ghost",
         [](Host& f) {
             f.From<net::GuestMsg::PlacePreview>(kJia, PlantPreview{"乙", {0.0f, 0.0f}, 1, false});
         },
         [](Host&, const test::NetCapture& net) {
             return SentName<net::HostMsg::PlantPreview>(net,
                                                         [](const PlantPreview& r) { return r.PlayerName; });
         }},
        {"a zombie ghost",
         [](Host& f) {
             f.From<net::GuestMsg::ZombiePreview>(kJia, ZombiePreview{"主机", {0.0f, 0.0f}, 1});
         },
         [](Host&, const test::NetCapture& net) {
             return SentName<net::HostMsg::ZombiePreview>(
                 net, [](const ZombiePreview& r) { return r.PlayerName; });
         }},
        {"a shovel marker",
         [](Host& f) {
             f.From<net::GuestMsg::ShovelPreview>(kJia, ShovelPreview{"乙", {0.0f, 0.0f}, true});
         },
         [](Host&, const test::NetCapture& net) {
             return SentName<net::HostMsg::ShovelPreview>(
                 net, [](const ShovelPreview& r) { return r.PlayerName; });
         }},
        {"a whisper: the sender is the connection's",
         [](Host& f) {
             // Here 乙 is no forgery but the addressee. What goes out must name the sender instead,
             // and the request has no field for that, so it can come only from the connection.
             f.From<net::GuestMsg::PrivateChat>(kJia, PrivateChatMsg{"乙", "你好"});
         },
         [](Host&, const test::NetCapture& net) {
             return SentName<net::HostMsg::PrivateChat>(net,
                                                        [](const PrivateChatMsg& r) { return r.PlayerName; });
         }},
        {"a team change", [](Host& f) { f.From<net::GuestMsg::JoinTeam>(kJia, JoinTeamApply{true}); },
         [](Host&, const test::NetCapture&) {
             // The request carries only a flag, so the name has to come from the connection. The
             // lobby may be absent, and exactly one name is demanded, so a second player moved
             // along with the sender would fail too.
             const PvPSelector* lobby = PvPSelector::Instance();
             return lobby && lobby->RedTeamNames.size() == 1 ? lobby->RedTeamNames[0] : std::string("(none)");
         }},
        {"watching", [](Host& f) { f.From<net::GuestMsg::JoinSpect>(kJia, JoinSpecApply{true}); },
         [](Host& f, const test::NetCapture&) {
             return f.server->spectators.size() == 1 ? f.server->spectators[0] : std::string("(none)");
         }},
    };
    return all;
}

}  // namespace

TEST(GuestForgery, EveryKindOfRequestIsDoneAsTheSendersConnection) {
    for (const Forgery& c : Forgeries()) {
        SCOPED_TRACE(c.name);
        // A new host for each case, so a placement, card or mark from one cannot influence the
        // next.
        Host f;
        // Created after the host is set up, so the records sent while choosing the card and
        // starting the level are not mistaken for the answer.
        test::NetCapture net(f.h.world());
        c.send(f);
        EXPECT_EQ(c.doneAs(f, net), "甲");
    }
}

// Records that name nobody but could still claim what a guest may not do.
TEST(GuestForgery, ClaimsAGuestHasNotEarnedChangeNothing) {
    Host f;
    test::NetCapture net(f.h.world());
    // A cool-down clear with no mint placed, under another guest's name: not honoured, not passed on.
    f.From<net::GuestMsg::CardCD>(kJia, UpdateCardCD{"乙", 0, true});
    EXPECT_TRUE(net.Sent<net::HostMsg::CardCD>().empty());
    // A record from a connection without a roster entry does nothing at all.
    f.From<net::GuestMsg::PlacePlant>(
        7, PlantSpawn{0, "甲", f.Cell(1, 2)->Position, static_cast<int>(PlantType::SunFlower), 0, 0});
    EXPECT_EQ(f.Cell(1, 2)->CurrPlantBase(), nullptr);
    // Covers both records above: nothing at all was sent, not even an answer to the sender.
    EXPECT_TRUE(net.all().empty());
}

// A kind not in the guest's bank, a card still cooling, or a cost beyond the purse: refused
// before anything is placed or paid; the requester alone hears its card is ready again.
TEST(GuestForgery, APlacementBeyondTheGuestsBankIsRefusedAtNoCost) {
    struct Case {
        const char* what;
        PlantType kind;
        int cardId;
        float sun;
        bool placedBefore;  // the slot was used a moment ago, so it cools
    };
    // Each case breaks one condition and meets the others: slot 0 holds a sunflower and not the
    // pea shooter, slot 3 does not exist because one card was chosen, the third card was just
    // used, and 40 sun is less than the card costs.
    const Case cases[] = {
        {"a kind its bank does not hold", PlantType::PeaShooter, 0, 500.0f, false},
        {"a slot it does not have", PlantType::SunFlower, 3, 500.0f, false},
        {"a card still cooling", PlantType::SunFlower, 0, 500.0f, true},
        {"a cost beyond the purse", PlantType::SunFlower, 0, 40.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host f;
        // A real placement starts the cool-down. The assertion makes sure it worked, as otherwise
        // the second request could be accepted or be refused for another reason.
        if (c.placedBefore) {
            f.From<net::GuestMsg::PlacePlant>(kJia, PlantSpawn{0, "", f.Cell(0, 0)->Position,
                                                               static_cast<int>(PlantType::SunFlower), 0, 0});
            ASSERT_NE(f.Cell(0, 0)->CurrPlantBase(), nullptr);
        }
        // Set after the earlier placement, which has paid its cost from the purse. With 500
        // restored, only the cool-down can refuse the third case.
        PlayerManager::Instance()->SetSunNum(c.sun, true, "");
        const int plantsBefore = static_cast<int>(PlantManager::Instance()->plants.size());
        // The bank is looked up by the sender's name and must exist before its first slot is read.
        // The same pointer is read again after the request to compare the cool-down.
        const auto* slots = GuestBanks::Of(f.h.world()).BankOf("甲");
        ASSERT_NE(slots, nullptr);
        const double readyAt = (*slots)[0].readyAt;
        // Starts after the earlier placement, so its announcement is not counted and the single
        // record expected below is the refusal.
        test::NetCapture net(f.h.world());
        f.From<net::GuestMsg::PlacePlant>(
            kJia, PlantSpawn{0, "", f.Cell(3, 3)->Position, static_cast<int>(c.kind), 0, c.cardId});
        EXPECT_EQ(f.Cell(3, 3)->CurrPlantBase(), nullptr);
        // The empty cell alone would not show a plant that was put somewhere else, so the total is
        // compared as well.
        EXPECT_EQ(static_cast<int>(PlantManager::Instance()->plants.size()), plantsBefore);
        EXPECT_FLOAT_EQ(f.Sun(), c.sun) << "nothing paid";
        // Compared exactly, since an untouched value is identical. It is slot 0 in each case, even
        // where the request named slot 3.
        EXPECT_EQ((*slots)[0].readyAt, readyAt) << "the card's cool-down is left as it was";
        // One record in all means that no placement was announced to the guests, and that the
        // refusal was sent once.
        ASSERT_EQ(net.all().size(), 1u);
        EXPECT_TRUE(net.all()[0].Is(net::HostMsg::CardCD));
        EXPECT_EQ(net.all()[0].target, net::Target::OneOrAll(kJia)) << "the requester alone";
        EXPECT_TRUE(net.Sent<net::HostMsg::CardCD>()[0].OK);
    }
}
