#include "game/LevelDefence.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <set>

#include "board/Fog.h"
#include "board/LawnMower.h"
#include "board/MapBase.h"
#include "board/Placement.h"
#include "board/Snow.h"
#include "core/Grid.h"
#include "core/LV.h"
#include "core/MapManager.h"
#include "core/PlayerManager.h"
#include "core/SkyManager.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/LevelDefenceCells.h"
#include "game/LevelDefenceSwamp.h"
#include "plants/BalloonTarget.h"
#include "plants/CobCannon.h"
#include "plants/PlantBase.h"
#include "plants/PlantManager.h"
#include "plants/PlantStats.h"
#include "zombies/DiggerZombie.h"
#include "zombies/Gargantuar.h"
#include "zombies/Glissor.h"
#include "zombies/PogoZombie.h"
#include "zombies/Polevaulter.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

namespace {
using defencecells::Free;
using defencecells::IsProducer;
using defencecells::Standing;

// What the defender reckons with; rough figures of the kinds, as a player learns them.
constexpr float kPeaDps = 14.0f;         // one pea about every 1.4 s
constexpr float kEatDps = 80.0f;         // a zombie's bite, on the low side
constexpr float kSlowestPace = 0.18f;    // units a second of a walking zombie
constexpr float kMineArm = 16.0f;        // seconds a potato mine needs before it can go off
constexpr float kPuffRange = 4.6f;       // a little inside the puff-shroom's reach
constexpr float kMineDamage = 1800.0f;   // potato mine, cherry bomb, tangle kelp
constexpr float kPlentyToArm = 150.0f;   // sun in hand that arms lanes before the first producers
constexpr int kDayEnd = 1109;            // the last minute of the day on the sky's clock
constexpr int kDayStart = 331;           // the first minute of the day
constexpr int kBattleMinutes = 650;      // about how long a level lasts on the clock
constexpr int kDawnSoon = 90;            // minutes before the day under which a battle is a day battle
constexpr int kWideFogFrom = 5;          // a fog from this column on hides the zombies until they are close
constexpr float kRunning = 0.4f;         // a pace above a walk: a football, a vaulter that has not vaulted
constexpr float kVaultedPace = 0.27f;    // units a second of a pole vaulter once it has vaulted
constexpr float kSmashDamage = 2000.0f;  // a giant's blow
constexpr float kFirstSmash = 1.25f;     // seconds from a giant's arrival to its first blow
constexpr float kSmashEvery = 2.0f;      // and between its blows

float ShooterDps(PlantType kind) {
    switch (kind) {
        case PlantType::PeaShooter:
        case PlantType::SnowPea:
        case PlantType::PuffShroom:
        case PlantType::SeaShroom:
        case PlantType::FumeShroom:
        case PlantType::SplitPea:
        case PlantType::Cactus:
        case PlantType::Cabbagepult:
        case PlantType::Starfruit:
            return kPeaDps;
        case PlantType::Cornpult:
            return 0.8f * kPeaDps;
        case PlantType::Repeater:
            return 2.0f * kPeaDps;
        case PlantType::GatlingPea:
            return 4.0f * kPeaDps;
        default:
            return 0.0f;
    }
}

// The mushrooms that reach only so far ahead.
bool ShortReach(PlantType kind) {
    return kind == PlantType::PuffShroom || kind == PlantType::SeaShroom || kind == PlantType::FumeShroom;
}

// Plants a zombie walks over (or that go off under it) rather than stopping to eat.
bool Blocks(PlantType kind) {
    return kind != PlantType::PotatoMine && kind != PlantType::Spike && kind != PlantType::Tanglekelp &&
           kind != PlantType::Lilypad && kind != PlantType::Pot && kind != PlantType::Gravebuster;
}

// Open water with nothing on it: a land plant needs a lily pad there first.
bool BareWater(const Grid* g) { return g && g->isNoIceWater() && !g->CurrPlantBase(); }
// A roof tile, or a pool frozen by the snow, with nothing on it: a plant needs a flower pot there
// first.
bool BareRoof(const Grid* g) {
    return g && ((g->isHardGrid && !g->isWaterGrid) || (g->isWaterGrid && g->isIce)) && !g->CurrPlantBase();
}
// The carrier a cell wants under a plant (Nope: none).
PlantType CarrierFor(const Grid* g) {
    return BareWater(g) ? PlantType::Lilypad : BareRoof(g) ? PlantType::Pot : PlantType::Nope;
}
// Plants that stand on open water by themselves.
bool WaterPlant(PlantType kind) {
    return kind == PlantType::Lilypad || kind == PlantType::Tanglekelp || kind == PlantType::SeaShroom;
}

// Whether the zombie stands under fog that shows: a player sees nothing of it there.
bool HiddenByFog(const MapBase* yard, const ZombieBase* z) {
    const Fog* fog = yard ? yard->fog.Get() : nullptr;
    if (!fog || fog->pairs.empty()) return false;
    const eng::Vec2 at = z->transform()->position();
    const int lane = z->CurrLine();
    for (auto it = fog->pairs.lower_bound({0, lane}); it != fog->pairs.end() && it->first.y == lane; ++it) {
        const eng::SpriteRenderer* r = it->second.render.Get();
        if (!r || !r->enabled() || r->color().a < 0.3f) continue;
        if (std::fabs(r->transform()->position().x - at.x) < 0.7f) return true;
    }
    return false;
}
}  // namespace

bool DefencePlan::Set(const std::string& key, const std::string& value) {
    if (key == "cards") {
        std::vector<PlantType> kinds;
        size_t at = 0;
        while (at <= value.size()) {
            size_t plus = value.find('+', at);
            if (plus == std::string::npos) plus = value.size();
            const PlantType kind = PlantTypeFromName(value.substr(at, plus - at));
            if (kind == PlantType::Nope) return false;
            kinds.push_back(kind);
            at = plus + 1;
        }
        cards = std::move(kinds);
        return true;
    }
    char* end = nullptr;
    const float v = std::strtof(value.c_str(), &end);
    if (value.empty() || !end || *end != '\0' || !std::isfinite(v)) return false;
    const std::pair<const char*, float*> reals[] = {
        {"margin", &margin},
        {"plenty", &plenty},
        {"nuts", &spareForNuts},
        {"sixth", &spareForShooter},
        {"cherrySpare", &cherrySpare},
        {"heavy", &heavyMine},
        {"night", &nightCards},
        {"enough", &enoughSun},
        {"richer", &richer},
        {"dawn", &dawn},
        {"mineDue", &mineDue},
        {"cherryMin", &cherryMin},
        {"chompAbove", &chompAbove},
        {"shooterDue", &shooterDue},
        {"richShooters", &richShooters},
        {"cobWorth", &cobWorth},
        {"cobSun", &cobSun},
    };
    for (const auto& [name, field] : reals)
        if (key == name) return *field = v, true;
    // Counts up to 9, from their least (snowAfter's -1 leaves the snow pea out).
    const struct {
        const char* name;
        int* field;
        float least;
    } counts[] = {{"producers", &producers, 0.0f},  {"columns", &producerColumns, 0.0f},
                  {"snowAfter", &snowAfter, -1.0f}, {"cobs", &cobs, 0.0f},
                  {"cobRank", &cobRank, -3.0f},     {"cobFrom", &cobFrom, 0.0f}};
    for (const auto& [name, field, least] : counts)
        if (key == name && v >= least && v <= 9.0f) return *field = static_cast<int>(v), true;
    const std::pair<const char*, bool*> flags[] = {{"mineFirst", &mineFirst},
                                                   {"shooterFirst", &shooterFirst},
                                                   {"jumpTarget", &jumpTarget},
                                                   {"countProducers", &countProducers},
                                                   {"kelpFirst", &kelpFirst},
                                                   {"bombsFirst", &bombsFirst},
                                                   {"peasEarly", &peasEarly},
                                                   {"jumpAhead", &jumpAhead},
                                                   {"tallnuts", &tallnuts},
                                                   {"dayLights", &dayLights},
                                                   {"cactusBack", &cactusBack},
                                                   {"chomp", &chomp},
                                                   {"cherry", &cherry},
                                                   {"fume", &fume},
                                                   {"morning", &morning},
                                                   {"lights", &lights},
                                                   {"busters", &busters},
                                                   {"ice", &ice},
                                                   {"umbrellas", &umbrellas},
                                                   {"splits", &splits},
                                                   {"peas", &peas},
                                                   {"risers", &risers},
                                                   {"recall", &recall},
                                                   {"seaEarly", &seaEarly},
                                                   {"peasAtDawn", &peasAtDawn},
                                                   {"anyShooter", &anyShooter},
                                                   {"twins", &twins},
                                                   {"gatlings", &gatlings}};
    for (const auto& [name, field] : flags)
        if (key == name && (v == 0.0f || v == 1.0f)) return *field = v != 0.0f, true;
    return false;
}

bool DefencePlan::Parse(const std::string& text) {
    size_t at = 0;
    while (at < text.size()) {
        size_t comma = text.find(',', at);
        if (comma == std::string::npos) comma = text.size();
        const std::string item = text.substr(at, comma - at);
        const size_t eq = item.find('=');
        if (eq == std::string::npos || !Set(item.substr(0, eq), item.substr(eq + 1))) return false;
        at = comma + 1;
    }
    return true;
}

namespace {
using swampdefence::GhostLightLane;
using swampdefence::GhostsInPools;
using swampdefence::MayTurnInto;
using swampdefence::SwampCards;
using swampdefence::SwampYard;

// Whether sky suns fall on some yard of the battle.
bool SkySunFalls() {
    MapManager* maps = MapManager::Instance();
    if (!maps) return false;
    for (int i = 0; i < maps->MapCount(); ++i)
        if (const MapBase* yard = maps->GetMap(i); yard && !SwampYard(yard)) return true;
    return false;
}

// Whether the yard's wave pool holds one of the kinds (the waves send each yard its own pool).
bool YardSends(const MapBase* yard, std::initializer_list<ZombieType> kinds) {
    LV* lv = LV::Instance();
    MapManager* maps = MapManager::Instance();
    if (!lv || !maps) return false;
    for (int i = 0; i < maps->MapCount() && i < static_cast<int>(lv->ZombieTypes.size()); ++i)
        if (maps->GetMap(i) == yard) {
            const auto& pool = lv->ZombieTypes[static_cast<size_t>(i)];
            for (ZombieType k : kinds)
                if (std::find(pool.begin(), pool.end(), k) != pool.end()) return true;
        }
    return false;
}

// Over the roof's ridge only lobbed shots fly: its shooters are lobbing plants.
bool LobsOn(const Grid* g, PlantType kind) {
    return (kind == PlantType::PeaShooter || kind == PlantType::Repeater) && g->isHardGrid;
}
}  // namespace

namespace {
// Each level's plan where a level asks for another way of play than the usual one (a level not
// listed plays the usual one), found by playing it over many seeds (tools/defence_search.sh)
// and keeping what won most. The plans are tools to learn whether a level can be won, not
// results to hold on to: docs/game-levels.md has the wins they give.
struct KnownPlan {
    int level;
    bool hard;
    const char* plan;
};

const std::vector<KnownPlan>& KnownPlans() {
    static const std::vector<KnownPlan> kPlans = {
        {10001, false, ""},
        {10001, true, ""},
        {10002, false, ""},
        {10002, true, ""},
        {10003, false, ""},
        {10003, true, ""},
        {10004, false, ""},
        {10004, true, "producers=6,mineFirst=1"},
        {10005, false, ""},
        {10005, true, "producers=6,mineFirst=1,columns=3"},
        {10006, false, ""},
        {10006, true, "kelpFirst=1,producers=7,mineFirst=1,columns=3"},
        {10007, false, ""},
        {10007, true, ""},
        {10008, false, ""},
        {10008, true, "columns=3,jumpTarget=0"},
        {10009, false, "producers=6,mineFirst=1"},
        {10009, true,
         "producers=6,mineFirst=1,columns=3,kelpFirst=1,jumpTarget=0,margin=10,night=0,plenty=150"},
        {10010, false, "producers=7,mineFirst=1,columns=3,kelpFirst=1,margin=10"},
        {10010, true, "producers=7"},
        {10011, false, "producers=6,mineFirst=1"},
        {10011, true, ""},
        {10012, false, ""},
        {10012, true, ""},
        {10013, false, ""},
        {10013, true, ""},
        {10014, true, "peas=0"},
        {10015, true, "peas=0,producers=3"},
        {10016, true, "peas=0"},
        {10018, true, "peas=0,producers=4,bombsFirst=1,mineDue=6,shooterDue=5"},
        {10020, false, "lights=0"},
        // Mushrooms planted until the morning (they stay awake into it), one column of producers,
        // a wall-nut card in the planterns' place.
        {10020, true,
         "bombsFirst=1,columns=1,enough=400,dawn=0,shooterDue=5,"
         "cards=SunShroom+PuffShroom+FumeShroom+PotatoMine+Lilypad+Tanglekelp+Cherry+WallNut"},
        {10021, true, "peas=0"},
        {10023, true, "producers=7,columns=3,richer=800"},
        {10024, false, "mineFirst=1,fume=0"},
        // Mushrooms planted until the morning; from then on the cactus's card is the lanes' shooter.
        {10024, true, "margin=10,lights=0,dawn=0,anyShooter=1"},
        {10025, true, "lights=0,producers=4,dawn=60"},
        // The tall-nut for the vaulters and the pogos, tangle kelp for the pool's first zombies.
        {10030, true,
         "cards=Pot+SunFlower+PeaShooter+Lilypad+Cabbagepult+Tallnut+PotatoMine+Cherry+Tanglekelp"},
        {10031, true, "margin=10"},
        {10034, true, "jumpTarget=0,bombsFirst=1,cherryMin=800"},
        {10035, true, "cherrySpare=20"},
    };
    return kPlans;
}

const char* FindPlan(int levelId, bool hard) {
    for (const KnownPlan& e : KnownPlans())
        if (e.level == levelId && e.hard == hard) return e.plan;
    for (const swampdefence::SwampPlan& e : swampdefence::SwampPlans())
        if (e.level == levelId && e.hard == hard) return e.plan;
    return nullptr;
}
}  // namespace

DefencePlan BasicDefence::PlanFor(int levelId, bool hard) {
    DefencePlan plan;
    const char* text = FindPlan(levelId, hard);
    if (!text) text = ChapterPlan(levelId, hard);
    if (text && !plan.Parse(text))
        eng::Log::Warning(std::string("defence: the plan \"") + text + "\" has an item it does not know");
    return plan;
}

int BasicDefence::Progress(int levelId, bool hard) {
    const int level = levelId / 10000 == 1 ? levelId % 10000 : 99;
    // The hard difficulty is played after the chapter's easy levels, with all their rewards: the
    // day chapter ends with 1-13, the night chapter with 1-25, the roof's with 1-35, the last
    // one with 1-51.
    const int chapterEnd = level <= 13 ? 14 : level <= 25 ? 26 : level <= 35 ? 36 : 52;
    return hard ? std::max(level, chapterEnd) : level;
}

// What the profile has bought in the store by then. 1-24 opens the store; from then on the pool
// and the roof have their cleaners (4 000). The money comes from the battles: a money bag of 250
// or 400 for every clear that gives no plant, 1 000 for 1-44's taco, and the coins the zombies
// drop (9 money a zombie on the mean of the coin roll, some 500 a battle). The last chapter's
// easy levels come after the hard ones of the chapters before: by 1-36 the easy clears have paid
// some 18 500 and those hard levels some 31 500, and the profile buys the cob cannon (20 000).
// The chapter's hard levels are played after all the first world's easy ones (some 60 000 earned
// by then): from there on the profile has also bought three seed slots (2 500, 5 000 and 20 000)
// and the twin sunflower (5 000). The gatling pea (5 000) waits for the swamp world, played
// after the whole first world, which pays some 14 000 more. The easy levels keep the seed slots
// of the notes, with which their plan rows were found.
namespace {
constexpr int kStoreBuysFrom = 52;  // the progress of the last chapter's hard levels
constexpr int kCobCannonFrom = 36;
constexpr int kGatlingFrom = 99;
}  // namespace

std::vector<SpItem> BasicDefence::StoreItems(int levelId, bool hard) {
    const int have = Progress(levelId, hard);
    std::vector<SpItem> items;
    if (have >= 25) items = {SpItem::PoolCleaner, SpItem::RoofCleaner};
    const int slots = have >= kStoreBuysFrom ? 3 : 0;
    items.insert(items.end(), slots, SpItem::StoreCardSlot);
    return items;
}

std::vector<PlantType> BasicDefence::Owned(int levelId, bool hard) {
    const int have = Progress(levelId, hard);
    // The first world's rewards, level by level: each won level adds the next kind.
    const std::pair<int, PlantType> unlocks[] = {
        {1, PlantType::SunFlower},   {1, PlantType::PeaShooter},   {2, PlantType::WallNut},
        {3, PlantType::PotatoMine},  {4, PlantType::Lilypad},      {6, PlantType::Repeater},
        {7, PlantType::Tanglekelp},  {8, PlantType::Spike},        {9, PlantType::Coffeebean},
        {11, PlantType::Cherry},     {12, PlantType::SunShroom},   {13, PlantType::PuffShroom},
        {14, PlantType::FumeShroom}, {16, PlantType::Gravebuster}, {17, PlantType::Chomper},
        {18, PlantType::Torchwood},  {19, PlantType::Plantern},    {21, PlantType::SeaShroom},
        {22, PlantType::SplitPea},   {23, PlantType::Cactus},      {24, PlantType::IceShroom},
        {26, PlantType::Pot},        {27, PlantType::Cabbagepult}, {28, PlantType::Garlic},
        {29, PlantType::Tallnut},    {31, PlantType::Jalapeno},    {32, PlantType::Umbrellaleaf},
        {33, PlantType::Cornpult},   {34, PlantType::Heronsbill},  {36, PlantType::Starfruit},
    };
    // The last chapter's, 1-36 to 1-51.
    const std::pair<int, PlantType> lastChapter[] = {
        {37, PlantType::Pumpkin},     {38, PlantType::Clematis},      {39, PlantType::Magnetshroom},
        {41, PlantType::DoomShroom},  {42, PlantType::SnowPea},       {43, PlantType::Blover},
        {44, PlantType::HypnoShroom}, {46, PlantType::ThreePeater},   {47, PlantType::Squash},
        {48, PlantType::Melonpult},   {49, PlantType::ScaredyShroom}, {51, PlantType::Mint},
        {52, PlantType::Marigold},
    };
    // The store's upgrades bought by then (see StoreItems).
    const std::pair<int, PlantType> bought[] = {{kGatlingFrom, PlantType::GatlingPea},
                                                {kStoreBuysFrom, PlantType::TwinSunflower},
                                                {kCobCannonFrom, PlantType::CobCannon}};
    std::vector<PlantType> owned;
    for (const auto& [from, kind] : unlocks)
        if (have >= from) owned.push_back(kind);
    for (const auto& [from, kind] : lastChapter)
        if (have >= from) owned.push_back(kind);
    for (const auto& [from, kind] : bought)
        if (have >= from) owned.push_back(kind);
    return owned;
}

int BasicDefence::NoteSlots(int levelId, bool hard) {
    // The notes of 1-9, 1-19 and 1-29 add the seventh, eighth and ninth slot.
    const int have = Progress(levelId, hard);
    return have >= 30 ? 9 : have >= 20 ? 8 : have >= 10 ? 7 : 6;
}

int BasicDefence::Slots(int levelId, bool hard) {
    const std::vector<SpItem> items = StoreItems(levelId, hard);
    return NoteSlots(levelId, hard) +
           static_cast<int>(std::count(items.begin(), items.end(), SpItem::StoreCardSlot));
}

BasicDefence::BasicDefence(int levelId, bool hard, const DefencePlan& plan)
    : plan_(plan), owned_(Owned(levelId, hard)) {
    level_ = levelId / 10000 == 1 ? levelId % 10000 : 99;
    leapAware_ = level_ < 36;
    slots_ = Slots(levelId, hard);
}

const std::vector<PlantType>& BasicDefence::Cards() {
    if (!chosen_) {
        SkyManager* sky = SkyManager::Instance();
        night_ = sky && !sky->GetIsDay();
        const int dayIn = night_ ? (kDayStart - sky->time + 1440) % 1440 : 0;
        shroomsWake_ = night_ && dayIn >= plan_.dawn;
        nightStart_ = night_ && dayIn >= kDawnSoon;
        ChooseCards();
    }
    return cards_;
}

bool BasicDefence::CardReady(PlantType kind) const {
    auto it = readyAt_.find(kind);
    return it == readyAt_.end() || eng::Time::time() >= it->second;
}

bool BasicDefence::Have(PlantType kind) const {
    return std::find(cards_.begin(), cards_.end(), kind) != cards_.end();
}

void BasicDefence::ChooseCards() {
    chosen_ = true;
    if (LV* lv = LV::Instance(); lv && lv->CurrSeedBankType == SeedBankType::MoonBank) {
        moonBank_ = true;
        cards_ = {PlantType::MoonTombStone};
        return;
    }
    bool pool = false, graves = false, ground = false;
    bool wideFog = false;  // a fog that hides the zombies until they are nearly through
    roof_ = fog_ = false;
    if (MapManager* maps = MapManager::Instance())
        for (int i = 0; i < maps->MapCount(); ++i)
            if (MapBase* yard = maps->GetMap(i)) {
                for (const Grid* g : yard->GridList()) {
                    pool = pool || g->isWaterGrid;
                    roof_ = roof_ || g->isHardGrid;
                    ground = ground || !g->isHardGrid;
                    graves = graves || g->HaveGraveStone();
                }
                fog_ = fog_ || (yard->fog && !yard->fog->pairs.empty());
                if (yard->fog)
                    for (const auto& [point, tile] : yard->fog->pairs)
                        wideFog = wideFog || point.x <= kWideFogFrom;
            }
    allRoof_ = roof_ && !ground;
    // A level that fixes its bank's slots (2-4's fifteen) gives that many cards, whatever the
    // profile's own.
    if (const LV* lv = LV::Instance(); lv && lv->CardNum > 0) slots_ = lv->CardNum;
    swamp_ = false;
    if (MapManager* maps = MapManager::Instance())
        for (int i = 0; i < maps->MapCount(); ++i) swamp_ = swamp_ || SwampYard(maps->GetMap(i));
    auto owns = [&](PlantType k) { return std::find(owned_.begin(), owned_.end(), k) != owned_.end(); };
    // The clock tells when night falls: the sky's sun stops, mushrooms wake, the other plants
    // may sleep.
    SkyManager* sky = SkyManager::Instance();
    const int nightIn = night_ || !sky ? 0 : std::max(0, kDayEnd + 1 - sky->time);
    // A battle that starts just before the morning is a day battle.
    const bool nightSoon = nightIn < plan_.nightCards && (!night_ || nightStart_);
    const bool dayLong = nightIn > 60 || (night_ && !nightStart_);
    std::vector<PlantType> wanted;
    // A night battle that lasts into the morning (it lasts some ten minutes of the clock): a
    // mushroom planted by day sleeps (those planted at night stay awake), coffee beans wake them
    // and pea shooters take over.
    const int morningIn = night_ && sky ? (kDayStart - sky->time + 1440) % 1440 : 9999;
    const bool morningComes = nightSoon && morningIn < kBattleMinutes;
    const bool fume = plan_.fume && owns(PlantType::FumeShroom);
    // The preview shows the ice resurfacer: a spike weed wrecks it (it drives over the rest).
    bool resurfacer = false;
    bool footballs = false;
    bool leapers = false;
    balloons_ = diggers_ = snatchers_ = false;
    if (LV* lv = LV::Instance())
        for (const auto& pool : lv->ZombieTypes) {
            auto holds = [&](ZombieType k) { return std::find(pool.begin(), pool.end(), k) != pool.end(); };
            resurfacer = resurfacer || holds(ZombieType::Glissombie);
            balloons_ = balloons_ || holds(ZombieType::BalloonZombie);
            diggers_ = diggers_ || holds(ZombieType::DiggerZombie);
            snatchers_ = snatchers_ || holds(ZombieType::BungiZombie) || holds(ZombieType::CatapultZombie);
            footballs = footballs || holds(ZombieType::FootballZombie) || holds(ZombieType::BlackFootball);
            leapers = leapers || holds(ZombieType::Polevaulter) || holds(ZombieType::PogoZombie);
        }
    // Only a cactus's high thorns reach a zombie on a balloon, and nothing else stops it: the
    // cactus comes among the first cards where balloons come.
    const bool cactus = balloons_ && owns(PlantType::Cactus);
    const bool umbrella = snatchers_ && plan_.umbrellas && owns(PlantType::Umbrellaleaf);
    // Nothing stands on the roof without one, nor on a pool that the snow freezes.
    const LV* level = LV::Instance();
    if (roof_ || (level && level->HaveSnow && pool)) wanted.push_back(PlantType::Pot);
    if (nightStart_) {
        // A battle that starts at night: free and cheap mushrooms first, the sun-shrooms' sun
        // is little.
        for (PlantType k : {PlantType::SunShroom, PlantType::PuffShroom}) wanted.push_back(k);
        // On a pool the sea-shroom is a free shooter in the water, with no lily pad under it.
        if (pool && leapAware_ && plan_.seaEarly) wanted.push_back(PlantType::SeaShroom);
        if (fume) wanted.push_back(PlantType::FumeShroom);
        if (cactus) wanted.push_back(PlantType::Cactus);
        // Under a wide fog the zombies are seen only where a plantern lights it.
        if (fog_ && plan_.lights) wanted.push_back(PlantType::Plantern);
        if (fume && morningComes && plan_.morning) wanted.push_back(PlantType::Coffeebean);
        if (!fume) wanted.push_back(PlantType::PeaShooter);
        wanted.push_back(PlantType::PotatoMine);
        if (pool) wanted.push_back(PlantType::Lilypad);
        if (fume && morningComes && plan_.peas && plan_.peasEarly) wanted.push_back(PlantType::PeaShooter);
        if (plan_.bombsFirst) {
            if (pool) wanted.push_back(PlantType::Tanglekelp);
            if (plan_.cherry) wanted.push_back(PlantType::Cherry);
        }
        if (resurfacer) wanted.push_back(PlantType::Spike);
        wanted.push_back(PlantType::WallNut);
        if (fume && morningComes && plan_.peas) wanted.push_back(PlantType::PeaShooter);
        if (pool) wanted.push_back(PlantType::SeaShroom);
        if (plan_.cherry) wanted.push_back(PlantType::Cherry);
    } else {
        if (dayLong || !owns(PlantType::SunShroom)) wanted.push_back(PlantType::SunFlower);
        // The twin sunflower, bought in the store, doubles a sunflower's sun for 150.
        if (dayLong && plan_.twins) wanted.push_back(PlantType::TwinSunflower);
        if (nightSoon) wanted.push_back(PlantType::SunShroom);
        if (allRoof_) {
            // Over the roof's ridge only lobbed shots fly.
            wanted.push_back(PlantType::Cabbagepult);
            wanted.push_back(PlantType::Cornpult);
        } else {
            wanted.push_back(PlantType::PeaShooter);
        }
        if (cactus) wanted.push_back(PlantType::Cactus);
        if (nightSoon) wanted.push_back(PlantType::PuffShroom);
        if (pool) wanted.push_back(PlantType::Lilypad);
        if (roof_) wanted.push_back(PlantType::Cabbagepult);
        // A wide fog by day hides the zombies as much as by night.
        if (wideFog && plan_.lights && plan_.dayLights) wanted.push_back(PlantType::Plantern);
        if (plan_.bombsFirst) {
            if (pool) wanted.push_back(PlantType::Tanglekelp);
            wanted.push_back(PlantType::PotatoMine);
            if (plan_.cherry) wanted.push_back(PlantType::Cherry);
        }
        if (resurfacer && level_ > 13) wanted.push_back(PlantType::Spike);
    }
    if (pool && plan_.kelpFirst) wanted.push_back(PlantType::Tanglekelp);
    // Footballs shrug off a mine or a cherry bomb; a chomper swallows one whole.
    if (footballs && plan_.chomp) wanted.push_back(PlantType::Chomper);
    for (PlantType k : {PlantType::WallNut, PlantType::PotatoMine}) wanted.push_back(k);
    if (plan_.cherry) wanted.push_back(PlantType::Cherry);
    wanted.push_back(PlantType::Jalapeno);  // a whole lane burnt, a giant with it
    if (umbrella) wanted.push_back(PlantType::Umbrellaleaf);
    if (fog_ && plan_.lights) wanted.push_back(PlantType::Plantern);
    if (graves && plan_.busters) wanted.push_back(PlantType::Gravebuster);
    // A yard stilled for a while when several lanes give way at once.
    if (nightStart_ && plan_.ice) wanted.push_back(PlantType::IceShroom);
    // A split pea's back shots meet the digger that surfaced behind the plants.
    if (diggers_ && plan_.splits) wanted.push_back(PlantType::SplitPea);
    if (resurfacer) wanted.push_back(PlantType::Spike);
    if (nightSoon) wanted.push_back(PlantType::Coffeebean);  // the others sleep at night now and then
    if (!allRoof_) wanted.push_back(PlantType::Repeater);
    // The gatling pea, bought in the store, turns a repeater into four peas a shot.
    if (!allRoof_ && plan_.gatlings) wanted.push_back(PlantType::GatlingPea);
    if (pool) wanted.push_back(PlantType::Tanglekelp);
    // A tall-nut stops the vaulters and the pogos that leap a wall-nut.
    if (leapers && leapAware_ && plan_.tallnuts && owns(PlantType::Tallnut))
        std::replace(wanted.begin(), wanted.end(), PlantType::WallNut, PlantType::Tallnut);
    SwampCards(wanted);
    // Cob cannons, where the plan wants them, among the first cards.
    if (plan_.cobs > 0)
        wanted.insert(wanted.begin() + std::min<size_t>(3, wanted.size()), PlantType::CobCannon);
    // The snow pea, where the plan wants one to a lane, next to the lane's first shooters.
    if (!allRoof_ && plan_.snowAfter >= 0) {
        auto at = std::find(wanted.begin(), wanted.end(), PlantType::PeaShooter);
        wanted.insert(at == wanted.end() ? at : at + 1, PlantType::SnowPea);
    }
    if (!plan_.cards.empty()) wanted = plan_.cards;
    for (PlantType k : wanted)
        if (static_cast<int>(cards_.size()) < slots_ && owns(k) && !Have(k)) cards_.push_back(k);
    if (trace) {
        std::string line = "cards:";
        for (PlantType k : cards_) line += std::string(" ") + PlantTypeName(k);
        trace(line);
    }
}

float BasicDefence::PassedAt(const Lane& lane) const {
    if (leapAware_)
        for (const Foe& foe : lane.foes)
            if (!foe.flying) return foe.x + 0.3f;
    return 1e9f;
}

void BasicDefence::ReadLane(Lane& lane, double now) {
    if (ZombieManager* zm = ZombieManager::Instance())
        for (const auto& ref : zm->zombies)
            if (ZombieBase* z = ref.Get();
                z && z->CurrMap() == lane.yard &&
                (z->CurrLine() == lane.index || MayTurnInto(z, lane.yard, lane.index))) {
                if (z->isHypno) continue;
                // It leaves this lane at the cell where the lane ends: the lanes beside take it.
                if (swampdefence::TurnsAway(z, lane.yard, lane.index)) continue;
                // Under the ground nothing reaches a digger; it shows when it surfaces.
                if (const auto* d = dynamic_cast<const DiggerZombie*>(z); d && d->isDigging) continue;
                const auto* balloon = dynamic_cast<const BalloonTarget*>(z);
                const auto* vaulter = dynamic_cast<const Polevaulter*>(z);
                const auto* pogo = dynamic_cast<const PogoZombie*>(z);
                float x = z->transform()->position().x;
                float hp = static_cast<float>(z->Hp() + z->DoorHp());
                float pace = 0.25f;
                if (HiddenByFog(lane.yard, z)) {
                    // Under the fog nothing of it shows; one seen walking into it walks on there at
                    // the pace it was seen at, up to the first plant in its way, with the hit points
                    // it had (what the shots into the fog took is not seen either).
                    auto it = tracks_.find(z);
                    if (!plan_.recall || !leapAware_ || it == tracks_.end() || it->second.t <= 0.0 ||
                        it->second.lane != lane.index || it->second.yard != lane.yard)
                        continue;
                    const Track& seen = it->second;
                    x = seen.x - seen.pace * static_cast<float>(now - seen.t);
                    const bool flies = balloon && balloon->IsFly();
                    if (!flies && !(pogo && pogo->OnStick()) && !(vaulter && !vaulter->isJump))
                        for (const Grid* g : lane.cells)
                            if (const PlantBase* p = Standing(g);
                                p && Blocks(p->plantType()) && g->Position.x < seen.x - 0.3f)
                                x = std::max(x, g->Position.x + 0.3f);
                    hp = seen.hp;
                    pace = seen.pace;
                } else {
                    Track& track = tracks_[z];
                    if (track.t <= 0.0) track.pace = swampdefence::FirstPace(z, track.pace);
                    if (track.t > 0.0 && now > track.t) {
                        const float measured = (track.x - x) / static_cast<float>(now - track.t);
                        if (measured > 0.02f) track.pace = 0.7f * track.pace + 0.3f * measured;
                    }
                    track.x = x;
                    track.t = now;
                    track.hp = hp;
                    track.lane = lane.index;
                    track.yard = lane.yard;
                    pace = track.pace;
                }
                if (hp <= 0.0f) continue;
                if (!z->IsFacingLeft()) {
                    // Walking back from the house end: it eats the plants from behind.
                    if (x < lane.rearX) lane.rearX = x, lane.rearHp = hp;
                    continue;
                }
                lane.foes.push_back({x, hp, std::max(pace, kSlowestPace),
                                     dynamic_cast<Glissor*>(z) != nullptr, balloon && balloon->IsFly(),
                                     z->CanEatByChomper(), leapAware_ && vaulter && !vaulter->isJump,
                                     leapAware_ && pogo && pogo->OnStick(),
                                     leapAware_ ? dynamic_cast<const Gargantuar*>(z) != nullptr
                                                : swampdefence::Smashes(z, lane.yard)});
                lane.foes.back().stool = swampdefence::StoolOverHead(z);
                lane.foes.back().ghost = swampdefence::IsGhost(z);
                lane.foes.back().y = z->transform()->position().y;
                lane.threat += hp;
            }
    std::sort(lane.foes.begin(), lane.foes.end(), [](const Foe& a, const Foe& b) { return a.x < b.x; });
    const float front = lane.foes.empty() ? 1e9f : lane.foes.front().x;
    const float passed = PassedAt(lane);
    int rearShooter = -1;
    for (size_t c = 0; c < lane.cells.size(); ++c) {
        Grid* g = lane.cells[c];
        PlantBase* p = Standing(g);
        if (!p) continue;
        const PlantType kind = p->plantType();
        if (kind == PlantType::PotatoMine || kind == PlantType::Tanglekelp)
            lane.mineAhead = lane.mineAhead || g->Position.x < front;
        if (kind == PlantType::Spike) lane.spikeAhead = lane.spikeAhead || g->Position.x < front;
        if (p->isSleeping) {
            if (!g->CurrFloatPlant()) lane.asleep.push_back(g);
            continue;
        }
        if (kind == PlantType::Umbrellaleaf) lane.umbrella = true;
        if (kind == PlantType::SnowPea) lane.snowy = true;
        if (const float dps = ShooterDps(kind); dps > 0.0f && g->Position.x < passed) {
            ++lane.shooters;
            if (kind == PlantType::Cactus) {
                ++lane.cacti;
                if (g->Position.x < front) lane.highFire += dps;
            }
            lane.lastShooter = static_cast<int>(c);
            if (rearShooter < 0) rearShooter = static_cast<int>(c);
            // A shooter the zombies have passed fires at nothing; a mushroom of short reach
            // fires only at those close to it.
            if (g->Position.x < front) lane.fire += ShortReach(kind) ? 0.6f * dps : dps;
        } else if (IsProducer(kind)) {
            ++lane.producers;
        }
    }
    for (size_t c = lane.lastShooter + 1; c < lane.cells.size(); ++c)
        if (PlantBase* p = Standing(lane.cells[c])) {
            if (p->plantType() == PlantType::WallNut) lane.nutAhead = true;
            if (lane.lastShooter >= 0 && lane.cells[c]->Position.x < front) lane.plantAhead = true;
        }
    for (const auto& ref : lane.yard->mowers)
        if (LawnMower* m = ref.Get(); m && !m->IsRun && m->OnlineID == lane.index) lane.mower = true;
}

namespace {
// What a leaping zombie leaps: any plant that zombies eat (a mine and a lily pad too, not a
// spike weed), a tall-nut excepted, which stops the leap.
bool Leapt(const Grid* g) {
    const PlantBase* p = g ? g->CurrPlantBase() : nullptr;
    return p && p->ZombieCanEat() && Standing(g) && Standing(g)->plantType() != PlantType::Tallnut;
}
bool TallnutOn(const Grid* g) {
    const PlantBase* p = Standing(g);
    return p && p->plantType() == PlantType::Tallnut;
}
}  // namespace

float BasicDefence::VaultAt(const Lane& lane, const Foe& foe, float x) const {
    if (!foe.vaulter) return -1e9f;
    for (auto it = lane.cells.rbegin(); it != lane.cells.rend(); ++it)
        if (const Grid* g = *it;
            g && g->Position.x < foe.x + 0.3f && g->Position.x > x && (Leapt(g) || TallnutOn(g)))
            return TallnutOn(g) ? -1e9f : g->Position.x;
    return -1e9f;
}

float BasicDefence::HoldBefore(const Lane& lane, const Foe& foe, float xTarget) const {
    if (foe.crusher) return 0.0f;
    const float vault = VaultAt(lane, foe, xTarget);
    float hold = 0.0f;
    for (const Grid* g : lane.cells) {
        PlantBase* p = Standing(g);
        if (!p || !Blocks(p->plantType()) || g->Position.x >= foe.x + 0.3f || g->Position.x <= xTarget)
            continue;
        // A vaulter leaps the first plant it meets, a pogo every one but a tall-nut.
        if (g->Position.x == vault || (foe.pogo && !TallnutOn(g))) continue;
        if (foe.smasher && leapAware_)
            hold += kFirstSmash + kSmashEvery * (std::ceil(p->Hp() / kSmashDamage) - 1.0f);
        else
            hold += p->Hp() / kEatDps;
    }
    return hold;
}

float BasicDefence::ArrivalAt(const Lane& lane, const Foe& foe, float x) const {
    float walk = std::max(0.0f, foe.x - x) / foe.pace;
    // A vaulter runs to the first plant in its way and walks on from there once it has vaulted.
    if (const float vault = VaultAt(lane, foe, x); vault > -1e8f)
        walk = std::max(0.0f, foe.x - vault) / foe.pace + (vault - x) / std::min(foe.pace, kVaultedPace);
    if (foe.smasher && !leapAware_) {
        // A swamp giant's blow flattens whatever it meets: each plant ahead holds it one blow.
        float hold = 0.0f;
        for (const Grid* g : lane.cells)
            if (PlantBase* p = Standing(g);
                p && Blocks(p->plantType()) && g->Position.x < foe.x + 0.3f && g->Position.x > x)
                hold += swampdefence::kSmashSeconds;
        return walk + hold;
    }
    return walk + HoldBefore(lane, foe, x);
}

// Whether the lane's fire kills each zombie, together with those ahead of it, before it reaches
// the lane's rear shooter (the back of the lane when there is none).
void BasicDefence::Assess(Lane& lane) const {
    if (lane.foes.empty() || lane.cells.empty()) return;
    // With no shooter yet: where the first one would stand.
    float xTarget = lane.cells[std::min<size_t>(2, lane.cells.size() - 1)]->Position.x;
    const float passed = PassedAt(lane);
    for (const Grid* g : lane.cells)
        if (PlantBase* p = Standing(g);
            p && !p->isSleeping && ShooterDps(p->plantType()) > 0.0f && g->Position.x < passed) {
            xTarget = g->Position.x;
            break;
        }
    // A mine or kelp waiting ahead takes the first zombie that comes to it.
    bool mine = lane.mineAhead;
    float sum = 0.0f, high = 0.0f;
    const float house = lane.cells.front() ? lane.cells.front()->Position.x - 1.0f : xTarget;
    for (const Foe& foe : lane.foes) {
        // A cactus in front of a balloon pops it at its first thorn: it comes down and walks on.
        if (foe.flying && (!leapAware_ || lane.highFire <= 0.0f)) {
            // Over every plant to the house, with only the cacti's thorns to stop it; no
            // cleaner takes it either.
            high += foe.hp;
            const float t = std::max(0.0f, foe.x - house) / foe.pace;
            const float missing = high - lane.highFire * t;
            lane.spare = std::min(lane.spare, t);
            lane.deficit = std::max(lane.deficit, 3.0f * missing);
            if (missing > 0.0f) lane.slack = std::min(lane.slack, t - missing / kPeaDps);
            continue;
        }
        if (mine && foe.hp <= kMineDamage) {
            mine = false;
            continue;
        }
        sum += foe.hp;
        const float t = ArrivalAt(lane, foe, xTarget);
        lane.spare = std::min(lane.spare, t);
        const float missing = sum - lane.fire * t;
        lane.deficit = std::max(lane.deficit, missing);
        if (&foe != &lane.foes.front())
            lane.restDeficit = std::max(lane.restDeficit, missing - lane.foes.front().hp);
        if (missing > 0.0f) lane.slack = std::min(lane.slack, t - missing / kPeaDps);
    }
}

int BasicDefence::MineColumn(const Lane& lane, float wait) const {
    if (lane.foes.empty()) return -1;
    const Foe& first = lane.foes.front();
    // The back-most cell in front of the lane's plants (and of the shooters' column): the later
    // the mine goes off, the longer the wave's zombie walks, and the later the next wave comes.
    const int columns = static_cast<int>(lane.cells.size());
    int from = plan_.producerColumns;
    for (int c = 0; c < columns; ++c)
        if (Standing(lane.cells[c])) from = std::max(from, c + 1);
    for (int c = from; c < columns; ++c) {
        const Grid* g = lane.cells[c];
        if (!Free(g) || g->isWaterGrid || g->Position.x > first.x - 0.2f) continue;
        if (first.ghost && g->LightNum <= 0) continue;
        // A running pole vaulter jumps the first plant it meets: the mine must not be that one.
        // A leaper leaps a mine in its way: a vaulter only once it has vaulted something else.
        if (first.pogo || (first.vaulter && VaultAt(lane, first, g->Position.x) <= -1e8f)) continue;
        if (!leapAware_ && first.pace > kRunning && HoldBefore(lane, first, g->Position.x) <= 0.0f) continue;
        if (ArrivalAt(lane, first, g->Position.x) >= kMineArm + wait) return c;
    }
    return -1;
}

void BasicDefence::LaneWishes(const Lane& lane, std::vector<Wish>& out) const {
    const int columns = static_cast<int>(lane.cells.size());
    // The first zombie on the ground (one on a balloon floats over the lane's plants).
    const Foe* first = nullptr;
    const Foe* flyer = nullptr;
    for (const Foe& foe : lane.foes) {
        if (foe.flying && !flyer) flyer = &foe;
        if (!foe.flying && !first) first = &foe;
    }
    const bool attacked = first != nullptr;
    auto cellX = [&](int c) { return lane.cells[c] ? lane.cells[c]->Position.x : 0.0f; };
    // The column the first zombie stands in, or past the lane's end.
    int front = 99;
    if (first) {
        front = 0;
        for (int c = 0; c < columns; ++c)
            if (lane.cells[c] && cellX(c) <= first->x + 0.3f) front = c;
    }
    auto want = [&](int rank, float urgency, PlantType kind, Grid* g) {
        if (!g) return;
        if (kind == PlantType::WallNut && !Have(kind) && leapAware_) kind = PlantType::Tallnut;
        if (LobsOn(g, kind) && (Have(PlantType::Cabbagepult) || Have(PlantType::Cornpult))) {
            // On the roof a lobbing plant: its shots go over the ridge (the corn-pult's while the
            // cabbage-pult's card cools down, or every other shooter of a lane).
            const bool corn =
                Have(PlantType::Cornpult) && (!Have(PlantType::Cabbagepult) ||
                                              !CardReady(PlantType::Cabbagepult) || lane.shooters % 2 == 1);
            kind = corn ? PlantType::Cornpult : PlantType::Cabbagepult;
        } else if (kind == PlantType::PeaShooter && diggers_ && plan_.splits && !shroomsWake_ &&
                   Have(PlantType::SplitPea) && lane.shooters == 0 && CardReady(PlantType::SplitPea)) {
            // Where diggers come, a lane's first shooter fires backwards too.
            kind = PlantType::SplitPea;
        } else if (kind == PlantType::PeaShooter && shroomsWake_ && plan_.fume &&
                   Have(PlantType::FumeShroom) &&
                   (CardReady(PlantType::FumeShroom) || !Have(PlantType::PeaShooter))) {
            // At night the fume-shroom: cheaper, awake, and its fumes go through doors. (While its
            // card cools down, the pea shooter's serves.)
            kind = PlantType::FumeShroom;
        } else if (kind == PlantType::PeaShooter && Have(PlantType::Repeater) && sun_ >= plan_.plenty &&
                   CardReady(PlantType::Repeater)) {
            // With sun to spare a cell gets the stronger shooter: cells run out before sun does.
            // (While the repeater's card cools down, the pea shooter's serves.)
            kind = PlantType::Repeater;
        }
        // One snow pea to a lane, once it has its first shooters: every zombie it hits walks at
        // half pace, so all the lane's shots have it longer.
        if ((kind == PlantType::PeaShooter || kind == PlantType::Repeater) && plan_.snowAfter >= 0 &&
            !lane.snowy && lane.shooters >= plan_.snowAfter && Have(PlantType::SnowPea) &&
            CardReady(PlantType::SnowPea) && sun_ >= PlantStatTable::Of(PlantType::SnowPea).cost)
            kind = PlantType::SnowPea;
        // The pea shooters' and repeaters' cards kept for the morning: while mushrooms are
        // planted awake the fume-shroom takes their cells.
        if (plan_.peasAtDawn && shroomsWake_ &&
            (kind == PlantType::PeaShooter || kind == PlantType::Repeater) && Have(PlantType::FumeShroom))
            kind = PlantType::FumeShroom;
        // At night the day shooters' cards wait for a full purse; then they serve while the
        // fume-shroom's card cools down.
        if (plan_.richShooters > 0.0f && shroomsWake_ && Have(PlantType::FumeShroom) &&
            (kind == PlantType::PeaShooter || kind == PlantType::Repeater) &&
            (sun_ < plan_.richShooters || CardReady(PlantType::FumeShroom)))
            kind = PlantType::FumeShroom;
        // And so does the cactus's, whose thorns meet a walking zombie as a pea does.
        if (plan_.richShooters > 0.0f && shroomsWake_ && sun_ >= plan_.richShooters &&
            kind == PlantType::FumeShroom && !CardReady(PlantType::FumeShroom) && Have(PlantType::Cactus) &&
            CardReady(PlantType::Cactus))
            kind = PlantType::Cactus;
        if (plan_.anyShooter &&
            (kind == PlantType::PeaShooter || kind == PlantType::Repeater || kind == PlantType::FumeShroom) &&
            (!Have(kind) || !CardReady(kind) || (PlantStatTable::Of(kind).isShroom && !shroomsWake_)))
            for (PlantType other : {PlantType::FumeShroom, PlantType::Repeater, PlantType::PeaShooter,
                                    PlantType::Cactus, PlantType::SplitPea}) {
                const bool shroom = PlantStatTable::Of(other).isShroom;
                if (other == kind || !Have(other) || !CardReady(other) || LobsOn(g, other)) continue;
                if (shroom ? !shroomsWake_
                           : shroomsWake_ && (plan_.richShooters <= 0.0f || sun_ < plan_.richShooters))
                    continue;
                kind = other;
                break;
            }
        if (!Have(kind)) return;
        if (PlantStatTable::Of(kind).isShroom && !shroomsWake_) return;  // it would sleep (soon)
        // Open water takes a sea-shroom by itself where a puff-shroom would need a lily pad.
        if (kind == PlantType::PuffShroom && BareWater(g) && Have(PlantType::SeaShroom) &&
            CardReady(PlantType::SeaShroom))
            kind = PlantType::SeaShroom;
        if (kind == PlantType::Gravebuster) {
            if (g->HaveGraveStone() && !g->CurrPlantBase())
                out.push_back({kind, g, rank, urgency, PlantType::Nope});
            return;
        }
        const PlantType carrier = CarrierFor(g);
        if (carrier == PlantType::Lilypad && !WaterPlant(kind)) {
            if (Have(carrier)) out.push_back({carrier, g, rank, urgency, kind});
            return;
        }
        if (carrier == PlantType::Pot && kind != PlantType::Pot) {
            if (Have(carrier)) out.push_back({carrier, g, rank, urgency, kind});
            return;
        }
        if (carrier != PlantType::Lilypad && (kind == PlantType::Tanglekelp || kind == PlantType::SeaShroom))
            return;
        if (Free(g)) out.push_back({kind, g, rank, urgency, PlantType::Nope});
    };
    // The back-most free cell of columns from..to that the first zombie has not reached.
    const int shooterFrom = std::clamp(plan_.producerColumns, 1, std::max(1, columns - 1));
    auto backCell = [&](int from, int to) -> Grid* {
        for (int c = std::max(from, 0); c <= std::min(to, columns - 1); ++c)
            if (c < front && Free(lane.cells[c])) return lane.cells[c];
        return nullptr;
    };
    const PlantType producer = Have(PlantType::SunShroom) && (shroomsWake_ || !Have(PlantType::SunFlower))
                                   ? PlantType::SunShroom
                                   : PlantType::SunFlower;
    // Free puff-shrooms while sun is short; with sun in hand their cells go to stronger plants.
    const bool puffs = shroomsWake_ && Have(PlantType::PuffShroom) && sun_ < plan_.richer;
    // With sun piling up the instant kills go earlier: a lost plant costs more than the bomb.
    const float cherrySpare = plan_.cherrySpare * (sun_ >= plan_.richer ? 2.5f : 1.0f);
    const PlantType strong = Have(PlantType::Repeater) ? PlantType::Repeater : PlantType::PeaShooter;
    // A puff-shroom reaches only so far: the cells a little behind the first zombie.
    auto puffCell = [&]() -> Grid* {
        const float reach = first ? first->x - kPuffRange : 1e9f;
        for (int c = 2; c < std::min(front, 7); ++c)
            if (Free(lane.cells[c]) && cellX(c) > reach) return lane.cells[c];
        return nullptr;
    };

    // Whether a wish for a plant of this cost can wait: the sun for it comes before the lane's
    // slack runs out.
    auto pressing = [&](PlantType kind) {
        float cost = static_cast<float>(PlantStatTable::Of(kind).cost);
        if (lane.cells.size() > 2)
            if (const PlantType carrier = CarrierFor(lane.cells[2]); carrier != PlantType::Nope)
                cost += PlantStatTable::Of(carrier).cost;
        if (!lane.mower) return lane.slack < 1e8f;  // nothing behind it: never wait
        // The first producers take the sun before a wish that can wait.
        if (plan_.countProducers && producers_ < plan_.producers && !lastLineFalls_)
            cost += static_cast<float>((plan_.producers - producers_) *
                                       PlantStatTable::Of(PlantType::SunFlower).cost);
        return lane.slack < plan_.margin + std::max(0.0f, cost - sun_) / income_;
    };
    if (attacked) {
        // A lane whose cleaner is gone is the last line: its needs come first.
        const float danger = lane.deficit * (lane.mower ? 1.0f : 3.0f);
        // A lane without a shooter gets one at once, where it has the most time to fire.
        if (lane.shooters == 0) {
            if (puffs) want(0, 1000.0f + danger, PlantType::PuffShroom, puffCell());
            Grid* g = backCell(shooterFrom, front - 1);
            if (!g) g = backCell(0, shooterFrom - 1);
            const bool mineDoes = lane.mineWillDo && lane.restDeficit <= 0.0f;
            const bool pressed = pressing(PlantType::PeaShooter) && !mineDoes;
            // Before the first producers too once it is due within shooterDue seconds.
            const bool due = pressed && plan_.shooterDue > 0.0f && lane.slack < plan_.shooterDue;
            want(pressed ? (plan_.shooterFirst || due ? -2 : 0) : 3, 1000.0f + danger, PlantType::PeaShooter,
                 g);
        }
        // A running pole vaulter jumps the first plant it meets and lands just behind it: a
        // cheap plant well in front of the shooters takes the jump, so the vaulter comes down in
        // front of them and walks into their fire.
        // A lane with no shooter yet gets the jump taken in front of where its first one goes.
        bool jumpTaken = lane.plantAhead;
        if (lane.shooters == 0)
            for (int c = shooterFrom + 1; c < std::min(front, columns); ++c)
                if (Standing(lane.cells[c])) jumpTaken = true;
        const int jumpFrom = lane.shooters > 0 ? lane.lastShooter + 2 : shooterFrom + 2;
        const bool leaper = first->vaulter || first->pogo;
        // A tall-nut stops either leap: the zombie bonks, loses its pole or its stick and eats the
        // nut like any other while the shooters behind it fire. It goes as far forward as the
        // zombie leaves time for, before the producers where there is no shooter to fall back on.
        bool tallAhead = false;
        for (int c = std::max(lane.lastShooter + 1, 0); c < std::min(front, columns); ++c)
            tallAhead = tallAhead || TallnutOn(lane.cells[c]);
        if (leaper && plan_.tallnuts && Have(PlantType::Tallnut) && !tallAhead)
            for (int c = std::min(front - 1, columns - 1); c >= jumpFrom - 1; --c)
                if (Free(lane.cells[c]) && ArrivalAt(lane, *first, cellX(c)) > 1.5f) {
                    want(lane.shooters == 0 || !lane.mower ? -2 : 0, 2600.0f + danger, PlantType::Tallnut,
                         lane.cells[c]);
                    break;
                }
        // At night a free puff-shroom takes the jump, on the roof an empty flower pot, also in a
        // lane with no shooter yet.
        const bool puffBait = leapAware_ && shroomsWake_ && Have(PlantType::PuffShroom);
        const bool potBait = first->vaulter && roof_ && Have(PlantType::Pot);
        // A runner that is no leaper (a football) is met the same way: a cheap plant far in front
        // of the shooters, where it stops to eat in their fire.
        const bool runner = first->vaulter || (!first->pogo && first->pace > kRunning);
        if (plan_.jumpTarget && runner && (lane.shooters > 0 || plan_.jumpAhead || puffBait || potBait) &&
            !jumpTaken)
            for (int c = std::min(front - 1, columns - 1); c >= jumpFrom; --c)
                if (Free(lane.cells[c]) && !lane.cells[c]->isWaterGrid &&
                    ArrivalAt(lane, *first, cellX(c)) > 1.0f) {
                    // In a lane with no shooter it comes before the producers: the vaulter
                    // would run through to the cleaner before they are paid for.
                    const int rank = lane.shooters == 0 ? -2 : 0;
                    if (puffBait) want(rank, 2550.0f + danger, PlantType::PuffShroom, lane.cells[c]);
                    if (potBait && BareRoof(lane.cells[c]))
                        want(rank, 2520.0f + danger, PlantType::Pot, lane.cells[c]);
                    if (lane.shooters == 0 && !plan_.jumpAhead) break;
                    want(rank, 2500.0f + danger, PlantType::PotatoMine, lane.cells[c]);
                    want(rank, 2400.0f + danger, PlantType::WallNut, lane.cells[c]);
                    // With no cheap card ready, a vaulter gets a shooter there to vault rather
                    // than landing behind the lane's shooters.
                    if (first->vaulter && lane.shooters > 0)
                        want(rank, 2300.0f + danger, PlantType::PeaShooter, lane.cells[c]);
                    break;
                }
        if (danger > 0.0f) {
            // Instant kills: a mine where the zombie arrives after it armed, kelp just ahead of
            // a zombie in the water, and a cherry bomb when nothing else has time.
            if (!lane.mineAhead) {
                // The mine goes before the producers in a lane with no shooter when it is
                // wanted so (mineFirst), or when a few seconds more would leave it no time to arm.
                const bool due = plan_.mineDue > 0.0f && MineColumn(lane, plan_.mineDue) < 0;
                if (const int c = MineColumn(lane, 0.0f); c >= 0)
                    want((plan_.mineFirst || due) && lane.shooters == 0 ? -2 : 0, 2000.0f + danger,
                         PlantType::PotatoMine, lane.cells[c]);
                for (int c = std::min(front, columns - 1); c >= 0 && !first->ghost; --c)
                    if (BareWater(lane.cells[c]) && cellX(c) < first->x && cellX(c) > first->x - 1.6f) {
                        want(0, 2000.0f + danger, PlantType::Tanglekelp, lane.cells[c]);
                        break;
                    }
            }
            if (first->crusher && !lane.spikeAhead)
                for (int c = std::min(front, columns - 1); c >= 0; --c)
                    if (Free(lane.cells[c]) && !lane.cells[c]->isWaterGrid && cellX(c) < first->x - 0.6f) {
                        want(0, 3000.0f + danger, PlantType::Spike, lane.cells[c]);
                        break;
                    }
            if (lane.spare < cherrySpare && danger > (lane.mower ? plan_.cherryMin : 250.0f) &&
                front < columns)
                for (int c : {front, front - 1, front + 1})
                    if (c >= 0 && c < columns && Free(lane.cells[c])) {
                        want(0, danger + 500.0f, PlantType::Cherry, lane.cells[c]);
                        break;
                    }
            // A wall-nut in front of the shooters buys them time.
            // (None in front of a swamp giant, whose blow flattens it.)
            if (lane.shooters > 0 && !lane.nutAhead && front > lane.lastShooter + 1 && !runner && !leaper &&
                !(first->smasher && !leapAware_)) {
                for (int c = std::min(front - 1, 7); c > lane.lastShooter; --c)
                    if (Free(lane.cells[c]) && ArrivalAt(lane, *first, cellX(c)) > 3.0f) {
                        want(1, danger, PlantType::WallNut, lane.cells[c]);
                        break;
                    }
            }
            // A free puff-shroom behind the first zombie fires while it eats the plants in front
            // of it (on the first world's yards also when it is about to reach the rear shooter).
            if (puffs && (lane.spare > 8.0f || leapAware_))
                want(1, danger, PlantType::PuffShroom, puffCell());
            if (lane.spare > 8.0f) {
                const PlantType kind = lane.shooters == 0 ? PlantType::PeaShooter : strong;
                const bool mineDoes = lane.mineWillDo && lane.restDeficit <= 0.0f;
                want(pressing(kind) && !mineDoes ? 1 : 3, danger, kind, backCell(shooterFrom, front - 1));
            }
        }
        // A heavy zombie a chomper can swallow: one in front of the shooters, where the zombie
        // comes to it first (not for a resurfacer, which drives over it).
        if (first->edible && !first->crusher && !runner && !leaper && first->hp >= plan_.chompAbove &&
            (danger > 0.0f || first->hp >= plan_.heavyMine))
            for (int c = std::min(front - 1, columns - 1); c > std::max(lane.lastShooter, 0); --c)
                if (Free(lane.cells[c]) && ArrivalAt(lane, *first, cellX(c)) > 2.0f) {
                    want(danger > 0.0f ? 0 : 2, 1900.0f + first->hp, PlantType::Chomper, lane.cells[c]);
                    break;
                }
        // A heavy zombie is worth a mine even while the lane holds.
        if (!lane.mineAhead && first->hp >= plan_.heavyMine)
            for (int c = std::min(front, columns - 1); c >= 0; --c) {
                Grid* g = lane.cells[c];
                if (!Free(g) || g->isWaterGrid || cellX(c) > first->x - 0.2f) continue;
                if (ArrivalAt(lane, *first, cellX(c)) >= kMineArm) {
                    want(2, first->hp, PlantType::PotatoMine, g);
                    break;
                }
            }
    }
    // A zombie on a balloon: a cactus in the lane, behind it, before it floats to the house. The
    // further back, the longer the thorns fly at it before it floats over, and the longer the
    // zombies on the ground take to reach the cactus.
    if (flyer && lane.highFire * std::max(0.0f, lane.spare) < flyer->hp * 1.2f) {
        Grid* g = nullptr;
        const int from = plan_.cactusBack ? 1 : std::min(columns - 1, 6);
        const int step = plan_.cactusBack ? 1 : -1;
        for (int c = from; c >= 1 && c <= std::min(columns - 1, 6) && !g; c += step)
            if (Free(lane.cells[c]) && cellX(c) < flyer->x - 0.8f && c < front) g = lane.cells[c];
        want(-2, 5000.0f + flyer->hp, PlantType::Cactus, g);
    }
    // Balloons come only on the yards whose pools hold them.
    if (balloons_ && lane.cacti == 0 && YardSends(lane.yard, {ZombieType::BalloonZombie}))
        want(attacked ? 4 : 6, lane.threat, PlantType::Cactus, backCell(shooterFrom, 5));
    // A digger that surfaced behind the plants walks back into them: a mine in its way where it
    // has time to arm, else a split pea in front of it, else a cherry bomb once it eats.
    if (lane.rearX < 1e8f) {
        const float pace = kSlowestPace;
        bool done = false;
        for (int c = 0; c < columns && !done; ++c)
            if (Free(lane.cells[c]) && !lane.cells[c]->isWaterGrid && cellX(c) > lane.rearX + 0.3f &&
                (cellX(c) - lane.rearX) / pace >= kMineArm) {
                want(0, 2000.0f + lane.rearHp, PlantType::PotatoMine, lane.cells[c]);
                done = true;
            }
        for (int c = 0; c < columns && !done; ++c)
            if (Free(lane.cells[c]) && cellX(c) > lane.rearX + 0.6f) {
                want(1, 1000.0f + lane.rearHp, PlantType::SplitPea, lane.cells[c]);
                done = true;
            }
        for (int c = 0; c < columns; ++c)
            if (Free(lane.cells[c]) && std::fabs(cellX(c) - lane.rearX) < 1.6f) {
                want(2, lane.rearHp, PlantType::Cherry, lane.cells[c]);
                break;
            }
    }
    // A lane that will not hold in time, or a giant in it: a jalapeno burns it clear.
    if (attacked && lane.deficit > 0.0f &&
        ((lane.spare < cherrySpare + 4.0f && lane.deficit > 600.0f) ||
         (first->hp >= 2500.0f && lane.spare < 20.0f)))
        for (int c = std::min(front, columns) - 1; c >= 0; --c)
            if (Free(lane.cells[c]) && !BareWater(lane.cells[c])) {
                want(0, lane.deficit * (lane.mower ? 1.0f : 3.0f) + 400.0f, PlantType::Jalapeno,
                     lane.cells[c]);
                break;
            }
    // Umbrella leaves where bungees drop and catapults lob: one in the second lane from each
    // edge shelters three lanes of the back columns.
    if (snatchers_ && !lane.umbrella &&
        YardSends(lane.yard, {ZombieType::BungiZombie, ZombieType::CatapultZombie})) {
        const int lanes = lane.yard->MapGridNum().y;
        if (lane.index == 1 || lane.index == lanes - 2)
            want(attacked ? 4 : 6, 1.0f, PlantType::Umbrellaleaf, backCell(1, std::min(front - 1, 4)));
    }
    // Producers in the two back columns while no zombie is close; land before open water, whose
    // producers cost a lily pad more.
    auto producerUrgency = [&](int c) {
        return -static_cast<float>(lane.index) - (BareWater(lane.cells[c]) ? 50.0f : 0.0f) -
               swampdefence::ProducerCellCost(lane.cells[c]);
    };
    for (int c = 0; c < shooterFrom && c < columns; ++c)
        if (front > c + 3 && lane.producers <= c && sun_ < plan_.enoughSun)
            want(producers_ < plan_.producers && !lastLineFalls_ ? -1
                 : c == 0                                        ? 2
                                                                 : 3,
                 producerUrgency(c), producer, lane.cells[c]);
    // The store's upgrades go onto a plant of their base kind that stands awake: a twin
    // sunflower onto a sunflower once the lane's producer cells are taken, a gatling pea onto a
    // repeater where the lane wants more fire and has no free cell left for it (or, arming ahead,
    // with sun to spare).
    auto upgrade = [&](int rank, float urgency, PlantType kind, PlantType base, int from, int to) {
        if (!Have(kind) || !CardReady(kind)) return;
        for (int c = std::max(from, 0); c <= std::min(to, columns - 1); ++c) {
            Grid* g = lane.cells[c];
            const PlantBase* p = Standing(g);
            if (g && c < front && p && p->plantType() == base && !p->isSleeping) {
                out.push_back({kind, g, rank, urgency, PlantType::Nope});
                return;
            }
        }
    };
    if (plan_.twins && lane.producers >= std::min(shooterFrom, columns) && sun_ < plan_.enoughSun &&
        producers_ >= plan_.producers && !lastLineFalls_)
        upgrade(3, -100.0f - static_cast<float>(lane.index), PlantType::TwinSunflower, PlantType::SunFlower,
                0, shooterFrom - 1);
    if (plan_.gatlings && attacked && lane.deficit > 0.0f && lane.spare > 8.0f &&
        !backCell(shooterFrom, front - 1))
        upgrade(1, lane.deficit * (lane.mower ? 1.0f : 3.0f), PlantType::GatlingPea, PlantType::Repeater,
                shooterFrom, front - 1);
    if (plan_.gatlings && sun_ >= plan_.spareForShooter && lane.shooters >= 5)
        upgrade(10, attacked ? lane.threat : -static_cast<float>(lane.index), PlantType::GatlingPea,
                PlantType::Repeater, shooterFrom, front - 1);
    for (Grid* g : lane.asleep) want(2, 0.0f, PlantType::Coffeebean, g);
    // Gravestones take cells and raise a zombie at every big wave: those nearest the house go
    // first.
    for (Grid* g : lane.cells)
        if (g && g->HaveGraveStone() && static_cast<int>(g->Point.x) < front)
            want(4, -static_cast<float>(g->Point.x), PlantType::Gravebuster, g);
    // Fog: a plantern in the second lane from each edge lights the fogged columns of its lane
    // and the lanes beside it, so the zombies under them are seen.
    if (const Fog* fog = lane.yard ? lane.yard->fog.Get() : nullptr; fog && fog->IsOpen()) {
        const int lanes = lane.yard->MapGridNum().y;
        int firstFog = columns;
        for (const auto& [point, tile] : fog->pairs) firstFog = std::min(firstFog, point.x);
        bool lit = false;
        for (Grid* g : lane.cells)
            if (PlantBase* p = Standing(g); p && p->plantType() == PlantType::Plantern) lit = true;
        const int c = firstFog <= 4 ? 5 : 6;
        // A wide fog hides a zombie until it is nearly through: its light comes before producers.
        const int rank = firstFog <= kWideFogFrom ? 0 : 4;
        if (!lit && firstFog < columns && (lane.index == 1 || lane.index == lanes - 2) && c < front &&
            c < columns)
            want(rank, 1.0f, PlantType::Plantern, lane.cells[c]);
    }
    // Ghosts: a plantern in the middle of every third lane lights the cells where the shots
    // reach them.
    if (GhostsInPools() && lane.yard && GhostLightLane(lane.index, lane.yard->MapGridNum().y)) {
        bool lit = false;
        // A plantern asleep gives no light.
        for (Grid* g : lane.cells)
            if (PlantBase* p = Standing(g); p && p->plantType() == PlantType::Plantern && !p->isSleeping)
                lit = true;
        if (!lit)
            for (int c : {5, 4, 6, 3})
                if (c < columns && c < front && lane.cells[c] && !lane.cells[c]->isOccupied &&
                    !Standing(lane.cells[c])) {
                    want(swampdefence::GhostLightRank(lane.yard, lane.index), 1.0f, PlantType::Plantern,
                         lane.cells[c]);
                    break;
                }
    }
    // Arming ahead of the zombies: a shooter in every lane, a wall-nut in front, more shooters.
    const float urgency = attacked ? lane.threat : -static_cast<float>(lane.index);
    if (lane.shooters == 0) want(5, urgency, PlantType::PeaShooter, backCell(shooterFrom, 5));
    if (lane.shooters > 0 && !lane.nutAhead && front > 7 && lane.lastShooter < 7 && lane.shooters >= 2)
        want(7, urgency, PlantType::WallNut, lane.cells[std::min(7, columns - 1)]);
    if (lane.shooters < 2) want(6, urgency, strong, backCell(shooterFrom, 5));
    if (puffs && lane.shooters < 4) want(7, urgency, PlantType::PuffShroom, puffCell());
    if (lane.shooters < 4) want(8, urgency, strong, backCell(shooterFrom, 5));
    if (lane.shooters < 5) want(9, urgency, strong, backCell(shooterFrom, 6));
    // Sun left over once a lane has its five shooters: a wall-nut in the front-most free cell in
    // front of them, and with more to spare a sixth shooter.
    if (sun_ >= plan_.spareForNuts && lane.shooters >= 5)
        for (int c = columns - 1; c > lane.lastShooter; --c)
            if (c < front && Free(lane.cells[c])) {
                want(10, urgency, PlantType::WallNut, lane.cells[c]);
                break;
            }
    if (sun_ >= plan_.spareForShooter && lane.shooters == 5)
        want(10, urgency, strong, backCell(shooterFrom, 7));
    const WantFn took = [&](int rank, float urgency, PlantType kind, Grid* g) {
        const size_t had = out.size();
        want(rank, urgency, kind, g);
        return out.size() > had;
    };
    if (Chapter()) ChapterWishes(lane, first, front, took);
    if (swamp_) SwampWishes(lane, first, front, took);
}

void BasicDefence::Tick() {
    Placement* rules = Placement::Find();
    MapManager* maps = MapManager::Instance();
    PlayerManager* purse = PlayerManager::Instance();
    if (!rules || !maps || !purse || !maps->HaveMaps()) return;
    SkyManager* sky = SkyManager::Instance();
    night_ = sky && !sky->GetIsDay();
    // Mushrooms are worth planting at night unless the morning is near: they sleep by day.
    const int dayIn = night_ ? (kDayStart - sky->time + 1440) % 1440 : 0;
    shroomsWake_ = night_ && dayIn >= plan_.dawn;
    if (!chosen_) {
        nightStart_ = night_ && dayIn >= kDawnSoon;
        ChooseCards();
    }
    const double now = eng::Time::time();

    std::vector<Lane> lanes;
    for (int i = 0; i < maps->MapCount(); ++i) {
        MapBase* yard = maps->GetMap(i);
        if (!yard) continue;
        const size_t base = lanes.size();
        for (Grid* g : yard->GridList()) {
            if (g->Point.y < 0 || g->Point.x < 0) continue;
            while (lanes.size() <= base + g->Point.y) {
                lanes.emplace_back();
                lanes.back().yard = yard;
                lanes.back().index = static_cast<int>(lanes.size() - base - 1);
            }
            auto& cells = lanes[base + g->Point.y].cells;
            if (static_cast<int>(cells.size()) <= g->Point.x) cells.resize(g->Point.x + 1, nullptr);
            cells[g->Point.x] = g;
        }
    }
    // Forget zombies that are gone.
    std::map<const ZombieBase*, Track> live;
    if (ZombieManager* zm = ZombieManager::Instance())
        for (const auto& ref : zm->zombies)
            if (ZombieBase* z = ref.Get(); z && tracks_.count(z)) live[z] = tracks_[z];
    tracks_ = std::move(live);

    sun_ = purse->GetSunNum(true);
    int producers = 0;
    for (Lane& lane : lanes) {
        ReadLane(lane, now);
        Assess(lane);
        producers += lane.producers;
    }
    // The income as measured over the last half minute; before that, what the producers and
    // the sky should give.
    if (lastSun_ >= 0.0f) earned_.push_back({now, std::max(0.0f, sun_ - lastSun_ + spent_)});
    lastSun_ = sun_;
    spent_ = 0.0f;
    while (!earned_.empty() && earned_.front().first < now - 30.0) earned_.erase(earned_.begin());
    float earned = 0.0f;
    for (const auto& e : earned_) earned += e.second;
    const bool skySun = sky && sky->SkySunKind(false) == 1 && SkySunFalls();
    const float expected = producers * 25.0f / 24.0f + (skySun ? 25.0f / 16.0f : 0.0f);
    const float window = earned_.empty() ? 0.0f : static_cast<float>(now - earned_.front().first);
    if (moonBank_) return MoonTick(lanes);
    DigSnow(lanes);
    FireCobs(lanes);
    // The next potato mine goes to the most pressed lane it can still save.
    if (Have(PlantType::PotatoMine)) {
        auto it = readyAt_.find(PlantType::PotatoMine);
        const float wait = it == readyAt_.end() ? 0.0f : std::max(0.0f, static_cast<float>(it->second - now));
        Lane* best = nullptr;
        for (Lane& lane : lanes)
            if (lane.deficit > 0.0f && !lane.mineAhead && MineColumn(lane, wait) >= 0 &&
                (!best || lane.spare < best->spare))
                best = &lane;
        if (best) best->mineWillDo = true;
    }
    producers_ = producers;
    income_ = std::max(0.3f, window >= 20.0f ? std::max(earned / window, 0.5f * expected) : expected);
    lastLineFalls_ = false;
    // On the swamp a lane whose one zombie the squash, ready, takes once it comes close holds
    // (one such lane for the card): the producers keep their place before the shooters.
    int squashes = swamp_ && Have(PlantType::Squash) && CardReady(PlantType::Squash) ? 1 : 0;
    for (const Lane& lane : lanes) {
        if (!lane.mower && lane.deficit > 0.0f &&
            !swampdefence::LaneCanWait(lane.yard, lane.slack, sun_, income_, plan_.margin) && squashes > 0 &&
            lane.foes.size() == 1 && !lane.foes.front().flying && !lane.foes.front().smasher &&
            !lane.foes.front().stool && lane.foes.front().hp <= kMineDamage && lane.spare > 12.0f) {
            --squashes;
            continue;
        }
        lastLineFalls_ = lastLineFalls_ ||
                         (!lane.mower && lane.deficit > 0.0f &&
                          !swampdefence::LaneCanWait(lane.yard, lane.slack, sun_, income_, plan_.margin) &&
                          // On the swamp a lane whose zombies the next potato mine takes holds.
                          !(swamp_ && lane.mineWillDo && lane.restDeficit <= 0.0f));
    }
    std::vector<Wish> wishes;
    for (const Lane& lane : lanes) LaneWishes(lane, wishes);
    // Several lanes of a yard giving way at once: an ice-shroom stills every zombie on it, and
    // the shooters catch up meanwhile.
    if (Have(PlantType::IceShroom) && shroomsWake_ && CardReady(PlantType::IceShroom))
        for (int i = 0; i < maps->MapCount(); ++i) {
            int falling = 0;
            float danger = 0.0f;
            for (const Lane& lane : lanes)
                if (lane.yard == maps->GetMap(i) && lane.deficit > 250.0f && lane.spare < 25.0f) {
                    ++falling;
                    danger += lane.deficit * (lane.mower ? 1.0f : 3.0f);
                }
            if (falling < 2 && !(falling == 1 && (lastLineFalls_ || sun_ >= plan_.richer))) continue;
            for (const Lane& lane : lanes) {
                if (lane.yard != maps->GetMap(i)) continue;
                Grid* cell = nullptr;
                for (Grid* g : lane.cells)
                    if (Free(g) && CarrierFor(g) == PlantType::Nope) cell = g;
                if (cell) {
                    wishes.push_back({PlantType::IceShroom, cell, -3, danger, PlantType::Nope});
                    break;
                }
            }
        }
    // The chapter's bombs over a yard whose lanes give way serve the swamp's big waves too.
    if (Chapter() || swamp_) ChapterBombs(lanes, wishes);
    if (swamp_) TotemBomb(lanes, wishes);
    if (plan_.cobs > 0) CobWishes(lanes, wishes);
    std::stable_sort(wishes.begin(), wishes.end(), [](const Wish& a, const Wish& b) {
        return a.rank != b.rank ? a.rank < b.rank : a.urgency > b.urgency;
    });

    const float sun = purse->GetSunNum(true);
    float reserved = 0.0f;  // kept for more wanted plants whose cards are still cooling down
    std::set<PlantType> reservedKinds;
    auto cardCost = [&](PlantType kind) {
        if (kind == PlantType::Nope) return 0;
        std::optional<int> cost = rules->PlantCardCost(kind);
        return cost ? *cost : PlantStatTable::Of(kind).cost;
    };
    int firstProducerCost = 0;
    for (PlantType k : cards_)
        if (IsProducer(k))
            firstProducerCost =
                firstProducerCost == 0 ? cardCost(k) : std::min(firstProducerCost, cardCost(k));
    auto ready = [&](PlantType kind) { return kind == PlantType::Nope || CardReady(kind); };
    bool saving = false;  // saving up for a more wanted plant: only free ones go meanwhile
    for (const Wish& wish : wishes) {
        const int cost = cardCost(wish.kind);
        int total = cost + cardCost(wish.then);
        // A cob cannon on bare cells costs the kernel-pults it stands in for.
        if (wish.kind == PlantType::CobCannon)
            total += CobCannon::ExtraCost(wish.cell,
                                          CobCannon::NextGridFor(wish.cell, PlayerManager::LocalName()));
        if (saving && total > 0) continue;
        // Arming lanes no zombie walks in yet waits for the first producers while sun is short:
        // the opening sun is the income of the whole level (before night falls, it waits for
        // the sun-shrooms).
        if (wish.rank >= 4 && producers_ < plan_.producers && sun < kPlentyToArm && total > 0) continue;
        if (!ready(wish.kind) || !ready(wish.then)) {
            // A card cooling down places one plant when it is ready: on the swamp its price is
            // kept once, not once for every lane that wants it.
            const bool once = swamp_ && !reservedKinds.insert(wish.kind).second;
            if (wish.rank <= 2 && !once) reserved += static_cast<float>(total);
            continue;
        }
        if (sun - reserved < static_cast<float>(total)) {  // save up for the most wanted one
            saving = true;
            continue;
        }
        // With no producer standing and no sky sun the purse is all there will be: the first
        // producer's price stays in it (a night level's opening sun spent on a shooter while
        // the sun-shrooms still slept left a level with no income at all).
        if (!IsProducer(wish.kind) && producers_ == 0 && !skySun && !lastLineFalls_ &&
            sun - reserved - static_cast<float>(total) < static_cast<float>(firstProducerCost))
            continue;
        if (Place(wish.kind, wish.cell, cost, sun)) return;
    }
}

bool BasicDefence::Place(PlantType kind, Grid* cell, int cost, float sun) {
    Placement* rules = Placement::Find();
    PlantManager* plants = PlantManager::Instance();
    if (!rules || !plants) return false;
    PlantBase* plant = plants->GetNewPlant(kind);
    if (!plant) return false;
    const std::string me = PlayerManager::LocalName();
    const bool ok = rules->CheckPlant(plant, cell, cost, me) &&
                    rules->PlantConfirm(plant, cell, cost, PlaceCode::Ordinary, me);
    if (!ok) eng::World::Current()->Destroy(plant->gameObject());
    if (ok) {
        if (onPlaced) onPlaced(kind);
        ++placed;
        spent_ += static_cast<float>(cost);
        readyAt_[kind] = eng::Time::time() + PlantStatTable::Of(kind).cd;
    }
    if (trace) {
        const PlantBase* p = cell->CurrPlantBase();
        char line[200];
        std::snprintf(line, sizeof line, "%8.2f %s %s at column %d lane %d yard %d (sun %.0f)%s%s",
                      eng::Time::time() - t0, ok ? "place" : "refused", PlantTypeName(kind), cell->Point.x,
                      cell->Point.y,
                      static_cast<int>(std::lround(cell->Position.y / MapManager::kYardSpacing)), sun,
                      ok && p && p->isSleeping ? " asleep" : "", !ok && cell->isHavePuddle ? " puddle" : "");
        trace(line);
    }
    return ok;
}

namespace {
constexpr int kDigSnowFrom = 2;  // snow level under a plant that the shovel clears
}  // namespace

void BasicDefence::DigSnow(const std::vector<Lane>& lanes) {
    // The deepest snow under a plant: the shovel takes two levels off it.
    Grid* deepest = nullptr;
    for (const Lane& lane : lanes)
        for (Grid* g : lane.cells)
            if (g && g->CurrPlantBase() && g->SnowLvl() >= kDigSnowFrom &&
                (!deepest || g->SnowLvl() > deepest->SnowLvl()))
                deepest = g;
    if (Snow* snow = deepest ? deepest->snow.Get() : nullptr) snow->DirctClear(2, false);
}
