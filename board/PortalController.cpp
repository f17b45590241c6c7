/*
 * Runs groups of linked portals that pass zombies and straight projectiles from one portal to the
 * next. The controller picks the cells, makes the portals and periodically sends some of them
 * elsewhere; each portal then closes, jumps and opens by itself, driven by the end events of its
 * animations. The order of the portals list matters throughout: it decides which portal leads to
 * which, and a portal's index names it in the move records sent to guests. CanTp is the gate that
 * both the zombie pass and the projectile hook check.
 */
#include "board/PortalController.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/AudioConf.h"
#include "core/AudioManager.h"
#include "core/GameConf.h"
#include "core/GameManager.h"
#include "core/MapManager.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "net/NetRecords.h"
#include "net/SocketServer.h"
#include "plants/BulletBase.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

namespace {
// Offsets from the cell's position. A portal stands at the first until it has moved once and at
// the second from then on.
constexpr eng::Vec2 kNewOffset{0.6f, 0.1f};
constexpr eng::Vec2 kMovedOffset{0.7f, 0.1f};
// Draws of a free cell before giving up (a board with fewer free cells than portals).
constexpr int kCellTries = 200;
}  // namespace

// --- one portal ----------------------------------------------------------------------------------

void Portal::Awake() { Bind(); }

// Runs from both Awake and InitThis, so the parts are found whichever comes first. The early
// return on a bound animator keeps the two events from being registered twice.
void Portal::Bind() {
    if (!Sorting) Sorting = gameObject()->GetComponentInChildren<eng::SortingGroup>();
    if (!collider2) collider2 = gameObject()->GetComponent<eng::Collider2D>();
    if (animator) return;
    animator = gameObject()->GetComponentInChildren<eng::Animator>();
    if (eng::Animator* a = animator.Get()) {
        a->RegisterEvent(this, "OpenOver", [this] { OpenOver(); });
        a->RegisterEvent(this, "CloseOver", [this] { CloseOver(); });
    }
}

eng::Vec2 Portal::Position() const { return transform()->position(); }

// The lane is the row of the cell the portal belongs to, which during a move is already the new
// one. -1 means no cell.
int Portal::Line() const {
    const Grid* g = CurrGrid.Get();
    return g ? g->Point.y : -1;
}

// Flag and collider go off together: FixedUpdate looks only at the flag, while the collider is
// what projectiles touch.
void Portal::Close() {
    CanTp = false;
    if (eng::Collider2D* c = collider2.Get()) c->SetEnabled(false);
}

void Portal::SetOrder(int order) {
    if (eng::SortingGroup* s = Sorting.Get()) s->SetSortingOrder(order);
}

void Portal::Sound() {
    if (AudioManager* audio = AudioManager::Instance()) {
        const eng::Vec2 p = Position();
        audio->PlayEFAudio(AudioConf::Get().Portal, p.x, p.y, false);
    }
}

void Portal::InitThis(Grid* grid, PortalController* controller) {
    Bind();
    Controller = controller;
    // Shut before the null check, so a portal given no cell stays closed and unplaced.
    Close();
    CurrGrid = grid;
    if (!grid) return;
    // Lanes are 200 orders apart. Lane 2 gives 2 * 200 + 198 = 598 here and 592 after a move, both
    // below the 600 at which lane 3 begins.
    SetOrder(grid->Point.y * 200 + kOrderNew);
    transform()->SetPosition(grid->Position + kNewOffset);
    transform()->SetZ(0.0f);
    if (eng::Animator* a = animator.Get()) a->Play("Anim1", 0.0f);
    Sound();
}

// CurrGrid changes at once but the position only in CloseOver. In between the portal is shut, and
// Holds already counts the new cell as taken and the old one as free.
void Portal::ResetThis(Grid* grid) {
    Close();
    CurrGrid = grid;
    if (eng::Animator* a = animator.Get()) a->Play("Anim3", 0.0f);
    if (grid) SetOrder(grid->Point.y * 200 + kOrderMoved);
}

void Portal::OpenOver() {
    CanTp = true;
    if (eng::Collider2D* c = collider2.Get()) c->SetEnabled(true);
    if (eng::Animator* a = animator.Get()) a->Play("Anim2", 0.0f);
}

// The jump happens while the portal is shut, so nothing is passed on from a place it is just
// leaving. OpenOver opens it again after the coming-up animation.
void Portal::CloseOver() {
    Close();
    if (const Grid* g = CurrGrid.Get()) transform()->SetPosition(g->Position + kMovedOffset);
    if (eng::Animator* a = animator.Get()) a->Play("Anim1", 0.0f);
    Sound();
}

Portal* Portal::GetNextPortal() const {
    const PortalController* c = Controller.Get();
    return c ? c->GetNextPortal(this) : nullptr;
}

// Every zombie of the lane close to an open portal walks through to the next one, coming out on
// the side it walks to.
void Portal::FixedUpdate() {
    if (!CanTp) return;
    Portal* next = GetNextPortal();
    ZombieManager* zm = ZombieManager::Instance();
    const Grid* nextCell = next ? next->CurrGrid.Get() : nullptr;
    // In a group of one the next portal is the portal itself, and nothing passes. A next portal
    // that is closed still serves as an exit, since only this one's CanTp is asked.
    if (!next || next == this || !zm || !nextCell || Line() < 0) return;
    const eng::Vec2 here = Position();
    // Collected before anyone is moved, so teleporting cannot disturb the list being walked; each
    // reference is checked again before use.
    std::vector<eng::Ref<ZombieBase>> near;
    for (ZombieBase* z : zm->GetZombiesByLine(Line(), here, kReach, false)) near.emplace_back(z);
    const float nextX = next->Position().x;
    for (const eng::Ref<ZombieBase>& ref : near) {
        ZombieBase* z = ref.Get();
        if (!z) continue;
        const float x = z->transform()->position().x;
        float outX;
        // Only a zombie that has yet to cross the portal is passed. With this portal at x = 5 and
        // the next at 8, a left-walker at 5.3 comes out at 7.8, while one at 4.9 is left alone. At
        // 7.8 it is already past the exit portal, so that one does not pass it on again.
        if (z->IsFacingLeft() && x > here.x)
            outX = nextX - kExit;
        else if (!z->IsFacingLeft() && x <= here.x)
            outX = nextX + kExit;
        else
            continue;
        // The height is that of the cell; the portal itself stands 0.1 higher.
        z->TeleportTo({outX, nextCell->Position.y}, false);
    }
}

void Portal::RegisterClass(eng::World& world) {
    world.templates().RegisterBehaviour<Portal>("Portal");
    // A straight projectile touching an open portal passes to the next one of the group.
    BulletHooks::Of(world).findPortal = [](eng::Collider2D* c) -> std::optional<PortalPass> {
        // The collider may belong to the portal's own object or to a child of it, so the parents
        // are searched as well.
        Portal* p = c ? c->gameObject()->GetComponent<Portal>() : nullptr;
        if (!p) p = c ? c->gameObject()->GetComponentInParent<Portal>() : nullptr;
        if (!p || !p->CanTp) return std::nullopt;
        Portal* next = p->GetNextPortal();
        if (!next || next == p || next->Line() < 0) return std::nullopt;
        // The hook moves nothing itself: it hands back position and lane of both ends, or no value
        // when there is no passage.
        return PortalPass{p->Position(), p->Line(), next->Position(), next->Line()};
    };
}

// --- the group -----------------------------------------------------------------------------------

const TemplateRef& PortalController::ShapeTemplate(int type) {
    const GameConf& conf = GameConf::Get();
    switch (type) {
        case 1:
            return conf.CirclePortal;
        case 2:
            return conf.RhombusPortal;
        default:
            return conf.SquarePortal;
    }
}

// A portal joins the list only when complete. An object without a Portal component is destroyed at
// once, and null tells the caller that the group did not grow.
Portal* PortalController::MakePortal(Grid* grid) {
    eng::GameObject* obj = ShapeTemplate(type).Instantiate();
    Portal* p = obj ? obj->GetComponent<Portal>() : nullptr;
    if (!p) {
        if (obj) world().DestroyImmediate(obj);
        return nullptr;
    }
    obj->transform()->SetParent(transform(), true);
    p->InitThis(grid, this);
    portals.emplace_back(p);
    return p;
}

bool PortalController::Holds(const Grid* g) const {
    for (const eng::Ref<Portal>& r : portals)
        if (const Portal* p = r.Get(); p && p->CurrGrid.Get() == g) return true;
    return false;
}

// A null candidate leads straight to a random draw. Each drawn cell is tested on the following
// turn, and the search ends early when the board has no cell to offer.
Grid* PortalController::FreeCell(Grid* candidate) const {
    MapManager* maps = MapManager::Instance();
    for (int i = 0; i < kCellTries; ++i) {
        if (candidate && !Holds(candidate)) return candidate;
        candidate = maps ? maps->GetRandomNoWaterGrid(kFirstColumn) : nullptr;
        if (!candidate) return nullptr;
    }
    return nullptr;
}

void PortalController::InitThis(int portalNum, int t) {
    type = t;
    // A request for 1 becomes 2 and one for 9 becomes 5. Fewer portals may stand afterwards if
    // free cells run out.
    num = std::clamp(portalNum, kMinPortals, kMaxPortals);
    for (int i = 0; i < num; ++i)
        if (Grid* g = FreeCell(nullptr)) MakePortal(g);
    // Sent once all portals stand, in list order, because later move records refer to them by
    // index. The positions are those of the cells, without the portal offset, so a guest can look
    // the cells up.
    if (Role::IsServer())
        if (SocketServer* server = SocketServer::Instance()) {
            OnlineId = server->ItemId();
            PortalSpawn spawn;
            spawn.OnlineId = OnlineId;
            spawn.type = type;
            for (const eng::Ref<Portal>& r : portals)
                if (const Portal* p = r.Get())
                    if (const Grid* g = p->CurrGrid.Get()) spawn.Pos.push_back(g->Position);
            server->SpawnPortal(spawn);
        }
    // Stopping the earlier routine first keeps a repeated call from leaving two timers running.
    StopRoutine(move_);
    move_ = StartRoutine(MoveRoutine());
}

void PortalController::ClientInit(const PortalSpawn& spawn) {
    OnlineId = spawn.OnlineId;
    type = spawn.type;
    MapManager* maps = MapManager::Instance();
    // A record of more portals than a group holds keeps the first five.
    for (eng::Vec2 at : spawn.Pos) {
        if (static_cast<int>(portals.size()) >= kMaxPortals) break;
        if (Grid* g = maps ? maps->GetGridByWorldPos(at) : nullptr) MakePortal(g);
    }
    // Counts the portals really made, whereas on the host num is the clamped request.
    num = static_cast<int>(portals.size());
}

Portal* PortalController::GetNextPortal(const Portal* portal) const {
    if (portals.empty()) return nullptr;
    // The modulo closes the ring: in a group of three, index 2 leads to (2 + 1) % 3 = 0. A portal
    // that is not in the list has no next one.
    for (size_t i = 0; i < portals.size(); ++i)
        if (portals[i].Get() == portal) return portals[(i + 1) % portals.size()].Get();
    return nullptr;
}

eng::Routine PortalController::MoveRoutine() {
    for (;;) {
        // The wait comes first, so a new group stays put for one full period.
        co_await eng::Wait(kMovePeriod);
        ResetAllPortal();
    }
}

void PortalController::ResetAllPortal() {
    MapManager* maps = MapManager::Instance();
    Grid* candidate = maps ? maps->GetRandomNoWaterGrid(kFirstColumn) : nullptr;
    for (size_t i = 0; i < portals.size(); ++i) {
        Portal* p = portals[i].Get();
        if (!p || world().random().Range(0, 2) != 0) continue;
        Grid* cell = FreeCell(candidate);
        // Finding no cell ends the round for the later portals too; those already moved keep their
        // new cells.
        if (!cell) return;
        p->ResetThis(cell);
        if (Role::IsServer())
            if (SocketServer* server = SocketServer::Instance()) {
                SynItem syn;
                syn.OnlineId = OnlineId;
                syn.Type = kBoardItemType;
                syn.SynCode[0] = static_cast<int>(i);
                syn.Twofloat = cell->Position;
                server->SendSynBag(syn);
            }
        candidate = cell;  // now held: the next mover draws a fresh one
    }
}

void PortalController::ClientReset(const SynItem& syn) {
    // The index comes from a record and this guest may hold fewer portals than the host, so it is
    // checked before use. ResetThis then plays the same close and jump as on the host.
    const int index = syn.SynCode[0];
    if (index < 0 || index >= static_cast<int>(portals.size())) return;
    Portal* p = portals[static_cast<size_t>(index)].Get();
    MapManager* maps = MapManager::Instance();
    Grid* g = maps ? maps->GetGridByWorldPos(syn.Twofloat) : nullptr;
    if (p && g) p->ResetThis(g);
}

void PortalController::RegisterClass(eng::World& world) {
    world.templates().RegisterBehaviour<PortalController>("PortalController");
    Portal::RegisterClass(world);
}
