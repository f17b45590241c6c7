/*
 * Runs the placement rules against a small front yard and checks which cells accept a plant or
 * zombie, how plants stack in a cell, what is charged, and what the host and its guests exchange.
 * Each test builds a fresh yard, shapes one cell, then either asks the rules for a verdict without
 * placing or confirms a real placement and inspects the cell. Larger groups are tables of rows
 * whose setup function prepares the cell before the shared test body runs. Several tests step one
 * frame before looking, so that replaced or refused plants have left. The network tests capture
 * outgoing messages and feed encoded frames to the handlers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../net/NetCapture.h"
#include "YardFixture.h"
#include "board/Placement.h"
#include "core/GameManager.h"
#include "core/LV.h"
#include "core/PlayerManager.h"
#include "engine/anim/ClipPlayer.h"
#include "hud/HudNetHandlers.h"
#include "net/NetService.h"
#include "net/PvPSelector.h"
#include "net/SocketServer.h"
#include "plants/PlantBase.h"
#include "plants/PlantManager.h"
#include "support/ParamName.h"

using P = PlantType;

namespace {

// A bare plant without its template: the stat table's row of its kind gives it every placement
// trait the rules read.
struct KindPlant : PlantBase {
    // A test can change this after creation; the override below reads it on each call, so the kind
    // is not fixed at construction.
    P kind = P::PeaShooter;
    P plantType() const override { return kind; }
};

// A front yard with the plant registry, the purses, the lobby and the placement rules; the local player
// is "me" and owns no store item unless a test gives it.
struct Bench : test::YardFixture {
    // Points at what Install returns for this world; the fixture does not own it.
    Placement* rules = nullptr;
    FrontYard* yard = nullptr;

    Bench() {
        // The managers are made before the placement rules are installed in the same world and
        // before the yard is built.
        Make<GameManager, LV, PlantManager, PlayerManager, PvPSelector, SocketServer>();
        rules = &Placement::Install(h.world());
        PlantManager::RegisterClasses(h.world());
        yard = Build();
        // One frame runs before any test touches the cells.
        h.StepFrames(1);
        // The local player's save holds just the name here, so its SpItems list is empty and first
        // aid is refused for "me" until GiveFirstAid runs.
        UserSave me;
        me.playerName = "me";
        gm->LocalPlayerSave = me;
        // Both purses start far above ordinary costs, so a refusal comes from the cell unless a
        // test lowers them.
        SetSun(10000);
        SetMoon(10000);
    }
    // Cells are stored row by row with nine columns, so Cell(4, 2) is index 2 * 9 + 4 = 22. The
    // arguments are not range checked: keep c within 0 to 8 and r within the yard's rows.
    Grid* Cell(int c, int r) { return yard->gridList[static_cast<size_t>(r * 9 + c)]; }
    // The boolean picks the currency: true is sun, false is moon. The same flag is used in the
    // setters below.
    float Sun(const std::string& who = "me") { return purse->GetSunNum(true, who); }
    float Moon(const std::string& who = "me") { return purse->GetSunNum(false, who); }
    void SetSun(float v, const std::string& who = "me") { purse->SetSunNum(v, true, who); }
    void SetMoon(float v, const std::string& who = "me") { purse->SetSunNum(v, false, who); }

    PlantBase* New(P kind) { return plants->GetNewPlant(kind); }
    // Places a plant free and quiet, for building a cell's stack.
    PlantBase* Put(P kind, Grid* g, const std::string& who = "me") {
        // EXPECT_TRUE records a refusal but lets the test go on, so the pointer is returned even
        // when the plant was not accepted. The stack must therefore be built in an order that
        // PlantConfirm allows.
        PlantBase* p = New(kind);
        EXPECT_TRUE(rules->PlantConfirm(p, g, NeedSunCode::Free, PlaceCode::Quiet, who))
            << PlantTypeName(kind);
        return p;
    }
    // Asks CheckPlant for a verdict with a throwaway plant, which is switched off afterwards so
    // the probe does not stay active in the scene. Nothing is placed or charged, so the same cell
    // can be asked several times.
    bool Check(P kind, Grid* g, int cost = 0, const std::string& who = "me") {
        PlantBase* p = New(kind);
        bool ok = rules->CheckPlant(p, g, cost, who);
        p->gameObject()->SetActive(false);
        return ok;
    }
    void GiveFirstAid() { gm->LocalPlayerSave->SpItems.push_back(SpItem::FirstAidNut); }
    // Puts "me" and "red2" on red against "blue1" and "blue2". Any other name, including the empty
    // one, belongs to neither team.
    void PvP() {
        lv->CurrLVType = LVType::PvP;
        lobby->RedTeamNames = {"me", "red2"};
        lobby->BlueTeamNames = {"blue1", "blue2"};
    }
    // Counts plants in the whole registry, not in one cell, so expected numbers hold because each
    // test has its own Bench.
    int Registered() const { return static_cast<int>(plants->plants.size()); }
};

// Case tables are named by their rows.
struct {
    // Works for any row type with a name member. GoogleTest needs the resulting names to be unique
    // within one table, so two rows must not share a name.
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
        return test::ParamName(info.param.name);
    }
} ByName;

// A missing plant reads as Nope, which lets the tables state an empty slot as an ordinary expected
// value.
P Kind(const PlantBase* p) { return p ? p->GetPlantType() : P::Nope; }
// Sets hp as a share of the full value, whatever it was before, so 0.5 means half health and a
// second call does not compound.
void Wear(PlantBase* p, float share) { p->hp = p->MaxHp() * share; }

// --- placement rules -------------------------------------------------------------------------

struct RuleCase {
    const char* name;
    P kind;
    // Zero and above is the price itself. The rows show two special values: -1 looks the price up
    // in the card tables, and -2 places for nothing, even with an empty purse.
    int cost;
    // Runs after the Bench is built and before the verdict, so it can change purses and card
    // tables as well as the cell.
    std::function<void(Bench&, Grid*)> setup;
    bool accepted;
};

void Water(Bench&, Grid* g) { g->isWaterGrid = true; }
void Nothing(Bench&, Grid*) {}

class PlacementRules : public ::testing::TestWithParam<RuleCase> {};

// A new Bench per row keeps purses, items and card tables set by one setup from reaching the next.
TEST_P(PlacementRules, DecideTheCell) {
    const RuleCase& c = GetParam();
    Bench b;
    Grid* g = b.Cell(4, 2);
    c.setup(b, g);
    EXPECT_EQ(b.Check(c.kind, g, c.cost), c.accepted);
}

// Rows come in near pairs that differ in one condition, so a failure points at a single rule.
// Where a number decides, both sides of the limit are listed, such as a cost of 10000 and 10001
// against a purse of 10000.
const RuleCase kRules[] = {
    // terrain of an empty cell
    {"PeaOnGrass", P::PeaShooter, 0, Nothing, true},
    {"PeaOnOpenWater", P::PeaShooter, 0, Water, false},
    {"LilyPadOnWater", P::Lilypad, 0, Water, true},
    {"LilyPadOnGrass", P::Lilypad, 0, Nothing, false},
    {"LilyPadOnPuddle", P::Lilypad, 0, [](Bench&, Grid* g) { g->isHavePuddle = true; }, true},
    {"PeaOnPuddle", P::PeaShooter, 0, [](Bench&, Grid* g) { g->isHavePuddle = true; }, false},
    {"PotOnRoof", P::Pot, 0, [](Bench&, Grid* g) { g->isHardGrid = true; }, true},
    {"PeaOnRoof", P::PeaShooter, 0, [](Bench&, Grid* g) { g->isHardGrid = true; }, false},
    {"PotOnFrozenWater", P::Pot, 0, [](Bench&, Grid* g) { g->isWaterGrid = g->isIce = true; }, true},
    {"LilyPadOnFrozenWater", P::Lilypad, 0, [](Bench&, Grid* g) { g->isWaterGrid = g->isIce = true; }, false},
    // cells nothing takes
    {"PeaOnIceRoad", P::PeaShooter, 0, [](Bench&, Grid* g) { g->IceRoadNum(1); }, false},
    {"PeaOnCrater", P::PeaShooter, 0, [](Bench&, Grid* g) { g->HaveCrater(true); }, false},
    {"PeaOnOccupied", P::PeaShooter, 0, [](Bench&, Grid* g) { g->isOccupied = true; }, false},
    {"GravebusterOnStoneAndIceRoad", P::Gravebuster, 0,
     [](Bench&, Grid* g) {
         // The stone alone would let the Gravebuster in, as the row for it below shows; the ice
         // road on the same cell overrides that.
         g->HaveGraveStone(true);
         g->IceRoadNum(1);
     },
     false},
    // gravestones
    {"GravebusterOnStone", P::Gravebuster, 0, [](Bench&, Grid* g) { g->HaveGraveStone(true); }, true},
    {"GravebusterOnGrass", P::Gravebuster, 0, Nothing, false},
    {"PeaOnStone", P::PeaShooter, 0, [](Bench&, Grid* g) { g->HaveGraveStone(true); }, false},
    // costs
    {"CostAbovePurse", P::PeaShooter, 10001, Nothing, false},
    {"CostEqualToPurse", P::PeaShooter, 10000, Nothing, true},
    {"FreeOnAnEmptyPurse", P::PeaShooter, -2, [](Bench& b, Grid*) { b.SetSun(0); }, true},
    {"MoonKindPaysMoonNotSun", P::MoonTombStone, 100, [](Bench& b, Grid*) { b.SetMoon(99); }, false},
    {"MoonKindWithMoonAndNoSun", P::MoonTombStone, 100,
     [](Bench& b, Grid*) {
         // Emptying the sun purse while moon exactly covers the cost shows that sun plays no part
         // for this kind.
         b.SetSun(0);
         b.SetMoon(100);
     },
     true},
    {"CardTableCostFits", P::PeaShooter, -1,
     [](Bench& b, Grid*) {
         // The cost of -1 sends the rules to this table. A price of 75 against 75 sun passes, and
         // the next row's 74 does not.
         b.rules->plantCardCost = [](P) { return std::optional<int>(75); };
         b.SetSun(75);
     },
     true},
    {"CardTableCostTooHigh", P::PeaShooter, -1,
     [](Bench& b, Grid*) {
         b.rules->plantCardCost = [](P) { return std::optional<int>(75); };
         b.SetSun(74);
     },
     false},
    {"KindWithoutCard", P::PeaShooter, -1,
     [](Bench& b, Grid*) { b.rules->plantCardCost = [](P) { return std::optional<int>(); }; }, false},
    {"ZombieChooserCardOfAPlant", P::MoonTombStone, -1,
     [](Bench& b, Grid*) {
         // The plant table has no entry, so the price comes from the zombie chooser's table: 150
         // moon against a purse of 149, one short.
         b.rules->plantCardCost = [](P) { return std::optional<int>(); };
         b.rules->zombieChooserPlantCost = [](P) { return std::optional<int>(150); };
         b.SetMoon(149);
     },
     false},
    // upgrades: 250 sun card, base 200, surcharge 50
    {"UpgradeOnBareBase", P::GatlingPea, 0,
     [](Bench& b, Grid* g) {
         // The base is placed free first and the purse emptied after, so acceptance at cost 0
         // shows that no surcharge is asked when the base is present.
         b.Put(P::Repeater, g);
         b.SetSun(0);
     },
     true},
    {"UpgradeOnBaseOnALilyPad", P::GatlingPea, 0,
     [](Bench& b, Grid* g) {
         // The water flag has to be set before the pad goes down, and the pad before the Repeater,
         // since the base then sits in the pad's carry slot rather than being the cell's main
         // plant.
         g->isWaterGrid = true;
         b.Put(P::Lilypad, g);
         b.Put(P::Repeater, g);
         b.SetSun(0);
     },
     true},
    {"UpgradeAloneShortOfSurcharge", P::GatlingPea, 250, [](Bench& b, Grid*) { b.SetSun(499); }, false},
    {"UpgradeAloneWithSurcharge", P::GatlingPea, 250, [](Bench& b, Grid*) { b.SetSun(500); }, true},
    {"UpgradeAloneFree", P::GatlingPea, -2, [](Bench& b, Grid*) { b.SetSun(0); }, true},
    {"UpgradeAloneStillNeedsTheTerrain", P::Cattail, -2, Nothing, false},
    // first aid: worn means hp at most two thirds of MaxHp
    {"FirstAidOnWornNutWithItem", P::WallNut, 0,
     [](Bench& b, Grid* g) {
         // Exactly two thirds still counts as worn, so the limit is inclusive. The next row uses
         // 0.67, just above 0.6667, and is refused.
         b.GiveFirstAid();
         Wear(b.Put(P::WallNut, g), 2.0f / 3.0f);
     },
     true},
    {"FirstAidOnFreshNutWithItem", P::WallNut, 0,
     [](Bench& b, Grid* g) {
         b.GiveFirstAid();
         Wear(b.Put(P::WallNut, g), 0.67f);
     },
     false},
    {"FirstAidWithoutItem", P::WallNut, 0, [](Bench& b, Grid* g) { Wear(b.Put(P::WallNut, g), 0.1f); },
     false},
    {"FirstAidOnCarriedNut", P::WallNut, 0,
     [](Bench& b, Grid* g) {
         // The cell's main plant is the pot here, so the rules have to look at what it carries to
         // find the worn nut.
         b.GiveFirstAid();
         b.Put(P::Pot, g);
         Wear(b.Put(P::WallNut, g), 0.5f);
     },
     true},
    {"FirstAidOnProtectingPumpkin", P::Pumpkin, 0,
     [](Bench& b, Grid* g) {
         // The worn plant is the guard around the pea shooter; the healthy pea shooter inside does
         // not block the repair.
         b.GiveFirstAid();
         b.Put(P::PeaShooter, g);
         Wear(b.Put(P::Pumpkin, g), 0.5f);
     },
     true},
    // stacking
    {"PeaOnPea", P::PeaShooter, 0, [](Bench& b, Grid* g) { b.Put(P::PeaShooter, g); }, false},
    {"PumpkinOnBareLilyPad", P::Pumpkin, 0,
     [](Bench& b, Grid* g) {
         g->isWaterGrid = true;
         b.Put(P::Lilypad, g);
     },
     true},
    {"PumpkinOnLilyPadCarryingPea", P::Pumpkin, 0,
     [](Bench& b, Grid* g) {
         g->isWaterGrid = true;
         b.Put(P::Lilypad, g);
         b.Put(P::PeaShooter, g);
     },
     true},
    {"PumpkinOnLilyPadWithPumpkin", P::Pumpkin, 0,
     [](Bench& b, Grid* g) {
         // A pad takes one pumpkin; the second is refused because the first is at full health and
         // so first aid does not apply either.
         g->isWaterGrid = true;
         b.Put(P::Lilypad, g);
         b.Put(P::Pumpkin, g);
     },
     false},
    {"PotatoMineOnWaterLilyPad", P::PotatoMine, 0,
     [](Bench& b, Grid* g) {
         // The mine is refused on a pad over water, while the next row accepts it on a pot, so
         // being a carrier is not enough.
         g->isWaterGrid = true;
         b.Put(P::Lilypad, g);
     },
     false},
    {"PotatoMineOnPot", P::PotatoMine, 0, [](Bench& b, Grid* g) { b.Put(P::Pot, g); }, true},
    {"NutIntoLonePumpkin", P::WallNut, 0, [](Bench& b, Grid* g) { b.Put(P::Pumpkin, g); }, true},
    {"LilyPadUnderPeaOnPuddle", P::Lilypad, 0,
     [](Bench& b, Grid* g) {
         // PlantConfirm accepts this pea shooter straight on a puddle, although CheckPlant refuses
         // the same thing in PeaOnPuddle. Terrain is judged by CheckPlant, and a caller of
         // PlantConfirm has to ask it first.
         g->isHavePuddle = true;
         b.Put(P::PeaShooter, g);
     },
     true},
    {"LilyPadUnderPotatoMineOnPuddle", P::Lilypad, 0,
     [](Bench& b, Grid* g) {
         // A pad cannot slide under a plant it could not carry; the pea shooter in the row above
         // differs in nothing but its kind.
         g->isHavePuddle = true;
         b.Put(P::PotatoMine, g);
     },
     false},
    {"LilyPadUnderPeaOnGrass", P::Lilypad, 0, [](Bench& b, Grid* g) { b.Put(P::PeaShooter, g); }, false},
    {"PotUnderPeaOnGrass", P::Pot, 0, [](Bench& b, Grid* g) { b.Put(P::PeaShooter, g); }, true},
    {"PotUnderCobCannon", P::Pot, 0,
     [](Bench& b, Grid* g) {
         // CurrPlantBase with an argument sets the cell's main plant, and without one it reads it.
         // The cannon has to be seated before the pot is checked, or the cell would look empty.
         PlantBase* cob = b.New(P::CobCannon);
         b.rules->PlantConfirm(cob, g, -2, 3, "me");
         g->CurrPlantBase(cob);  // the cannon takes its cell itself
     },
     false},
    {"PotOnPot", P::Pot, 0, [](Bench& b, Grid* g) { b.Put(P::Pot, g); }, false},
};
INSTANTIATE_TEST_SUITE_P(Cases, PlacementRules, ::testing::ValuesIn(kRules), ByName);

// The store item is looked up for the local player alone, because the host's save says nothing
// about what a guest owns. The same worn Tallnut is refused for "me" and accepted for another or
// an empty placer.
TEST(PlacementRules, AGuestsFirstAidPassesOnTheHostWithoutTheHostsItem) {
    Bench b;
    Grid* g = b.Cell(2, 1);
    Wear(b.Put(P::Tallnut, g), 0.5f);
    EXPECT_FALSE(b.Check(P::Tallnut, g, 0, "me"));
    EXPECT_TRUE(b.Check(P::Tallnut, g, 0, "guest")) << "a placer other than the local player";
    EXPECT_TRUE(b.Check(P::Tallnut, g, 0, "")) << "a placement without a placer";
}

// --- team sides ------------------------------------------------------------------------------

struct SideCase {
    const char* name;
    GridType cell;
    // The empty string stands for a placement without a placer, which has no team.
    std::string placer;
    bool plant;   // CheckPlant of a pea shooter
    bool zombie;  // CheckZombie of a basic zombie
    bool bungee;  // CheckZombie of a bungee zombie
};

class TeamSides : public ::testing::TestWithParam<SideCase> {};

TEST_P(TeamSides, SplitTheYard) {
    const SideCase& c = GetParam();
    Bench b;
    b.PvP();
    // The purse belongs to the placer named in the row, not to "me", so it is filled under that
    // name.
    b.SetSun(1000, c.placer);
    b.SetMoon(1000, c.placer);
    Grid* g = b.Cell(3, 3);
    // Overrides the type the yard gave this cell, so the verdict follows the row and not the
    // cell's column.
    g->CurrGridType = c.cell;
    EXPECT_EQ(b.Check(P::PeaShooter, g, 0, c.placer), c.plant);
    EXPECT_EQ(b.rules->CheckZombie(ZombieType::NormalZombie, g, 0, c.placer), c.zombie);
    EXPECT_EQ(b.rules->CheckZombie(ZombieType::BungiZombie, g, 0, c.placer), c.bungee);
}

// A basic zombie follows its own team's side, while the bungee zombie is the reverse: red may drop
// it on blue but not on red. A shared AllTeam cell takes plants but neither zombie, and a Normal
// cell takes everything tried here.
const SideCase kSides[] = {
    {"RedOnRed", GridType::RedTeam, "me", true, true, false},
    {"RedOnBlue", GridType::BlueTeam, "me", false, false, true},
    {"RedOnAll", GridType::AllTeam, "me", true, false, false},
    {"RedOnNormal", GridType::Normal, "me", true, true, true},
    {"BlueOnRed", GridType::RedTeam, "blue1", false, false, true},
    {"BlueOnBlue", GridType::BlueTeam, "blue1", true, true, false},
    {"NobodyOnRed", GridType::RedTeam, "", false, true, true},
};
INSTANTIATE_TEST_SUITE_P(Cases, TeamSides, ::testing::ValuesIn(kSides), ByName);

// The three cells keep the type the yard gave them, so the owner of the pot already standing there
// makes the difference. A teammate's pot is open to "me"; the other team's pot and a pot without
// an owner are not.
TEST(TeamSides, APlantedCellTakesOnlyTheOwnersTeam) {
    Bench b;
    b.PvP();
    Grid* mine = b.Cell(1, 0);
    Grid* theirs = b.Cell(2, 0);
    Grid* nobodys = b.Cell(3, 0);
    b.Put(P::Pot, mine, "red2");
    b.Put(P::Pot, theirs, "blue1");
    b.Put(P::Pot, nobodys, "");
    EXPECT_TRUE(b.Check(P::PeaShooter, mine, 0, "me"));
    EXPECT_FALSE(b.Check(P::PeaShooter, theirs, 0, "me"));
    EXPECT_FALSE(b.Check(P::PeaShooter, nobodys, 0, "me"));
}

TEST(CheckZombie, RefusesKindsTheFactoryCannotMakeAndCostsWithoutACard) {
    Bench b;
    Grid* g = b.Cell(8, 2);
    // Cost 0 on a cell that accepts a ConeZombie further down leaves the kind itself as the reason
    // for each refusal.
    for (ZombieType t :
         {ZombieType::Nope, ZombieType::FlagConeZombie, ZombieType::FlagStoolZombie,
          ZombieType::FlagBucketSwampZombie, ZombieType::DiscoZombie, ZombieType::BackupZombie})
        EXPECT_FALSE(b.rules->CheckZombie(t, g, 0, "me")) << ZombieTypeName(t);
    EXPECT_FALSE(b.rules->CheckZombie(ZombieType::PvPTarget, nullptr, 0, "me")) << "no cell";
    EXPECT_TRUE(b.rules->CheckZombie(ZombieType::ConeZombie, g, 0, "me"));
    // With no card table set, -1 finds no price and the zombie is refused rather than placed for
    // nothing.
    EXPECT_FALSE(b.rules->CheckZombie(ZombieType::ConeZombie, g, -1, "me")) << "no card to cost it";
    b.rules->zombieCardCost = [](ZombieType) { return std::optional<int>(125); };
    // Zombies pay in moon: against a price of 125, a purse of 124 fails and 125 passes.
    b.SetMoon(124);
    EXPECT_FALSE(b.rules->CheckZombie(ZombieType::ConeZombie, g, -1, "me"));
    b.SetMoon(125);
    EXPECT_TRUE(b.rules->CheckZombie(ZombieType::ConeZombie, g, -1, "me"));
}

// --- the stack -------------------------------------------------------------------------------

struct StackCaseRow {
    const char* name;
    std::function<void(Bench&, Grid*)> setup;  // builds the cell (free placements)
    P placed;
    // The price handed to PlantConfirm. It can be lower than the paid column, because an upgrade
    // without its base adds 250: the 200 base plus the 50 surcharge.
    int cost;
    // Main is the plant the cell itself points to; carried and protect hang on that main plant.
    // When a pot holds a pea shooter in a pumpkin, the pot is main and both others belong to it.
    P main, carried, protect;  // the cell afterwards
    int paid;                  // sun
    // Counted one frame after the placement, so a plant that was upgraded or replaced must be gone
    // from the registry by then.
    int registered;            // plants in the registry afterwards
};

class Stacking : public ::testing::TestWithParam<StackCaseRow> {};

TEST_P(Stacking, BuildsTheCell) {
    const StackCaseRow& c = GetParam();
    Bench b;
    Grid* g = b.Cell(5, 1);
    c.setup(b, g);
    // Reset after setup so that the paid amount measures this one placement: 10000 minus what is
    // left.
    b.SetSun(10000);
    PlantBase* n = b.New(c.placed);
    // ASSERT stops the test on a refusal, since the checks below would read a cell that was not
    // built.
    ASSERT_TRUE(b.rules->PlantConfirm(n, g, c.cost, 0, "me"));
    b.h.StepFrames(1);
    PlantBase* main = g->CurrPlantBase();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(Kind(main), c.main);
    EXPECT_EQ(Kind(main->CarryPlant.Get()), c.carried);
    PlantBase* guard = main->ProtectPlant.Get();
    EXPECT_EQ(Kind(guard), c.protect);
    EXPECT_EQ(10000 - b.Sun(), c.paid);
    EXPECT_EQ(b.Registered(), c.registered);
    // every plant of the stack stands on the cell and hangs on its holder
    for (PlantBase* part : {main->CarryPlant.Get(), guard})
        if (part) {
            // Both parts are children of the main plant, including the pumpkin when something is
            // carried, so moving the main plant moves the whole stack.
            EXPECT_EQ(part->gameObject()->transform()->parent(), main->gameObject()->transform());
        }
}

// Has the signature of a setup function, so rows can name it directly or call it first and add
// more plants.
void Pad(Bench& b, Grid* g) {
    g->isWaterGrid = true;
    b.Put(P::Lilypad, g);
}

// These rows compare the whole cell before and after. For example, a GatlingPea on a bare pad
// costs 250 + 250 = 500 and ends up carried, leaving two registered plants. A Cattail on the same
// pad costs its plain 225, because the pad is its base and is used up, leaving one.
const StackCaseRow kStacks[] = {
    {"UpgradeOnPadCarryingBase",
     [](Bench& b, Grid* g) {
         Pad(b, g);
         b.Put(P::Repeater, g);
     },
     P::GatlingPea, 250, P::Lilypad, P::GatlingPea, P::Nope, 250, 2},
    {"UpgradeOnBarePad", Pad, P::GatlingPea, 250, P::Lilypad, P::GatlingPea, P::Nope, 500, 2},
    {"UpgradeOnBaseInPumpkin",
     [](Bench& b, Grid* g) {
         // The pumpkin goes around the base, so the upgrade has to take over both the main
         // position and the guard.
         b.Put(P::Repeater, g);
         b.Put(P::Pumpkin, g);
     },
     P::GatlingPea, 250, P::GatlingPea, P::Nope, P::Pumpkin, 250, 2},
    {"CattailOnBarePad", Pad, P::Cattail, 225, P::Cattail, P::Nope, P::Nope, 225, 1},
    {"UpgradeInLonePumpkin", [](Bench& b, Grid* g) { b.Put(P::Pumpkin, g); }, P::GatlingPea, 250,
     P::GatlingPea, P::Nope, P::Pumpkin, 500, 2},
    {"UpgradeOnEmptyCell", Nothing, P::GatlingPea, 250, P::GatlingPea, P::Nope, P::Nope, 500, 1},
    {"FirstAidOnNutInPumpkin",
     [](Bench& b, Grid* g) {
         // No first aid item is given, yet PlantConfirm replaces the worn nut. The item is a
         // question for CheckPlant, and PlantConfirm does not repeat it. The count of 2 shows the
         // old nut leaving as the new one arrives.
         Wear(b.Put(P::WallNut, g), 0.2f);
         b.Put(P::Pumpkin, g);
     },
     P::WallNut, 50, P::WallNut, P::Nope, P::Pumpkin, 50, 2},
    {"FirstAidOnCarriedNut",
     [](Bench& b, Grid* g) {
         b.Put(P::Pot, g);
         Wear(b.Put(P::WallNut, g), 0.2f);
     },
     P::WallNut, 50, P::Pot, P::WallNut, P::Nope, 50, 2},
    {"FirstAidOnProtectingPumpkin",
     [](Bench& b, Grid* g) {
         b.Put(P::PeaShooter, g);
         Wear(b.Put(P::Pumpkin, g), 0.2f);
     },
     P::Pumpkin, 125, P::PeaShooter, P::Nope, P::Pumpkin, 125, 2},
    {"OntoACarrier", [](Bench& b, Grid* g) { b.Put(P::Pot, g); }, P::PeaShooter, 100, P::Pot, P::PeaShooter,
     P::Nope, 100, 2},
    {"PumpkinOnPad", Pad, P::Pumpkin, 125, P::Lilypad, P::Nope, P::Pumpkin, 125, 2},
    {"PumpkinAroundPea", [](Bench& b, Grid* g) { b.Put(P::PeaShooter, g); }, P::Pumpkin, 125, P::PeaShooter,
     P::Nope, P::Pumpkin, 125, 2},
    {"NutIntoLonePumpkin", [](Bench& b, Grid* g) { b.Put(P::Pumpkin, g); }, P::WallNut, 50, P::WallNut,
     P::Nope, P::Pumpkin, 50, 2},
    {"PadUnderPeaOnPuddle",
     [](Bench& b, Grid* g) {
         g->isHavePuddle = true;
         b.Put(P::PeaShooter, g);
     },
     P::Lilypad, 25, P::Lilypad, P::PeaShooter, P::Nope, 25, 2},
    {"PotUnderPeaInPumpkin",
     [](Bench& b, Grid* g) {
         // Sliding the pot under moves two links at once: the pea shooter becomes its carried
         // plant and the pumpkin changes holder from the pea shooter to the pot.
         b.Put(P::PeaShooter, g);
         b.Put(P::Pumpkin, g);
     },
     P::Pot, 25, P::Pot, P::PeaShooter, P::Pumpkin, 25, 3},
    {"PadUnderLonePumpkin",
     [](Bench& b, Grid* g) {
         g->isHavePuddle = true;
         b.Put(P::Pumpkin, g);
     },
     P::Lilypad, 25, P::Lilypad, P::Nope, P::Pumpkin, 25, 2},
};
INSTANTIATE_TEST_SUITE_P(Cases, Stacking, ::testing::ValuesIn(kStacks), ByName);

TEST(Stacking, APumpkinPassesToTheUpgradeAndTheBaseLeaves) {
    Bench b;
    Grid* g = b.Cell(0, 4);
    PlantBase* repeater = b.Put(P::Repeater, g);
    PlantBase* pumpkin = b.Put(P::Pumpkin, g);
    // A Ref turns false once its object is destroyed, so the base's end can be tested without
    // touching a dangling pointer.
    eng::Ref<PlantBase> oldRef = repeater;
    PlantBase* gatling = b.New(P::GatlingPea);
    ASSERT_TRUE(b.rules->PlantConfirm(gatling, g, 250, 0, "me"));
    b.h.StepFrames(1);
    EXPECT_FALSE(oldRef) << "the base died";
    EXPECT_EQ(g->CurrPlantBase(), gatling);
    EXPECT_EQ(gatling->ProtectPlant.Get(), pumpkin);
    EXPECT_EQ(pumpkin->gameObject()->transform()->parent(), gatling->gameObject()->transform());
    // The GatlingPea and the pumpkin remain; a count of 3 would mean the Repeater was still
    // registered.
    EXPECT_EQ(b.Registered(), 2);
}

// Both positions are read without stepping a frame, so the lift has to happen inside PlantConfirm.
// It is vertical: y grows by the pot's own carry offset and x stays put.
TEST(Stacking, ACarrierSlidUnderLiftsThePlantByItsCarryOffset) {
    Bench b;
    Grid* g = b.Cell(6, 3);
    PlantBase* pea = b.Put(P::PeaShooter, g);
    eng::Vec2 before = pea->gameObject()->transform()->position();
    PlantBase* pot = b.New(P::Pot);
    ASSERT_TRUE(b.rules->PlantConfirm(pot, g, 0, 0, "me"));
    eng::Vec2 after = pea->gameObject()->transform()->position();
    EXPECT_FLOAT_EQ(after.y - before.y, pot->CarryOffset().y);
    EXPECT_FLOAT_EQ(after.x, before.x);
}

// --- a refused combination leaves nothing behind ----------------------------------------------

struct RefusedRow {
    const char* name;
    std::function<void(Bench&, Grid*)> setup;
    P placed;
};

class RefusedCombination : public ::testing::TestWithParam<RefusedRow> {};

TEST_P(RefusedCombination, RegistersSendsAndChargesNothing) {
    const RefusedRow& c = GetParam();
    Bench b;
    // Online with an open server makes this the host, the role in which an accepted placement
    // would be sent out and given an id. Without it the checks for messages and ids would prove
    // nothing.
    b.gm->isOnline = true;
    b.server->isServerOpen = true;
    Grid* g = b.Cell(7, 2);
    c.setup(b, g);
    // Every row must leave a main plant in the cell, because it is dereferenced on the next lines
    // without a check.
    PlantBase* mainBefore = g->CurrPlantBase();
    PlantBase* carriedBefore = mainBefore->CarryPlant.Get();
    PlantBase* guardBefore = mainBefore->ProtectPlant.Get();
    // The baselines are taken after setup, as its own placements also add plants and advance the
    // counters.
    int registered = b.Registered();
    int order = b.rules->CurrOrderNum();
    int ids = b.server->itemId;
    b.SetSun(1000);
    // Capturing begins after setup, so the messages for the plants already standing are not among
    // those counted.
    test::NetCapture net(b.h.world());
    PlantBase* n = b.New(c.placed);
    eng::Ref<PlantBase> ref = n;
    // The purse holds 1000 against a cost of 100, so the refusal comes from the combination and
    // not from the price.
    EXPECT_FALSE(b.rules->PlantConfirm(n, g, 100, 0, "me"));
    b.h.StepFrames(1);
    EXPECT_FALSE(ref) << "the refused plant went back to the pool";
    EXPECT_EQ(b.Registered(), registered);
    EXPECT_EQ(b.Sun(), 1000);
    EXPECT_EQ(b.rules->CurrOrderNum(), order);
    EXPECT_EQ(b.server->itemId, ids);
    EXPECT_TRUE(net.Sent<net::HostMsg::SpawnPlant>().empty());
    EXPECT_EQ(g->CurrPlantBase(), mainBefore);
    EXPECT_EQ(mainBefore->CarryPlant.Get(), carriedBefore);
    EXPECT_EQ(mainBefore->ProtectPlant.Get(), guardBefore);
}

const RefusedRow kRefused[] = {
    {"PeaOnPea", [](Bench& b, Grid* g) { b.Put(P::PeaShooter, g); }, P::PeaShooter},
    {"PeaOnTakenPot",
     [](Bench& b, Grid* g) {
         b.Put(P::Pot, g);
         b.Put(P::SunFlower, g);
     },
     P::PeaShooter},
    {"PotOnPot", [](Bench& b, Grid* g) { b.Put(P::Pot, g); }, P::Pot},
    {"PeaOnLonePumpkinsPot",
     [](Bench& b, Grid* g) {
         // The garlic is accepted into the pumpkin and fills the pot's carry slot, so the pea
         // shooter that follows finds no free place.
         b.Put(P::Pot, g);
         b.Put(P::Pumpkin, g);
         b.Put(P::Garlic, g);
     },
     P::PeaShooter},
};
INSTANTIATE_TEST_SUITE_P(Cases, RefusedCombination, ::testing::ValuesIn(kRefused), ByName);

// --- order, codes and records ----------------------------------------------------------------

TEST(PlantConfirm, DrawOrderRunsFrom14To50ThenWraps) {
    Bench b;
    std::vector<int> orders;
    // The values 14 to 50 make 50 - 14 + 1 = 37 numbers, so the 38th placement, at index 37, is
    // the first to repeat. Each plant gets its own cell, the last at column 37 % 9 = 1 of row 37 /
    // 9 = 4.
    for (int i = 0; i < 38; ++i) {
        // Read before placing, so this is the number the next plant is about to use.
        orders.push_back(b.rules->CurrOrderNum());
        b.Put(P::PeaShooter, b.Cell(i % 9, i / 9));
    }
    EXPECT_EQ(orders[0], 14);
    EXPECT_EQ(orders[36], 50);
    EXPECT_EQ(orders[37], 14);
    EXPECT_EQ(b.Registered(), 38);
}

TEST(PlantConfirm, AnImitatersPlantIsFreeAndGrey) {
    // Records whether the placement asked for the grey look, which the test could not otherwise
    // observe.
    struct GreyPlant : KindPlant {
        bool grey = false;
        void OpenBlackAndWhite(bool isOpen) override { grey = isOpen; }
    };
    Bench b;
    b.SetSun(0);
    auto* pea = b.h.Make<GreyPlant>("PeaShooter");
    // Code 1 turns the plant grey, while the cost of -2 is what lets it pass on an empty purse.
    // The second plant uses code 0 and keeps its colours.
    ASSERT_TRUE(b.rules->PlantConfirm(pea, b.Cell(1, 1), -2, 1, "me"));
    EXPECT_EQ(b.Sun(), 0);
    EXPECT_TRUE(pea->grey);
    auto* plain = b.h.Make<GreyPlant>("PeaShooter");
    ASSERT_TRUE(b.rules->PlantConfirm(plain, b.Cell(2, 1), 0, 0, "me"));
    EXPECT_FALSE(plain->grey);
}

TEST(PlantConfirm, AnImitaterCardPlacesAnImitaterWithTheCopiedKindAndId) {
    Bench b;
    b.gm->isOnline = true;
    b.server->isServerOpen = true;
    test::NetCapture net(b.h.world());
    b.SetSun(1000);
    Grid* g = b.Cell(2, 2);
    PlantBase* pea = b.New(P::PeaShooter);
    eng::Ref<PlantBase> peaRef = pea;
    // Code 2 makes PlantConfirm put an Imitater in the cell in place of the plant it was given, so
    // the pea pointer must not be used afterwards and the new plant is fetched from the cell.
    ASSERT_TRUE(b.rules->PlantConfirm(pea, g, 100, 2, "me"));
    b.h.StepFrames(1);
    PlantBase* imitater = g->CurrPlantBase();
    ASSERT_NE(imitater, nullptr);
    EXPECT_EQ(Kind(imitater), P::Imitater);
    EXPECT_FALSE(peaRef) << "the plant handed in is discarded";
    EXPECT_EQ(b.Registered(), 1);
    EXPECT_EQ(b.Sun(), 900) << "the copied card's cost";
    auto sent = net.Sent<net::HostMsg::SpawnPlant>();
    ASSERT_EQ(sent.size(), 1u);
    // The message names the copied kind, not Imitater; the code of 2 next to it is what tells the
    // two cases apart.
    EXPECT_EQ(sent[0].plantType, static_cast<int>(P::PeaShooter));
    EXPECT_EQ(sent[0].SPcode, 2);
    EXPECT_EQ(imitater->OnlineId, sent[0].OnlineId);
}

TEST(PlantConfirm, TheHostSendsEachPlacementWithTheOtherTeamsXMirrored) {
    Bench b;
    b.PvP();
    b.gm->isOnline = true;
    b.server->isServerOpen = true;
    test::NetCapture net(b.h.world());
    Grid* g = b.Cell(3, 1);
    Grid* h = b.Cell(6, 1);
    // Put is free and quiet, yet both placements are still sent: neither setting keeps a plant
    // from the guests.
    PlantBase* mine = b.Put(P::PeaShooter, g, "red2");
    PlantBase* theirs = b.Put(P::PeaShooter, h, "blue1");
    auto sent = net.Sent<net::HostMsg::SpawnPlant>();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].GridPos.x, g->Position.x);
    // Seen from the other team the yard is flipped, so a blue placer's record carries the negated
    // x while a red one's is unchanged.
    EXPECT_EQ(sent[1].GridPos.x, -h->Position.x);
    EXPECT_EQ(sent[1].PlacePlayer, "blue1");
    EXPECT_NE(sent[0].OnlineId, sent[1].OnlineId);
    EXPECT_EQ(theirs->OnlineId, sent[1].OnlineId);
    EXPECT_FALSE(mine->isHypno);
    EXPECT_TRUE(theirs->isHypno) << "the other team's plant plays for the other side";
}

TEST(PlantConfirm, AGuestBuildsTheStackButLeavesThePursesToTheHost) {
    Bench b;
    b.SetSun(500);
    b.gm->isOnline = true;  // joined: no server of its own
    test::NetCapture net(b.h.world());
    Grid* g = b.Cell(4, 4);
    PlantBase* p = b.New(P::PeaShooter);
    ASSERT_TRUE(b.rules->PlantConfirm(p, g, 100, 0, "host"));
    EXPECT_EQ(g->CurrPlantBase(), p);
    // A guest passes the cost of 100 along and the purse still holds 500, and no placement is
    // announced either; charging and announcing belong to the host.
    EXPECT_EQ(b.Sun(), 500);
    EXPECT_TRUE(net.Sent<net::HostMsg::SpawnPlant>().empty());
}

TEST(ReplacePlant, TheNewKindTakesThePlaceInWhatRemainsFreeAndQuiet) {
    Bench b;
    b.SetSun(0);
    Grid* inPumpkin = b.Cell(1, 3);
    PlantBase* pea = b.Put(P::PeaShooter, inPumpkin, "red2");
    PlantBase* pumpkin = b.Put(P::Pumpkin, inPumpkin);
    // The replacement inherits the old plant's placer, "red2", even though the pumpkin around it
    // was placed by "me", and it keeps that pumpkin as its guard.
    PlantBase* snow = b.rules->ReplacePlant(pea, P::SnowPea);
    ASSERT_NE(snow, nullptr);
    b.h.StepFrames(1);
    EXPECT_EQ(inPumpkin->CurrPlantBase(), snow);
    EXPECT_EQ(snow->ProtectPlant.Get(), pumpkin);
    EXPECT_EQ(snow->PlacePlayer, "red2");

    Grid* onPot = b.Cell(2, 3);
    PlantBase* pot = b.Put(P::Pot, onPot);
    PlantBase* pea2 = b.Put(P::PeaShooter, onPot);
    // Here the replaced plant is carried, so the pot must stay the main plant and just its carry
    // slot changes.
    PlantBase* snow2 = b.rules->ReplacePlant(pea2, P::SnowPea);
    b.h.StepFrames(1);
    EXPECT_EQ(onPot->CurrPlantBase(), pot);
    EXPECT_EQ(pot->CarryPlant.Get(), snow2);
    EXPECT_EQ(b.Sun(), 0);
}

}  // namespace

TEST(PlaceGuestPlant, ThePlacerIsTheConnectionsGuestNeverTheNameInTheRecord) {
    Bench b;
    b.PvP();
    b.gm->isOnline = true;
    b.server->isServerOpen = true;
    b.rules->plantCardCost = [](P) { return std::optional<int>(100); };
    b.SetSun(1000, "me");
    b.SetSun(300, "blue1");
    test::NetCapture net(b.h.world());
    Grid* g = b.Cell(6, 2);
    PlantSpawn request;
    request.PlacePlayer = "me";  // forged: the host's own name
    request.plantType = static_cast<int>(P::PeaShooter);
    // The host negates a blue guest's x again, so -x becomes x and the request lands on this cell.
    request.GridPos = {-g->Position.x, g->Position.y};  // the blue guest's mirrored view
    // The second argument is the name tied to the connection. It decides the team, the purse and
    // the recorded owner: "blue1" goes from 300 to 300 - 100 = 200, and the host's 1000 is
    // untouched.
    ASSERT_TRUE(b.rules->PlaceGuestPlant(request, "blue1"));
    PlantBase* placed = g->CurrPlantBase();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->PlacePlayer, "blue1");
    EXPECT_EQ(b.Sun("blue1"), 200);
    EXPECT_EQ(b.Sun("me"), 1000);
    ASSERT_EQ(net.Sent<net::HostMsg::SpawnPlant>().size(), 1u);
    EXPECT_EQ(net.Sent<net::HostMsg::SpawnPlant>()[0].PlacePlayer, "blue1");

    // what no card sends, and what the cell refuses, places nothing
    int registered = b.Registered();
    // The last pair repeats the request that succeeded above; it fails now because the pea shooter
    // already stands there. The purse still covers the price of 100, so money is not the reason.
    for (auto [kind, code] : {std::pair{0, 0},
                              {57, 0},
                              {static_cast<int>(P::PeaShooter), 1},
                              {static_cast<int>(P::PeaShooter), 3},
                              {static_cast<int>(P::PeaShooter), 0}}) {
        request.plantType = kind;
        request.SPcode = code;
        EXPECT_FALSE(b.rules->PlaceGuestPlant(request, "blue1")) << kind << " " << code;
    }
    EXPECT_EQ(b.Registered(), registered);
    EXPECT_EQ(b.Sun("blue1"), 200);
    EXPECT_EQ(net.Sent<net::HostMsg::SpawnPlant>().size(), 1u);
}

TEST(PlacementRecords, TheHostPlacesARequestUnderTheConnectionsGuestAndAnswersItsCard) {
    Bench b;
    b.gm->isOnline = true;
    b.server->isServerOpen = true;
    // Without the handlers registered, the frames delivered below would reach no placement code.
    RegisterHudNetHandlers(b.h.world());
    // Connection 3 belongs to "guest"; any other connection yields an empty name, which means
    // nobody was admitted there.
    b.server->PlayerOf = [](net::ConnId conn) { return conn == 3 ? std::string("guest") : std::string(); };
    b.SetSun(1000);
    test::NetCapture net(b.h.world());
    net::NetService& svc = net::NetService::Of(b.h.world());
    Grid* g = b.Cell(2, 0);
    // The record claims "me" as placer, but the plant must end up owned by "guest". Teams are not
    // set up here, so the position is sent unmirrored.
    PlantSpawn request{0, "me", g->Position, static_cast<int>(P::PeaShooter), 0, 0};
    auto frame = [](const PlantSpawn& r) {
        return net::Frame{net::TypeOf(net::GuestMsg::PlacePlant), net::SubtypeOf(net::GuestMsg::PlacePlant),
                          net::NetService::Encode(r)};
    };
    // the guest's slot 0 holds a pea shooter card
    SelectCard choice{false, "", static_cast<int>(P::PeaShooter), 0, 0};
    // The card choice has to arrive before the placement request, as the request refers to a card
    // in the guest's slot.
    svc.DeliverFromGuest(
        3, net::Frame{net::TypeOf(net::GuestMsg::SelectCard), net::SubtypeOf(net::GuestMsg::SelectCard),
                      net::NetService::Encode(choice)});
    // Drops whatever the card choice sent out, so the empty capture checked below speaks for the
    // request from connection 9 alone.
    net::NetService::Of(b.h.world()).ClearCaptured();
    svc.DeliverFromGuest(9, frame(request));  // no admitted guest on that connection
    EXPECT_EQ(g->CurrPlantBase(), nullptr);
    EXPECT_TRUE(net.all().empty());

    svc.DeliverFromGuest(3, frame(request));
    ASSERT_NE(g->CurrPlantBase(), nullptr);
    EXPECT_EQ(g->CurrPlantBase()->PlacePlayer, "guest");
    svc.DeliverFromGuest(3, frame(request));  // the cell is taken now
    auto answers = net.Sent<net::HostMsg::CardCD>();
    // One answer for each of the two requests from connection 3, in the order they were made; the
    // request from connection 9 got none.
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].name, "guest");
    EXPECT_EQ(answers[0].CardId, 0);
    EXPECT_FALSE(answers[0].OK) << "placed: the card cools on every guest";
    EXPECT_TRUE(answers[1].OK) << "refused: the requester's card is ready again";
    // The refusal is the last message sent and goes to the requesting connection.
    EXPECT_EQ(net.all().back().target, net::Target::OneOrAll(3));
}

TEST(PlacementRecords, AGuestPlacesTheHostsRecordUnderItsIdInItsOwnView) {
    Bench b;
    b.PvP();
    b.gm->isOnline = true;  // a guest
    RegisterHudNetHandlers(b.h.world());
    Grid* g = b.Cell(6, 1);
    // The host's id 41 travels in the record and must be kept, so that both sides mean the same
    // plant. The x is negated as the host sends it for a blue placer, and this red guest negates
    // it back to find the cell.
    PlantSpawn record{41, "blue1", {-g->Position.x, g->Position.y}, static_cast<int>(P::PeaShooter), 0, 0};
    net::NetService::Of(b.h.world())
        .DeliverFromHost(
            0, net::Frame{net::TypeOf(net::HostMsg::SpawnPlant), net::SubtypeOf(net::HostMsg::SpawnPlant),
                          net::NetService::Encode(record)});
    PlantBase* placed = g->CurrPlantBase();
    ASSERT_NE(placed, nullptr) << "the blue placer's x is mirrored for this red guest";
    EXPECT_EQ(placed->OnlineId, 41);
    EXPECT_EQ(placed->PlacePlayer, "blue1");
    EXPECT_EQ(b.Registered(), 1);
}
