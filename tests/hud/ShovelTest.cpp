/*
 * Drives the shovel in a test world: taking it with a key, digging by cell or by pointer, the
 * place of its box on the screen, and the messages a host sends about it. ShovelBench builds the
 * yard, the managers and the local save. Put fills cells; Dig then calls ClearPlant directly,
 * while PressWithShovel goes through key, camera and mouse, so the two enter the shovel at
 * different levels. Stack reads back what a cell still holds. Dig and the key presses step a frame
 * before their result is read. The two tests of the box's place build their own worlds without a
 * yard.
 */
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../board/YardFixture.h"
#include "../net/NetCapture.h"
#include "BankFixture.h"
#include "board/Placement.h"
#include "board/Snow.h"
#include "core/GameManager.h"
#include "core/LV.h"
#include "core/PlayerManager.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "hud/ChooserBuilder.h"
#include "hud/HudNetHandlers.h"
#include "hud/SeedBank.h"
#include "hud/Shovel.h"
#include "net/NetService.h"
#include "net/PvPSelector.h"
#include "net/SocketServer.h"
#include "plants/PlantBase.h"
#include "plants/PlantManager.h"
#include "support/ParamName.h"

using P = PlantType;

namespace {

// Case tables are named by their rows.
struct {
    // Works for a row struct of any shape that has a name member. The name becomes part of the
    // test's name, so rows of one table must not share one.
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        return test::ParamName(info.param.name);
    }
} ByName;

// A plant that notes whether it went off as it died.
struct Explosive : test::TestPlant {
    bool wentOff = false;
    void DeadrattleEvent() override { wentOff = true; }
};

// A front yard in a fight, with the plant registry, the bank and the shovel; the local player
// "me" has won the shovel. The camera looks at the yard, so pointer positions are world points.
struct ShovelBench : test::YardFixture {
    SeedBank* bank = nullptr;
    Shovel* shovel = nullptr;
    FrontYard* yard = nullptr;

    ShovelBench() {
        Make<GameManager, LV, PlantManager, PlayerManager, PvPSelector, SocketServer>();
        bank = h.Make<SeedBank>("SeedBank");
        shovel = h.Make<Shovel>("Shovel");
        PlantManager::RegisterClasses(h.world());
        Snow::RegisterClass(h.world());
        cam->gameObject()->AddComponent<eng::Camera>();
        cam->transform()->SetZ(-10.0f);
        yard = Build();
        cam->SetPosition(0, 0);
        UserSave me;
        me.playerName = "me";
        // Key one needs both this flag and the fighting state set below; the ShovelTake rows
        // switch off one at a time and expect the shovel to stay put.
        me.ShovelUnLock = true;
        gm->LocalPlayerSave = me;
        lvm->currLVState = LVState::Fighting;
        h.StepFrames(1);
    }
    // Cells lie row by row, nine to a row: column 3 of row 2 is index 2 * 9 + 3 = 21. There is no
    // range check.
    Grid* Cell(int c, int r) { return yard->gridList[static_cast<size_t>(r * 9 + c)]; }
    // Plants through the real placement code, so a cell's main, carried and protecting links come
    // from there. A refused placement fails the test but still returns the plant. The PvP tests
    // pass another player's name as who to put an opponent's plant on the yard.
    PlantBase* Put(P kind, Grid* g, const std::string& who = "me") {
        PlantBase* p = plants->GetNewPlant(kind);
        EXPECT_TRUE(Placement::Of(h.world()).PlantConfirm(p, g, NeedSunCode::Free, PlaceCode::Quiet, who))
            << PlantTypeName(kind);
        return p;
    }
    // Snow and cell point at each other, and both links are set by hand because the snow is made
    // directly.
    Snow* SnowOn(Grid* g, int lvl) {
        Snow* s = h.Make<Snow>("Snow");
        s->grid = g;
        s->snowLvl = lvl;
        g->snow = s;
        return s;
    }
    // The kinds standing on the cell: main, carried and protecting plant, sorted.
    static std::vector<P> Stack(const Grid* g) {
        std::vector<P> out;
        // Carried and protecting plants are reached through the main one, so a pumpkin left alone
        // after a dig is seen only if the cell now reports it as its main plant.
        if (PlantBase* m = g->CurrPlantBase()) {
            out.push_back(m->GetPlantType());
            if (PlantBase* c = m->CarryPlant.Get()) out.push_back(c->GetPlantType());
            if (PlantBase* p = m->ProtectPlant.Get()) out.push_back(p->GetPlantType());
        }
        // Sorting by enum value lets a test compare contents without knowing which plant carries
        // which.
        std::sort(out.begin(), out.end());
        return out;
    }
    // Skips the key, the pointer and the reach check of a press. The result is ClearPlant's own
    // answer, taken before the frame is stepped.
    bool Dig(Grid* g, const std::string& who = "me") {
        bool dug = shovel->ClearPlant(g, g->Position, who);
        h.StepFrames(1);
        return dug;
    }
    // Takes the shovel with the key and presses the primary button at a world point.
    void PressWithShovel(eng::Vec2 at) {
        h.PointerMove(eng::Camera::Main()->WorldToScreen(at));
        // The same key also puts the shovel away, so it is pressed only when the shovel is not in
        // hand yet.
        if (!shovel->IsShovel()) {
            h.KeyDown(SDLK_1);
            h.StepFrames(1);
            h.KeyUp(SDLK_1);
        }
        // A failed ASSERT leaves just this helper; the calling test runs on without the click.
        ASSERT_TRUE(shovel->IsShovel());
        h.Click(eng::Camera::Main()->WorldToScreen(at));
    }
};

// One entry of after is one dig, and the last entry has to be empty because the test ends by
// digging a bare cell.
struct DigCase {
    std::string name;
    bool water;
    std::vector<P> build;               // placed in this order
    std::vector<std::vector<P>> after;  // the cell's stack after each dig
};

class ShovelDigOrder : public testing::TestWithParam<DigCase> {};

TEST_P(ShovelDigOrder, TopPlantGoesFirst) {
    const DigCase& c = GetParam();
    ShovelBench b;
    Grid* g = b.Cell(3, 2);
    // Set before the planting loop, so that placement already sees the cell as water.
    g->isWaterGrid = c.water;
    for (P kind : c.build) b.Put(kind, g);
    for (size_t i = 0; i < c.after.size(); ++i) {
        EXPECT_TRUE(b.Dig(g)) << "dig " << i;
        // A copy is sorted, since the row is const and Stack returns its kinds in sorted order.
        auto want = c.after[i];
        std::sort(want.begin(), want.end());
        EXPECT_EQ(ShovelBench::Stack(g), want) << "after dig " << i;
    }
    EXPECT_FALSE(b.Dig(g)) << "an empty cell digs nothing";
}

// The fullest row peels from the top: the pea shooter goes first out of its pumpkin, then the
// pumpkin, then the lily pad, and a fourth dig finds nothing.
INSTANTIATE_TEST_SUITE_P(
    Stacks, ShovelDigOrder,
    testing::Values(DigCase{"PlantInPumpkin", false, {P::PeaShooter, P::Pumpkin}, {{P::Pumpkin}, {}}},
                    DigCase{"PlantOnLilyPad", true, {P::Lilypad, P::PeaShooter}, {{P::Lilypad}, {}}},
                    DigCase{"PumpkinOnLilyPad", true, {P::Lilypad, P::Pumpkin}, {{P::Lilypad}, {}}},
                    DigCase{"PlantInPumpkinOnLilyPad",
                            true,
                            {P::Lilypad, P::PeaShooter, P::Pumpkin},
                            {{P::Lilypad, P::Pumpkin}, {P::Lilypad}, {}}}),
    ByName);

// Digging and keeping the shovel are separate outcomes: a near press digs and uses it up, a
// middling one does neither, and a far one puts it away without digging.
struct ReachCase {
    std::string name;
    float offset;  // left of the corner cell's centre
    bool dug;
    bool stillInHand;
};

class ShovelReach : public testing::TestWithParam<ReachCase> {};

TEST_P(ShovelReach, PressDistanceDecides) {
    const ReachCase& c = GetParam();
    ShovelBench b;
    // Column 0 has no neighbour on its left, so a press further out cannot land on another cell.
    Grid* g = b.Cell(0, 2);
    b.Put(P::PeaShooter, g);
    b.PressWithShovel(g->Position + eng::Vec2{-c.offset, 0.0f});
    EXPECT_EQ(g->CurrPlantBase() == nullptr, c.dug);
    EXPECT_EQ(b.shovel->IsShovel(), c.stillInHand);
}

// The limits themselves are not pinned: the digging reach lies between 0.9 and 1.2, and the
// distance that drops the shovel between 1.2 and 1.7.
INSTANTIATE_TEST_SUITE_P(Presses, ShovelReach,
                         testing::Values(ReachCase{"Near", 0.9f, true, false},
                                         ReachCase{"Between", 1.2f, false, true},
                                         ReachCase{"Far", 1.7f, false, false}),
                         ByName);

TEST(Shovel, StaysBesideTheBankAtEveryWindowShape) {
    // The bank rides with the camera, so it keeps its place in the 1920 x 1080 design layout,
    // which every window shows whole and centred; the shovel box must keep its place there too.
    test::Harness h;
    eng::GameObject* canvas = h.world().CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
    Shovel* shovel = ChooserBuilder::BuildShovel(h.world(), canvas);
    auto* rt = shovel->GetComponent<eng::RectTransform>();
    // Undoes the window's scaling and centring to get back to design coordinates. At 1024 x 768
    // the scale is min(0.533, 0.711) = 0.533, so design x 1040 is drawn at 512 + 80 * 0.533 =
    // 554.7 and comes back as 1040.
    auto designPoint = [&](float w, float ht) {
        h.world().Service<eng::RenderSystem>().SetScreenSize({w, ht});
        const float s = std::min(w / 1920.0f, ht / 1080.0f);
        const eng::Vec2 p = rt->ScreenPosition();
        return eng::Vec2{960.0f + (p.x - w / 2) / s, 540.0f + (p.y - ht / 2) / s};
    };
    const eng::Vec2 reference = designPoint(1920, 1080);
    EXPECT_NEAR(reference.x, 1040.0f, 0.5f);
    for (eng::Vec2 size :
         {eng::Vec2{1920, 886}, eng::Vec2{2520, 1080}, eng::Vec2{1024, 768}, eng::Vec2{1280, 720}}) {
        const eng::Vec2 at = designPoint(size.x, size.y);
        EXPECT_NEAR(at.x, reference.x, 0.5f) << size.x << "x" << size.y;
        EXPECT_NEAR(at.y, reference.y, 0.5f) << size.x << "x" << size.y;
    }
}

// A bank of many slots reaches past the box's usual place: the box moves out to the bank's end,
// at every shape, and stays at its place beside a bank that ends before it.
TEST(Shovel, MovesOutBesideABankOfManySlots) {
    for (eng::Vec2 size : {eng::Vec2{1920, 1080}, eng::Vec2{2340, 1080}, eng::Vec2{1024, 768}})
        for (int slots : {6, 9, 12, 15}) {
            SCOPED_TRACE(std::to_string(slots) + " slots at " + std::to_string(static_cast<int>(size.x)) +
                         "x" + std::to_string(static_cast<int>(size.y)));
            // A new world for each pair of size and slot count, so a box moved by an earlier bank
            // cannot carry over.
            test::BankFixture f;
            f.h.world().Service<eng::RenderSystem>().SetScreenSize(size);
            eng::GameObject* canvas = f.h.world().CreateObject("Canvas");
            canvas->AddComponent<eng::Canvas>();
            Shovel* shovel = ChooserBuilder::BuildShovel(f.h.world(), canvas);
            auto* rt = shovel->GetComponent<eng::RectTransform>();
            // Read before the bank gets its row of slots; this is the place a narrow bank must
            // leave unchanged.
            const eng::Vec2 home = rt->anchoredPosition();
            f.Row(slots);
            f.h.StepFrames(2);
            const float bankEnd = f.Screen(f.bank->RightEdge()).x;
            // Subtracting the mapped zero point cancels the canvas offset and leaves the box's
            // width in screen pixels; half of it is taken off the box's centre.
            const float boxLeft =
                rt->ScreenPosition().x -
                0.5f * (rt->CanvasToScreen({rt->sizeDelta().x, 0.0f}).x - rt->CanvasToScreen({0.0f, 0.0f}).x);
            EXPECT_GE(boxLeft, bankEnd - 0.5f) << "the box covers the bank's last slots";
            if (slots <= 9) {
                EXPECT_NEAR(rt->anchoredPosition().x, home.x, 0.01f) << "a narrow bank moved the box";
            } else {
                // The gap may be at most a fifth of the box's own width, so the box cannot pass by
                // simply jumping far right.
                EXPECT_LT(boxLeft - bankEnd, 0.2f * (rt->CanvasToScreen({rt->sizeDelta().x, 0.0f}).x -
                                                     rt->CanvasToScreen({0.0f, 0.0f}).x))
                    << "the box is left far from the bank";
            }
            EXPECT_NEAR(rt->anchoredPosition().y, home.y, 0.01f);
        }
}

TEST(Shovel, ClearsTwoLevelsOfSnowAndLeavesIceRoadsAlone) {
    ShovelBench b;
    Grid* g = b.Cell(4, 1);
    // Starting from an odd level shows the floor: 3 drops to 1, and the second dig stops at 0
    // rather than going to -1.
    Snow* snow = b.SnowOn(g, 3);
    b.Put(P::PeaShooter, g);
    EXPECT_TRUE(b.Dig(g));
    EXPECT_EQ(snow->snowLvl, 1);
    EXPECT_TRUE(b.Dig(g));
    EXPECT_EQ(snow->snowLvl, 0);
    EXPECT_NE(g->CurrPlantBase(), nullptr) << "the snow went first";

    // Snow on an ice road with no plant: the local player's press digs nothing.
    Grid* road = b.Cell(6, 3);
    Snow* roadSnow = b.SnowOn(road, 2);
    road->IceRoadNum(1);
    // Goes through a real press, because the rule concerns the local player's click; Dig would
    // call ClearPlant straight away.
    b.PressWithShovel(road->Position);
    EXPECT_EQ(roadSnow->snowLvl, 2);
    EXPECT_TRUE(b.shovel->IsShovel());
}

TEST(Shovel, DugExplosiveDoesNotGoOff) {
    ShovelBench b;
    Grid* g = b.Cell(2, 2);
    auto* bomb = b.h.Make<Explosive>("Bomb");
    // Both links are made by hand, as this plant does not pass through Placement.
    bomb->currGrid(g);
    g->currPlantBase = bomb;
    bomb->transform()->SetPosition(g->Position);
    EXPECT_TRUE(b.Dig(g));
    // Without this check a bomb that was never removed would also pass the next line.
    EXPECT_TRUE(bomb->isDead());
    EXPECT_FALSE(bomb->wentOff);
}

struct TakeCase {
    std::string name;
    // Runs on a bench that already allows the shovel, so a row breaks exactly one condition.
    std::function<void(ShovelBench&)> setup;
    bool taken;
};

class ShovelTake : public testing::TestWithParam<TakeCase> {};

TEST_P(ShovelTake, KeyOneTakesItOnlyWhenAllowed) {
    ShovelBench b;
    GetParam().setup(b);
    b.h.KeyDown(SDLK_1);
    b.h.StepFrames(1);
    EXPECT_EQ(b.shovel->IsShovel(), GetParam().taken);
}

INSTANTIATE_TEST_SUITE_P(
    Guards, ShovelTake,
    testing::Values(
        TakeCase{"Fighting", [](ShovelBench&) {}, true},
        TakeCase{"BeforeTheFight", [](ShovelBench& b) { b.lvm->currLVState = LVState::Start; }, false},
        TakeCase{"NotWon", [](ShovelBench& b) { b.gm->LocalPlayerSave->ShovelUnLock = false; }, false}),
    ByName);

TEST(Shovel, PvPOtherTeamsPlantsStay) {
    ShovelBench b;
    b.lv->CurrLVType = LVType::PvP;
    b.lobby->RedTeamNames = {"me", "red2"};
    b.lobby->BlueTeamNames = {"blue1"};
    Grid* g = b.Cell(1, 1);
    b.Put(P::PeaShooter, g, "blue1");
    EXPECT_FALSE(b.Dig(g, "me"));
    EXPECT_NE(g->CurrPlantBase(), nullptr);
    b.Put(P::PeaShooter, b.Cell(2, 1), "red2");
    EXPECT_TRUE(b.Dig(b.Cell(2, 1), "me")) << "a team mate's plant may be dug";
}

TEST(Shovel, SameCellSendsNoNewPreview) {
    ShovelBench b;
    b.gm->isOnline = true;
    b.server->isServerOpen = true;
    test::NetCapture net(b.h.world());
    Grid* g = b.Cell(3, 3);
    auto* camera = eng::Camera::Main();
    b.h.PointerMove(camera->WorldToScreen(g->Position));
    // The release and the extra frame make the next KeyDown a new press instead of a held key.
    auto toggle = [&] {
        b.h.KeyDown(SDLK_1);
        b.h.StepFrames(1);
        b.h.KeyUp(SDLK_1);
        b.h.StepFrames(1);
    };
    toggle();  // taken: shown at the cell
    toggle();  // away: hidden
    toggle();  // taken again over the same cell: nothing new
    auto sent = net.Sent<net::HostMsg::ShovelPreview>();
    // Three presses give two messages: shown, then hidden. The third takes the shovel over the
    // cell shown last and stays silent.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(sent[0].isShow);
    EXPECT_EQ(sent[0].GridPos, g->Position);
    EXPECT_FALSE(sent[1].isShow);
    b.h.PointerMove(camera->WorldToScreen(b.Cell(4, 3)->Position));
    b.h.StepFrames(1);
    EXPECT_EQ(net.Sent<net::HostMsg::ShovelPreview>().size(), 3u) << "a new cell is shown";
}

TEST(Shovel, TheHostDigsForTheConnectionsGuestOnItsMirroredCell) {
    ShovelBench b;
    b.gm->isOnline = true;
    b.server->isServerOpen = true;
    // Connects the guest's shovel message to its handler; the frames delivered below depend on it.
    RegisterHudNetHandlers(b.h.world());
    b.server->PlayerOf = [](net::ConnId conn) { return conn == 3 ? std::string("blue1") : std::string(); };
    b.lv->CurrLVType = LVType::PvP;
    b.lobby->RedTeamNames = {"me"};
    b.lobby->BlueTeamNames = {"blue1", "blue2"};
    Grid* mine = b.Cell(7, 2);    // where the guest pointed, in its own view
    Grid* theirs = b.Cell(2, 2);  // the same cell in the host's view
    // Both cells hold a plant the guest may dig, so a host that forgot to mirror would visibly
    // clear the wrong one.
    b.Put(P::PeaShooter, mine, "blue1");
    b.Put(P::PeaShooter, theirs, "blue1");
    test::NetCapture net(b.h.world());
    net::NetService& svc = net::NetService::Of(b.h.world());
    auto frame = [](const ShovelApply& r) {
        return net::Frame{net::TypeOf(net::GuestMsg::Shovel), net::SubtypeOf(net::GuestMsg::Shovel),
                          net::NetService::Encode(r)};
    };
    svc.DeliverFromGuest(9, frame({"blue1", mine->Position, 1}));  // no admitted guest there
    EXPECT_TRUE(net.all().empty());
    // The record claims "me", who is on the red team and could not dig a blue plant. The dig
    // succeeds because the player is looked up from connection 3.
    svc.DeliverFromGuest(3, frame({"me", mine->Position, 1}));  // the name in the record is not read
    b.h.StepFrames(1);
    EXPECT_EQ(theirs->CurrPlantBase(), nullptr);
    EXPECT_NE(mine->CurrPlantBase(), nullptr);
    auto sent = net.Sent<net::HostMsg::ShovelAnim>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].User, "blue1");
    // A request that digs nothing is still announced.
    svc.DeliverFromGuest(3, frame({"", mine->Position, 1}));
    EXPECT_EQ(net.Sent<net::HostMsg::ShovelAnim>().size(), 2u);
}

}  // namespace
