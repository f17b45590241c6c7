/*
 * Lays out the battle yard from the local player's side and, except on a guest, sets the targets
 * at both ends of the lanes. Team membership is a lookup of names in the lobby's lists, and the
 * answers steer the sides of the cells, the look of the two lines and the owners of the targets.
 * InitMap has to make the cells first, because the target routine it starts later walks gridList.
 */
#include "board/PvpYard.h"

#include <algorithm>
#include <string>

#include "core/GameHooks.h"
#include "core/GameManager.h"
#include "core/SkyManager.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/World.h"
#include "net/PvPSelector.h"
#include "zombies/PvPTarget.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

namespace {
int Minute() { return SkyManager::Instance() ? SkyManager::Instance()->time : 0; }

std::string LocalName() {
    GameManager* gm = GameManager::Instance();
    return gm && gm->LocalPlayerSave ? gm->LocalPlayerSave->playerName : std::string();
}
// An empty name matches nothing, so a player whose save is not loaded belongs to neither team.
bool Holds(const std::vector<std::string>& list, const std::string& name) {
    return !name.empty() && std::find(list.begin(), list.end(), name) != list.end();
}
std::string FirstOf(const std::vector<std::string>& list) {
    return list.empty() ? std::string() : list.front();
}
}  // namespace

PvpYard::PvpYard() { endLine_ = -15.0f; }

bool PvpYard::LocalIsBlueTeam() {
    PvPSelector* lobby = PvPSelector::Instance();
    return lobby && Holds(lobby->BlueTeamNames, LocalName());
}

bool PvpYard::LocalIsRedTeam() {
    PvPSelector* lobby = PvPSelector::Instance();
    return lobby && Holds(lobby->RedTeamNames, LocalName());
}

bool PvpYard::LocalIsSpectator() { return GameHooks::Ask(&GameHooks::localIsSpectator, false); }

// Both sides of the comparison flip together. For a blue player column 2 gives true == true, blue,
// and column 8 gives false == true, red; for anyone else the two are exchanged.
GridType PvpYard::SideOf(int column, bool localIsBlue) {
    if (column >= 4 && column <= 6) return GridType::AllTeam;
    const bool left = column < 4;
    return left == localIsBlue ? GridType::BlueTeam : GridType::RedTeam;
}

void PvpYard::InitMap() {
    const bool blue = LocalIsBlueTeam();
    eng::Vec2 at = Position();
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 11; ++c) {
            // Column 10 lies at -6.8 + 1.36 * 10 = 6.8, so the columns are centred on the yard.
            // Lane 0 is the top one.
            Grid* g = NewGrid({c, r}, {at.x - 6.8f + kColumnStep * c, at.y + 2.5f - kLaneStep * r});
            g->CurrGridType = SideOf(c, blue);
        }
    TimeInitMap(Minute());
    TimeChange(Minute());
    StartYardRoutines(false);
    // The lines are drawn from the red side; a blue player, and a guest watching a blue host,
    // sees them swapped.
    bool swap = blue;
    if (!swap && Role::IsClient() && LocalIsSpectator()) {
        GameManager* gm = GameManager::Instance();
        PvPSelector* lobby = PvPSelector::Instance();
        swap = gm && lobby && Holds(lobby->BlueTeamNames, gm->HostName);
    }
    // Both renderers must exist, or neither is touched; otherwise the two lines could end up with
    // the same sprite.
    if (swap)
        if (eng::SpriteRenderer* right = RightLine.Get())
            if (eng::SpriteRenderer* left = LeftLine.Get()) {
                eng::Sprite r = right->sprite();
                right->SetSprite(left->sprite());
                left->SetSprite(r);
            }
    // Dropping a pending placement keeps a repeated layout from placing the targets twice.
    StopRoutine(targetRoutine_);
    targetRoutine_ = StartRoutine(PlaceTarget());
}

bool PvpYard::RainDrop(eng::Random& rnd, eng::Vec2& offset, bool& water) const {
    const float x = rnd.Range(-7.5f, 10.0f);
    offset = {x, rnd.Range(-5.0f, 3.0f)};
    water = false;
    return true;
}

void PvpYard::TimeInitMap(int time) { TimeInitLook(time); }

void PvpYard::TimeChange(int time) {
    TimeLook(time);
    TintPuddles();
}

eng::Routine PvpYard::PlaceTarget() {
    co_await eng::Wait(0.1f);
    // The handle is cleared because the wait is over and the routine ends in this pass.
    targetRoutine_ = {};
    if (Role::IsClient()) co_return;
    PlaceTargets();
}

void PvpYard::PlaceTargets() {
    ZombieManager* zm = ZombieManager::Instance();
    PvPSelector* lobby = PvPSelector::Instance();
    if (!zm) return;
    // Comes before the first new target, so the reset cannot wipe anything they add.
    PvPTarget::ResetTally(world());
    const bool blue = LocalIsBlueTeam();
    // A spectating host is treated like a red one: red's first name owns the left targets and
    // blue's first name the right ones. A blue host gets the reverse. Without a lobby both names
    // are empty.
    const bool redSide = LocalIsSpectator() || LocalIsRedTeam();
    const std::string red = lobby ? FirstOf(lobby->RedTeamNames) : std::string();
    const std::string blueName = lobby ? FirstOf(lobby->BlueTeamNames) : std::string();
    for (Grid* g : gridList) {
        const int lane = g->Point.y;
        // Column 0 is the local end. Its target stands 1.8 outside the cell, at -6.8 - 1.8 = -8.6
        // from the yard's centre, and its counterpart in column 10 at 8.6.
        if (g->Point.x == 0) {
            ZombieBase* target = zm->GetNewZombie(ZombieType::PvPTarget);
            // Failing to get one target ends the whole placement; those already standing remain.
            if (!target) return;
            target->PlacePlayer = redSide ? red : blueName;
            zm->UpdateZombie(ZombieType::PvPTarget, target, {g->Position.x - kTargetOffset, g->Position.y},
                             lane);
            // Ours: turned without the purple tint and without a record, so it stands on the
            // local side here only.
            target->RatThis(true);
        } else if (g->Point.x == 10) {
            ZombieBase* target = zm->GetNewZombie(ZombieType::PvPTarget);
            if (!target) return;
            target->PlacePlayer = blue ? red : blueName;
            zm->UpdateZombie(ZombieType::PvPTarget, target, {g->Position.x + kTargetOffset, g->Position.y},
                             lane);
        }
    }
}

void PvpYard::RegisterClass(eng::World& world) {
    auto binder = world.templates().RegisterBehaviour<PvpYard>("PvpYard");
    BindFields<PvpYard>(binder).Field("RightLine", &PvpYard::RightLine).Field("LeftLine", &PvpYard::LeftLine);
    PvPTarget::RegisterClass(world);
    RegisterBoardClasses(world);
}
