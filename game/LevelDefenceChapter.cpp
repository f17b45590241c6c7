// The scripted defence's play of the first world's last chapter, levels 1-36 to 1-51: two and
// three yards at once, weather, the moon bank and growing graves, fought with the chapter's own
// plants as well as the older ones.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "board/MapBase.h"
#include "core/Grid.h"
#include "core/LV.h"
#include "core/LVManager.h"
#include "game/LevelDefence.h"
#include "plants/PlantBase.h"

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
    // The storm at night: the squash and the doom-shroom for the puff-shroom and the cherry bomb;
    // the storm ends the sky's sun early, so no mine goes before the producers.
    {10037, true,
     "mineDue=0,cards=SunFlower+SunShroom+PeaShooter+Cactus+Lilypad+Squash+DoomShroom+PotatoMine+WallNut"},
    // The roof's fog at night: a doom-shroom for the big waves and a squash for what comes near,
    // for the sun-shroom and the spike weed (the squash flattens the ice resurfacer too).
    {10038, true, "cards=Pot+SunFlower+Squash+PeaShooter+PuffShroom+Lilypad+Cabbagepult+DoomShroom+WallNut"},
    // Graves in the fog: a cherry bomb for the spike weed.
    {10039, false, "cards=Pot+SunFlower+SunShroom+PeaShooter+PuffShroom+Lilypad+Cabbagepult+Cherry+WallNut"},
    // Three yards: a mine and a cherry bomb for the puff-shroom and the spike weed.
    {10040, false, "cards=Pot+SunFlower+SunShroom+PeaShooter+PotatoMine+Lilypad+Cabbagepult+Cherry+WallNut"},
    // The snow at night: the doom-shroom and the squash for the sun-shroom and the spike weed.
    {10041, true, "cards=Pot+SunFlower+Squash+PeaShooter+PuffShroom+Lilypad+DoomShroom+WallNut+PotatoMine"},
    // Fog over both yards into the night: the doom-shroom and the ice-shroom for the big waves,
    // and in hard the squash.
    {10043, false,
     "cards=SunFlower+SunShroom+PeaShooter+DoomShroom+Lilypad+IceShroom+WallNut+PotatoMine+Cherry"},
    {10043, true, "cards=SunFlower+SunShroom+PeaShooter+DoomShroom+Lilypad+Squash+WallNut+PotatoMine+Cherry"},
    // Snow and graves: the doom-shroom and the ice-shroom for the sun-shroom and the puff-shroom;
    // the graves come late, with the deep snow, and arming their lanes before the big waves cost
    // more than it saved.
    {10046, false,
     "risers=0,cards=Pot+SunFlower+DoomShroom+PeaShooter+IceShroom+Lilypad+Spike+WallNut+PotatoMine"},
    // Snow on three yards by day, its sky sun falling until night: the producers before the mines.
    {10047, false, "mineDue=0,bombsFirst=0,jumpAhead=0"},
    // Graves on two yards at night: the squash and a cherry bomb for the puff-shroom and the spike
    // weed; with fourteen gravestones the lanes armed for their risers leave the rest too weak.
    {10048, false,
     "risers=0,cards=Pot+SunShroom+Squash+FumeShroom+PotatoMine+Lilypad+Cherry+WallNut+PeaShooter"},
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

// What stands on the cell: the plant a carrier holds, else the plant itself.
const PlantBase* StandingOn(const Grid* g) {
    const PlantBase* p = g ? g->CurrPlantBase() : nullptr;
    if (p && p->CanCarryOtherPlant()) return p->CarryPlant.Get();
    return p;
}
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
        if (const PlantBase* p = StandingOn(lane.cells[c]); p && !p->isSleeping) {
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
