// The plants that fire nothing: the plantern's light counts (and the fog's), the umbrella leaf
// against attacks from above and lightning, the blover's blow, the gravebuster on a stone and the
// hypno-shroom's first bite.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/Allcoin.h"
#include "board/Fog.h"
#include "core/GameConf.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/GameObject.h"
#include "plants/Blover.h"
#include "plants/Gravebuster.h"
#include "plants/PeaFixture.h"
#include "plants/Plantern.h"
#include "plants/Umbrellaleaf.h"

namespace {

// Puts one support plant at a time on a night yard, sets off its effect and reads the result from
// the state it changes: light counts on cells and fog tiles, clip names, zombie positions or the
// stone on a cell. Effects that last are checked twice, once while the plant works and once after
// it sleeps or dies, to show that it takes back just what it gave. The fixture and the light table
// also serve the torchwood test at the end.
struct NightFixture : test::PeaFixture {
    NightFixture() { sky->DirectSetTime(0, false); }
    // Plants that are no mushrooms fall asleep at night one time in eight: these tests want them
    // awake unless they say otherwise.
    PlantBase* Awake(PlantType type, Grid* g) {
        PlantBase* p = Place(type, g);
        if (p && p->isSleeping) p->GoAwake(false);
        return p;
    }
    int Light(int col, int lane) const { return Cell(col, lane)->LightNum; }
    // A fog resting over the right-hand `columns` of the yard (plain sprites as its tiles).
    Fog* RestingFog(int columns) {
        Fog* fog = Yard()->gameObject()->AddComponent<Fog>();
        fog->subFog = TemplateRef("SpriteDisplay");
        fog->currMap = Yard();
        Yard()->fog = fog;
        fog->CreateFog(columns);
        fog->MoveIn();
        // The fog needs its tile template and map before CreateFog, and it arrives over many
        // frames. The loop gives up after 2000 of them, so the tests assert isNormalPos before
        // relying on it.
        for (int i = 0; i < 2000 && !fog->isNormalPos; ++i) h.StepFrames(1);
        return fog;
    }
    int FogLight(Fog* fog, int col, int lane) {
        Fog::SubFrog* tile = fog->TileAt({col, lane});
        // A cell without a tile gives -1, which no expected count equals, so a missing tile cannot
        // pass for an unlit one.
        return tile ? tile->LightNum() : -1;
    }
    ZombieBase* Still(int lane, float x) {
        ZombieBase* z = Zombie(lane, x);
        z->Dizzy(600, true);
        return z;
    }
};

// Light counts around a plantern at column 4 of lane 2, by offset from it.
struct LightCase {
    const char* name;
    int dc, dl;
    // The plantern test expects this number on the cell itself; the torchwood test expects it on
    // the fog tile.
    int light;
};

TEST(Plantern, LightsItsBlockWithoutCornersAndTwoPlanternsAddUpAndTakeBackTheirShare) {
    const std::vector<LightCase> cases{
        {"Own", 0, 0, 3},        {"Next", 1, 0, 3},         {"Diagonal", 1, 1, 3},
        {"TwoColumns", 2, 0, 1}, {"TwoColumnsUp", 2, 1, 1}, {"ThreeColumns", -3, 0, 1},
        {"Corner", 3, 1, 0},     {"FourColumns", 4, 0, 0},  {"TwoLanes", 0, 2, 0},
    };
    NightFixture f;
    Fog* fog = f.RestingFog(9);
    ASSERT_TRUE(fog->isNormalPos);
    PlantBase* a = f.Awake(PlantType::Plantern, f.Cell(4, 2));
    ASSERT_FALSE(a->isSleeping);
    for (const LightCase& c : cases) {
        EXPECT_EQ(f.Light(4 + c.dc, 2 + c.dl), c.light) << c.name;
        // The fog counts one light on the 7 x 3 block without its corners.
        EXPECT_EQ(f.FogLight(fog, 4 + c.dc, 2 + c.dl), c.light > 0 ? 1 : 0) << c.name;
    }

    // A second one two columns on: the cells both reach count both lights.
    PlantBase* b = f.Awake(PlantType::Plantern, f.Cell(6, 2));
    // Column 5 is next to both lamps: 3 + 3 = 6. Column 7 is three from the first and one from the
    // second: 1 + 3 = 4. Column 4 has its own 3 plus 1 from two columns away.
    EXPECT_EQ(f.Light(5, 2), 6);
    EXPECT_EQ(f.Light(7, 2), 4);
    EXPECT_EQ(f.Light(4, 2), 4);
    EXPECT_EQ(f.FogLight(fog, 5, 2), 2);
    b->Dead({.deadRattle = true});
    f.h.StepFrames(1);
    // The same table must hold again: the cell two columns on, where the second lamp stood, drops
    // from 4 back to 1, so only the dead lamp's share was removed.
    for (const LightCase& c : cases) {
        EXPECT_EQ(f.Light(4 + c.dc, 2 + c.dl), c.light) << "after the death: " << c.name;
        EXPECT_EQ(f.FogLight(fog, 4 + c.dc, 2 + c.dl), c.light > 0 ? 1 : 0) << "after the death: " << c.name;
    }
}

TEST(Plantern, AsleepItLightsNothingUntilItWakesAndSleepTakesTheLightBack) {
    NightFixture f;
    auto* lamp = static_cast<Plantern*>(f.Awake(PlantType::Plantern, f.Cell(3, 1)));
    lamp->GoSleep(false);
    EXPECT_FALSE(lamp->isLight);
    EXPECT_EQ(f.Light(3, 1), 0);
    EXPECT_EQ(lamp->efAudio.Get(), nullptr) << "the placement sound is closed with the light";
    lamp->GoAwake(false);
    EXPECT_TRUE(lamp->isLight);
    EXPECT_EQ(f.Light(3, 1), 3);
    EXPECT_EQ(lamp->efAudio.Get(), nullptr) << "waking keeps no sound handle";
    // Waking a lamp that is already awake must not add its light again, or the cell would read 6.
    lamp->GoAwake(false);
    EXPECT_EQ(f.Light(3, 1), 3) << "a lit lantern lights nothing more";
}

struct BlockCase {
    const char* name;
    bool asleep;
    // Counts columns only. The attacked cell lies in lane 1 and the leaf in lane 2, so 0 is the
    // cell beside the leaf and 1 the diagonal one.
    int dc;  // the attacked cell from the leaf
    bool blocked;
};

TEST(Umbrellaleaf, AnAwakeLeafStopsAttacksFromAboveOnItsCellAndAround) {
    const std::vector<BlockCase> cases{
        {"OwnCell", false, 0, true},
        {"NextCell", false, 1, true},
        {"TwoAway", false, 2, false},
        {"Asleep", true, 1, false},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        NightFixture f;
        PlantBase* leaf = f.Awake(PlantType::Umbrellaleaf, f.Cell(4, 2));
        if (c.asleep) leaf->GoSleep(false);
        EXPECT_EQ(Umbrellaleaf::BlockAt(f.Cell(4 + c.dc, 1)), c.blocked);
        // No frame is stepped in between, so BlockAt itself must have switched the clip.
        EXPECT_EQ(leaf->clipController->sequenceName(), c.blocked ? "block" : "idel");
    }
}

TEST(Umbrellaleaf, LightningKillsAnAwakeLeafAtTheEndOfItsBlockAndSparesASleepingOne) {
    for (bool asleep : {false, true}) {
        SCOPED_TRACE(asleep ? "asleep" : "awake");
        NightFixture f;
        auto* leaf = static_cast<Umbrellaleaf*>(f.Awake(PlantType::Umbrellaleaf, f.Cell(4, 2)));
        if (asleep) leaf->GoSleep(false);
        const int order = leaf->SortingOrder();
        EXPECT_EQ(leaf->StruckThis(), !asleep);
        // The struck leaf dies during the loop, so its life is followed through the reference, and
        // the clip is read only while that still holds.
        eng::Ref<PlantBase> ref = leaf;
        eng::ClipPlayer* body = leaf->clipController.Get();
        bool raised = false;
        for (int i = 0; i < 300 && ref && !ref->isDead(); ++i) {
            f.h.StepFrames(1);
            // One sighting of the raised order between frames 2 and 43 is enough. The edges of the
            // clip are left out.
            if (ref && body->sequenceName() == "block" && body->currentFrame() >= 2 &&
                body->currentFrame() < 44)
                raised = raised || body->sortingOrder() == Umbrellaleaf::kRaisedOrder;
        }
        EXPECT_EQ(raised, !asleep);
        EXPECT_EQ(!ref || ref->isDead(), !asleep);
        if (asleep) {
            // The raw pointer is used again only in the sleeping case, where the leaf has
            // survived.
            EXPECT_EQ(leaf->SortingOrder(), order);
        }
    }
}

TEST(Blover, BlowsAtFrame50PushesTheZombiesOfThatMomentUntilItDiesAndClearsTheFog) {
    NightFixture f;
    Fog* fog = f.RestingFog(4);
    ASSERT_TRUE(fog->isNormalPos);
    ZombieBase* early = f.Still(1, 6.0f);
    PlantBase* blover = f.Awake(PlantType::Blover, f.Cell(0, 3));
    eng::Ref<PlantBase> ref = blover;
    eng::ClipPlayer* body = blover->clipController.Get();
    ASSERT_EQ(body->sequenceName(), "blow");
    while (body->currentFrame() < Blover::kBlowFrame) f.h.StepFrames(1);
    // One frame past the blow frame makes sure the blow has chosen its zombies before the late one
    // appears.
    f.h.StepFrames(1);
    ZombieBase* late = f.Still(2, 6.0f);
    // Position and time are taken at the same moment, so that distance and duration cover the same
    // stretch of the blow.
    const float earlyX = early->Position().x;
    double t0 = f.h.world().time().time;
    int frames = 0;
    while (ref && !ref->isDead() && frames++ < 2000) f.h.StepFrames(1);
    ASSERT_TRUE(!ref || ref->isDead());
    const float pushed = early->Position().x - earlyX;
    const double blown = f.h.world().time().time - t0;
    // 0.5 units/s for the rest of the clip: (120 - 51) + 2 x (120 - 95) frames at 24 x 1.5.
    EXPECT_NEAR(blown, (69 + 50) / 36.0, 0.1);
    // With 119 frames at 36 a second the blow lasts about 3.3 s, which makes the push about 1.65
    // units.
    EXPECT_NEAR(pushed, 0.5f * static_cast<float>(blown), 0.05f);
    EXPECT_FLOAT_EQ(late->Position().x, 6.0f) << "it came after the blow began";
    f.h.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(early->Position().x, earlyX + pushed) << "the push ends with the blover";
    EXPECT_FALSE(fog->isNormalPos) << "blown off the yard";
    EXPECT_GT(fog->transform()->position().x, 1.0f);
}

TEST(Gravebuster, EatsItsStoneInAboutFourSecondsDropsACoinAndDies) {
    NightFixture f;
    // The coin count at the end is read from this manager, so it has to exist before the stone is
    // eaten.
    f.h.Make<PlayerManager>("PlayerManager");
    Grid* g = f.Cell(6, 1);
    g->HaveGraveStone(true);
    ASSERT_TRUE(g->HaveGraveStone());
    PlantBase* buster = f.Awake(PlantType::Gravebuster, g);
    eng::Ref<PlantBase> ref = buster;
    EXPECT_NEAR(buster->transform()->position().y - g->Position.y, 0.7f, 1e-4f);
    // A negative time means the stone is still there; if it outlasts the 1500 frames, the
    // assertion after the loop fails.
    double t0 = f.h.world().time().time, gone = -1;
    for (int i = 0; i < 1500 && gone < 0; ++i) {
        f.h.StepFrames(1);
        if (!g->HaveGraveStone()) gone = f.h.world().time().time - t0;
    }
    ASSERT_GE(gone, 0.0);
    // That is 1.25 s of landing plus 4 s of sinking, 5.25 s from placement.
    EXPECT_NEAR(gone, 30 / 24.0 + 0.6 / 0.15, 0.1) << "the land clip, then 0.6 down at 0.15 units/s";
    f.h.StepFrames(2);
    EXPECT_TRUE(!ref || ref->isDead());
    f.h.StepSeconds(1.5f);  // a coin is listed once it has landed
    EXPECT_EQ(PlayerManager::Instance()->Coins.size(), 1u);
}

struct BiteCase {
    const char* name;
    bool asleep;
    bool flat;
    bool hypnotised;
};

TEST(HypnoShroom, TurnsTheFirstZombieThatBitesItAwake) {
    const std::vector<BiteCase> cases{
        {"AwakeBite", false, false, true},
        {"AsleepBite", true, false, false},
        {"FlatCrush", false, true, false},
    };
    for (const BiteCase& c : cases) {
        SCOPED_TRACE(c.name);
        NightFixture f;
        PlantBase* hypno = f.Place(PlantType::HypnoShroom, f.Cell(3, 2));
        if (c.asleep) hypno->GoSleep(false);
        ZombieBase* z = f.Still(2, 0.0f);
        // The hurt is dealt directly with the zombie as its source, so where the zombie stands
        // does not matter. The crush case is awake too, which leaves the flat flag and the larger
        // damage as its differences from the bite.
        hypno->Hurt(c.flat ? 99999.0f : 400.0f, {0, 0}, z, c.flat);  // a bite that kills still counts
        f.h.StepFrames(1);
        EXPECT_EQ(z->isHypno, c.hypnotised);
        // Reads as "if the zombie turned, the shroom is dead"; for the other two cases it demands
        // nothing.
        EXPECT_TRUE(hypno->isDead() || !c.hypnotised);
    }
}

}  // namespace

// The light forms a plus of five fog tiles, one count each, with the diagonal left out. Only the
// fog is checked here, not the light number of the cells. With no other light on the yard, the
// death must bring each listed tile back to 0.
TEST(Torchwood, ClearsTheFogOverItsFiveCellsAndGivesItBackWhenItGoes) {
    const std::vector<LightCase> cases{
        {"Own", 0, 0, 1},   {"Next", 1, 0, 1},   {"Before", -1, 0, 1},    {"Up", 0, 1, 1},
        {"Down", 0, -1, 1}, {"Corner", 1, 1, 0}, {"TwoColumns", 2, 0, 0},
    };
    NightFixture f;
    Fog* fog = f.RestingFog(9);
    ASSERT_TRUE(fog->isNormalPos);
    PlantBase* torch = f.Awake(PlantType::Torchwood, f.Cell(4, 2));
    ASSERT_FALSE(torch->isSleeping);
    for (const LightCase& c : cases) EXPECT_EQ(f.FogLight(fog, 4 + c.dc, 2 + c.dl), c.light) << c.name;
    torch->Dead({.deadRattle = true});
    f.h.StepFrames(1);
    for (const LightCase& c : cases)
        EXPECT_EQ(f.FogLight(fog, 4 + c.dc, 2 + c.dl), 0) << "after the death: " << c.name;
}
