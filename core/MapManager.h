#pragma once
#include <vector>

#include "core/Grid.h"
#include "core/TemplateRef.h"
#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

class MapBase;
class GraveStone;
class Iceroad;
class Puddle;
class PortalController;
class PlantBase;
struct PortalSpawn;

// The yards of the running battle and every question about their cells, lanes and plants. Each
// query is bound to the yard that contains the given point (the open rectangle of the yard's
// centre +- its half size, first in list order); a point on no yard gets the empty answer.
class MapManager : public eng::Behaviour {
    ENG_SINGLETON(MapManager)
public:
    std::vector<eng::Vec2> pointList;
    std::vector<eng::Ref<MapBase>> mapList;  // yard index = position in the list
    std::vector<eng::Ref<Iceroad>> iceroads;
    std::vector<eng::Ref<Puddle>> puddles;
    // Groups hang under the first yard and die with it: the handles then read empty.
    std::vector<eng::Ref<PortalController>> portalCs;

    static constexpr float kYardSpacing = 30.0f;

    // --- life cycle of the board ---------------------------------------------------------
    // Makes every yard (yard i centred at (0, 30 i)), then lays out each and its cleaners.
    void CreateMap(const std::vector<TemplateRef>& templates);
    void ResetScence();
    void GameOverPause();
    void CreatePortal(int num, int type);
    void ClientCreatePortal(const PortalSpawn& spawn);
    GraveStone* GraveStoneUp(Grid* grid);
    eng::GameObject* CreateCrater(Grid* grid);
    // Zombies rising from gravestones and open water at a big wave.
    void AllGraveOutZombie();
    void AllMapWaterOutZombie();
    // The base-plant pulse on (PlantFlash) or off on every plant of a kind, carried ones too:
    // the hint of where an upgrade card may go.
    void PlantFlash(int plantType);
    void PlantnoFlash(int plantType);
    eng::Routine MoveUp(eng::Ref<eng::GameObject> obj, float Y);
    // A light change over the block of cells Gridpos.x - x .. Gridpos.x + x by the same in y
    // (without its corners when noCorner): each cell's light count up (isLight) or down by lvl.
    struct LightHow {
        int x = 0;
        int y = 0;
        bool isLight = true;
        bool noCorner = false;
        int lvl = 1;
    };
    void LightGrid(eng::Vec2 pos, Vec2Int Gridpos, const LightHow& how);
    void WarmGrid(eng::Vec2 pos, Vec2Int Gridpos, int x, int y, bool isAdd);

    // --- queries -------------------------------------------------------------------------
    int MapCount() const { return static_cast<int>(mapList.size()); }
    // Some yard exists: the battle counts as in game.
    bool HaveMaps() const { return !mapList.empty(); }
    MapBase* GetMap(int index) const;
    MapBase* GetCurrMap(eng::Vec2 pos) const;
    MapBase* GetNearestMap(eng::Vec2 pos) const;
    Grid* GetGridPointByMouse() const;
    Grid* GetGridByWorldPos(eng::Vec2 pos) const;
    Grid* GetGridByWorldPos(MapBase* map, eng::Vec2 pos) const;
    Grid* GetGridByWorldPos(eng::Vec2 pos, int line) const;
    Grid* GetGridByWorldPos(MapBase* map, eng::Vec2 pos, int line) const;
    float GetLineY(eng::Vec2 pos, int line) const;
    std::vector<Grid*> GetColumnGrids(MapBase* map, float x) const;
    Grid* GetFarestGrid(eng::Vec2 pos, bool getLeft, int line) const;
    Grid* GetRandomGrid() const;
    Grid* GetRandomNoWaterGrid(int outLine) const;
    PlantBase* GetMinDisPlant(eng::Vec2 pos, int line, bool getHypno) const;
    PlantBase* GetMinDisPlant(eng::Vec2 pos, int line, bool getLeft, bool getHypno) const;
    Grid* GetLastPlantGrid(eng::Vec2 pos, int line, bool getLeft, bool getHyp) const;
    Grid* GetNextGrid(const Grid* grid, bool isRight) const;
    std::vector<Grid*> GetAroundGrid(const Grid* grid, int radius) const;
    std::vector<Grid*> GetLineAllGrid(eng::Vec2 pos, int line) const;
    std::vector<PlantBase*> GetAllPlant(eng::Vec2 pos, bool getHyp) const;
    std::vector<PlantBase*> GetAroundPlant(eng::Vec2 pos, float dis, bool getHyp) const;
    std::vector<PlantBase*> GetLinePlant(eng::Vec2 pos, int CurrLine, float dis, bool getHyp) const;
    Grid* GetHaveIceFirstGrid(eng::Vec2 pos, int line) const;
    Grid* GetWaterGrid() const;
    Grid* GetWaterGrid(eng::Vec2 pos) const;
    int GetNoWaterGrid(eng::Vec2 pos, bool moveOnIce) const;
    Grid* GetHavePlantGrid(eng::Vec2 pos) const;
    float GetMapYHighest(eng::Vec2 pos) const;
    eng::Vec2 GetMapPos(eng::Vec2 pos) const;

    // Candidate main plant of a targeting query: eatable and on the asked side.
    static PlantBase* Target(const Grid* g, bool hypno);

protected:
private:
    void SetPlantFlash(int plantType, bool on);
    template <class F>
    void ForBlock(eng::Vec2 pos, Vec2Int c, int x, int y, bool noCorner, F&& f);
};
