// The cob cannon and the hepatica: placement and its cost, the click and the reticle, the shell's
// blast, the recharge, and the records a host takes from its guests.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/physics/Collider2D.h"
#include "net/NetCapture.h"
#include "net/NetCodes.h"
#include "net/NetService.h"
#include "plants/CannonCob.h"
#include "plants/CobCannon.h"
#include "plants/CobCannonTarget.h"
#include "plants/Hepatica.h"
#include "plants/LobFixture.h"
#include "zombies/ZombieBase.h"

namespace {

using test::LobFixture;

// The collider serves as the sign of clickability: a plant without one, or with it switched off,
// counts as not clickable. The tests read it beside the charge state, since the two are expected
// to change together.
bool Clickable(const PlantBase* p) {
    const eng::Collider2D* c = p->gameObject()->GetComponent<eng::Collider2D>();
    return c && c->enabled();
}
// Returns a reference into the plant's clip controller, with no null check, so call it while the
// plant is alive and use the name at once.
const std::string& Clip(const PlantBase* p) { return p->clipController->sequenceName(); }

// --- placement --------------------------------------------------------------------------------

struct CostCase {
    const char* name;
    int cornpults;  // on the two cells, from the left
    // Sun asked on top of the card's cost. It isn't a flat price per cell: one missing kernel-pult
    // costs 150, two cost 250.
    int extra;
};
const CostCase kCosts[] = {{"TwoKernelPults", 2, 0}, {"OneKernelPult", 1, 150}, {"NoKernelPult", 0, 250}};

class CobCost : public testing::TestWithParam<CostCase> {};

// The purse is set around the exact limit. With one kernel-pult the extra is 150, so 649 sun must
// be refused and 650 accepted; placing the cannon then takes the 150 and leaves 500.
TEST_P(CobCost, NeedsAndChargesTheCellsWithoutAKernelPult) {
    LobFixture f;
    const CostCase& c = GetParam();
    Grid* first = f.Cell(3, 2);
    Grid* second = f.Cell(4, 2);
    eng::Ref<PlantBase> pults[2];
    // Fills from the left, so the single kernel-pult of the second case stands on the first cell
    // and the right one stays empty.
    for (int i = 0; i < c.cornpults; ++i) pults[i] = f.Place(PlantType::Cornpult, i == 0 ? first : second);
    PlantBase* probe = f.plants->GetNewPlant(PlantType::CobCannon);
    // Asked while the kernel-pults still stand, because the placement further down removes them
    // and the answer depends on them.
    EXPECT_EQ(CobCannon::ExtraCost(first, second), c.extra);
    f.purse->SunNum(static_cast<float>(500 + c.extra - 1));
    EXPECT_FALSE(probe->SpecialPlantCheck(first, 500, "")) << "one sun short";
    f.purse->SunNum(static_cast<float>(500 + c.extra));
    EXPECT_TRUE(probe->SpecialPlantCheck(first, 500, ""));
    // The probe was made to ask the question and was not put on a cell. It goes before the real
    // cannon is placed, so the checks on the cells concern one cannon.
    probe->Dead({.synClient = true});

    PlantBase* cannon = f.Place(PlantType::CobCannon, first);
    EXPECT_FLOAT_EQ(f.purse->SunNum(), 500.0f) << "the card's own cost is the seed bank's to charge";
    EXPECT_EQ(first->CurrPlantBase(), cannon);
    EXPECT_EQ(second->CurrPlantBase(), cannon);
    // Slots that were not filled hold null and pass as well, so the case without kernel-pults
    // checks nothing here. A filled one may be destroyed already or still be marked dead.
    for (auto& p : pults) EXPECT_TRUE(!p || p->isDead()) << "the kernel-pults under it are gone";
    cannon->Dead({});
    EXPECT_EQ(first->CurrPlantBase(), nullptr);
    EXPECT_EQ(second->CurrPlantBase(), nullptr) << "its death frees both cells";
}

INSTANTIATE_TEST_SUITE_P(Cells, CobCost, testing::ValuesIn(kCosts), test::CaseName());

// What stands on the first cell (column 3) and its right-hand neighbour.
struct PlaceCase {
    const char* name;
    int column;
    PlantType first, second;  // Nope: empty
    bool firstWater, secondWater;
    bool accepted;
};
// Rows two and three differ in the first cell alone: a pot on the right is accepted beside a
// kernel-pult and refused beside an empty cell.
const PlaceCase kPlaces[] = {
    {"LastColumnHasNoNeighbour", 8, PlantType::Cornpult, PlantType::Nope, false, false, false},
    {"KernelPultBesideAnEmptyPot", 3, PlantType::Cornpult, PlantType::Pot, false, false, true},
    {"EmptyCellBesideAPot", 3, PlantType::Nope, PlantType::Pot, false, false, false},
    {"LilyPadBesideAPot", 3, PlantType::Lilypad, PlantType::Pot, true, false, false},
    {"EmptyLandBesideALilyPad", 3, PlantType::Nope, PlantType::Lilypad, false, true, true},
    {"OpenWaterWithoutACarrier", 3, PlantType::Cornpult, PlantType::Nope, false, true, false},
    {"AnotherPlantInTheWay", 3, PlantType::Cornpult, PlantType::PeaShooter, false, false, false},
};

class CobPlace : public testing::TestWithParam<PlaceCase> {};

TEST_P(CobPlace, TakesAKernelPultOrCarrierBesideAFittingCell) {
    LobFixture f;
    const PlaceCase& c = GetParam();
    Grid* first = f.Cell(c.column, 2);
    // For column 8 this gives min(9, 8) = 8, so both pointers name the same cell. The second !=
    // first tests below then keep the neighbour's water flag and plant from being applied to the
    // first cell.
    Grid* second = f.Cell(std::min(c.column + 1, 8), 2);
    first->isWaterGrid = c.firstWater;
    if (second != first) second->isWaterGrid = c.secondWater;
    if (c.first != PlantType::Nope) f.Place(c.first, first);
    if (c.second != PlantType::Nope && second != first) f.Place(c.second, second);
    // Far more than the 500 of the card plus the largest extra of 250, so a refusal comes from the
    // cells and not from the price.
    f.purse->SunNum(9990.0f);
    PlantBase* probe = f.plants->GetNewPlant(PlantType::CobCannon);
    EXPECT_EQ(probe->SpecialPlantCheck(first, 500, ""), c.accepted);
}

INSTANTIATE_TEST_SUITE_P(Cells, CobPlace, testing::ValuesIn(kPlaces), test::CaseName());

// --- the shell ----------------------------------------------------------------------------------

struct BlastCase {
    const char* name;
    bool pvp;
    // 2.5 and 2.7 lie on either side of the 2.6 radius, which pins the edge without resting on an
    // exact float comparison.
    float dx[3];  // the zombies, from the blast point
    // In the player versus player row the 1800 is split among the three zombies hit, 1800 / 3 =
    // 600 for each.
    int loss[3];  // what each loses
};
const BlastCase kBlasts[] = {
    {"FullDamageWithinTheRadius", false, {0.0f, 2.5f, 2.7f}, {1800, 1800, 0}},
    {"SharedInAPlayerVersusPlayerBattle", true, {0.0f, 0.5f, -0.5f}, {600, 600, 600}},
};

class CobBlast : public testing::TestWithParam<BlastCase> {};

TEST_P(CobBlast, HitsWhatStandsWithinTwoPointSix) {
    LobFixture f;
    const BlastCase& c = GetParam();
    if (c.pvp) f.lv->CurrLVType = LVType::PvP;
    const eng::Vec2 at{0.0f, f.Cell(0, 2)->Position.y};
    ZombieBase* z[3];
    for (int i = 0; i < 3; ++i) {
        z[i] = f.Zombie(2, at.x + c.dx[i]);
        // More than the blast can take, so a zombie hit in full is left with 3200 and the loss can
        // be read from its health.
        z[i]->Hp(5000);
    }
    eng::GameObject* obj = GameConf::Get().CannonCob.Instantiate();
    ASSERT_TRUE(obj);
    CannonCob* shell = obj->GetComponent<CannonCob>();
    shell->CreateInit({-5.0f, 2.0f}, at, 1800, false);
    // Ends whatever routines the shell has running, so it is put on the blast point by hand and
    // blasts once, when told to. No frame is stepped in between, so the zombies keep their
    // distances.
    shell->StopAllRoutines();
    shell->transform()->SetPosition(at);
    shell->Blast();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(5000 - z[i]->Hp(), c.loss[i]) << "zombie " << i;
    EXPECT_TRUE(shell->BlastMark->enabled());
}

INSTANTIATE_TEST_SUITE_P(Battles, CobBlast, testing::ValuesIn(kBlasts), test::CaseName());

// --- click, aim, fire, recharge -------------------------------------------------------------------

TEST(CobCannon, ChargesIsAimedAndFiredByHandAndRechargesIn35Seconds) {
    LobFixture f;
    // Has to come before the placement: with no kernel-pult on the two cells, the cannon takes 250
    // extra.
    f.purse->SunNum(1000.0f);
    PlantBase* cannon = f.Place(PlantType::CobCannon, f.Cell(0, 1));
    auto* cob = static_cast<CobCannon*>(cannon);
    EXPECT_FALSE(Clickable(cannon));
    ASSERT_TRUE(f.UntilClip(cannon, "idel"));
    EXPECT_TRUE(Clickable(cannon));

    // A right click while aiming ends the aim; the cannon stays charged and clickable.
    const eng::Vec2 body = cannon->transform()->position() + eng::Vec2{0.0f, 0.5f};
    f.h.ClickWorld(body);
    CobCannonTarget* reticle = CobCannonTarget::Instance();
    ASSERT_TRUE(reticle && reticle->isUsing);
    // The raw pointer calls below are given this converted point, whereas ClickWorld is handed
    // world positions directly.
    const eng::Vec2 away = f.Screen({3.0f, 0.0f});
    f.h.PointerMove(away);
    f.h.PointerDown(away, 3);
    // A frame passes between press and release, so the game gets to run while the button is down.
    f.h.StepFrames(1);
    f.h.PointerUp(away, 3);
    f.h.StepFrames(1);
    EXPECT_FALSE(reticle->isUsing);
    EXPECT_TRUE(cob->ChargeOver);
    EXPECT_TRUE(Clickable(cannon));

    // Aimed at a zombie: the shell comes down on it.
    ZombieBase* z = f.Zombie(3, 4.0f);
    // The shell may destroy the zombie, which would leave z dangling; the reference turns null
    // instead, and the check after the shot accepts that as a kill.
    eng::Ref<ZombieBase> target = z;
    f.h.ClickWorld(body);
    ASSERT_TRUE(reticle->isUsing);
    f.h.ClickWorld(z->transform()->position());
    EXPECT_EQ(Clip(cannon), "shoot");
    EXPECT_FALSE(cob->ChargeOver);
    EXPECT_FALSE(Clickable(cannon));
    ASSERT_TRUE(f.UntilClip(cannon, "unarmedidel"));
    // The recharge is timed from the end of the shoot clip, not from the click. The three seconds
    // waited for the shell are part of the 35.
    const double shotEnd = f.h.world().time().time;
    f.h.StepSeconds(3.0f);
    EXPECT_TRUE(!target || target->Hp() <= 0) << "1800 kills a basic zombie";
    while (!cob->ChargeOver && f.h.world().time().time - shotEnd < 40.0) f.h.StepFrames(1);
    std::printf("recharged %.2f s after the shot\n", f.h.world().time().time - shotEnd);
    EXPECT_NEAR(f.h.world().time().time - shotEnd, 35.0, 0.05);
}

TEST(Hepatica, ChargesAfterOneLoopAndFiresTheShell) {
    LobFixture f;
    // The cast is unchecked and relies on this kind's template carrying a Hepatica.
    auto* hep = static_cast<Hepatica*>(f.Place(PlantType::Hepatica, f.Cell(1, 2)));
    ASSERT_TRUE(f.UntilClip(hep, "charge", 3.0f));
    ASSERT_TRUE(f.UntilClip(hep, "idel", 3.0f));
    EXPECT_TRUE(Clickable(hep));
    ZombieBase* z = f.Zombie(2, 3.0f);
    eng::Ref<ZombieBase> target = z;
    // Fires by direct call, without the pointer or the reticle, so this covers the charge and the
    // shell but not the aiming.
    hep->Shoot(z->transform()->position());
    EXPECT_EQ(Clip(hep), "shoot");
    f.h.StepSeconds(6.0f);
    EXPECT_TRUE(!target || target->Hp() <= 0);
    EXPECT_EQ(Clip(hep), "nochargeidel");
}

// --- the host and its guests ----------------------------------------------------------------

template <auto C>
net::Delivery Deliver(eng::World& w, net::ConnId from, const SynItem& syn) {
    // The constant C supplies both type and subtype, so they can't disagree. The record is encoded
    // and goes through the same delivery as a guest's frame, decoding included.
    net::Frame frame{net::TypeOf(C), net::SubtypeOf(C), net::NetService::Encode(syn)};
    return net::NetService::Of(w).DeliverFromGuest(from, frame);
}

struct HostFixture : LobFixture {
    HostFixture() {
        Make<SocketServer, PvPSelector>();
        Host();
        // The roster of these tests: 1 is Ann, 2 is Bob, and any other connection gets an empty
        // name, which stands for unknown.
        server->PlayerOf = [](net::ConnId c) {
            return c == 1 ? std::string("Ann") : c == 2 ? std::string("Bob") : std::string();
        };
    }
    // A charged plant of Ann's, as a guest's record finds it.
    PlantBase* Ready(PlantType type) {
        purse->SunNum(1000.0f);
        PlantBase* p = Place(type, Cell(0, 1));
        p->PlacePlayer = "Ann";
        // Must equal the OnlineId in FireRecord, or the records would not be addressed to this
        // plant.
        p->OnlineId = 40;
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and can't be
        // used in a function that returns a pointer.
        EXPECT_TRUE(UntilClip(p, "idel"));
        return p;
    }
};

SynItem FireRecord(eng::Vec2 at, int code = 0) {
    SynItem s;
    s.OnlineId = 40;
    s.Type = 1;
    s.Twofloat = at;
    // The second slot holds the code, the aim travels in Twofloat.
    s.SynCode = {0, code, 0, 0};
    return s;
}

struct GuestCase {
    const char* name;
    PlantType kind;
    net::ConnId from;
    int code;  // 0 fire, 1 charged
    eng::Vec2 at;
    // Runs once the plant is charged and before messages are captured; null leaves the plant ready
    // to fire.
    std::function<void(HostFixture&, PlantBase*)> setup;
    bool fires;
};
// The row with a charged record first clears ChargeOver, so a host that wrongly believed the guest
// would be caught by the flag turning true.
const GuestCase kGuests[] = {
    {"OwnersAimFiresTheCannon", PlantType::CobCannon, 1, 0, {2.0f, 0.0f}, nullptr, true},
    {"OwnersAimFiresTheHepatica", PlantType::Hepatica, 1, 0, {2.0f, 0.0f}, nullptr, true},
    {"ATeamMateMayFireInASharedBattle", PlantType::CobCannon, 2, 0, {2.0f, 0.0f}, nullptr, true},
    {"UnknownConnection", PlantType::CobCannon, 3, 0, {2.0f, 0.0f}, nullptr, false},
    {"AChargedRecordFromAGuest",
     PlantType::CobCannon,
     1,
     1,
     {2.0f, 0.0f},
     [](HostFixture&, PlantBase* p) { static_cast<CobCannon*>(p)->ChargeOver = false; },
     false},
    {"WhileRecharging",
     PlantType::CobCannon,
     1,
     0,
     {2.0f, 0.0f},
     [](HostFixture&, PlantBase* p) { static_cast<CobCannon*>(p)->ChargeOver = false; },
     false},
    {"Asleep",
     PlantType::CobCannon,
     1,
     0,
     {2.0f, 0.0f},
     [](HostFixture&, PlantBase* p) { p->GoSleep(true); },
     false},
    {"BeforeTheBattle",
     PlantType::Hepatica,
     1,
     0,
     {2.0f, 0.0f},
     [](HostFixture& f, PlantBase*) { f.lvm->currLVState = LVState::Start; },
     false},
    {"OffTheBoard", PlantType::CobCannon, 1, 0, {0.0f, 100.0f}, nullptr, false},
    {"AnUnknownCode", PlantType::Hepatica, 1, 7, {2.0f, 0.0f}, nullptr, false},
    {"TheOtherTeamInAPlayerVersusPlayerBattle",
     PlantType::CobCannon,
     2,
     0,
     {2.0f, 0.0f},
     [](HostFixture& f, PlantBase*) {
         // Bob's record is the one accepted in the shared battle row; here the teams part him from
         // Ann, and that alone must get it refused.
         f.lv->CurrLVType = LVType::PvP;
         f.lobby->RedTeamNames = {"Ann"};
         f.lobby->BlueTeamNames = {"Bob"};
     },
     false},
};

class GuestRecord : public testing::TestWithParam<GuestCase> {};

TEST_P(GuestRecord, IsTakenOnlyFromWhoMayFireWhileThePlantCanAct) {
    HostFixture f;
    const GuestCase& c = GetParam();
    PlantBase* p = f.Ready(c.kind);
    if (c.setup) c.setup(f, p);
    // Read after the setup, so it includes what the setup changed. For the hepatica it is false
    // and goes unused.
    const bool chargedBefore = c.kind == PlantType::CobCannon && static_cast<CobCannon*>(p)->ChargeOver;
    // Starts after charging and setup, so messages sent during those don't disturb the counts.
    test::NetCapture net(f.h.world());
    Deliver<net::GuestMsg::SynBag>(f.h.world(), c.from, FireRecord(c.at, c.code));
    EXPECT_EQ(Clip(p) == "shoot", c.fires);
    size_t toAll = 0, answers = 0;
    for (const net::SentMessage& m : net.all()) {
        if (!m.Is(net::HostMsg::SynBag)) continue;
        if (m.target == net::Target::All()) ++toAll;
        // A refused shot of a plant still charged is answered to that guest alone: it may aim
        // again.
        if (m.target == net::Target::OneOrAll(c.from)) {
            ++answers;
            auto answer = net::NetService::Decode<SynItem>(m.payload, net::kNoConn, "answer");
            ASSERT_TRUE(answer);
            EXPECT_EQ(answer->SynCode, (std::array<int, 4>{0, 1, 0, 0}));
        }
    }
    EXPECT_EQ(toAll, c.fires ? 1u : 0u) << "the host repeats a shot it fires to every guest";
    const bool known = c.from == 1 || c.from == 2;
    // Read after the delivery. Asleep, before the battle, off the board or on the other team, the
    // plant keeps its charge and the sender gets one answer; while recharging there is no charge
    // to report, so none.
    const bool stillCharged = c.kind == PlantType::CobCannon ? static_cast<CobCannon*>(p)->ChargeOver
                                                             : static_cast<Hepatica*>(p)->Armed();
    EXPECT_EQ(answers, !c.fires && known && c.code == 0 && stillCharged ? 1u : 0u);
    if (c.kind == PlantType::CobCannon && !c.fires) {
        EXPECT_EQ(static_cast<CobCannon*>(p)->ChargeOver, chargedBefore)
            << "a refused record changes nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(Records, GuestRecord, testing::ValuesIn(kGuests), test::CaseName());

TEST(GuestRecord, TheHostAnnouncesTheRecharge) {
    HostFixture f;
    auto* cob = static_cast<CobCannon*>(f.Ready(PlantType::CobCannon));
    // Capturing begins once the cannon is charged, so the two records expected below are the shot
    // and the recharge that follows it.
    test::NetCapture net(f.h.world());
    cob->ShootCannon({2.0f, 0.0f}, false);
    ASSERT_TRUE(f.UntilClip(cob, "unarmedidel"));
    // Just past the 35 seconds counted from the unarmedidel clip, long enough for one recharge.
    f.h.StepSeconds(35.1f);
    const auto sent = net.Sent<net::HostMsg::SynBag>();
    // Fatal, because the lines below index both records.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].SynCode, (std::array<int, 4>{0, 0, 0, 0}));
    EXPECT_EQ(sent[0].Twofloat.x, 2.0f);
    EXPECT_EQ(sent[1].SynCode, (std::array<int, 4>{0, 1, 0, 0}));
}

}  // namespace
