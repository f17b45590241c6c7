// The clematis: charges from lightning strikes, the paid click, the guest's click on the host,
// and the energy ball it throws.
#include <gtest/gtest.h>

#include <string>

#include "board/MapWall.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "net/NetCapture.h"
#include "net/NetCodes.h"
#include "net/NetService.h"
#include "net/SocketClient.h"
#include "plants/Clematis.h"
#include "plants/EnergyBall.h"
#include "plants/StarFixture.h"

namespace {

using test::StarFixture;

struct ClematisFixture : StarFixture {
    Clematis* c = nullptr;
    ClematisFixture() {
        c = static_cast<Clematis*>(Place(PlantType::Clematis, Cell(1, 2)));
        c->OnlineId = 7;
        purse->SunNum(50);
    }
    std::string Look() const {
        const eng::Sprite* t = c->REnderer->GetTexture("_SpecialTex");
        return t ? t->path : "";
    }
    void Charge() {
        c->StruckThis();
        c->StruckThis();
    }
    int Balls() { return static_cast<int>(Live<EnergyBall>().size()); }
};

// One strike gives a charge (one of the two one-charge looks), the second the full look, the
// third kills the plant; the host tells the guests of each charge.
TEST(Clematis, StoresTwoStrikesAndDiesOfTheThird) {
    ClematisFixture f;
    f.Host();
    test::NetCapture net(f.h.world());
    eng::Ref<Clematis> ref = f.c;
    f.c->StruckThis();
    EXPECT_EQ(f.c->EnergyNum, 1);
    EXPECT_TRUE(f.Look() == f.c->OneBlue1.path || f.Look() == f.c->OneBlue2.path) << f.Look();
    EXPECT_TRUE(f.c->light2d->on());
    f.c->StruckThis();
    EXPECT_EQ(f.c->EnergyNum, 2);
    EXPECT_EQ(f.Look(), f.c->TwoBlue.path);
    const auto sent = net.Sent<net::HostMsg::SynBag>();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].SynCode[1], 1);
    EXPECT_EQ(sent[1].SynCode[1], 2);
    EXPECT_EQ(f.Look() == f.c->OneBlue1.path, false);
    f.c->StruckThis();
    f.h.StepFrames(2);
    EXPECT_FALSE(ref) << "the third strike killed it";
}

// A guest decides nothing: its strikes come as the host's records.
TEST(Clematis, AGuestTakesItsChargesFromTheHostsRecords) {
    ClematisFixture f;
    f.Guest();
    f.c->StruckThis();
    EXPECT_EQ(f.c->EnergyNum, 0);
    SynItem syn;
    syn.OnlineId = 7;
    syn.Type = 1;
    syn.SynCode = {0, 1, 1, 0};
    f.c->OnlineSynPlant(syn);
    EXPECT_EQ(f.c->EnergyNum, 1);
    EXPECT_EQ(f.Look(), f.c->OneBlue1.path);
    syn.SynCode = {0, 2, 0, 0};
    f.c->OnlineSynPlant(syn);
    EXPECT_EQ(f.c->EnergyNum, 2);
    EXPECT_EQ(f.Look(), f.c->TwoBlue.path);
}

// A guest's click only asks: nothing is paid or thrown until the host's click record comes
// back; a refusal that the host answers with the charge it still holds makes it clickable again.
TEST(Clematis, AGuestsClickWaitsForTheHostsAnswer) {
    ClematisFixture f;
    f.Guest();
    SynItem syn;
    syn.OnlineId = 7;
    syn.Type = 1;
    syn.SynCode = {0, Clematis::kSecondChargeCode, 0, 0};
    f.c->OnlineSynPlant(syn);
    ASSERT_EQ(f.c->EnergyNum, 2);
    test::NetCapture net(f.h.world());
    auto* client = f.h.Make<SocketClient>("SocketClient");
    ASSERT_TRUE(f.c->TryClick());
    EXPECT_TRUE(f.c->Asked());
    EXPECT_FALSE(f.c->Clicked);
    EXPECT_EQ(f.c->EnergyNum, 2) << "the charge stays until the host agrees";
    EXPECT_FALSE(f.c->TryClick()) << "one request at a time";
    EXPECT_FALSE(f.StepUntil([&] { return f.Balls() > 0; }, 3.0f)) << "no ball before the host agrees";
    EXPECT_EQ(net.all().size(), 1u);
    (void)client;

    f.c->OnlineSynPlant(syn);  // the host refused and still holds the charge
    EXPECT_FALSE(f.c->Asked());
    ASSERT_TRUE(f.c->TryClick());
    syn.SynCode = {0, Clematis::kClickCode, 0, 0};
    f.c->OnlineSynPlant(syn);  // the host took it
    EXPECT_FALSE(f.c->Asked());
    EXPECT_EQ(f.c->EnergyNum, 0);
    EXPECT_TRUE(f.StepUntil([&] { return f.Balls() > 0; }, 4.0f));
    EXPECT_FLOAT_EQ(f.purse->SunNum(), 50.0f) << "a guest's purse is the host's to change";
}

struct ClickCase {
    const char* name;
    int sun, charges;
    bool asleep, fighting, paid;
};
const ClickCase kClicks[] = {
    {"ChargedWithFifty", 50, 2, false, true, true},  {"FortyNineSun", 49, 2, false, true, false},
    {"OneCharge", 50, 1, false, true, false},        {"Asleep", 50, 2, true, true, false},
    {"BeforeTheBattle", 50, 2, false, false, false},
};

class ClematisClick : public testing::TestWithParam<ClickCase> {};

// A paid click costs 50 and the ball flies at the next idle frame 45 or 0; anything missing and
// the click does nothing.
TEST_P(ClematisClick, CostsFiftyAndThrowsTheBallOnlyWhenEverythingHolds) {
    const ClickCase& p = GetParam();
    ClematisFixture f;
    for (int i = 0; i < p.charges; ++i) f.c->StruckThis();
    f.purse->SunNum(static_cast<float>(p.sun));
    if (p.asleep) f.c->GoSleep(false);
    if (!p.fighting) f.lvm->currLVState = LVState::Start;
    EXPECT_EQ(f.c->TryClick(), p.paid);
    EXPECT_FLOAT_EQ(f.purse->SunNum(), p.paid ? p.sun - 50.0f : p.sun);
    EXPECT_EQ(f.c->EnergyNum, p.paid ? 0 : p.charges);
    const bool thrown = f.StepUntil([&] { return f.Balls() > 0; }, 4.0f);
    EXPECT_EQ(thrown, p.paid);
    if (p.paid) {
        EXPECT_EQ(f.Look(), "") << "the charge is spent";
        EXPECT_FALSE(f.c->light2d->on());
    }
}

INSTANTIATE_TEST_SUITE_P(Conditions, ClematisClick, testing::ValuesIn(kClicks), test::CaseName());

// The click through the pointer: a press over the plant.
TEST(Clematis, APressOverThePlantPays) {
    ClematisFixture f;
    if (!eng::Camera::Main()) f.cam->gameObject()->AddComponent<eng::Camera>();
    f.Charge();
    f.h.ClickWorld(f.At(f.c) + eng::Vec2{0, 0.6f});
    EXPECT_FLOAT_EQ(f.purse->SunNum(), 0.0f);
    EXPECT_TRUE(f.StepUntil([&] { return f.Balls() > 0; }, 4.0f));
}

// On the host: a guest's click is taken only from a connection the roster knows, for a plant
// that may act, of that player's team, whose owner can pay; then the owner pays once.
struct GuestClickCase {
    const char* name;
    net::ConnId conn;
    bool pvp;
    int charges;
    int sun;
    bool taken;
};
const GuestClickCase kGuestClicks[] = {
    {"Teammate", 1, false, 2, 50, true},      {"UnknownConnection", 9, false, 2, 50, false},
    {"NotCharged", 1, false, 1, 50, false},   {"OwnerCannotPay", 1, false, 2, 49, false},
    {"VersusSameTeam", 1, true, 2, 50, true}, {"VersusOtherTeam", 2, true, 2, 50, false},
};

class ClematisGuestClick : public testing::TestWithParam<GuestClickCase> {};

TEST_P(ClematisGuestClick, IsAppliedOnlyWhereThatGuestMayCauseIt) {
    const GuestClickCase& p = GetParam();
    ClematisFixture f;
    f.Host();
    f.c->PlacePlayer = "Ann";
    f.server->PlayerOf = [](net::ConnId conn) {
        return conn == 1 ? std::string("Cid") : conn == 2 ? std::string("Bob") : std::string();
    };
    if (p.pvp) {
        f.lv->CurrLVType = LVType::PvP;
        f.lobby->RedTeamNames = {"Ann", "Cid"};
        f.lobby->BlueTeamNames = {"Bob"};
    }
    for (int i = 0; i < p.charges; ++i) f.c->StruckThis();
    f.purse->SetSunNum(static_cast<float>(p.sun), true, "Ann");
    SynItem click;
    click.OnlineId = 7;
    click.Type = 1;
    click.name = "Ann";  // a name in the record proves nothing
    click.SynCode = {0, 0, 0, 0};
    test::NetCapture net(f.h.world());
    net::Frame frame{net::TypeOf(net::GuestMsg::SynBag), net::SubtypeOf(net::GuestMsg::SynBag),
                     net::NetService::Encode(click)};
    net::NetService::Of(f.h.world()).DeliverFromGuest(p.conn, frame);
    net::NetService::Of(f.h.world()).DeliverFromGuest(p.conn, frame);  // the same click again
    EXPECT_EQ(f.c->Clicked, p.taken);
    EXPECT_FLOAT_EQ(f.purse->GetSunNum(true, "Ann"), p.taken ? p.sun - 50.0f : p.sun) << "paid once at most";
    // The host tells every guest of a click it took (the one that asked learns it so); a click
    // it refused while charged is answered to that guest alone with the charge.
    size_t clicks = 0, answers = 0;
    for (const net::SentMessage& m : net.all()) {
        auto r = net::NetService::Decode<SynItem>(m.payload, net::kNoConn, "sent");
        if (!r || r->SynCode[1] == Clematis::kFirstChargeCode) continue;
        if (m.target == net::Target::All() && r->SynCode[1] == Clematis::kClickCode) ++clicks;
        if (m.target == net::Target::OneOrAll(p.conn) && r->SynCode[1] == Clematis::kSecondChargeCode)
            ++answers;
    }
    EXPECT_EQ(clicks, p.taken ? 1u : 0u);
    EXPECT_EQ(answers, !p.taken && p.conn != 9 && p.charges == 2 ? 2u : 0u) << "both copies are answered";
    EXPECT_EQ(f.StepUntil([&] { return f.Balls() > 0; }, 4.0f), p.taken);
}

INSTANTIATE_TEST_SUITE_P(Senders, ClematisGuestClick, testing::ValuesIn(kGuestClicks), test::CaseName());

// The ball hurts each zombie of its lane once for 900 as a blast, passes those of other lanes
// its collider touches, hurts an enemy plant it passes once, and a refusing wall ends it.
TEST(EnergyBall, PiercesItsLaneAndHurtsEachOnce) {
    StarFixture f;
    auto* ball = f.Shot<EnergyBall>(GameConf::Get().EnergyBall);
    const float y = f.LaneY(2);
    ball->Init(900, {f.Cell(0, 2)->Position.x, y}, 2, {1, 0}, 599, false);
    ball->rigibody->SetVelocity({0, 0});
    eng::Ref<EnergyBall> ref = ball;
    for (int i = 0; i < 5; ++i) {
        ZombieBase* z = f.Post(2, f.Cell(i + 1, 2)->Position.x, 2000);
        ball->TriggerEnter(f.BodyOf(z));
        ball->TriggerEnter(f.BodyOf(z));
        EXPECT_EQ(z->Hp(), 1100) << "zombie " << i;
    }
    ZombieBase* other = f.Post(1, f.Cell(6, 1)->Position.x, 2000);
    ball->TriggerEnter(f.BodyOf(other));
    EXPECT_EQ(other->Hp(), 2000);
    PlantBase* enemy = f.Place(PlantType::Tallnut, f.Cell(7, 2));
    enemy->isHypno = true;
    ball->transform()->SetPosition({f.Cell(7, 2)->Position.x + 0.1f, y});
    ball->UpdateThis();
    ball->UpdateThis();
    EXPECT_EQ(enemy->Hp(), enemy->MaxHp() - 900);
    ASSERT_TRUE(ref) << "it flies on";
    eng::GameObject* wall = f.h.world().CreateObject("Wall");
    wall->SetTag("Wall");
    auto* box = wall->AddComponent<eng::BoxCollider2D>();
    MapWall* mw = wall->AddComponent<MapWall>();
    ball->TriggerEnter(box);
    EXPECT_TRUE(ref) << "a wall that lets it pass";
    mw->BlockRight = true;
    ball->TriggerEnter(box);
    EXPECT_FALSE(ref) << "a wall that refuses it";
}

}  // namespace
