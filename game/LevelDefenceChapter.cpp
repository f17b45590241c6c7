// The scripted defence's play of the first world's last chapter, levels 1-36 to 1-51: two and
// three yards at once, weather, the moon bank and growing graves, fought with the chapter's own
// plants as well as the older ones.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "board/MapBase.h"
#include "board/Placement.h"
#include "core/Grid.h"
#include "core/LV.h"
#include "core/LVManager.h"
#include "core/PlayerManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/LevelDefence.h"
#include "game/LevelDefenceCells.h"
#include "plants/PlantBase.h"
#include "zombies/Gargantuar.h"
#include "zombies/JackboxZombie.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

namespace {
constexpr int kFirstLevel = 36;
constexpr int kLastLevel = 51;

// The chapter's plan rows, where a level asks for another way of play than the usual one (found
// as the other levels' are, with tools/defence_search.sh).
struct ChapterRow {
    int level;
    bool hard;
    const char* plan;
};

const ChapterRow kChapterPlans[] = {
    // The storm at night: the squash and the doom-shroom for the cherry bomb, and in the store's
    // slots the puff-shroom, the twin sunflower and the ice-shroom; the storm ends the sky's sun
    // early, so no mine goes before the producers, and they take three columns.
    {10037, true,
     "mineDue=0,columns=3,cherrySpare=6,cards=SunFlower+SunShroom+PeaShooter+Cactus+Lilypad+Squash+"
     "DoomShroom+PotatoMine+WallNut+PuffShroom+TwinSunflower+IceShroom"},
    // The roof's fog at night: a doom-shroom for the big waves and a squash for what comes near,
    // for the sun-shroom and the spike weed (the squash flattens the ice resurfacer too).
    {10038, true, "cards=Pot+SunFlower+Squash+PeaShooter+PuffShroom+Lilypad+Cabbagepult+DoomShroom+WallNut"},
    // Graves in the fog: a cherry bomb for the spike weed.
    {10039, false, "cards=Pot+SunFlower+SunShroom+PeaShooter+PuffShroom+Lilypad+Cabbagepult+Cherry+WallNut"},
    // Graves in the fog, hard: no pea shooter; the cabbage-pult, the puff-shroom and the
    // fume-shroom shoot, the squash, the doom-shroom, a mine and a cherry bomb take what comes
    // near, and three producers come before what can wait.
    {10039, true,
     "sixth=200,heavy=500,cherrySpare=20,cherryMin=400,recall=0,producers=3,cards=Pot+SunFlower+SunShroom+"
     "Lilypad+Cabbagepult+Tanglekelp+PotatoMine+Squash+DoomShroom+Cherry+PuffShroom+FumeShroom"},
    // Three yards: a mine and a cherry bomb for the puff-shroom and the spike weed.
    {10040, false, "cards=Pot+SunFlower+SunShroom+PeaShooter+PotatoMine+Lilypad+Cabbagepult+Cherry+WallNut"},
    // Three yards, hard: the squash and the doom-shroom, and in the store's three slots a cherry
    // bomb, a plantern and the puff-shroom; a shorter margin before a lane's next shooter.
    {10040, true,
     "margin=15,cards=Pot+SunFlower+SunShroom+PeaShooter+Lilypad+Cabbagepult+PotatoMine+Squash+DoomShroom+"
     "Cherry+Plantern+PuffShroom"},
    // The snow at night: the doom-shroom and the squash for the sun-shroom and the spike weed.
    {10041, true, "cards=Pot+SunFlower+Squash+PeaShooter+PuffShroom+Lilypad+DoomShroom+WallNut+PotatoMine"},
    // The back yard and the roof into the night, hard: the mine, the squash and the doom-shroom
    // for the cactus, the puff-shroom and the tangle kelp.
    {10042, true,
     "cards=Pot+SunFlower+SunShroom+PeaShooter+Lilypad+Cabbagepult+PotatoMine+Squash+DoomShroom"},
    // Fog over both yards into the night: the doom-shroom and the ice-shroom for the big waves,
    // and in hard the squash.
    {10043, false,
     "cards=SunFlower+SunShroom+PeaShooter+DoomShroom+Lilypad+IceShroom+WallNut+PotatoMine+Cherry"},
    {10043, true, "cards=SunFlower+SunShroom+PeaShooter+DoomShroom+Lilypad+Squash+WallNut+PotatoMine+Cherry"},
    // The night's fog on three yards: cob cannons (their cells behind the producers' first
    // column) for the big waves, with the puff-shroom, a cherry bomb, a wall-nut and a jalapeno.
    {10044, false,
     "cobs=3,cobRank=5,cobFrom=1,cards=Pot+SunShroom+CobCannon+PuffShroom+FumeShroom+Lilypad+Cherry+WallNut+"
     "Jalapeno"},
    // Snow and graves: the doom-shroom and the ice-shroom for the sun-shroom and the puff-shroom;
    // the graves come late, with the deep snow, and arming their lanes before the big waves cost
    // more than it saved.
    {10046, false,
     "risers=0,cards=Pot+SunFlower+DoomShroom+PeaShooter+IceShroom+Lilypad+Spike+WallNut+PotatoMine"},
    // The deep snow's graves, hard: the squash and the doom-shroom for the lily pad and the
    // tangle kelp, and a sixth producer before what can wait.
    {10046, true,
     "producers=6,cards=Pot+SunFlower+SunShroom+PeaShooter+PuffShroom+PotatoMine+Cherry+Squash+DoomShroom"},
    // Snow on three yards by day, its sky sun falling until night: the producers before the mines.
    {10047, false, "mineDue=0,bombsFirst=0,jumpAhead=0"},
    // Snow on three yards, hard: the squash, the doom-shroom and the wall-nut for the puff-shroom,
    // the tangle kelp and the mine.
    {10047, true, "cards=Pot+SunFlower+SunShroom+PeaShooter+Lilypad+Cabbagepult+Squash+DoomShroom+WallNut"},
    // Graves on two yards at night: the squash and a cherry bomb for the puff-shroom and the spike
    // weed; with fourteen gravestones the lanes armed for their risers leave the rest too weak.
    {10048, false,
     "risers=0,cards=Pot+SunShroom+Squash+FumeShroom+PotatoMine+Lilypad+Cherry+WallNut+PeaShooter"},
    // Graves on two yards, hard, into the morning: fume-shrooms and puff-shrooms with six cob
    // cannons, the squash, the doom-shroom and a spike weed, twin sunflowers; mushrooms until
    // 150 minutes before the day, a repeater from 150 sun, a mine for 300 hit points, and the
    // instant kills early only with 3000 in hand.
    {10048, true,
     "umbrellas=0,dawn=150,plenty=150,heavy=300,margin=10,richer=3000,cobs=6,cobRank=4,cards=Pot+SunFlower+"
     "SunShroom+FumeShroom+Lilypad+WallNut+PuffShroom+CobCannon+Squash+Spike+DoomShroom+TwinSunflower"},
    // Fog and graves on three yards at night: the sun-shrooms' sun piles up past what the
    // fume-shroom's cool-down spends. Six cob cannons, in the plantern's slot, spend it, each shot
    // on a group worth 2500 hit points or on a lane that gives way; the squash, a mine, a cherry
    // bomb and a wall-nut take the rest.
    {10049, false,
     "cobs=6,cobRank=4,cobWorth=2500,cards=Pot+SunShroom+FumeShroom+CobCannon+Lilypad+PotatoMine+Cherry+"
     "WallNut+Squash"},
    // The rain's graves, hard: the squash, a gravebuster and the doom-shroom, the twin
    // sunflower, and nine producers in three columns.
    {10051, true,
     "producers=9,columns=3,cards=SunFlower+TwinSunflower+PeaShooter+Lilypad+Tanglekelp+PotatoMine+Cherry+"
     "WallNut+Squash+Gravebuster+DoomShroom"},
};

// A cell a bomb can go on: bare land, or a carrier with nothing on it.
bool TakesBomb(const Grid* g) {
    if (!g || g->isHavePuddle || g->isOccupied || g->IceRoadNum() > 0 || g->HaveGraveStone() ||
        g->HaveCrater())
        return false;
    const PlantBase* p = g->CurrPlantBase();
    if (!p) return !g->isWaterGrid && !g->isHardGrid;
    return p->CanCarryOtherPlant() && !p->CarryPlant.Get();
}

template <class T>
bool Holds(const std::vector<T>& kinds, T kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}
}  // namespace

const char* BasicDefence::ChapterPlan(int levelId, bool hard) {
    // Every yard's first zombie comes within twenty seconds while the opening sun buys a producer
    // or two: the instant kills come among the first cards, a lane's potato mine goes before the
    // producers once a few seconds more would leave it no time to arm, and a pole vaulter in a lane
    // with no shooter yet gets its jump taken in front of where the first one goes. A row adds its
    // own choices to these.
    static const std::map<std::pair<int, bool>, std::string> kPlans = [] {
        const std::string opening = "mineDue=6,bombsFirst=1,jumpAhead=1";
        std::map<std::pair<int, bool>, std::string> plans;
        for (int level = kFirstLevel; level <= kLastLevel; ++level)
            for (bool hard : {false, true}) plans[{10000 + level, hard}] = opening;
        for (const ChapterRow& row : kChapterPlans)
            plans[{row.level, row.hard}] += std::string(",") + row.plan;
        return plans;
    }();
    const auto it = kPlans.find({levelId, hard});
    return it == kPlans.end() ? nullptr : it->second.c_str();
}

bool BasicDefence::Chapter() const { return level_ >= kFirstLevel && level_ <= kLastLevel; }

void BasicDefence::ChapterWishes(const Lane& lane, const Foe* first, int front, const WantFn& want) const {
    BigWaveWishes(lane, front, want);
    if (!first || !Have(PlantType::Squash)) return;
    const float danger = lane.deficit * (lane.mower ? 1.0f : 3.0f);
    // A squash jumps on the nearest zombie within a couple of cells of it the moment it lands:
    // one goes down where a lane will not hold for long, or where a heavy zombie or the ice
    // resurfacer (which drives over plants) comes near the shooters.
    const bool falling = danger > 0.0f && lane.spare < 12.0f;
    const bool heavy = (first->hp >= 1000.0f || first->crusher) && lane.spare < 20.0f;
    if (!falling && !heavy) return;
    const int columns = static_cast<int>(lane.cells.size());
    for (int c = std::min(front + 1, columns - 1); c >= 0; --c) {
        Grid* g = lane.cells[c];
        if (!g) continue;
        const float dx = first->x - g->Position.x;
        if (dx < -0.5f) continue;
        if (dx > 1.8f) break;
        if (want(0, 2100.0f + danger + first->hp, PlantType::Squash, g)) return;
    }
}

void BasicDefence::ChapterBombs(const std::vector<Lane>& lanes, std::vector<Wish>& wishes) const {
    struct Bomb {
        PlantType kind;
        float radius;
        float worth;  // hit points it must take to be worth its cool-down
    };
    std::vector<Bomb> bombs;
    if (Have(PlantType::DoomShroom) && shroomsWake_ && CardReady(PlantType::DoomShroom))
        bombs.push_back({PlantType::DoomShroom, 4.6f, 2500.0f});
    if (Have(PlantType::Cherry) && CardReady(PlantType::Cherry))
        bombs.push_back({PlantType::Cherry, 2.3f, 1500.0f});
    if (bombs.empty()) return;
    std::vector<const MapBase*> yards;
    for (const Lane& lane : lanes)
        if (!Holds<const MapBase*>(yards, lane.yard)) yards.push_back(lane.yard);
    for (const MapBase* yard : yards) {
        // The yard's lanes that will not hold for long.
        float danger = 0.0f;
        for (const Lane& lane : lanes)
            if (lane.yard == yard && lane.deficit > 200.0f && lane.spare < 25.0f)
                danger += lane.deficit * (lane.mower ? 1.0f : 3.0f);
        if (danger <= 0.0f) continue;
        for (const Bomb& bomb : bombs) {
            Grid* best = nullptr;
            float bestHp = 0.0f;
            for (const Lane& at : lanes) {
                if (at.yard != yard) continue;
                for (Grid* g : at.cells) {
                    if (!TakesBomb(g)) continue;
                    float hp = 0.0f;
                    for (const Lane& lane : lanes) {
                        if (lane.yard != yard || lane.cells.empty() || !lane.cells.front()) continue;
                        const float dy = lane.cells.front()->Position.y - g->Position.y;
                        if (std::fabs(dy) > bomb.radius) continue;
                        for (const Foe& foe : lane.foes) {
                            const float dx = foe.x - g->Position.x;
                            if (dx * dx + dy * dy <= bomb.radius * bomb.radius)
                                hp += std::min(foe.hp, 1800.0f);
                        }
                    }
                    if (hp > bestHp) bestHp = hp, best = g;
                }
            }
            if (best && bestHp >= bomb.worth) {
                wishes.push_back({bomb.kind, best, -3, danger + bestHp, PlantType::Nope});
                return;
            }
        }
    }
}

namespace {
constexpr float kRiserHp = 760.0f;    // a riser's hit points on average: plain, cone or bucket
constexpr float kRiserPace = 0.2f;    // units a second it walks
constexpr float kNutHolds = 25.0f;    // seconds a wall-nut holds the risers that eat at it together
constexpr int kFirstRiserColumn = 4;  // risers come out of the water from this column on (the fifth)

}  // namespace

float BasicDefence::RisersDue(const Lane& lane, int& nutColumn) const {
    nutColumn = 99;
    LVManager* lvm = LVManager::Instance();
    LV* lv = LV::Instance();
    if (!lvm || !lv || !lane.yard || !lvm->IsBigWave(lvm->CurrLVWave() + 1)) return 0.0f;
    float hp = 0.0f;
    // Each gravestone raises a zombie at a big wave, where it stands.
    if (!lv->GraveZombie.empty())
        for (const Grid* g : lane.cells)
            if (g && g->HaveGraveStone()) {
                hp += kRiserHp;
                nutColumn = std::min(nutColumn, g->Point.x - 1);
            }
    // The yard's water risers come out of any open water cell from the fifth column on: the
    // lane's share is its share of those cells.
    if (lv->WaterZombieNum > 0) {
        int mine = 0, all = 0;
        for (const Grid* g : lane.yard->GridList())
            if (g->isNoIceWater() && g->Point.x >= kFirstRiserColumn) {
                ++all;
                if (g->Point.y == lane.index) ++mine;
            }
        if (mine > 0) {
            hp += kRiserHp * static_cast<float>(lv->WaterZombieNum * mine) / static_cast<float>(all);
            nutColumn = std::min(nutColumn, kFirstRiserColumn);
        }
    }
    return hp;
}

void BasicDefence::BigWaveWishes(const Lane& lane, int front, const WantFn& want) const {
    // Before a big wave the zombies that rise from the lane's graves and water are known to come,
    // and close to the shooters: the lane is armed for them while there is time.
    int nutAt = 99;
    const float risers = plan_.risers ? RisersDue(lane, nutAt) : 0.0f;
    const int columns = static_cast<int>(lane.cells.size());
    const int shooterFrom = std::clamp(plan_.producerColumns, 1, std::max(1, columns - 1));
    if (risers <= 0.0f || nutAt >= columns || nutAt <= shooterFrom) return;
    // The risers fall where they will: a lane with no cleaner behind it is armed for twice its
    // share.
    const float urgency = risers * (lane.mower ? 1.0f : 2.0f) + lane.threat;
    // A gravestone goes first where a buster can go.
    if (Have(PlantType::Gravebuster))
        for (Grid* g : lane.cells)
            if (g && g->HaveGraveStone() && want(1, 500.0f + urgency, PlantType::Gravebuster, g)) return;
    // The shooters behind the risers (from the back-most plant of the shooters' columns), and a
    // wall-nut in front of them where the first rise.
    int back = -1;
    bool nut = false;
    for (int c = 0; c <= nutAt; ++c)
        if (const PlantBase* p = defencecells::Standing(lane.cells[c]); p && !p->isSleeping) {
            const PlantType kind = p->plantType();
            if (kind == PlantType::WallNut || kind == PlantType::Tallnut)
                nut = true;
            else if (back < 0 && c >= shooterFrom)
                back = c;
        }
    const Grid* from = lane.cells[nutAt];
    const Grid* at = lane.cells[back >= 0 ? back : shooterFrom];
    const float walk = from && at ? (from->Position.x - at->Position.x) / kRiserPace : 0.0f;
    const float seconds = std::max(4.0f, walk) + (nut ? kNutHolds : 0.0f);
    if (lane.fire * seconds < urgency)
        for (int c = shooterFrom; c < std::min(nutAt, front); ++c)
            if (want(1, urgency, PlantType::PeaShooter, lane.cells[c])) return;
    if (!nut && lane.shooters > 0 && nutAt < front)
        want(1, urgency - 1.0f, PlantType::WallNut, lane.cells[nutAt]);
}

namespace {
// The moon bank's nine slots: the moon tombstone and eight zombie cards, each with its moon, its
// cool-down (as the card table has them) and what it is worth against the zombies of a lane: its
// hit points, and far more for the giant, whose blow of 2000 kills nearly any zombie at once while
// the others bite for 50, and for the jack-in-the-box, whose blast of 1800 its placer sets off.
struct ZombieCard {
    ZombieType kind;
    int moon;
    float cd;
    float worth;
};
constexpr ZombieCard kZombieCards[] = {
    {ZombieType::Gargantuar, 300, 50.0f, 9000.0f},     {ZombieType::BlackFootball, 250, 40.0f, 3070.0f},
    {ZombieType::FootballZombie, 175, 30.0f, 1670.0f}, {ZombieType::DoorZombie, 100, 15.0f, 1370.0f},
    {ZombieType::BucketZombie, 125, 15.0f, 1370.0f},   {ZombieType::ConeZombie, 75, 7.5f, 640.0f},
    {ZombieType::NormalZombie, 50, 5.0f, 270.0f},      {ZombieType::JackboxZombie, 100, 20.0f, 2300.0f},
};
constexpr float kGiantWorth = 3.0f;    // a giant of ours counts three times its hit points
constexpr int kTombCost = 50;          // a moon tombstone
constexpr int kTombsWanted = 32;       // enough moon for a zombie every few seconds
constexpr int kTombsFirst = 8;         // those that come before zombies with time to spare
constexpr float kTombTime = 15.0f;     // seconds of it
constexpr int kTombColumns = 3;        // the back columns they go in
constexpr float kSendWithin = 7.0f;    // units from the house under which a lane's zombie is met
constexpr float kJackReach = 2.4f;     // a little inside the jack-in-the-box's blast
constexpr float kJackWorth = 900.0f;   // enemy hit points around it worth the blast
constexpr int kCheapest = 50;          // moon of the cheapest zombie card
constexpr float kGiantLane = 1500.0f;  // enemy hit points of a lane worth the giant's long cool-down
constexpr int kGoodCard = 100;         // moon under which a card that outweighs a weak lane is taken
constexpr float kGoodWorth = 10.0f;    // worth for a moon of the cards worth saving for
constexpr float kNoTime = 10.0f;       // seconds a lane can wait for a better card
}  // namespace

namespace {
// Whether the zombie nearest the house in the lane is a giant.
bool GiantFirst(const MapBase* yard, int lane) {
    const ZombieManager* zm = ZombieManager::Instance();
    if (!zm) return false;
    const ZombieBase* first = nullptr;
    for (const auto& ref : zm->zombies)
        if (const ZombieBase* z = ref.Get(); z && !z->isHypno && z->Hp() > 0 && z->CurrMap() == yard &&
                                             z->CurrLine() == lane &&
                                             (!first || z->Position().x < first->Position().x))
            first = z;
    return dynamic_cast<const Gargantuar*>(first) != nullptr;
}
}  // namespace

void BasicDefence::MoonTick(const std::vector<Lane>& lanes) {
    PlayerManager* purse = PlayerManager::Instance();
    ZombieManager* zm = ZombieManager::Instance();
    Placement* rules = Placement::Find();
    if (!purse || !zm || !rules) return;
    const float moon = purse->GetSunNum(false);
    const double now = eng::Time::time();
    // What the player's zombies in each lane, ahead of its first foe, are worth against it.
    auto ours = [&](const Lane& lane) {
        const float first = lane.foes.empty() ? 1e9f : lane.foes.front().x;
        float worth = 0.0f;
        for (const auto& ref : zm->hypnoZombies)
            if (ZombieBase* z = ref.Get(); z && z->CurrMap() == lane.yard && z->CurrLine() == lane.index &&
                                           z->transform()->position().x < first + 0.5f)
                worth += static_cast<float>(z->hp + z->doorHp) *
                         (dynamic_cast<const Gargantuar*>(z) ? kGiantWorth : 1.0f);
        return worth;
    };
    // The lane in most need: the enemy's hit points not yet met, its first zombie nearest the
    // house.
    const Lane* pressed = nullptr;
    float pressedNeed = 0.0f;
    for (const Lane& lane : lanes) {
        if (lane.foes.empty() || lane.cells.empty()) continue;
        const float x0 = lane.cells.front() ? lane.cells.front()->Position.x : 0.0f;
        if (lane.foes.front().x - x0 > kSendWithin) continue;
        const float need = lane.threat - ours(lane);
        if (need > 0.0f && (!pressed || lane.spare < pressed->spare)) {
            pressed = &lane;
            pressedNeed = need;
        }
    }
    // A jack-in-the-box of ours opens when its placer clicks it, its blast of 1800 shared among the
    // zombies around it: among zombies worth the blast, or before it is eaten.
    const std::string me = PlayerManager::LocalName();
    for (const auto& ref : zm->hypnoZombies)
        if (auto* jack = dynamic_cast<JackboxZombie*>(ref.Get()); jack && jack->HasBox() && jack->Hp() > 0) {
            float hp = 0.0f;
            for (const ZombieBase* z :
                 zm->GetZombies(jack->transform()->position(), kJackReach, false, false))
                if (z && z->Hp() > 0) hp += static_cast<float>(z->Hp() + z->DoorHp());
            if (hp <= 0.0f || (hp < kJackWorth && jack->Hp() * 2 >= jack->MaxHP())) continue;
            // Once open, the box plays out to its blast with its state held.
            if (jack->dontChangeState) continue;
            jack->ClickEvent(me);
            if (trace && jack->dontChangeState) {
                char line[120];
                std::snprintf(line, sizeof line, "%8.2f open JackboxZombie lane %d among %.0f hit points",
                              now - t0, jack->CurrLine(), hp);
                trace(line);
            }
        }
    auto cost = [&](const ZombieCard& card) {
        const std::optional<int> c = rules->ZombieCardCost(card.kind);
        return c ? *c : card.moon;
    };
    // The tombstones standing: the first few come before a zombie that leaves the time for them
    // (they pay for themselves in 48 s, the moon for every later zombie).
    int tombs = 0;
    for (const Lane& lane : lanes)
        for (Grid* g : lane.cells)
            if (PlantBase* p = g ? g->CurrPlantBase() : nullptr;
                p && p->plantType() == PlantType::MoonTombStone)
                ++tombs;
    if (pressed && tombs < kTombsFirst && pressed->spare > kTombTime) pressed = nullptr;
    if (pressed) {
        // Moon is what runs short: the card ready with the most worth for its moon, the giant's
        // kept for a heavy lane. A weak lane takes the cheapest card that outweighs it; a cheap
        // card of little worth for its moon goes against a heavier one only when the lane has no
        // time to wait for a better card.
        const ZombieCard* pick = nullptr;
        const ZombieCard* cheapest = nullptr;
        for (const ZombieCard& card : kZombieCards) {
            auto it = zombieReadyAt_.find(card.kind);
            if (it != zombieReadyAt_.end() && now < it->second) continue;
            if (moon < static_cast<float>(cost(card))) continue;
            if (card.kind == ZombieType::Gargantuar && pressedNeed < kGiantLane) continue;
            const float worth = card.worth / static_cast<float>(cost(card));
            if (!pick || worth > pick->worth / static_cast<float>(cost(*pick))) pick = &card;
            if (card.worth >= pressedNeed && (!cheapest || cost(card) < cost(*cheapest))) cheapest = &card;
        }
        if (cheapest && cost(*cheapest) < kGoodCard) pick = cheapest;
        // A giant's blow kills any of ours but the giant and the black football at once: only
        // those, or the jack-in-the-box's blast, are sent against one while the lane's cleaner
        // stands.
        if (pick && pressed->mower && GiantFirst(pressed->yard, pressed->index) &&
            pick->kind != ZombieType::Gargantuar && pick->kind != ZombieType::BlackFootball &&
            pick->kind != ZombieType::JackboxZombie) {
            pick = nullptr;
            for (const ZombieCard& card : kZombieCards)
                if ((card.kind == ZombieType::Gargantuar || card.kind == ZombieType::BlackFootball ||
                     card.kind == ZombieType::JackboxZombie) &&
                    moon >= static_cast<float>(cost(card)) &&
                    (!zombieReadyAt_.count(card.kind) || now >= zombieReadyAt_.at(card.kind)) &&
                    (!pick || card.worth > pick->worth))
                    pick = &card;
        }
        if (pick && pick->worth < pressedNeed && pick->worth / static_cast<float>(cost(*pick)) < kGoodWorth &&
            pressed->spare > kNoTime)
            pick = nullptr;
        if (pick) {
            // Just in front of the first foe, so the two meet at once.
            const Foe& first = pressed->foes.front();
            Grid* cell = nullptr;
            for (Grid* g : pressed->cells)
                if (g && g->Position.x < first.x - 0.3f) cell = g;
            if (!cell) cell = pressed->cells.front();
            if (cell && SendZombie(pick->kind, cell, cost(*pick))) {
                zombieReadyAt_[pick->kind] = now + pick->cd;
                return;
            }
        }
        // Keep the moon for the lane unless a tombstone leaves enough for its cheapest zombie.
        if (moon < static_cast<float>(kTombCost + kCheapest)) return;
    }
    // Moon tombstones in the back columns, lane by lane over the yards.
    if (tombs >= kTombsWanted || moon < static_cast<float>(kTombCost) || !CardReady(PlantType::MoonTombStone))
        return;
    for (int c = 0; c < kTombColumns; ++c)
        for (const Lane& lane : lanes) {
            if (c >= static_cast<int>(lane.cells.size())) continue;
            Grid* g = lane.cells[c];
            if (!g || g->CurrPlantBase() || g->isHavePuddle || g->isOccupied || g->IceRoadNum() > 0 ||
                g->HaveGraveStone() || g->HaveCrater() || g->isWaterGrid || g->isHardGrid)
                continue;
            if (!lane.foes.empty() && lane.foes.front().x < g->Position.x + 3.0f) continue;
            if (Place(PlantType::MoonTombStone, g, kTombCost, moon)) return;
        }
}

bool BasicDefence::SendZombie(ZombieType kind, Grid* cell, int cost) {
    Placement* rules = Placement::Find();
    ZombieManager* zm = ZombieManager::Instance();
    if (!rules || !zm || !cell) return false;
    const std::string me = PlayerManager::LocalName();
    if (!rules->CheckZombie(kind, cell, cost, me)) return false;
    ZombieBase* zombie = zm->GetNewZombie(kind, false);
    if (!zombie) return false;
    const bool ok = rules->ZombieConfirm(zombie, cell, kind, cost, me);
    if (ok) ++placed;
    if (trace) {
        char line[200];
        const PlayerManager* purse = PlayerManager::Instance();
        std::snprintf(line, sizeof line, "%8.2f %s %s at column %d lane %d (moon %.0f)",
                      eng::Time::time() - t0, ok ? "send" : "refused", ZombieTypeName(kind), cell->Point.x,
                      cell->Point.y, purse ? purse->GetSunNum(false) + (ok ? cost : 0) : 0.0f);
        trace(line);
    }
    return ok;
}
