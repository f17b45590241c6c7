/*
 * Drives portal groups in a simulated world, stepping its clock by fixed amounts and then checking
 * cells, lanes, positions and draw order. The fixture asks the map for a group and either leaves
 * its portals to open with time or puts them on chosen cells and opens them at once. Zombies and
 * peas are then placed a small distance from a portal, so that a short step decides whether they
 * pass. The later tests cross the one-minute mark to see moves, compare them with the captured
 * host records, and feed such records to a guest's group.
 */
#include <gtest/gtest.h>

#include <set>

#include "board/PortalController.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "net/NetCapture.h"
#include "net/NetCodes.h"
#include "net/NetRecords.h"
#include "plants/PeaFixture.h"

// Portal groups: their making, the zombies and peas they pass on, their moves every minute and
// the records a guest follows.

namespace {

struct PortalFixture : test::PeaFixture {
    PortalFixture() { Make<SocketServer>(); }
    // Returns the last entry of the map's group list, so it relies on a new group being added at
    // the end. An empty list gives nullptr, which only some callers check.
    PortalController* Group(int num, int type) {
        maps->CreatePortal(num, type);
        return maps->portalCs.empty() ? nullptr : maps->portalCs.back().Get();
    }
    // The group's portals set on the given cells, open.
    PortalController* OpenGroup(std::vector<Vec2Int> at) {
        // Pass two to five cells: the group size is held to that range, so a sixth cell would
        // index past the portals, and a single cell would leave a second portal where creation put
        // it.
        PortalController* pc = Group(static_cast<int>(at.size()), 0);
        for (size_t i = 0; i < at.size(); ++i) {
            Portal* p = pc->portals[i].Get();
            p->InitThis(Cell(at[i].x, at[i].y), pc);
            // Opens the portal without waiting for its coming-up animation, so tests can use it
            // with no time passed.
            p->OpenOver();
        }
        return pc;
    }
    Portal* P(PortalController* pc, size_t i) { return pc->portals[i].Get(); }
    // Collects cell pointers in a set, so two portals on one cell count once. A size equal to the
    // number of portals therefore proves that the cells are distinct.
    std::set<const Grid*> Cells(PortalController* pc) {
        std::set<const Grid*> s;
        for (auto& r : pc->portals) s.insert(r->CurrGrid.Get());
        return s;
    }
};

}  // namespace

// Requests outside the range are adjusted, not refused: 1 portal becomes 2, 9 become 5, and the
// unknown type 7 gives the same square shape as type 0.
TEST(Portal, GroupsHoldTwoToFivePortalsOfOneShapeOnDistinctDryCells) {
    struct Case {
        int num, type;
        size_t made;
        const char* tmpl;
    };
    for (Case c : {Case{1, 0, 2, "SquarePortal"}, Case{3, 1, 3, "CirclePortal"},
                   Case{9, 2, 5, "RhombusPortal"}, Case{2, 7, 2, "SquarePortal"}}) {
        // Packs both inputs into one number for the failure message: 9 portals of type 2 show as
        // 92.
        SCOPED_TRACE(c.num * 10 + c.type);
        PortalFixture f;
        PortalController* pc = f.Group(c.num, c.type);
        ASSERT_NE(pc, nullptr);
        ASSERT_EQ(pc->portals.size(), c.made);
        EXPECT_EQ(f.Cells(pc).size(), c.made) << "no two share a cell";
        for (auto& r : pc->portals) {
            const Portal* p = r.Get();
            EXPECT_EQ(p->gameObject()->templateName(), c.tmpl);
            EXPECT_GE(p->CurrGrid->Point.x, 3);
            EXPECT_FALSE(p->CanTp) << "closed while it comes up";
            EXPECT_FALSE(p->collider2->enabled());
            // Each row owns a band of 200 draw orders; a new portal in row 3 gets 3 * 200 + 198 =
            // 798.
            EXPECT_EQ(p->Sorting->sortingOrder(), p->CurrGrid->Point.y * 200 + 198);
            EXPECT_NEAR(p->Position().x, p->CurrGrid->Position.x + 0.6f, 1e-4f);
        }
        f.h.StepSeconds(1.0f);
        for (auto& r : pc->portals) {
            EXPECT_TRUE(r->CanTp) << "open at the end of coming up";
            EXPECT_TRUE(r->animator->IsInState("Anim2"));
        }
    }
}

// Passing depends on the side as well as the distance: a zombie must still have the portal ahead
// of it. A left-walker at +0.3 passes, at -0.3 it is already past, and at +0.6 it is out of reach;
// hypnotised zombies mirror this.
TEST(Portal, ZombiesWalkingInComeOutBesideTheNextPortalOnItsLane) {
    struct Case {
        const char* name;
        size_t from;
        float dx;  // zombie x - portal x
        bool hypno;
        bool passes;
        float outDx;  // where it comes out, from the next portal
    };
    const Case cases[] = {{"LeftIntoTheLastToTheFirst", 2, 0.3f, false, true, -0.2f},
                          {"LeftIntoTheFirst", 0, 0.3f, false, true, -0.2f},
                          {"LeftAlreadyPast", 0, -0.3f, false, false, 0.0f},
                          {"HypnotisedRight", 1, -0.3f, true, true, 0.2f},
                          {"HypnotisedAlreadyPast", 1, 0.3f, true, false, 0.0f},
                          {"TooFar", 0, 0.6f, false, false, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PortalFixture f;
        PortalController* pc = f.OpenGroup({{5, 1}, {7, 3}, {4, 4}});
        Portal* in = f.P(pc, c.from);
        // The order is a ring: from index 2, the last, the next portal is index 0 at cell (5, 1).
        Portal* out = pc->GetNextPortal(in);
        ZombieBase* z = f.Zombie(in->Line(), in->Position().x + c.dx);
        ASSERT_NE(z, nullptr);
        if (c.hypno) z->Hypno(false);
        const eng::Vec2 before = z->transform()->position();
        // One short step is enough to pass, and keeps ordinary walking inside the tolerances
        // below.
        f.h.StepSeconds(0.02f);
        const eng::Vec2 at = z->transform()->position();
        if (!c.passes) {
            EXPECT_NEAR(at.y, before.y, 1e-4f);
            // Some walking is allowed, but not a jump; the unchanged y shows that the zombie kept
            // its lane.
            EXPECT_LT(std::fabs(at.x - before.x), 0.1f);
            continue;
        }
        // A left-walker comes out 0.2 left of the next portal, on the side that counts as already
        // past, so that portal does not take it in again.
        EXPECT_NEAR(at.x, out->Position().x + c.outDx, 0.05f);
        EXPECT_NEAR(at.y, out->CurrGrid->Position.y, 1e-4f);
        EXPECT_EQ(z->CurrLine(), out->Line());
    }
}

TEST(Portal, AClosedPortalPassesNothing) {
    PortalFixture f;
    PortalController* pc = f.OpenGroup({{5, 1}, {3, 3}});
    for (auto& r : pc->portals) r->ResetThis(r->CurrGrid.Get());  // closing where they stand
    ZombieBase* z = f.Zombie(1, f.P(pc, 0)->Position().x + 0.3f);
    Portal* other = f.P(pc, 1);
    Pea* pea = f.FirePeaAt({other->Position().x - 0.6f, f.LaneY(3)}, 3);
    // The pea starts 0.6 before the portal, so it must fly faster than 3 units a second to be
    // beyond it after 0.2 seconds.
    f.h.StepSeconds(0.2f);
    EXPECT_EQ(z->CurrLine(), 1);
    EXPECT_EQ(pea->CurrLine, 3);
    EXPECT_GT(pea->position().x, other->Position().x) << "flew by";
}

TEST(Portal, PeasOfThePortalsLaneFlyOnFromTheNextPortal) {
    PortalFixture f;
    PortalController* pc = f.OpenGroup({{4, 1}, {6, 3}});
    Portal* in = f.P(pc, 0);
    Portal* out = f.P(pc, 1);
    Pea* pea = f.FirePeaAt({in->Position().x - 0.6f, f.LaneY(1)}, 1);
    Pea* other = f.FirePeaAt({in->Position().x - 0.6f, f.LaneY(2)}, 2);
    // Keeps the last x seen on lane 1, to show that the pea was still short of the portal one step
    // before it changed lane. The loop gives up after 40 steps, 0.8 seconds.
    float lastX = pea->position().x;
    for (int i = 0; i < 40 && pea->CurrLine == 1; ++i) {
        lastX = pea->position().x;
        f.h.StepSeconds(0.02f);
    }
    EXPECT_LT(lastX, in->Position().x);
    ASSERT_EQ(pea->CurrLine, 3);
    EXPECT_NEAR(pea->position().x, out->Position().x + 0.2f, 0.15f);
    // Gives 799, one above the 798 of a newly made portal in the same row.
    EXPECT_EQ(pea->sprite->sortingOrder(), 3 * 200 + 199);
    EXPECT_GT(pea->rigibody->velocity().x, 0.0f);
    f.h.StepSeconds(0.3f);
    EXPECT_EQ(other->CurrLine, 2) << "another lane's pea is not passed";

    // The hook answers only for an open portal.
    BulletHooks& hooks = BulletHooks::Of(f.h.world());
    EXPECT_TRUE(hooks.findPortal(in->collider2.Get()).has_value());
    in->ResetThis(in->CurrGrid.Get());
    EXPECT_FALSE(hooks.findPortal(in->collider2.Get()).has_value());
}

TEST(Portal, EveryMinuteSomePortalsMoveToFreeCellsAndComeUpThere) {
    PortalFixture f;
    PortalController* pc = f.Group(5, 1);
    f.h.StepSeconds(1.0f);
    std::vector<const Grid*> cells;
    for (auto& r : pc->portals) cells.push_back(r->CurrGrid.Get());
    // Brings the clock to 59.9 seconds, just short of the minute; the 0.2 seconds after the check
    // take it to 60.1.
    f.h.StepSeconds(58.9f);
    for (size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(f.P(pc, i)->CurrGrid.Get(), cells[i]) << "not yet";
    f.h.StepSeconds(0.2f);
    size_t moved = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        Portal* p = f.P(pc, i);
        // Which portals move is not fixed, so those that stayed are skipped and only the total is
        // required to be above zero.
        if (p->CurrGrid.Get() == cells[i]) continue;
        ++moved;
        EXPECT_FALSE(p->CanTp);
        EXPECT_TRUE(p->animator->IsInState("Anim3"));
        EXPECT_EQ(p->Sorting->sortingOrder(), p->CurrGrid->Point.y * 200 + 192);
    }
    EXPECT_GT(moved, 0u);
    EXPECT_EQ(f.Cells(pc).size(), 5u);
    f.h.StepSeconds(2.0f);
    for (auto& r : pc->portals) {
        EXPECT_TRUE(r->CanTp);
        // The remainder 192 marks a portal that has moved, against 198 for one still on its first
        // cell. Moved portals also stand 0.7 from the cell's position instead of 0.6.
        if (r->Sorting->sortingOrder() % 200 == 192) {
            EXPECT_NEAR(r->Position().x, r->CurrGrid->Position.x + 0.7f, 1e-4f) << "came up at its new cell";
        }
    }
    for (int minute = 0; minute < 10; ++minute) {
        f.h.StepSeconds(60.0f);
        EXPECT_EQ(f.Cells(pc).size(), 5u) << minute;
    }
}

TEST(Portal, TheHostTellsItsGuestsAndAGuestFollowsTheRecords) {
    PortalFixture f;
    f.Host();
    // Hosting and capture both start before the group is made, so that its spawn record is caught.
    test::NetCapture net(f.h.world());
    PortalController* host = f.Group(3, 2);
    auto spawns = net.Sent<net::HostMsg::Portal>();
    ASSERT_EQ(spawns.size(), 1u);
    EXPECT_EQ(spawns[0].OnlineId, host->OnlineId);
    EXPECT_EQ(spawns[0].type, 2);
    ASSERT_EQ(spawns[0].Pos.size(), 3u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(spawns[0].Pos[i], f.P(host, i)->CurrGrid->Position);
    size_t portalMoves = 0;
    // Stops at the first minute with a captured move. Going on could move the same portal again,
    // and its older record would no longer match its current cell.
    for (int minute = 0; minute < 6 && portalMoves == 0; ++minute) {
        f.h.StepSeconds(60.0f);
        for (const SynItem& m : net.Sent<net::HostMsg::SynBag>())
            if (m.Type == 3 && m.OnlineId == host->OnlineId) {
                ++portalMoves;
                // The first code is the portal's index in the group and the vector is the position
                // of its new cell.
                EXPECT_EQ(f.P(host, static_cast<size_t>(m.SynCode[0]))->CurrGrid->Position, m.Twofloat);
            }
    }
    EXPECT_GT(portalMoves, 0u) << "each move is sent";

    // A guest's copy: the host's cells, no moves of its own, the host's moves applied.
    f.Guest();
    PortalSpawn rec{77, 1, {f.Cell(3, 0)->Position, f.Cell(8, 4)->Position}};
    f.maps->ClientCreatePortal(rec);
    PortalController* guest = f.maps->portalCs.back().Get();
    ASSERT_EQ(guest->portals.size(), 2u);
    EXPECT_EQ(guest->OnlineId, 77);
    EXPECT_EQ(f.P(guest, 1)->CurrGrid.Get(), f.Cell(8, 4));
    EXPECT_EQ(f.P(guest, 0)->gameObject()->templateName(), "CirclePortal");
    // Steps past the 60-second mark at which a host's group would move.
    f.h.StepSeconds(61.0f);
    EXPECT_EQ(f.P(guest, 0)->CurrGrid.Get(), f.Cell(3, 0)) << "a guest's portals never move by themselves";
    SynItem move;
    move.OnlineId = 77;
    move.Type = 3;
    move.SynCode[0] = 1;
    move.Twofloat = f.Cell(5, 2)->Position;
    guest->ClientReset(move);
    EXPECT_EQ(f.P(guest, 1)->CurrGrid.Get(), f.Cell(5, 2));
    move.SynCode[0] = 5;
    guest->ClientReset(move);  // no such portal: ignored
    EXPECT_EQ(f.P(guest, 1)->CurrGrid.Get(), f.Cell(5, 2));
}

TEST(Portal, TheGroupListForgetsGroupsThatWentWithTheirYard) {
    PortalFixture f;
    f.Group(2, 0);
    f.Group(3, 1);
    ASSERT_EQ(f.maps->portalCs.size(), 2u);
    f.maps->ResetScence();
    f.h.StepFrames(1);
    // Accepts either an emptied list or entries whose references have gone null.
    for (auto& r : f.maps->portalCs) EXPECT_FALSE(r) << "went with the first yard";
    f.FrontYards();
    PortalController* fresh = f.Group(2, 2);
    // Dead entries must be gone from the list once a new group is made, leaving the fresh one
    // alone at index 0.
    ASSERT_EQ(f.maps->portalCs.size(), 1u);
    EXPECT_EQ(f.maps->portalCs[0].Get(), fresh);
}
