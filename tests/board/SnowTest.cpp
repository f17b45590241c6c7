/*
 * Drives single snow tiles by hand. A test lays a tile, sets the sky's snowScale and the cell's
 * HotNum, and calls TimeChange once for each tick, which gathers units until the level moves by
 * one. Levels change within the tick, but pictures fade in over engine time, so StepSeconds is
 * called where a fade matters. Clears go through DirctClear on the host and reach a guest by way
 * of the cell's ClientSynState.
 */
#include <gtest/gtest.h>

#include "board/Snow.h"
#include "board/YardFixture.h"
#include "core/GameConf.h"
#include "engine/base/Random.h"
#include "net/NetCapture.h"
#include "net/NetCodes.h"

// The snow cover of a cell: growth with the weather, melting on warm cells, the chill and hurt of
// the plant in it, and clearing by the shovel and explosions.

namespace {

struct SnowFixture : test::YardFixture {
    SnowFixture() {
        Make<GameManager, SocketServer>();
        yard = Build();
    }
    // A tile of the real template on the cell, as the yards lay one.
    Snow* Lay(Grid* g, bool fade = false) {
        eng::GameObject* obj = GameConf::Get().Snow.Instantiate();
        Snow* s = obj ? obj->GetComponent<Snow>() : nullptr;
        if (!s) return nullptr;
        obj->transform()->SetPosition(g->Position);
        s->CreateInit(g, fade);
        // The cell has to know its tile, because a synced clear arrives at the cell and is passed
        // on from there.
        g->snow = s;
        return s;
    }
    // Ticks alone pass no engine time, so fades stand still while the level moves.
    void Ticks(Snow* s, int n) {
        for (int i = 0; i < n; ++i) s->TimeChange();
    }
    FrontYard* yard = nullptr;
};

// Any alpha above zero counts as shown, so a fade that has just begun already passes.
bool Shown(const eng::Ref<eng::SpriteRenderer>& r) { return r && r->enabled() && r->color().a > 0.0f; }

}  // namespace

TEST(Snow, GrowsWithTheWeatherUpToSixAndShowsTheDriftFromFour) {
    SnowFixture f;
    f.sky->snowScale = 5;
    Snow* s = f.Lay(f.Cell(3, 2));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->SnowLvl(), 2);
    EXPECT_TRUE(Shown(s->BigSnow)) << "laid without a fade";
    // Eleven ticks at 5 units make 55, short of the 60 that the first rise needs; the twelfth
    // reaches it.
    f.Ticks(s, 11);
    EXPECT_EQ(s->SnowLvl(), 2);
    f.Ticks(s, 1);
    EXPECT_EQ(s->SnowLvl(), 3) << "60 units at snow 5";
    // Later rises cost 140 units: 27 ticks give 135 and the 28th completes them.
    f.Ticks(s, 27);
    EXPECT_EQ(s->SnowLvl(), 3);
    EXPECT_FALSE(s->LowSnowOpen);
    f.Ticks(s, 1);
    EXPECT_EQ(s->SnowLvl(), 4) << "140 more";
    EXPECT_TRUE(s->LowSnowOpen);
    // The order depends on the lane, 200 per lane plus 195, so the drift in lane 2 sits at 595.
    EXPECT_EQ(s->LowSnow->sortingOrder(), 2 * 200 + 195);
    f.h.StepSeconds(3.0f);
    EXPECT_FLOAT_EQ(s->LowSnow->color().a, 1.0f) << "the drift faded in";
    // Enough units for three more levels, of which only two can be taken before the cap.
    f.Ticks(s, 28 * 3);
    EXPECT_EQ(s->SnowLvl(), 6);
    f.Ticks(s, 200);
    EXPECT_EQ(s->SnowLvl(), 6) << "six is the deepest";
}

TEST(Snow, AWarmCellTakesNoSnowAndMeltsWhatLies) {
    SnowFixture f;
    f.sky->snowScale = 10;
    Grid* warm = f.Cell(1, 1);
    warm->HotNum = 2;
    Snow* none = f.Lay(warm, true);
    EXPECT_EQ(none->SnowLvl(), 0);
    EXPECT_FALSE(Shown(none->BigSnow));
    f.Ticks(none, 100);
    EXPECT_EQ(none->SnowLvl(), 0) << "heat never lets it grow";

    // A covered cell that warms up: 4 x HotNum units a tick, a level per 140.
    struct Case {
        int hot;
        int ticks;  // ticks until one level is lost
    };
    // HotNum 2 melts 8 units a tick, so 17 ticks give 136 and the 18th passes 140; HotNum 3 melts
    // 12, giving 132 after 11 ticks and 144 after 12. The -1 marks a cell that must not melt at
    // all.
    for (Case c : {Case{2, 18}, Case{3, 12}, Case{1, -1}}) {
        SCOPED_TRACE(c.hot);
        Grid* g = f.Cell(5, 3);
        // The same cell serves every case, so the heat left by the previous one is removed before
        // a new tile is laid.
        g->HotNum = 0;
        Snow* s = f.Lay(g);
        s->SnowLvl(3);
        s->nextLvlTime = 0;
        f.sky->snowScale = 0;
        g->HotNum = c.hot;
        if (c.ticks < 0) {
            s->nextLvlTime = 50;
            f.Ticks(s, 100);
            EXPECT_EQ(s->SnowLvl(), 3) << "HotNum 1 is still a cold cell: no melt";
            continue;
        }
        f.Ticks(s, c.ticks - 1);
        EXPECT_EQ(s->SnowLvl(), 3);
        f.Ticks(s, 1);
        EXPECT_EQ(s->SnowLvl(), 2);
        // The 4 units beyond 140 are dropped, not carried over to the next level.
        EXPECT_EQ(s->nextLvlTime, 0);
    }
}

// The chill roll: Random(0, 40) below 5 at levels 1..5, below 6 at level 6, on the host only.
TEST(Snow, ChillsThePlantInItFiveOrSixTimesInForty) {
    for (int lvl : {1, 5, 6}) {
        SCOPED_TRACE(lvl);
        SnowFixture f;
        Grid* g = f.Cell(4, 2);
        Snow* s = f.Lay(g);
        test::TestPlant* p = f.Plant(g);
        s->SnowLvl(lvl);
        // The copy is taken once the setup is done, so it repeats the very rolls the tile is about
        // to make. This holds only while TimeChange draws exactly one number a tick from the
        // world's generator; another draw would put the two out of step.
        eng::Random twin = f.h.world().random();
        const int below = lvl == 6 ? 6 : 5;
        int expected = 0, chilled = 0;
        for (int i = 0; i < 400; ++i) {
            expected += twin.Range(0, 40) < below;
            // The chill is wiped before each tick so that every successful roll is counted afresh.
            p->frozenLevel = 0;
            s->TimeChange();
            chilled += p->frozenLevel > 0;
        }
        EXPECT_EQ(chilled, expected);
        // The exact match above depends on the twin; this one checks the rate itself, 0.125 for
        // levels 1 and 5 and 0.15 for level 6.
        EXPECT_NEAR(chilled / 400.0, below / 40.0, 0.05);
    }
}

TEST(Snow, ADeeplyChilledPlantSufferingFromSnowLosesLevelPlusTwoOnEveryPeer) {
    for (bool guest : {false, true}) {
        SCOPED_TRACE(guest);
        SnowFixture f;
        if (guest) f.Guest();
        Grid* g = f.Cell(2, 0);
        Snow* s = f.Lay(g);
        s->SnowLvl(3);
        PlantBase* p = f.Plant(g, 300.0f);
        ASSERT_TRUE(p->SnowHurt());
        p->frozenLevel = 7;
        s->TimeChange();
        // Level 3 plus 2 takes 5 from 300.
        EXPECT_FLOAT_EQ(p->Hp(), 295.0f);
        p->frozenLevel = 6;
        const float hp = p->Hp();
        s->TimeChange();
        EXPECT_EQ(p->Hp(), hp) << "level 6 is not deep enough";
    }
}

TEST(Snow, ClearingTakesLevelsOffAndHidesAtOnce) {
    struct Case {
        int from, clear, left;
        bool patch, drift;
    };
    // The patch stays while any level is left and the drift from level 4 up: 6 less 2 keeps both,
    // 5 less 2 loses the drift, and 4 less 6 stops at 0.
    for (Case c : {Case{3, 2, 1, true, false}, Case{2, 2, 0, false, false}, Case{6, 2, 4, true, true},
                   Case{5, 2, 3, true, false}, Case{4, 6, 0, false, false}}) {
        SCOPED_TRACE(c.from * 10 + c.clear);
        SnowFixture f;
        Snow* s = f.Lay(f.Cell(6, 1));
        s->SnowLvl(c.from);
        f.h.StepSeconds(3.0f);  // every fade has run
        s->DirctClear(c.clear, false);
        EXPECT_EQ(s->SnowLvl(), c.left);
        // No time is stepped after the clear, so a picture that faded out slowly would still count
        // as shown here.
        EXPECT_EQ(Shown(s->BigSnow), c.patch);
        EXPECT_EQ(Shown(s->LowSnow), c.drift);
        EXPECT_EQ(s->nextLvlTime, Snow::kNextRise);
    }
}

TEST(Snow, TheHostSendsItsClearsAndAGuestWaitsForThem) {
    SnowFixture f;
    f.Host();
    Grid* g = f.Cell(7, 4);
    Snow* s = f.Lay(g);
    s->SnowLvl(5);
    test::NetCapture net(f.h.world());
    s->DirctClear(2, false);
    auto sent = net.Sent<net::HostMsg::GridState>();
    ASSERT_EQ(sent.size(), 1u);
    // The record names the cell by its position. SynCode holds 1 for a snow clear, followed by the
    // number of levels taken off.
    EXPECT_EQ(sent[0].GridPos, g->Position);
    EXPECT_EQ(sent[0].SynCode[0], 1);
    EXPECT_EQ(sent[0].SynCode[1], 2);

    f.Guest();
    s->DirctClear(2, false);
    EXPECT_EQ(s->SnowLvl(), 3) << "a guest's own clear waits for the host";
    SynGrid syn;
    syn.GridPos = g->Position;
    syn.SynCode = {1, 2, 0, 0};
    // The same clear that was ignored locally takes 3 down to 1 when it comes as a record from the
    // host.
    g->ClientSynState(syn);
    EXPECT_EQ(s->SnowLvl(), 1);
    syn.SynCode = {1, -5, 0, 0};  // a damaged record cannot pile snow up
    g->ClientSynState(syn);
    EXPECT_EQ(s->SnowLvl(), 1);
    EXPECT_EQ(net.Sent<net::HostMsg::GridState>().size(), 1u) << "nothing sent back";
}

TEST(Snow, ARegrowingTileShowsItsPatchAgain) {
    SnowFixture f;
    f.sky->snowScale = 10;
    Snow* s = f.Lay(f.Cell(0, 0));
    // Six is the deepest level, so this empties the tile whatever it was laid with.
    s->DirctClear(6, false);
    ASSERT_FALSE(Shown(s->BigSnow));
    f.Ticks(s, 14);  // 140 units
    EXPECT_EQ(s->SnowLvl(), 1);
    f.h.StepSeconds(1.0f);
    EXPECT_TRUE(Shown(s->BigSnow));
}
