#include "game/LevelDefenceSwamp.h"

#include <algorithm>

#include "board/BackSwamp.h"
#include "board/MapBase.h"
#include "board/SwampFront.h"
#include "core/Grid.h"
#include "core/LV.h"
#include "core/MapManager.h"
#include "engine/scene/Transform.h"
#include "zombies/ZombieBase.h"

namespace swampdefence {

bool SwampYard(const MapBase* yard) {
    return dynamic_cast<const SwampFront*>(yard) || dynamic_cast<const BackSwamp*>(yard);
}

bool MayTurnInto(const ZombieBase* z, const MapBase* yard, int lane) {
    if (!SwampYard(yard) || z->CurrMap() != yard) return false;
    const int own = z->CurrLine();
    if (own != lane - 1 && own != lane + 1) return false;
    const float x = z->transform()->position().x;
    for (const Grid* g : yard->GridList())
        if (g->Point.y == own && g->needChangeLine && g->Position.x < x + 0.7f) return true;
    return false;
}

bool TurnsAway(const ZombieBase* z, const MapBase* yard, int lane) {
    if (!SwampYard(yard) || z->CurrMap() != yard || z->CurrLine() != lane || !z->IsFacingLeft()) return false;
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

void SwampCards(std::vector<PlantType>& wanted) {
    auto has = [&](PlantType k) { return std::find(wanted.begin(), wanted.end(), k) != wanted.end(); };
    auto after = [&](PlantType k) {
        auto at = std::find(wanted.begin(), wanted.end(), k);
        return at == wanted.end() ? wanted.begin() : at + 1;
    };
    // Marsh water in many lanes and little sun: the tangle kelp's 25 take a zombie that swims,
    // as the potato mine's take one that walks.
    bool water = false;
    if (MapManager* maps = MapManager::Instance())
        for (int i = 0; i < maps->MapCount(); ++i)
            if (const MapBase* yard = maps->GetMap(i); SwampYard(yard))
                for (const Grid* g : yard->GridList()) water = water || g->isWaterGrid;
    if (water) {
        wanted.erase(std::remove(wanted.begin(), wanted.end(), PlantType::Tanglekelp), wanted.end());
        wanted.insert(after(PlantType::PeaShooter), PlantType::Tanglekelp);
    }
    if (GhostsInPools() && !has(PlantType::Plantern))
        wanted.insert(after(PlantType::PeaShooter), PlantType::Plantern);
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
        {20001, true, "columns=1"},
        {20002, false, "margin=5"},
        {20002, true, "margin=5"},
        {20003, true, "producers=7,columns=3"},
        {20004, false, "margin=40"},
        {20005, false, "shooterFirst=1"},
        {20008, false, "margin=5"},
        {20008, true, "mineFirst=1"},
        {20009, false, "margin=5"},
        {20011, false, "margin=5"},
        {20017, false, "margin=40"},
    };
    return kPlans;
}

}  // namespace swampdefence
