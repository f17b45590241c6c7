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
// heat and light counts. Owned by its yard and registered in the World's object table, so the
// plants and board objects standing on it hold it by handle: the handles read empty once the
// cell is retired at a battle reset or goes with its yard. The objects it points to are scene
// objects owned elsewhere, held by handles so a removed object reads empty.
struct Grid : eng::Object {
    GridType CurrGridType = GridType::Normal;
    Vec2Int Point{};
    eng::Vec2 Position{};
    int HotNum = 0;
    int LightNum = 0;
    eng::Ref<::GraveStone> GraveStone;
    eng::Ref<eng::GameObject> Crater;
    eng::Ref<eng::GameObject> RightLadder;
    eng::Ref<eng::GameObject> LeftLadder;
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

    // A cell made with a table can be held by handle; one made without (a bare test cell) reads
    // empty through every handle.
    Grid(Vec2Int point, eng::Vec2 position, eng::ObjectTable* table = nullptr);
    ~Grid() override;
    Grid(const Grid&) = delete;
    Grid& operator=(const Grid&) = delete;
    // Takes the cell out of the object table: every handle to it reads empty from now on.
    void Retire();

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

    // A stone or crater that leaves by itself clears its cell's flag without the setter's side
    // effects; one that is no longer the cell's own changes nothing.
    void GraveStoneGone(const ::GraveStone* stone);
    void CraterGone(const eng::GameObject* crater);

    // Removes the ladders when nothing tall (MaxHp 1000 or more) stands on the cell.
    void CheckLadder();
    // Removes both ladders (host or offline).
    void ClearLadder();
    // A ladder put up (isHave) or taken down on the left or right side; synClient: the host's
    // record on a guest.
    struct LadderHow {
        bool isLeft = false;
        bool isHave = false;
        bool synClient = false;
    };
    void SetLadder(const LadderHow& how);
    // Guest side of the host's gravestone and cell-state records.
    void ClientSynGrave(int type, bool isHave);
    void ClientSynState(const SynGrid& syn);
    // Clears the cell's objects and plants at a battle reset.
    void DesToryGrid();

private:
    void SetLadderSide(bool isLeft, bool v);

    // Behind their setters: each change has side effects on the cell's plants and objects.
    bool haveGraveStone = false;
    bool haveCrater = false;
    bool haveRightLadder = false;
    bool haveLeftLadder = false;
    int iceRoadNum = 0;
};
