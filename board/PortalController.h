#pragma once
#include <vector>

#include "core/Grid.h"
#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

namespace eng {
class Animator;
class Collider2D;
class SortingGroup;
class World;
}  // namespace eng
class PortalController;
class TemplateRef;
struct PortalSpawn;
struct SynItem;

// One portal of a group. It comes up ("Anim1"), opens at the end of that ("Anim2") and then
// passes every zombie walking into it on to the next portal of its group; when moved it closes
// ("Anim3"), jumps to its new cell at the end of closing and comes up there again.
class Portal : public eng::Behaviour {
public:
    static constexpr float kReach = 0.5f;    // a zombie this close in x walks in
    static constexpr float kExit = 0.2f;     // where it comes out beside the next portal
    static constexpr int kOrderNew = 198;    // + lane x 200
    static constexpr int kOrderMoved = 192;  // + lane x 200

    eng::Ref<PortalController> Controller;
    eng::Ref<Grid> CurrGrid;
    bool CanTp = false;
    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::SortingGroup> Sorting;
    eng::Ref<eng::Collider2D> collider2;

    // Closed at the cell (x + 0.6, y + 0.1), coming up with its sound.
    void InitThis(Grid* grid, PortalController* controller);
    // Closes and heads for the cell once the closing has played.
    void ResetThis(Grid* grid);
    // End of coming up: open.
    void OpenOver();
    // End of closing: jumps to its cell (x + 0.7, y + 0.1) and comes up again.
    void CloseOver();
    Portal* GetNextPortal() const;

    eng::Vec2 Position() const;
    int Line() const;

    static void RegisterClass(eng::World& world);

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void Bind();
    void Close();
    void SetOrder(int order);
    void Sound();
};

// A group of two to five linked portals of one shape (0 square, 1 circle, 2 rhombus). The host
// (or an offline game) places them on random dry cells from column 3 on and moves each, with
// even chance, every 60 s; guests follow the host's records.
class PortalController : public eng::Behaviour {
public:
    static constexpr int kMinPortals = 2;
    static constexpr int kMaxPortals = 5;
    static constexpr int kFirstColumn = 3;
    static constexpr float kMovePeriod = 60.0f;
    static constexpr int kBoardItemType = 3;  // SynItem Type of board objects

    int OnlineId = 0;
    std::vector<eng::Ref<Portal>> portals;  // in creation order
    int num = 0;
    int type = 0;

    // Makes the group (host or offline), tells the guests and starts the moves.
    void InitThis(int portalNum, int type);
    // A guest's copy of the host's group: the portals on the cells of the record; no moves.
    void ClientInit(const PortalSpawn& spawn);
    // The portal after the given one, the first after the last.
    Portal* GetNextPortal(const Portal* portal) const;
    // Moves each portal with chance 1/2 to a free random cell (the host tells the guests).
    void ResetAllPortal();
    // The host moved portal SynCode[0] to the cell under Twofloat.
    void ClientReset(const SynItem& syn);

    // The portal template of a shape (the square for any other value).
    static const TemplateRef& ShapeTemplate(int type);
    static void RegisterClass(eng::World& world);

private:
    Portal* MakePortal(Grid* grid);
    // The candidate when no portal of this group holds it, else a fresh random dry cell from
    // column 3 on that none holds; null when none is found.
    Grid* FreeCell(Grid* candidate) const;
    bool Holds(const Grid* g) const;
    eng::Routine MoveRoutine();
    eng::RoutineHandle move_;
};
