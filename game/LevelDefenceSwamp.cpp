#include "game/LevelDefenceSwamp.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "board/BackSwamp.h"
#include "board/Fog.h"
#include "board/MapBase.h"
#include "board/SwampFront.h"
#include "board/Swampx.h"
#include "core/Grid.h"
#include "core/LV.h"
#include "core/MapManager.h"
#include "engine/scene/Transform.h"
#include "game/LevelDefence.h"
#include "plants/PlantStats.h"
#include "zombies/Crocodile.h"
#include "zombies/Gargantuar.h"
#include "zombies/Ghost.h"
#include "zombies/SwampZombie.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

namespace swampdefence {

bool SwampYard(const MapBase* yard) {
    return dynamic_cast<const SwampFront*>(yard) || dynamic_cast<const BackSwamp*>(yard);
}

bool MayTurnInto(const ZombieBase* z, const MapBase* yard, int lane) {
    // A ghost drifts on past the cells where lanes end.
    if (!SwampYard(yard) || z->CurrMap() != yard || !z->needChangeLine) return false;
    const int own = z->CurrLine();
    if (own != lane - 1 && own != lane + 1) return false;
    const float x = z->transform()->position().x;
    for (const Grid* g : yard->GridList())
        if (g->Point.y == own && g->needChangeLine && g->Position.x < x + 0.7f) return true;
    return false;
}

bool TurnsAway(const ZombieBase* z, const MapBase* yard, int lane) {
    if (!SwampYard(yard) || z->CurrMap() != yard || z->CurrLine() != lane || !z->IsFacingLeft() ||
        !z->needChangeLine)
        return false;
    const float x = z->transform()->position().x;
    for (const Grid* g : yard->GridList())
        if (g->Point.y == lane && g->needChangeLine && g->Position.x < x + 0.7f) return true;
    return false;
}

bool GhostsInPools() {
    LV* lv = LV::Instance();
    if (!lv) return false;
    for (const auto& pool : lv->ZombieTypes)
        if (std::find(pool.begin(), pool.end(), ZombieType::Ghost) != pool.end()) return true;
    return false;
}

bool GhostLightLane(int lane, int lanes) { return lane % 3 == 1 || lane == lanes - 2; }

int GhostLightRank(const MapBase* yard, int lane) {
    if (ZombieManager* zm = ZombieManager::Instance())
        for (const auto& ref : zm->zombies)
            if (const ZombieBase* z = ref.Get(); z && !z->isHypno && z->CurrMap() == yard &&
                                                 dynamic_cast<const Ghost*>(z) &&
                                                 std::abs(z->CurrLine() - lane) <= 1)
                return -1;
    return 5;
}

bool GiantsInPools() {
    LV* lv = LV::Instance();
    if (!lv) return false;
    for (const auto& pool : lv->ZombieTypes)
        for (ZombieType k : pool)
            if (k == ZombieType::SwampGargantuar || k == ZombieType::SwampGargantuarNoCro ||
                k == ZombieType::SwampGargantuarBlueEye || k == ZombieType::SwampGargantuarBlueEyeNoCro)
                return true;
    return false;
}

bool Smashes(const ZombieBase* z, const MapBase* yard) {
    return SwampYard(yard) && dynamic_cast<const Gargantuar*>(z) != nullptr;
}

bool StoolOverHead(const ZombieBase* z) {
    const auto* swamp = dynamic_cast<const SwampZombie*>(z);
    if (!swamp) return false;
    const bool stool = swamp->Type == SwampZombieType::Stool || swamp->Type == SwampZombieType::DoorAndStool;
    return stool && swamp->Hp() > swamp->Stats().BareHp();
}

bool IsGhost(const ZombieBase* z) { return dynamic_cast<const Ghost*>(z) != nullptr; }

float FirstPace(const ZombieBase* z, float usual) {
    const auto* ghost = dynamic_cast<const Ghost*>(z);
    return ghost ? 0.65f * ghost->OwnerSpeed : usual;
}

TotemCycle Totem(const MapBase* yard) {
    TotemCycle cycle;
    const auto* front = dynamic_cast<const SwampFront*>(yard);
    const Swampx* totem = front ? front->swampx.Get() : nullptr;
    if (!totem) return cycle;
    cycle.running = true;
    cycle.kills = totem->zombieNum;
    cycle.ticks = totem->time;
    cycle.award = Swampx::AwardSuns(totem->NormalZombieNum) * 25;
    return cycle;
}

void SwampCards(std::vector<PlantType>& wanted) {
    bool swamp = false, water = false, fog = false;
    if (MapManager* maps = MapManager::Instance())
        for (int i = 0; i < maps->MapCount(); ++i)
            if (const MapBase* yard = maps->GetMap(i); SwampYard(yard)) {
                swamp = true;
                fog = fog || (yard->fog && !yard->fog->pairs.empty());
                for (const Grid* g : yard->GridList()) water = water || g->isWaterGrid;
            }
    if (!swamp) return;
    // What comes first stays first: the producers and the first shooter (at night the free
    // puff-shrooms among them).
    auto shooter = std::find_if(wanted.begin(), wanted.end(), [](PlantType k) {
        return k == PlantType::PeaShooter || k == PlantType::FumeShroom || k == PlantType::Cabbagepult;
    });
    std::vector<PlantType> out(wanted.begin(), shooter == wanted.end() ? shooter : shooter + 1);
    auto add = [&](PlantType k) {
        if (std::find(out.begin(), out.end(), k) == out.end()) out.push_back(k);
    };
    // Marsh water in many lanes and little sun: the tangle kelp's 25 take a zombie that swims, as
    // the potato mine's take one that walks, and the squash's 50 one that is close; shooters on
    // the water stand on lily pads.
    // At night the free puff-shrooms open, and on the water the free sea-shrooms with them.
    const bool night = std::find(out.begin(), out.end(), PlantType::PuffShroom) != out.end();
    // Under fog the zombies are seen only where a plantern lights it.
    if (fog && std::find(wanted.begin(), wanted.end(), PlantType::Plantern) != wanted.end())
        add(PlantType::Plantern);
    if (water) {
        add(PlantType::Tanglekelp);
        add(PlantType::Lilypad);
    }
    if (GhostsInPools()) add(PlantType::Plantern);
    add(PlantType::PotatoMine);
    add(PlantType::Squash);
    // A night that lasts into the morning: pea shooters for the day, and on the water the free
    // sea-shrooms.
    if (night) {
        if (std::find(wanted.begin(), wanted.end(), PlantType::PeaShooter) != wanted.end())
            add(PlantType::PeaShooter);
        if (water) add(PlantType::SeaShroom);
    }
    // A giant takes three or five instant kills: the bombs come with the mine and the squash.
    if (GiantsInPools()) {
        add(PlantType::Cherry);
        add(PlantType::Jalapeno);
    }
    for (PlantType k : wanted) add(k);
    wanted = std::move(out);
}

bool LaneCanWait(const MapBase* yard, float slack, float sun, float income, float margin) {
    constexpr float kShooter = 100.0f;  // a pea shooter
    return SwampYard(yard) && slack > margin + std::max(0.0f, kShooter - sun) / std::max(income, 0.1f);
}

float ProducerCellCost(const Grid* g) { return g && g->isShadow ? 25.0f : 0.0f; }

const std::vector<SwampPlan>& SwampPlans() {
    // Found by playing each block over seeds 1..10 under a few plans (tools/defence_search.sh)
    // and keeping the one that won most, where it won more than the usual play.
    static const std::vector<SwampPlan> kPlans = {
        {20001, false, "producers=7,columns=3"},
        {20002, false, "margin=5"},
        {20002, true, "margin=5"},
        {20003, true, "producers=7,columns=3"},
        {20004, false, "margin=40"},
        {20004, true,
         "cards=SunShroom+PuffShroom+FumeShroom+Plantern+Tanglekelp+Lilypad+PotatoMine+Squash+DoomShroom+"
         "WallNut+Cherry+SeaShroom,dawn=0"},
        // A night into the morning: the most producers, a sunflower for the pea shooter's card,
        // and mushrooms planted until nearly dawn.
        {20005, true,
         "producers=9,columns=3,cards=SunShroom+PuffShroom+FumeShroom+Tanglekelp+Lilypad+PotatoMine+Squash+"
         "Jalapeno+SeaShroom+WallNut+Cherry+SunFlower,dawn=20"},
        {20006, true, "producers=3"},
        {20008, false, "margin=5"},
        {20008, true, "mineFirst=1"},
        {20009, false, "margin=5"},
        {20009, true, "columns=3"},
        // The two yards' big waves: few producers in one column, the doom-shroom at night, the day
        // shooters' cards beside the mushrooms'.
        {20010, false,
         "producers=3,columns=1,plenty=400,nuts=250,heavy=600,mineDue=30,anyShooter=1,richShooters=1,"
         "cards=SunFlower+DoomShroom+PeaShooter+Plantern+Tanglekelp+Lilypad+PotatoMine+Squash+Cherry+"
         "Jalapeno+WallNut+IceShroom"},
        {20011, false, "margin=5"},
        {20012, false, "producers=9,twins=0"},
        {20012, true, "producers=9,columns=3,richer=200,jumpTarget=0"},
        {20013, false, "producers=6"},
        {20013, true, "mineFirst=1"},
        // Without the pea shooter's card every shooter is a repeater; the doom-shroom clears a big
        // wave at night; three producer columns.
        {20014, false,
         "heavy=2000,richer=250,columns=3,nuts=300,cards=SunFlower+TwinSunflower+DoomShroom+Tanglekelp+"
         "Lilypad+PotatoMine+Squash+Cherry+Jalapeno+WallNut+Repeater"},
        {20015, false,
         "producers=3,columns=1,plenty=400,nuts=250,heavy=600,mineDue=30,anyShooter=1,richShooters=1,"
         "cards=SunFlower+DoomShroom+PeaShooter+WallNut+Tanglekelp+Lilypad+PotatoMine+Squash+Cherry+Jalapeno+"
         "Repeater"},
        {20016, false,
         "columns=3,margin=5,cards=SunFlower+DoomShroom+SunShroom+Repeater+Tanglekelp+Lilypad+Plantern+"
         "PotatoMine+Squash+Cherry+Jalapeno+PuffShroom"},
        {20016, true,
         "columns=3,margin=5,cards=SunFlower+DoomShroom+SunShroom+Repeater+Tanglekelp+Lilypad+Plantern+"
         "PotatoMine+Squash+Cherry+Jalapeno+GatlingPea"},
        {20017, false, "margin=40,producers=7"},
        {20017, true, "mineFirst=1"},
        {20018, false,
         "columns=3,margin=5,cards=SunFlower+DoomShroom+SunShroom+Repeater+Tanglekelp+Lilypad+Plantern+"
         "PotatoMine+Squash+Cherry+Jalapeno+PuffShroom"},
        {20018, true,
         "columns=3,cards=SunFlower+DoomShroom+SunShroom+Repeater+Tanglekelp+Lilypad+Plantern+PotatoMine+"
         "Squash+Cherry+Jalapeno+WallNut"},
    };
    return kPlans;
}

}  // namespace swampdefence

namespace {
constexpr float kBlow = 1800.0f;      // what a squash, a mine or a bomb takes off a zombie
constexpr float kArmSeconds = 16.0f;  // a potato mine's arming, with a little to spare
constexpr int kTotemLate = 12;        // clock ticks left in a cycle under which its last kills are bought
}  // namespace

void BasicDefence::SwampWishes(const Lane& lane, const Foe* first, int front, const WantFn& want) const {
    if (!swampdefence::SwampYard(lane.yard)) return;
    const int columns = static_cast<int>(lane.cells.size());
    auto cellX = [&](int c) { return lane.cells[c] ? lane.cells[c]->Position.x : 0.0f; };
    // A crocodile in its pond turns at the water's ends and bites whatever stands at them, and no
    // shot reaches it while it swims: a tangle kelp on the water cell where it is drowns it.
    if (Have(PlantType::Tanglekelp))
        if (ZombieManager* zm = ZombieManager::Instance())
            for (const auto& ref : zm->zombies) {
                const ZombieBase* z = ref.Get();
                if (!z || z->isHypno || z->CurrMap() != lane.yard || z->CurrLine() != lane.index ||
                    !z->InWater() || !dynamic_cast<const Crocodile*>(z))
                    continue;
                const float x = z->transform()->position().x;
                Grid* best = nullptr;
                for (Grid* g : lane.cells)
                    if (g && g->isNoIceWater() && !g->CurrPlantBase() &&
                        std::fabs(g->Position.x - x) < 0.7f &&
                        (!best || std::fabs(g->Position.x - x) < std::fabs(best->Position.x - x)))
                        best = g;
                if (best) want(0, 2600.0f + static_cast<float>(z->Hp()), PlantType::Tanglekelp, best);
            }
    // A ghost that no lit cell ahead of a shooter will show passes every plant: a blast hurts
    // it lit or not, so the jalapeno burns its lane, or a cherry bomb goes off in its way.
    if (ZombieManager* zm = ZombieManager::Instance())
        for (const auto& ref : zm->zombies) {
            const ZombieBase* z = ref.Get();
            if (!z || z->isHypno || z->Hp() <= 0 || z->CurrMap() != lane.yard ||
                z->CurrLine() != lane.index || !dynamic_cast<const Ghost*>(z))
                continue;
            const float x = z->transform()->position().x;
            const float pace = std::max(0.3f, tracks_.count(z) ? tracks_.at(z).pace : 0.8f);
            // It is solid from a lit cell's centre to the next unlit one: the shooters behind the
            // lit cells ahead of it fire at it for that long, and must take its hit points there
            // (a fast ghost has up to 120 and crosses a cell in a second).
            float litSeconds = 0.0f;
            for (int c = 0; c < columns; ++c)
                if (lane.cells[c] && lane.cells[c]->LightNum > 0 && cellX(c) < x && lane.lastShooter >= 0 &&
                    lane.lastShooter < c)
                    litSeconds += swampdefence::kCellWidth / pace;
            if (lane.fire * litSeconds >= 1.2f * static_cast<float>(z->Hp())) continue;
            // Nothing else stops it, and once through it ends the level: its answer comes before
            // everything else.
            constexpr int kFirst = -3;
            // Where it crosses a lit cell it is solid: a squash there falls on it as it comes (50
            // sun against a lane's first shooter and its lily pad, which seldom come in time), and
            // a potato mine takes it where it arms before the ghost comes.
            bool trapped = false;
            for (int c = columns - 1; c >= 0 && !trapped; --c) {
                Grid* g = lane.cells[c];
                if (!g || g->LightNum <= 0 || cellX(c) > x - 1.0f) continue;
                if (Have(PlantType::Squash) && CardReady(PlantType::Squash))
                    trapped = want(kFirst, 3800.0f, PlantType::Squash, g);
                if (!trapped && !g->isWaterGrid && Have(PlantType::PotatoMine) &&
                    (x - cellX(c)) / pace >= kArmSeconds)
                    trapped = want(kFirst, 3700.0f, PlantType::PotatoMine, g);
            }
            // Only once it is past the middle of the yard: a plantern may light its way till then.
            if (trapped || columns < 5 || x > cellX(4)) continue;
            if (Have(PlantType::Jalapeno))
                for (int c = columns - 1; c >= 0; --c)
                    if (want(kFirst, 4000.0f, PlantType::Jalapeno, lane.cells[c])) break;
            // The cherry bomb's blast takes the lanes beside too: where the ghost's own lane is
            // water in its way, a cell beside it.
            if (Have(PlantType::Cherry)) {
                bool bombed = false;
                for (int dy : {0, -1, 1})
                    for (Grid* g : lane.yard->GridList())
                        if (!bombed && g->Point.y == lane.index + dy && g->Position.x < x - 0.6f &&
                            g->Position.x > x - 2.2f)
                            bombed = want(kFirst, 3900.0f, PlantType::Cherry, g);
            }
        }
    if (!first) return;
    const float danger = lane.deficit * 3.0f;  // no cleaner behind any swamp lane
    // A squash falls on the zombie in front of it and hurts every zombie of the lane within 1.
    // Dry cells first: on the water it needs a lily pad, whose card the lane's shooters wait for.
    // It falls on the zombie nearest to it: never where that one holds a stool over its head.
    auto nearestHasStool = [&](const Grid* g) {
        const Foe* near = nullptr;
        for (const Foe& foe : lane.foes)
            if (!foe.flying &&
                (!near || std::fabs(foe.x - g->Position.x) < std::fabs(near->x - g->Position.x)))
                near = &foe;
        return near && near->stool;
    };
    // (A ghost is solid only on lit cells: its squash is the ghost's own, above.)
    auto squashOn = [&](const Foe& foe, float urgency) {
        if (foe.stool || foe.ghost) return false;
        for (bool water : {false, true})
            for (int c = std::min(front + 1, columns - 1); c >= 0; --c) {
                Grid* g = lane.cells[c];
                if (!g || g->isWaterGrid != water) continue;
                const float dx = foe.x - g->Position.x;
                if (dx < -0.5f) continue;
                if (dx > 1.8f) break;
                if (nearestHasStool(g)) continue;
                if (want(0, urgency, PlantType::Squash, g)) return true;
            }
        return false;
    };
    // The totem's cycle nearly over with a kill or two to go: a squash on the zombies that make
    // them costs 50 and wins the cycle's 125-250 sun.
    const swampdefence::TotemCycle totem = swampdefence::Totem(lane.yard);
    int crushed = 0;
    for (const Foe& foe : lane.foes)
        if (!foe.flying && !foe.stool && foe.x - first->x < 1.0f && foe.hp <= kBlow) ++crushed;
    const bool winsCycle = totem.running && totem.kills <= crushed && totem.ticks <= kTotemLate &&
                           totem.award > PlantStatTable::Of(PlantType::Squash).cost;
    const bool falling = danger > 0.0f && lane.spare < 12.0f;
    const bool heavy = first->hp >= 1000.0f && lane.spare < 20.0f;
    if (Have(PlantType::Squash) && (falling || heavy || winsCycle))
        squashOn(*first, 2100.0f + danger + first->hp);

    // A giant: instant kills stacked on it, since its blow flattens every plant in its way (a
    // wall-nut holds it a blow): a potato mine where it arms in time, the squash and a cherry bomb
    // once it is close (the jalapeno of LaneWishes burns its lane).
    const Foe* giant = nullptr;
    for (const Foe& foe : lane.foes)
        if (foe.smasher) {
            giant = &foe;
            break;
        }
    if (!giant) return;
    const float urgency = 1900.0f + danger + giant->hp;
    if (giant == first && !lane.mineAhead)
        for (int c = std::min(front, columns - 1); c >= 0; --c) {
            Grid* g = lane.cells[c];
            if (!g || g->isWaterGrid || cellX(c) > first->x - 0.2f) continue;
            if (ArrivalAt(lane, *first, cellX(c)) >= kArmSeconds &&
                want(0, urgency, PlantType::PotatoMine, g))
                break;
        }
    const float reach = ArrivalAt(lane, *giant, lane.lastShooter >= 0 ? cellX(lane.lastShooter) : cellX(0));
    if (reach > 20.0f) return;
    if (Have(PlantType::Squash)) squashOn(*giant, urgency);
    if (Have(PlantType::Cherry))
        for (int c = std::min(front, columns - 1); c >= 0; --c) {
            const float dx = giant->x - cellX(c);
            if (dx < -0.5f) continue;
            if (dx > 1.6f) break;
            if (want(0, urgency - 100.0f, PlantType::Cherry, lane.cells[c])) break;
        }
    if (Have(PlantType::Jalapeno) && reach < 12.0f)
        for (int c = std::min(front, columns) - 1; c >= 0; --c)
            if (want(0, urgency - 200.0f, PlantType::Jalapeno, lane.cells[c])) break;
}

void BasicDefence::TotemBomb(const std::vector<Lane>& lanes, std::vector<Wish>& wishes) const {
    if (!Have(PlantType::Cherry) || !CardReady(PlantType::Cherry)) return;
    constexpr float kCherryReach = 2.4f;  // a little inside its blast
    const float cost = static_cast<float>(PlantStatTable::Of(PlantType::Cherry).cost);
    for (const Lane& at : lanes) {
        const swampdefence::TotemCycle totem = swampdefence::Totem(at.yard);
        if (!totem.running || totem.ticks > kTotemLate || static_cast<float>(totem.award) <= cost ||
            sun_ < cost)
            continue;
        // The totem stands on one yard: its lanes are looked at once, from its first lane.
        if (at.index != 0) continue;
        Grid* best = nullptr;
        int bestKills = 0;
        for (const Lane& lane : lanes) {
            if (lane.yard != at.yard) continue;
            for (Grid* g : lane.cells) {
                if (!g || g->isOccupied || g->isWaterGrid || g->CurrPlantBase()) continue;
                int kills = 0;
                for (const Lane& other : lanes) {
                    if (other.yard != at.yard || other.cells.empty() || !other.cells.front()) continue;
                    const float dy = other.cells.front()->Position.y - g->Position.y;
                    for (const Foe& foe : other.foes) {
                        const float dx = foe.x - g->Position.x;
                        if (foe.hp <= kBlow && dx * dx + dy * dy < kCherryReach * kCherryReach) ++kills;
                    }
                }
                if (kills > bestKills) bestKills = kills, best = g;
            }
        }
        if (best && bestKills >= totem.kills)
            wishes.push_back(
                {PlantType::Cherry, best, 0, 3000.0f + static_cast<float>(totem.award), PlantType::Nope});
    }
}
