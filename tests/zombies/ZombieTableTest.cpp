// The zombie table (assets/config/zombies.json): every kind's data is its row, read by the base,
// the factory, the spawner's weights and the placement rules; a changed row changes the kind in
// play, a damaged one is logged and leaves its kind out, and every row's class is checked against
// the classes the program registers.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "board/Allcoin.h"
#include "board/FrontYard.h"
#include "board/Iceroad.h"
#include "board/Placement.h"
#include "board/Sled.h"
#include "core/GameConf.h"
#include "core/PoolManager.h"
#include "engine/base/AssetPath.h"
#include "support/WorldFixture.h"
#include "zombies/PaperZombie.h"
#include "zombies/Zombie.h"
#include "zombies/ZombieManager.h"
#include "zombies/ZombieRegistry.h"
#include "zombies/ZombieStats.h"

namespace {

using Json = nlohmann::json;

// A day front yard with every zombie class of the program registered the way the game does it.
struct TableFixture : test::WorldFixture {
    // Holds what RegisterClasses returned while the fixture was being built. The constructor runs
    // before the test body, so without this field the result for the shipped rows would be lost.
    std::vector<std::string> classFaults;

    // The manager object is made only after all classes are registered, and one frame is stepped
    // before the constructor returns, so a test body starts in a world that is already running.
    TableFixture() {
        Make<SkyManager, GobalLight, GameManager, LV, LVManager, MapManager, CameraControl>();
        eng::World& w = h.world();
        FrontYard::RegisterClass(w);
        Allcoin::RegisterClass(w);
        ZombieManager::RegisterClass(w);
        RegisterZombieBodies();
        classFaults = ZombieManager::RegisterClasses(w);
        Iceroad::RegisterClass(w);
        Sled::RegisterClass(w);
        Make<ZombieManager>();
        h.StepFrames(1);
    }
    // The grid list is read lane by lane, nine cells to a lane: Cell(6, 2) is element 2 * 9 + 6 =
    // 24. There is no range check, so column must stay within 0 to 8 and the lane must exist on
    // the yard.
    Grid* Cell(int column, int lane) {
        return FrontYards()->GridList()[static_cast<size_t>(lane * 9 + column)];
    }
    // Making and placing are separate steps: the factory hands out the zombie, then UpdateZombie
    // puts it at the cell's position and lane. A null from the factory is passed on without
    // placing anything, so callers check the result before using it.
    ZombieBase* Spawn(ZombieType kind, Grid* at) {
        ZombieBase* z = zm->GetNewZombie(kind);
        if (z) zm->UpdateZombie(kind, z, at->Position, at->Point.y);
        return z;
    }
    // Parses the file again on every call, so a test can edit its copy without touching the
    // shipped table or another test's copy. A missing or malformed file makes the parse throw,
    // which fails the calling test.
    static Json ShippedTable() {
        Json j;
        std::ifstream(eng::AssetPath("config/zombies.json")) >> j;
        return j;
    }
    // Returns a reference into the caller's table, so writing to the row edits that table. A row
    // is matched by its "type", or by its "name" when it has no type, and the first match wins.
    // Adding to the kinds list can move the rows, so don't hold the reference across a push_back.
    static Json& RowOf(Json& table, const std::string& key) {
        for (Json& row : table["kinds"])
            if (row.value("type", row.value("name", std::string())) == key) return row;
        // A reference has to be returned even when nothing matched, and a static outlives the
        // call. ADD_FAILURE marks the test as failed but lets it run on, so later edits to a
        // mistyped key land in this dummy and not in the table.
        static Json none;
        ADD_FAILURE() << "no row " << key;
        return none;
    }
    // Loads a table into this World's zombie table; returns the faults.
    std::vector<std::string> LoadTable(const Json& table) {
        const auto file = h.dataDir() / "zombies.json";
        // The stream is a temporary, so it is flushed and closed at the end of this statement.
        // Load on the next line therefore reads the complete file.
        std::ofstream(file) << table.dump();
        return h.world().Service<ZombieStatTable>().Load(file.string());
    }
    // Both fragments must occur in the same fault; two faults holding one each do not count. The
    // match is case-sensitive, and an empty list gives false.
    static bool Mentions(const std::vector<std::string>& faults, const std::string& a, const std::string& b) {
        for (const std::string& f : faults)
            if (f.find(a) != std::string::npos && f.find(b) != std::string::npos) return true;
        return false;
    }
};

}  // namespace

// The expected values are literals, not read from the JSON, so changing a weight, lane rule or
// template in the shipped table needs the same change here.
TEST(ZombieTable, TheFactoryAndTheWeightsReadTheRows) {
    TableFixture f;
    using L = ZombieLaneRule;
    struct Case {
        ZombieType kind;
        int weight;
        L lane;
        const char* tmpl;
    };
    // Every kind the factory makes, with the weight the waves count and the lane rule.
    const Case made[] = {
        {ZombieType::NormalZombie, 1, L::None, "Zombie"},
        {ZombieType::ConeZombie, 2, L::None, "Zombie"},
        {ZombieType::BucketZombie, 4, L::None, "Zombie"},
        {ZombieType::DoorZombie, 4, L::None, "Zombie"},
        {ZombieType::DoorAndCone, 5, L::None, "Zombie"},
        {ZombieType::DoorAndBucket, 6, L::None, "Zombie"},
        {ZombieType::Polevaulter, 2, L::None, "Polevaulter"},
        {ZombieType::PaperZombie, 2, L::None, "PaperZombie"},
        {ZombieType::FootballZombie, 5, L::None, "Zombie_Football"},
        {ZombieType::BlackFootball, 6, L::None, "Zombie_BlackFootball"},
        {ZombieType::Glissombie, 5, L::DryLane, "GlissorZombie"},
        {ZombieType::JackboxZombie, 4, L::None, "JackboxZombie"},
        {ZombieType::BalloonZombie, 3, L::DryLane, "BalloonZombie"},
        {ZombieType::DiggerZombie, 3, L::DryLaneIceIsWater, "DiggerZombie"},
        {ZombieType::PogoZombie, 4, L::None, "PogoZombie"},
        {ZombieType::BungiZombie, 4, L::TargetCell, "BungiZombie"},
        {ZombieType::CatapultZombie, 6, L::DryLane, "CatapultZombie"},
        {ZombieType::Gargantuar, 9, L::None, "Gargantuar"},
        {ZombieType::GargantuarHelmet, 14, L::DryLane, "Gargantuar"},
        {ZombieType::GargantuarRedeye, 12, L::DryLane, "Gargantuar"},
        {ZombieType::GargantuarHelmetRedeye, 19, L::DryLane, "Gargantuar"},
        {ZombieType::GargantuarInjured, 5, L::DryLane, "Gargantuar"},
        {ZombieType::ImpZpmbie, 1, L::None, "ImpZombie"},
        {ZombieType::LadderZombie, 4, L::None, "LadderZombie"},
        {ZombieType::Yeti, -1, L::None, "Yeti"},
        {ZombieType::SwampNormal, 1, L::None, "SwampZombie"},
        {ZombieType::StoolZombie, 2, L::None, "SwampZombie"},
        {ZombieType::SwampBucket, 4, L::None, "SwampZombie"},
        {ZombieType::SwampDoor, 3, L::None, "SwampZombie"},
        {ZombieType::SwampDoorAndStool, 4, L::None, "SwampZombie"},
        {ZombieType::SwampDoorAndBucket, 5, L::None, "SwampZombie"},
        {ZombieType::Ghost, 3, L::None, "GhostZombie"},
        {ZombieType::PvPTarget, -1, L::None, "PvPTarget"},
        {ZombieType::FlagZombie, -1, L::None, "Zombie"},
        {ZombieType::FlagBucketZombie, -1, L::None, "Zombie"},
        {ZombieType::FlagSwampZombie, -1, L::None, "SwampZombie"},
        {ZombieType::Crocodile, 4, L::None, "Crocodile"},
        {ZombieType::SwampGargantuar, 10, L::None, "SwampGargantuar"},
        {ZombieType::SwampGargantuarNoCro, 7, L::None, "SwampGargantuar"},
        {ZombieType::SwampGargantuarBlueEye, 15, L::None, "SwampGargantuar"},
        {ZombieType::SwampGargantuarBlueEyeNoCro, 12, L::None, "SwampGargantuar"},
        {ZombieType::VortelZombie, 5, L::None, "VortelZombie"},
        {ZombieType::DancerZombie, 1, L::None, "DancerZombie"},
    };
    for (const Case& c : made) {
        SCOPED_TRACE(ZombieTypeName(c.kind));
        const ZombieStats* row = ZombieManager::FindKind(c.kind);
        // ASSERT rather than EXPECT because row is dereferenced below. It leaves the whole test,
        // so the kinds after a missing one are not checked in that run.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(ZombieManager::GetZombieWeight(c.kind), c.weight);
        EXPECT_EQ(row->lane, c.lane);
        EXPECT_EQ(row->tmpl.name(), c.tmpl);
        EXPECT_TRUE(Placement::ZombieKindExists(c.kind));
    }
    // The kinds no class makes, and values outside the enumeration.
    for (int v : {0, 35, 38, 39, 47, 48, 49, -3}) {
        // A weight of -1 alone does not mean that a kind is missing: Yeti has a row and also
        // weighs -1. Only the null row and the false placement answer tell these values apart from
        // it.
        const auto kind = static_cast<ZombieType>(v);
        EXPECT_EQ(ZombieManager::FindKind(kind), nullptr) << v;
        EXPECT_FALSE(Placement::ZombieKindExists(kind)) << v;
        EXPECT_EQ(ZombieManager::GetZombieWeight(kind), -1) << v;
    }
}

// Checks both directions: the fixture's faults go from the rows to the classes, and the loop goes
// from the registered classes back to the rows. The table is then altered twice to show when a
// mismatch is accepted and when it is reported.
TEST(ZombieTable, EveryRowNamesAClassOfTheProgramOrSaysItHasNone) {
    TableFixture f;
    // The streamed message is evaluated only when the expectation fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(f.classFaults.empty()) << f.classFaults.front();
    const ZombieStatTable& table = ZombieStatTable::Get();
    for (const zombiereg::Entry& e : zombiereg::All())
        EXPECT_NE(table.RowOf(e.className, 0).name, "") << e.className << " has no row";

    // A built kind is made from its row's class; a kind whose class is not built yet (every
    // kind of the shipped table has its class now: the ghost's row stands in for one, naming a
    // class the program lacks) takes the factory's "no class" road.
    ZombieBase* yeti = f.Spawn(ZombieType::Yeti, f.Cell(6, 2));
    ASSERT_NE(yeti, nullptr);
    EXPECT_EQ(yeti->Template().name(), "Yeti");
    Json t = TableFixture::ShippedTable();
    TableFixture::RowOf(t, "Ghost")["class"] = "Wraith";
    TableFixture::RowOf(t, "Ghost")["noClass"] = true;
    ASSERT_TRUE(f.LoadTable(t).empty());
    // Registration runs again because the fixture's call looked at the shipped rows. No fault is
    // expected although the program has no Wraith: the noClass mark admits it.
    EXPECT_TRUE(ZombieManager::RegisterClasses(f.h.world()).empty());
    EXPECT_EQ(f.zm->GetNewZombie(ZombieType::Ghost), nullptr);
    // The logged text means "no zombie of this type", followed by the kind's name.
    EXPECT_TRUE(f.Logged("无该类型僵尸:Ghost"));
    EXPECT_FALSE(ZombieManager::HasKindClass(ZombieType::Ghost));

    // The marks are checked: a row that claims a class the program lacks, and one marked as
    // classless while its class is there (which then makes nothing until the mark goes).
    TableFixture::RowOf(t, "Ghost").erase("noClass");
    // t still carries the earlier edit, so Ghost goes on naming Wraith and losing its mark turns
    // an admitted gap into a false claim. Yeti gets the opposite mistake: its class exists, as the
    // spawn above showed.
    TableFixture::RowOf(t, "Yeti")["noClass"] = true;
    // Load finds nothing wrong here, since both rows are well formed. The mismatch with the
    // program's classes only comes out in RegisterClasses.
    ASSERT_TRUE(f.LoadTable(t).empty());
    const std::vector<std::string> faults = ZombieManager::RegisterClasses(f.h.world());
    EXPECT_TRUE(TableFixture::Mentions(faults, "Ghost", "does not have")) << testing::PrintToString(faults);
    EXPECT_TRUE(TableFixture::Mentions(faults, "Yeti", "noClass")) << testing::PrintToString(faults);
    EXPECT_TRUE(f.Logged("Ghost names the class Wraith"));
    EXPECT_EQ(f.zm->GetNewZombie(ZombieType::Yeti), nullptr);
    EXPECT_EQ(f.zm->GetNewZombie(ZombieType::Ghost), nullptr);
}

// All edits go into one table and are loaded once, each to a different kind so that the checks
// don't disturb each other. The zombies are spawned after the load, so nothing is shown about ones
// already on the field.
TEST(ZombieTable, AChangedRowChangesTheKindInPlay) {
    TableFixture f;
    Json t = TableFixture::ShippedTable();
    Json& cone = TableFixture::RowOf(t, "ConeZombie");
    cone["MaxHp"] = 700;
    // Stages must run from the highest down, and the first one here equals the new MaxHp. The
    // damaged-table test below has a rising list refused.
    cone["stages"] = {700, 560, 420, 300};
    cone["attackValue"] = 75;
    cone["weight"] = 3;
    cone["speed"] = 3.0;
    Json& paper = TableFixture::RowOf(t, "PaperZombie");
    // The first entry becomes the door's full hit points, checked as 200 below, and the list has
    // to end at 0 or the row is refused.
    paper["doorStages"] = {200, 120, 60, 0};
    paper["own"]["rageSpeed"] = 1.2;
    TableFixture::RowOf(t, "Yeti")["factory"] = false;
    TableFixture::RowOf(t, "FootballZombie")["template"] = "Zombie_BlackFootball";  // a row names its pool
    ASSERT_TRUE(f.LoadTable(t).empty());

    // The cast gives null both when the factory made nothing and when it made another class, so
    // the one assert below covers both.
    auto* z = dynamic_cast<Zombie*>(f.Spawn(ZombieType::ConeZombie, f.Cell(6, 2)));
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->Hp(), 700);
    EXPECT_EQ(z->HpState, (std::vector<int>{700, 560, 420, 300}));
    EXPECT_FLOAT_EQ(z->attackValue(), 75.0f);
    EXPECT_FLOAT_EQ(z->Speed(), 3.0f) << "a fixed speed in place of the roll";
    EXPECT_EQ(ZombieManager::GetZombieWeight(ZombieType::ConeZombie), 3);
    // At 420, the third stage, the cone is still on; at exactly 300 it is gone, so reaching the
    // last stage is enough and hit points need not fall below it.
    z->Hp(420);
    EXPECT_TRUE(z->ConeRenderer.Shown());
    z->Hp(300);
    EXPECT_FALSE(z->ConeRenderer.Shown()) << "the cone goes at the row's last stage, 300";

    auto* p = dynamic_cast<PaperZombie*>(f.Spawn(ZombieType::PaperZombie, f.Cell(6, 3)));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->DoorHp(), 200);
    EXPECT_EQ(p->MaxDoorHp, 200);
    // The event is called directly, so the test needn't play the animation that leads up to it.
    // The speed it sets is the row's rageSpeed.
    p->SpecialAnimEvent1();  // the roar at the tantrum's end
    EXPECT_FLOAT_EQ(p->Speed(), 1.2f);

    EXPECT_EQ(f.zm->GetNewZombie(ZombieType::Yeti), nullptr);
    EXPECT_FALSE(Placement::ZombieKindExists(ZombieType::Yeti));
    ZombieBase* player = f.zm->GetNewZombie(ZombieType::FootballZombie);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->gameObject()->templateName(), "Zombie_BlackFootball");
    EXPECT_EQ(player->Template().name(), "Zombie_BlackFootball") << "and goes back to that pool";
    EXPECT_EQ(player->MaxHP(), 1670) << "with its own row's hit points";
}

// Each case breaks the shipped table in one way, then checks that the fault is returned, that it
// is logged, and that only the named kind is lost.
TEST(ZombieTable, ADamagedTableIsLoggedAndLeavesOnlyItsKindsOut) {
    struct Case {
        const char* name;
        std::function<void(Json&)> damage;
        const char* fault;       // a fragment of the fault
        ZombieType leftOut;      // the kind that makes no zombie after it (Nope: none)
        // Only the last case overrides this, since without the kinds list no row is left for any
        // kind.
        bool othersMade = true;  // the plain zombie is still made
    };
    const Case cases[] = {
        {"BadValue", [](Json& t) { TableFixture::RowOf(t, "ConeZombie")["MaxHp"] = "lots"; },
         "bad value for MaxHp", ZombieType::ConeZombie},
        {"UnknownKey", [](Json& t) { TableFixture::RowOf(t, "ConeZombie")["MaxHP"] = 640; },
         "unknown key MaxHP", ZombieType::ConeZombie},
        {"StagesUpward",
         [](Json& t) {
             TableFixture::RowOf(t, "ConeZombie")["stages"] = {270, 640};
         },
         "stages not from the highest down", ZombieType::ConeZombie},
        {"DoorNotToZero",
         [](Json& t) {
             TableFixture::RowOf(t, "DoorZombie")["doorStages"] = {1100, 760, 360};
         },
         "the last stage is not 0", ZombieType::DoorZombie},
        {"UnknownTemplate", [](Json& t) { TableFixture::RowOf(t, "ConeZombie")["template"] = "Zombi"; },
         "not a template", ZombieType::ConeZombie},
        {"BadLane", [](Json& t) { TableFixture::RowOf(t, "Glissombie")["lane"] = "wet"; },
         "bad value for lane", ZombieType::Glissombie},
        {"SharedSubKind", [](Json& t) { TableFixture::RowOf(t, "BucketZombie")["sub"] = 1; },
         "already ConeZombie's", ZombieType::BucketZombie},
        {"NoClass", [](Json& t) { TableFixture::RowOf(t, "Yeti").erase("class"); }, "no class",
         ZombieType::Yeti},
        {"MissingRow",
         [](Json& t) {
             Json& kinds = t["kinds"];
             // Erasing needs an index, so the row is searched for here and not through RowOf.
             // size() is read again on each pass, which keeps i in range after the list has
             // shrunk.
             for (size_t i = 0; i < kinds.size(); ++i)
                 if (kinds[i].value("type", "") == "ConeZombie") kinds.erase(i);
         },
         "lacks ConeZombie", ZombieType::ConeZombie},
        {"NotAKind",
         [](Json& t) {
             t["kinds"].push_back({{"type", "Zomby"}, {"class", "Zombie"}});
         },
         "is no zombie kind", ZombieType::Nope},
        {"Twice",
         [](Json& t) {
             // A copy, not a reference, because push_back may move the rows. With MaxHp 1 the
             // duplicate is easy to tell from the original: if it won, the plain zombie below
             // would have 1 hit point and not 270.
             Json again = TableFixture::RowOf(t, "NormalZombie");
             again["MaxHp"] = 1;
             t["kinds"].push_back(again);
         },
         "listed twice", ZombieType::Nope},
        {"NotAnObject", [](Json& t) { t["kinds"].push_back(7); }, "not an object", ZombieType::Nope},
        {"NoKindsList", [](Json& t) { t.erase("kinds"); }, "no kinds list", ZombieType::NormalZombie, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture and a new copy of the table for each case keep one case's damage out of
        // the next.
        TableFixture f;
        Json t = TableFixture::ShippedTable();
        c.damage(t);
        // The fixture has already worked with the shipped rows, so a kind missing after this load
        // also shows that its old row does not survive a reload.
        const std::vector<std::string> faults = f.LoadTable(t);
        EXPECT_TRUE(TableFixture::Mentions(faults, c.fault, "")) << testing::PrintToString(faults);
        EXPECT_TRUE(f.Logged(c.fault));
        if (c.leftOut != ZombieType::Nope) {
            EXPECT_EQ(f.zm->GetNewZombie(c.leftOut), nullptr);
            EXPECT_TRUE(f.Logged(std::string("无该类型僵尸:") + ZombieTypeName(c.leftOut)));
        }
        ZombieBase* plain = f.Spawn(ZombieType::NormalZombie, f.Cell(6, 2));
        // EXPECT rather than ASSERT, because a null is the right answer when othersMade is false;
        // the check below then has to be skipped.
        EXPECT_EQ(plain != nullptr, c.othersMade);
        if (plain) {
            EXPECT_EQ(plain->Hp(), 270) << "the first row of a kind stands";
        }
    }

    // A missing or unreadable file: every kind is left out, and nothing breaks.
    for (const char* text : {"", "{\"kinds\": [", "[1, 2]"}) {
        SCOPED_TRACE(text);
        TableFixture f;
        const auto file = f.h.dataDir() / "zombies.json";
        // When text has no characters, nothing is written and Load gets a path to a file that is
        // never created here.
        if (*text) std::ofstream(file) << text;
        const std::vector<std::string> faults = f.h.world().Service<ZombieStatTable>().Load(
            *text ? file.string() : (f.h.dataDir() / "none").string());
        // A missing file, broken JSON and valid JSON of the wrong shape must all end in the same
        // fault, with both fragments in one message.
        EXPECT_TRUE(TableFixture::Mentions(faults, "zombie table", "no zombie kind can be made"));
        EXPECT_EQ(f.zm->GetNewZombie(ZombieType::NormalZombie), nullptr);
        EXPECT_EQ(ZombieManager::GetZombieWeight(ZombieType::NormalZombie), -1);
        // This overload is given no zombie, so it cannot succeed for a kind that can't be made; it
        // must report that with a false result.
        EXPECT_FALSE(f.zm->UpdateZombie(ZombieType::NormalZombie, eng::Vec2{0.0f, 0.0f}, 1));
    }
}
