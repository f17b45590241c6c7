/*
 * Builds the stack of yards a battle is fought on, tears it down again, and answers questions
 * about it by position, lane or cell. CreateMap fills mapList, and nearly everything else walks
 * that list, or first turns a world position into one yard with GetCurrMap and then scans that
 * yard's cells. Yards are held as handles that may have gone empty, so they are resolved and
 * tested before use. The remaining methods put portals, graves and craters on the board, bring
 * zombies out of graves and water, and raise or lower the light and heat counters of cells.
 * ResetScence empties mapList, after which position queries find no yard.
 */
#include "core/MapManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "board/Crater.h"
#include "board/GraveStone.h"
#include "board/Iceroad.h"
#include "board/MapBase.h"
#include "board/PortalController.h"
#include "board/Puddle.h"
#include "core/GameConf.h"
#include "core/GameManager.h"
#include "core/LV.h"
#include "engine/input/Input.h"
#include "plants/PlantBase.h"
#include "zombies/ZombieManager.h"

// --- life cycle -------------------------------------------------------------------------------

void MapManager::CreateMap(const std::vector<TemplateRef>& templates) {
    for (const TemplateRef& t : templates) {
        eng::GameObject* obj = t.Instantiate();
        MapBase* map = obj ? obj->GetComponent<MapBase>() : nullptr;
        if (!map) {
            // A yard without a builder (or a broken one) is skipped; the others still stand
            // where their index puts them.
            if (obj) world().DestroyImmediate(obj);
            eng::Log::Error("yard template \"" + t.name() + "\" builds no yard");
            continue;
        }
        // The index is the count of yards built so far, not the place in templates, so a skipped
        // template leaves no gap: if the second of three fails, the third stands at one
        // kYardSpacing.
        obj->transform()->SetPosition({0.0f, kYardSpacing * static_cast<float>(mapList.size())});
        obj->transform()->SetZ(0.0f);
        mapList.push_back(map);
    }
    // Set-up waits until the yards are all placed and listed, so InitMap and SpawnMower can
    // already look up any yard here. The loop covers the whole of mapList, so yards left from an
    // earlier call would be set up a second time; ResetScence has to come before a new CreateMap.
    for (auto& ref : mapList) {
        if (MapBase* map = ref.Get()) {
            map->InitMap();
            map->SpawnMower();
        }
    }
}

void MapManager::ResetScence() {
    // Dead() runs over a copy, so the loop holds even if a trail takes itself off iceroads while
    // it dies.
    std::vector<eng::Ref<Iceroad>> trails = iceroads;
    for (auto& r : trails)
        if (Iceroad* trail = r.Get()) trail->Dead();
    iceroads.clear();
    for (auto& r : puddles)
        if (Puddle* p = r.Get()) p->Destroy();
    puddles.clear();
    for (auto& ref : mapList) {
        MapBase* map = ref.Get();
        if (!map) continue;
        // The cells go with their yard at the frame's end; retiring them now empties every
        // handle the plants and board objects hold, so nothing acts on a cell of the old battle.
        for (Grid* g : map->GridList()) {
            g->DesToryGrid();
            g->Retire();
        }
        // Destroy leaves the yard alive until the frame ends, so its routines are stopped first
        // and cannot run on over retired cells.
        map->StopAllRoutines();
        world().Destroy(map->gameObject());
    }
    mapList.clear();
}

// Freezes the yards without removing them: they stay in mapList with their cells, so queries still
// work until ResetScence.
void MapManager::GameOverPause() {
    for (auto& ref : mapList)
        if (MapBase* map = ref.Get()) map->StopAllRoutines();
}

void MapManager::CreatePortal(int num, int type) {
    // A guest makes no portal of its own; it builds one from the host's PortalSpawn in
    // ClientCreatePortal.
    if (Role::IsClient()) return;
    eng::GameObject* obj = GameConf::Get().PortalController.Instantiate();
    PortalController* pc = obj ? obj->GetComponent<PortalController>() : nullptr;
    if (!pc) return;
    pc->InitThis(num, type);
    if (MapBase* first = GetMap(0)) obj->transform()->SetParent(first->transform());
    // Handles of portals that are gone are dropped before the new one is added, so the list does
    // not grow with dead entries over a long battle.
    eng::PruneDead(portalCs);
    portalCs.push_back(pc);
}

void MapManager::ClientCreatePortal(const PortalSpawn& spawn) {
    eng::GameObject* obj = GameConf::Get().PortalController.Instantiate();
    PortalController* pc = obj ? obj->GetComponent<PortalController>() : nullptr;
    if (!pc) return;
    pc->ClientInit(spawn);
    if (MapBase* first = GetMap(0)) obj->transform()->SetParent(first->transform());
    eng::PruneDead(portalCs);
    portalCs.push_back(pc);
}

// The cell must not be null. Returns nullptr when the template gives no GraveStone; if no yard
// contains the cell's position, the stone is still returned, but without a parent.
GraveStone* MapManager::GraveStoneUp(Grid* grid) {
    eng::GameObject* obj = GameConf::Get().GraveStone.Instantiate();
    GraveStone* stone = obj ? obj->GetComponent<GraveStone>() : nullptr;
    if (!stone) return nullptr;
    stone->CreateInit(grid);
    if (MapBase* map = GetCurrMap(grid->Position)) obj->transform()->SetParent(map->transform());
    return stone;
}

eng::GameObject* MapManager::CreateCrater(Grid* grid) {
    eng::GameObject* obj = GameConf::Get().Crater.Instantiate();
    if (!obj) return nullptr;
    // The crater sits 0.3 below the cell's centre. The cell's water flag goes along to CreateInit,
    // so it is read once, at creation.
    obj->transform()->SetPosition({grid->Position.x, grid->Position.y - 0.3f});
    obj->transform()->SetZ(0.0f);
    if (auto* c = obj->GetComponent<Crater>()) c->CreateInit(grid->isWaterGrid, grid);
    return obj;
}

void MapManager::AllGraveOutZombie() {
    LV* lv = LV::Instance();
    ZombieManager* zm = ZombieManager::Instance();
    if (!lv || lv->GraveZombie.empty() || !zm) return;
    for (auto& ref : mapList)
        if (MapBase* map = ref.Get())
            for (Grid* g : map->GridList())
                if (g->HaveGraveStone()) {
                    // The kind is drawn anew for every grave, so one call can bring up a mix. The
                    // empty list was ruled out above because there would be nothing to pick from.
                    ZombieType kind = world().random().PickOne(lv->GraveZombie);
                    zm->OutGround(kind, g->Position, "", true, false, false, false);
                }
}

void MapManager::AllMapWaterOutZombie() {
    LV* lv = LV::Instance();
    ZombieManager* zm = ZombieManager::Instance();
    if (!lv || lv->WaterZombieNum <= 0 || lv->WaterZombie.empty() || !zm) return;
    for (auto& ref : mapList) {
        MapBase* map = ref.Get();
        if (!map) continue;
        std::vector<Grid*> water;
        // Water cells in columns 0 to 3 are left out, so nothing surfaces at the left end of the
        // yard.
        for (Grid* g : map->GridList())
            if (g->isNoIceWater() && g->Point.x > 3) water.push_back(g);
        if (water.empty()) continue;
        // The number applies per yard, not per level: with WaterZombieNum at 3 and two yards that
        // have fitting water, six zombies come up. Cells are drawn with repetition, so two may
        // surface in the same one.
        for (int i = 0; i < lv->WaterZombieNum; ++i) {
            ZombieType kind = world().random().PickOne(lv->WaterZombie);
            Grid* g = world().random().PickOne(water);
            zm->OutGround(kind, g->Position, "", true, false, false, false);
        }
    }
}

void MapManager::PlantFlash(int plantType) { SetPlantFlash(plantType, true); }
void MapManager::PlantnoFlash(int plantType) { SetPlantFlash(plantType, false); }

// Every standing plant of the kind, and every one a carrier holds, pulses (or stops).
void MapManager::SetPlantFlash(int plantType, bool on) {
    auto set = [on](PlantBase& p) { on ? p.StartFlash() : p.StopFlash(); };
    for (auto& ref : mapList)
        if (MapBase* map = ref.Get())
            for (Grid* g : map->GridList()) {
                PlantBase* p = g->currPlantBase.Get();
                if (!p) continue;
                if (static_cast<int>(p->GetPlantType()) == plantType)
                    set(*p);
                else if (PlantBase* c = p->CarryPlant.Get();
                         c && static_cast<int>(c->GetPlantType()) == plantType)
                    set(*c);
            }
}

// Raises the object at 5 units per second until it reaches Y. The height is tested before each
// step, so the object may end slightly above Y, by about 0.1 for a wait of 0.02 seconds. An object
// already at or above Y is not moved.
eng::Routine MapManager::MoveUp(eng::Ref<eng::GameObject> obj, float Y) {
    for (;;) {
        eng::GameObject* o = obj.Get();
        if (!o || o->transform()->position().y >= Y) co_return;
        float dt = co_await eng::Wait(0.02f);
        // The object may have been destroyed during the wait, so the handle is resolved again
        // instead of using the pointer from before it.
        if (eng::GameObject* again = obj.Get()) again->transform()->Translate({0.0f, 5.0f * dt});
    }
}

// Calls f on the cells of a block around cell c, in the yard that contains pos. x and y are
// reaches to either side: 1 and 1 give 3 by 3 cells, or a plus of five with noCorner. Cells beyond
// the yard's edge are simply absent, and the block never reaches into a neighbouring yard.
template <class F>
void MapManager::ForBlock(eng::Vec2 pos, Vec2Int c, int x, int y, bool noCorner, F&& f) {
    MapBase* map = GetCurrMap(pos);
    if (!map) return;
    for (Grid* g : map->GridList()) {
        int dx = g->Point.x - c.x, dy = g->Point.y - c.y;
        if (std::abs(dx) > x || std::abs(dy) > y) continue;
        // With both reaches 0 the centre is its own corner, and the last test keeps it from being
        // dropped. With reaches 1 and 0, noCorner drops both side cells and leaves the centre.
        if (noCorner && std::abs(dx) == x && std::abs(dy) == y && (x != 0 || y != 0)) continue;
        f(g);
    }
}

// LightNum is a running sum over overlapping lights, so a light is removed by a second call with
// the same position, reach, corner rule and lvl but isLight off. A light of lvl 2 adds 2 and later
// takes 2 away, leaving the share of other lights untouched.
void MapManager::LightGrid(eng::Vec2 pos, Vec2Int Gridpos, const LightHow& how) {
    const int step = how.isLight ? how.lvl : -how.lvl;
    ForBlock(pos, Gridpos, how.x, how.y, how.noCorner, [&](Grid* g) { g->LightNum += step; });
}

// HotNum counts heat sources in the same way, one per call and with the corners included, so each
// add needs a matching call with isAdd false and the same block.
void MapManager::WarmGrid(eng::Vec2 pos, Vec2Int Gridpos, int x, int y, bool isAdd) {
    ForBlock(pos, Gridpos, x, y, false, [&](Grid* g) { g->HotNum += isAdd ? 1 : -1; });
}

// --- queries ---------------------------------------------------------------------------------

MapBase* MapManager::GetMap(int index) const {
    if (index < 0 || index >= MapCount()) return nullptr;
    return mapList[static_cast<size_t>(index)].Get();
}

MapBase* MapManager::GetCurrMap(eng::Vec2 pos) const {
    for (auto& ref : mapList) {
        MapBase* map = ref.Get();
        if (!map) continue;
        eng::Vec2 c = map->Position(), h = map->MapHalfLengthWidth();
        // The bounds are strict, so a point exactly on a yard's edge belongs to no yard: with
        // centre 0 and half width 5, 4.9 is inside and 5 is not. Callers must therefore expect
        // nullptr.
        if (c.x - h.x < pos.x && pos.x < c.x + h.x && c.y - h.y < pos.y && pos.y < c.y + h.y) return map;
    }
    return nullptr;
}

// Unlike GetCurrMap this also answers for points outside the yards, and gives nullptr only when no
// yard is left. On a tie the earlier yard wins.
MapBase* MapManager::GetNearestMap(eng::Vec2 pos) const {
    MapBase* best = nullptr;
    float bestDis = std::numeric_limits<float>::infinity();
    for (auto& ref : mapList) {
        MapBase* map = ref.Get();
        if (!map) continue;
        float d = eng::Vec2::Distance(map->Position(), pos);
        if (d < bestDis) {
            bestDis = d;
            best = map;
        }
    }
    return best;
}

Grid* MapManager::GetGridPointByMouse() const {
    eng::Input* input = eng::Input::Instance();
    return input ? GetGridByWorldPos(input->pointerWorldPosition()) : nullptr;
}

Grid* MapManager::GetGridByWorldPos(eng::Vec2 pos) const { return GetGridByWorldPos(GetCurrMap(pos), pos); }

// Picks the cell whose centre is nearest, with no test that pos lies within it. A caller that
// passes the yard itself can thus use a point outside that yard and still get a border cell.
Grid* MapManager::GetGridByWorldPos(MapBase* map, eng::Vec2 pos) const {
    if (!map) return nullptr;
    Grid* best = nullptr;
    float bestDis = 99999.0f;
    for (Grid* g : map->GridList()) {
        float d = eng::Vec2::Distance(g->Position, pos);
        if (d < bestDis) {
            bestDis = d;
            best = g;
        }
    }
    return best;
}

Grid* MapManager::GetGridByWorldPos(eng::Vec2 pos, int line) const {
    return GetGridByWorldPos(GetCurrMap(pos), pos, line);
}

Grid* MapManager::GetGridByWorldPos(MapBase* map, eng::Vec2 pos, int line) const {
    if (!map) return nullptr;
    Grid* best = nullptr;
    float bestDis = std::numeric_limits<float>::infinity();
    // The lane's own list is a shortcut. Without one the whole yard is searched, which is why the
    // lane is still checked in the loop. Only the horizontal distance counts, so the height of pos
    // does not matter.
    const std::vector<Grid*>* lane = map->LaneCells(line);
    for (Grid* g : lane ? *lane : map->GridList()) {
        if (g->Point.y != line) continue;
        float d = std::fabs(g->Position.x - pos.x);
        if (d < bestDis) {
            bestDis = d;
            best = g;
        }
    }
    return best;
}

// The height comes from the first cell found in the lane. 0 is also the answer when there is no
// yard or no such lane.
float MapManager::GetLineY(eng::Vec2 pos, int line) const {
    MapBase* map = GetCurrMap(pos);
    if (!map || line < 0 || line >= map->MapGridNum().y) return 0.0f;
    for (Grid* g : map->GridList())
        if (g->Point.y == line) return g->Position.y;
    return 0.0f;
}

std::vector<Grid*> MapManager::GetColumnGrids(MapBase* map, float x) const {
    std::vector<Grid*> out;
    if (!map || map->GridList().empty()) return out;
    // The first cell's height is borrowed to turn x into a nearest cell; that cell's column number
    // then selects the whole column.
    Grid* near = GetGridByWorldPos(map, {x, map->GridList().front()->Position.y});
    if (!near) return out;
    for (Grid* g : map->GridList())
        if (g->Point.x == near->Point.x) out.push_back(g);
    return out;
}

Grid* MapManager::GetFarestGrid(eng::Vec2 pos, bool getLeft, int line) const {
    MapBase* map = GetCurrMap(pos);
    if (!map) return nullptr;
    Grid* best = nullptr;
    for (Grid* g : map->GridList()) {
        // Cells with a negative column number do not count as the end of a lane.
        if (g->Point.y != line || g->Point.x < 0) continue;
        if (!best || (getLeft ? g->Position.x < best->Position.x : g->Position.x > best->Position.x))
            best = g;
    }
    return best;
}

Grid* MapManager::GetRandomGrid() const {
    std::vector<MapBase*> maps;
    for (auto& ref : mapList)
        if (MapBase* m = ref.Get()) maps.push_back(m);
    if (maps.empty()) return nullptr;
    // The yard is drawn first and the cell second, so a cell's chance depends on the size of its
    // yard. GetRandomNoWaterGrid instead pools the cells of all yards before a single draw.
    MapBase* map = world().random().PickOne(maps);
    if (map->GridList().empty()) return nullptr;
    return world().random().PickOne(map->GridList());
}

Grid* MapManager::GetRandomNoWaterGrid(int outLine) const {
    std::vector<Grid*> cells;
    for (auto& ref : mapList)
        if (MapBase* map = ref.Get())
            for (Grid* g : map->GridList())
                if (g->Point.x >= outLine && !g->isWaterGrid) cells.push_back(g);
    return cells.empty() ? nullptr : world().random().PickOne(cells);
}

// The shared test for a plant that can be attacked: it stands on the cell, can be eaten, and its
// isHypno equals hypno. Plants held by a carrier are not looked at.
PlantBase* MapManager::Target(const Grid* g, bool hypno) {
    PlantBase* p = g->currPlantBase.Get();
    return p && p->ZombieCanEat() && p->isHypno == hypno ? p : nullptr;
}

// The eatable plant of the side nearest to pos in a lane, among the cells that pass keep.
template <class Keep>
static PlantBase* NearestPlantInLane(const MapBase* map, eng::Vec2 pos, int line, bool getHypno, Keep keep) {
    if (!map) return nullptr;
    PlantBase* best = nullptr;
    float bestDis = std::numeric_limits<float>::infinity();
    for (Grid* g : map->GridList()) {
        if (g->Point.y != line || !keep(*g)) continue;
        PlantBase* p = MapManager::Target(g, getHypno);
        if (!p) continue;
        // Distance is measured to the cell's centre, not to the plant's own position.
        float d = eng::Vec2::Distance(g->Position, pos);
        if (d < bestDis) {
            bestDis = d;
            best = p;
        }
    }
    return best;
}

PlantBase* MapManager::GetMinDisPlant(eng::Vec2 pos, int line, bool getHypno) const {
    return NearestPlantInLane(GetCurrMap(pos), pos, line, getHypno, [](const Grid&) { return true; });
}

PlantBase* MapManager::GetMinDisPlant(eng::Vec2 pos, int line, bool getLeft, bool getHypno) const {
    return NearestPlantInLane(GetCurrMap(pos), pos, line, getHypno, [&](const Grid& g) {
        // A cell exactly at pos.x counts as right, so each cell falls on one side and the two
        // directions never return the same plant.
        return getLeft ? g.Position.x < pos.x : g.Position.x >= pos.x;
    });
}

Grid* MapManager::GetLastPlantGrid(eng::Vec2 pos, int line, bool getLeft, bool getHyp) const {
    MapBase* map = GetCurrMap(pos);
    if (!map) return nullptr;
    Grid* best = nullptr;
    float bestDis = 0.0f;
    for (Grid* g : map->GridList()) {
        if (g->Point.y != line) continue;
        if (getLeft ? !(g->Position.x < pos.x) : !(g->Position.x >= pos.x)) continue;
        if (!Target(g, getHyp)) continue;
        float d = eng::Vec2::Distance(g->Position, pos);
        // Keeps the farthest cell on the chosen side, where GetMinDisPlant keeps the nearest.
        if (d > bestDis) {
            bestDis = d;
            best = g;
        }
    }
    return best;
}

Grid* MapManager::GetNextGrid(const Grid* grid, bool isRight) const {
    if (!grid) return nullptr;
    MapBase* map = GetCurrMap(grid->Position);
    if (!map) return nullptr;
    const auto& list = map->GridList();
    // The neighbour is taken from the order of GridList, so this relies on a lane's cells standing
    // next to each other there, from left to right. Changing that order in the yard's builder
    // would break it.
    auto it = std::find(list.begin(), list.end(), grid);
    if (it == list.end()) return nullptr;
    if (isRight) {
        if (it + 1 == list.end()) return nullptr;
        Grid* next = *(it + 1);
        // At the end of a lane the next entry belongs to another lane; comparing the lanes turns
        // that into nullptr instead of a jump across the yard.
        return next->Point.y == grid->Point.y ? next : nullptr;
    }
    if (it == list.begin()) return nullptr;
    Grid* prev = *(it - 1);
    return prev->Point.y == grid->Point.y ? prev : nullptr;
}

// The area is a square that includes the cell itself: radius 1 gives up to nine cells, and four in
// a corner of the yard.
std::vector<Grid*> MapManager::GetAroundGrid(const Grid* grid, int radius) const {
    std::vector<Grid*> out;
    if (!grid || radius < 0) return out;
    MapBase* map = GetCurrMap(grid->Position);
    if (!map) return out;
    for (Grid* g : map->GridList()) {
        if (std::abs(g->Point.x - grid->Point.x) > radius || std::abs(g->Point.y - grid->Point.y) > radius)
            continue;
        // Should the yard hold two cells with the same coordinates, the first in the list is kept.
        bool seen = std::any_of(out.begin(), out.end(), [&](Grid* o) { return o->Point == g->Point; });
        if (!seen) out.push_back(g);
    }
    return out;
}

std::vector<Grid*> MapManager::GetLineAllGrid(eng::Vec2 pos, int line) const {
    std::vector<Grid*> out;
    if (MapBase* map = GetCurrMap(pos))
        for (Grid* g : map->GridList())
            if (g->Point.y == line) out.push_back(g);
    return out;
}

// Does not go through Target, so plants that zombies cannot eat are included as well.
std::vector<PlantBase*> MapManager::GetAllPlant(eng::Vec2 pos, bool getHyp) const {
    std::vector<PlantBase*> out;
    if (MapBase* map = GetCurrMap(pos))
        for (Grid* g : map->GridList())
            if (PlantBase* p = g->currPlantBase.Get(); p && p->isHypno == getHyp) out.push_back(p);
    return out;
}

// The reach ends at the yard's edge, since only the yard containing pos is searched, and a cell
// exactly dis away is left out.
std::vector<PlantBase*> MapManager::GetAroundPlant(eng::Vec2 pos, float dis, bool getHyp) const {
    std::vector<PlantBase*> out;
    if (MapBase* map = GetCurrMap(pos))
        for (Grid* g : map->GridList())
            if (PlantBase* p = g->currPlantBase.Get();
                p && p->isHypno == getHyp && eng::Vec2::Distance(g->Position, pos) < dis)
                out.push_back(p);
    return out;
}

// The distance is the straight line from pos, not the gap along the lane: with dis 5 and pos 3
// units above the lane's cells, plants are found less than 4 units to either side.
std::vector<PlantBase*> MapManager::GetLinePlant(eng::Vec2 pos, int CurrLine, float dis, bool getHyp) const {
    std::vector<PlantBase*> out;
    if (MapBase* map = GetCurrMap(pos))
        for (Grid* g : map->GridList())
            if (PlantBase* p = g->currPlantBase.Get(); p && g->Point.y == CurrLine && p->isHypno == getHyp &&
                                                       eng::Vec2::Distance(g->Position, pos) < dis)
                out.push_back(p);
    return out;
}

Grid* MapManager::GetHaveIceFirstGrid(eng::Vec2 pos, int line) const {
    MapBase* map = GetCurrMap(pos);
    if (!map) return nullptr;
    for (Grid* g : map->GridList())
        if (g->Point.x == 8 && g->IceRoadNum() > 0 && g->Point.y >= line) return g;
    for (Grid* g : map->GridList())
        if (g->Point.x == 8 && g->IceRoadNum() > 0) return g;
    return nullptr;
}

Grid* MapManager::GetWaterGrid() const {
    for (auto& ref : mapList) {
        MapBase* map = ref.Get();
        if (!map) continue;
        std::vector<Grid*> water;
        for (Grid* g : map->GridList())
            if (g->isWaterGrid) water.push_back(g);
        // The first yard with water settles it; later yards are looked at only when the earlier
        // ones have none.
        if (!water.empty()) return world().random().PickOne(water);
    }
    return nullptr;
}

Grid* MapManager::GetWaterGrid(eng::Vec2 pos) const {
    MapBase* map = GetCurrMap(pos);
    if (!map) return nullptr;
    std::vector<Grid*> water;
    for (Grid* g : map->GridList())
        if (g->isWaterGrid) water.push_back(g);
    return water.empty() ? nullptr : world().random().PickOne(water);
}

// Returns a lane number, not a cell, or -1 when no lane qualifies. A single wet cell rules out its
// whole lane: with six lanes and water in 2 and 3, the draw is among 0, 1, 4 and 5. With
// moveOnIce, frozen water counts as dry.
int MapManager::GetNoWaterGrid(eng::Vec2 pos, bool moveOnIce) const {
    MapBase* map = GetCurrMap(pos);
    if (!map) return -1;
    std::vector<int> wet;
    for (Grid* g : map->GridList()) {
        if (!g->isWaterGrid || (moveOnIce && g->isIce)) continue;
        wet.push_back(g->Point.y);
    }
    std::vector<int> lanes;
    for (int l = 0; l < map->MapGridNum().y; ++l)
        if (std::find(wet.begin(), wet.end(), l) == wet.end()) lanes.push_back(l);
    return lanes.empty() ? -1 : world().random().PickOne(lanes);
}

Grid* MapManager::GetHavePlantGrid(eng::Vec2 pos) const {
    MapBase* map = GetCurrMap(pos);
    if (!map) return nullptr;
    std::vector<Grid*> cells;
    for (Grid* g : map->GridList())
        if (g->currPlantBase) cells.push_back(g);
    return cells.empty() ? nullptr : world().random().PickOne(cells);
}

// The yard's upper edge, or -1 when pos is in no yard.
float MapManager::GetMapYHighest(eng::Vec2 pos) const {
    MapBase* map = GetCurrMap(pos);
    return map ? map->Position().y + map->MapHalfLengthWidth().y : -1.0f;
}

// Outside the yards the answer is the origin, which is also where CreateMap places the first yard,
// so it cannot serve as a test for being inside one.
eng::Vec2 MapManager::GetMapPos(eng::Vec2 pos) const {
    MapBase* map = GetCurrMap(pos);
    return map ? map->Position() : eng::Vec2{0, 0};
}
