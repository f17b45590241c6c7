/*
 * Checks how puddles look, soak plants, dry up and stay in step between host and guest. Each test
 * lays puddles through the fixture, which enters them in the map manager's puddles list, and then
 * moves time on with StepSeconds, calls the yard's TimeChange or delivers a network record. The
 * list and the cell's isHavePuddle flag change at different moments: a puddle told to disappear
 * leaves the list at once, while its cell stays marked until the fade has ended.
 */
#include <gtest/gtest.h>

#include "board/BoardNetHandlers.h"
#include "board/FrontYard.h"
#include "board/Puddle.h"
#include "core/GameConf.h"
#include "core/LVManager.h"
#include "core/SkyManager.h"
#include "net/NetCapture.h"
#include "net/NetCodes.h"
#include "net/SynBagRouter.h"
#include "zombies/RegistryFixture.h"

namespace {

struct PuddleFixture : test::RegistryFixture {
    // The yard is built before any test body runs, since the tests go straight on to ask for its
    // cells and for map 0.
    PuddleFixture() { Yard(); }
    // A listed puddle over the cells, as a yard lays one.
    Puddle* Lay(std::vector<Grid*> cells, int id = 0) {
        eng::GameObject* obj = GameConf::Get().Puddle.Instantiate();
        Puddle* p = obj ? obj->GetComponent<Puddle>() : nullptr;
        if (!p) return nullptr;
        // cells must hold at least one entry, because front() on an empty vector is undefined. The
        // first cell gives the position for the whole puddle.
        p->CreateInit(cells, cells.front()->Position, id);
        // Listing is a separate step from CreateInit; without it the drying and guest tests would
        // find no puddle to remove.
        maps->puddles.push_back(p);
        return p;
    }
    PlantBase* Standing(Grid* g, PlantType kind) {
        PlantBase* p = Plant(g, kind);
        // A large round number keeps the plant alive through the blows and lets the loss be read
        // off directly.
        p->hp = 1000.0f;
        return p;
    }
};

}  // namespace

TEST(Puddle, PictureFollowsItsSize) {
    PuddleFixture f;
    Puddle* one = f.Lay({f.Cell(0, 0)});
    Puddle* two = f.Lay({f.Cell(0, 1), f.Cell(1, 1)});
    Puddle* three = f.Lay({f.Cell(0, 2), f.Cell(1, 2), f.Cell(2, 2)});
    ASSERT_TRUE(one && two && three);
    EXPECT_EQ(one->spriteRenderer->sprite().path, "art/yard/Puddle1.svg");
    EXPECT_EQ(two->spriteRenderer->sprite().path, two->Puddle2.path);
    EXPECT_EQ(three->spriteRenderer->sprite().path, three->Puddle3.path);
    // The last of the three cells is checked, so marking just the first one would not pass.
    EXPECT_TRUE(f.Cell(2, 2)->isHavePuddle);
    EXPECT_EQ(one->color.a, 0.0f) << "it fades in";
}

TEST(Puddle, SoaksOrdinaryLandPlantsAfterTheFadeIn) {
    struct Case {
        PlantType kind;
        bool soaked;
    };
    const Case cases[] = {{PlantType::PeaShooter, true}, {PlantType::SunFlower, true},
                          {PlantType::Lilypad, false},   {PlantType::Pot, false},
                          {PlantType::CobCannon, false}, {PlantType::MoonTombStone, false},
                          {PlantType::Tanglekelp, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        PuddleFixture f;
        Grid* g = f.Cell(3, 2);
        PlantBase* p = f.Standing(g, c.kind);
        PlantBase* carried = nullptr;
        if (p->CanCarryOtherPlant()) {
            // A pot or lily pad gets a passenger put straight into CarryPlant, to show that
            // sparing the carrier does not pass the damage on to what it carries.
            carried = f.h.Make<test::KindPlant>("Carried");
            carried->hp = 1000.0f;
            p->CarryPlant = carried;
        }
        Puddle* puddle = f.Lay({g});
        // The two checks bracket the end of the fade-in: not yet hurting at 2.45 s, hurting at
        // 2.65 s.
        f.h.StepSeconds(2.45f);
        EXPECT_FALSE(puddle->IsHurting());
        f.h.StepSeconds(0.2f);
        EXPECT_TRUE(puddle->IsHurting());
        f.h.StepSeconds(2.1f);  // two blows
        // Two blows of 20 take 1000 down to 960. The blows are whole numbers, so the floats can be
        // compared exactly.
        EXPECT_EQ(p->hp, c.soaked ? 960.0f : 1000.0f);
        if (carried) {
            EXPECT_EQ(carried->hp, 1000.0f) << "the carried plant is spared too";
        }
    }
}

TEST(Puddle, RemovedWhileFadingInFadesFromFullAndNeverHurts) {
    PuddleFixture f;
    test::NetCapture net(f.h.world());
    f.Host();
    Grid* g = f.Cell(1, 1);
    PlantBase* p = f.Standing(g, PlantType::PeaShooter);
    // A Ref is held instead of a raw pointer because the puddle is destroyed during the test, and
    // the Ref then tests false.
    eng::Ref<Puddle> puddle = f.Lay({g}, 7);
    f.h.StepSeconds(1.0f);
    puddle->StartDisappear();
    // Alpha jumps to full although the fade-in was only 1 s old, so the fade-out starts from 1.
    EXPECT_EQ(puddle->color.a, 1.0f);
    EXPECT_TRUE(f.maps->puddles.empty());
    auto sent = net.Sent<net::HostMsg::SynBag>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Type, 3);
    EXPECT_EQ(sent[0].OnlineId, 7);
    f.h.StepSeconds(1.5f);
    EXPECT_TRUE(g->isHavePuddle) << "the cell stays wet while it fades";
    f.h.StepSeconds(1.0f);
    EXPECT_FALSE(g->isHavePuddle);
    EXPECT_FALSE(puddle);
    // By now 3.5 s have passed since laying, beyond the point where an undisturbed puddle starts
    // to hurt, so full health shows that the early removal stopped the damage for good.
    EXPECT_EQ(p->hp, 1000.0f);
}

TEST(Puddle, DryWeatherEvaporatesThemOneAtATime) {
    PuddleFixture f;
    f.lvm->currLVState = LVState::Fighting;
    auto* yard = static_cast<FrontYard*>(f.maps->GetMap(0));
    for (int i = 0; i < 3; ++i) f.Lay({f.Cell(i, i)}, i + 1);
    // While it rains (below the level that lays new ones) none dries.
    f.sky->rainScale = 2;
    // At four chances in fifteen a minute, sixty dry minutes would almost surely remove a puddle,
    // so three left means that rain holds drying back.
    for (int minute = 0; minute < 60; ++minute) yard->TimeChange(f.sky->time);
    EXPECT_EQ(f.maps->puddles.size(), 3u);
    // Dry: a minute dries one puddle four times in fifteen, never more than one a minute.
    f.sky->rainScale = 0;
    int minutes = 0;
    size_t left = 3;
    // Three puddles need about 11 minutes on average (3 x 15 / 4); the limit of 200 just keeps a
    // failure from looping forever.
    while (!f.maps->puddles.empty() && minutes < 200) {
        yard->TimeChange(f.sky->time);
        ++minutes;
        // One is added to the new size instead of taken from the old, which keeps the unsigned
        // arithmetic from wrapping below zero.
        EXPECT_GE(f.maps->puddles.size() + 1, left);
        left = f.maps->puddles.size();
    }
    EXPECT_TRUE(f.maps->puddles.empty()) << "all dry after " << minutes << " minutes";
    EXPECT_GE(minutes, 3);
}

TEST(Puddle, GuestDriesTheListedPuddleWithTheHostsId) {
    PuddleFixture f;
    RegisterBoardNetHandlers(f.h.world());
    f.Guest();
    Puddle* kept = f.Lay({f.Cell(0, 0)}, 4);
    Puddle* dried = f.Lay({f.Cell(0, 1)}, 5);
    net::SynBagRouter& router = net::SynBagRouter::Of(f.h.world());
    SynItem unknown;
    unknown.Type = 3;
    unknown.OnlineId = 99;
    // An id that matches no puddle still counts as delivered, but it must leave both puddles
    // listed.
    EXPECT_TRUE(router.DeliverFromHost(0, unknown));
    EXPECT_EQ(f.maps->puddles.size(), 2u);
    SynItem known = unknown;
    known.OnlineId = 5;
    router.DeliverFromHost(0, known);
    ASSERT_EQ(f.maps->puddles.size(), 1u);
    EXPECT_EQ(f.maps->puddles[0].Get(), kept);
    // No time has been stepped since the delivery, so the unlisted puddle is still fading and its
    // raw pointer can be read.
    EXPECT_TRUE(dried->disappearing);
}
