#pragma once
#include "core/GameTypes.h"
#include "engine/base/Object.h"
#include "engine/base/Vec2.h"

namespace eng {
class GameObject;
}
class GraveStone;
class PlantBase;
class Snow;
struct SynGrid;

// A whole-number 2-vector: a cell's column (x) and lane (y).
struct Vec2Int {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const Vec2Int&) const = default;
};

// One cell of a yard: the plants on it, the board objects occupying it, its terrain flags and the
// heat and light counts. Plain data owned by its yard; the objects it points to are scene
// objects owned elsewhere, held by handles so a removed object reads empty.
struct Grid {
    GridType CurrGridType = GridType::Normal;
    Vec2Int Point{};
    eng::Vec2 Position{};
    int HotNum = 0;
    int LightNum = 0;
    bool haveGraveStone = false;
    eng::Ref<::GraveStone> GraveStone;
    bool haveCrater = false;
    eng::Ref<eng::GameObject> Crater;
    bool haveRightLadder = false;
    eng::Ref<eng::GameObject> RightLadder;
    bool haveLeftLadder = false;
    eng::Ref<eng::GameObject> LeftLadder;
    int iceRoadNum = 0;
    bool isWaterGrid = false;
    bool isIce = false;
    bool isHardGrid = false;
    bool isSlope = false;
    bool isShadow = false;
    bool isOccupied = false;
    bool needChangeLine = false;
    bool isHavePuddle = false;
    bool isZombieSigned = false;
    eng::Ref<Snow> snow;
    eng::Ref<PlantBase> currPlantBase;
    eng::Ref<PlantBase> currFloatPlant;

    Grid(Vec2Int point, eng::Vec2 position) : Point(point), Position(position) {}
    Grid(const Grid&) = delete;
    Grid& operator=(const Grid&) = delete;

    bool isNoIceWater() const { return isWaterGrid && !isIce; }
    int SnowLvl() const;

    PlantBase* CurrPlantBase() const;
    void CurrPlantBase(PlantBase* p);
    PlantBase* CurrFloatPlant() const;
    void CurrFloatPlant(PlantBase* p);

    int IceRoadNum() const { return iceRoadNum; }
    // Never below 0; every rise crushes the cell's plants with a flat 99999 hit.
    void IceRoadNum(int v);

    bool HaveGraveStone() const { return haveGraveStone; }
    // Raises (killing the cell's plants) or removes the stone; the host tells the guests on
    // every set.
    void HaveGraveStone(bool v);
    bool HaveCrater() const { return haveCrater; }
    void HaveCrater(bool v);
    bool HaveRightLadder() const { return haveRightLadder; }
    void HaveRightLadder(bool v) { SetLadderSide(false, v); }
    bool HaveLeftLadder() const { return haveLeftLadder; }
    void HaveLeftLadder(bool v) { SetLadderSide(true, v); }

    // Removes the ladders when nothing tall (MaxHp 1000 or more) stands on the cell.
    void CheckLadder();
    // Removes both ladders (host or offline).
    void ClearLadder();
    void SetLadder(bool isLeft, bool isHave, bool synClient);
    // Guest side of the host's gravestone and cell-state records.
    void ClientSynGrave(int type, bool isHave);
    void ClientSynState(const SynGrid& syn);
    // Clears the cell's objects and plants at a battle reset.
    void DesToryGrid();

private:
    void SetLadderSide(bool isLeft, bool v);
};
