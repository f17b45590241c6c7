/*
 * Drives a lane cleaner from its waiting place across the board. Init stands it on its first cell;
 * a zombie found by the trigger or by Update's search calls Launch, which sets IsRun. From then on
 * Update kills what is near, refreshes the current cell, and moves toward a target that is
 * recomputed whenever the cell changes. At water Update starts Sink or Rise, and the going flag
 * keeps a second one from starting meanwhile. PoolCleaner changes only the water ability, sound
 * and animation through the hooks.
 */
#include "board/LawnMower.h"

#include <algorithm>
#include <cmath>

#include "board/MapBase.h"
#include "core/AudioConf.h"
#include "core/AudioManager.h"
#include "core/EFAudio.h"
#include "core/EFObj.h"
#include "core/GameConf.h"
#include "core/GameManager.h"
#include "core/Grid.h"
#include "core/MapManager.h"
#include "core/PoolManager.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "net/NetRecords.h"
#include "net/SocketServer.h"
#include "zombies/ZombieBase.h"

namespace {
bool IsBungee(const ZombieBase* z) { return z->Template().name() == "BungiZombie"; }
}  // namespace

void LawnMower::FindParts() {
    eng::GameObject* anim = gameObject()->FindChild("Animation");
    if (!animator && anim) animator = anim->GetComponent<eng::Animator>();
    if (!Shadow)
        if (eng::GameObject* s = gameObject()->FindChild("Shadow"))
            Shadow = s->GetComponent<eng::SpriteRenderer>();
}

// OnlineID is not set here, although the lane searches and the trigger depend on it, so it has to
// be given separately. The drawing order comes from the cell's own lane.
void LawnMower::Init(Grid* grid, eng::Vec2 pos) {
    FindParts();
    IsRun = false;
    going = false;
    inWater_ = false;
    destroyed_ = false;
    IsFacingLeft = false;
    // The old cell and the direction are cleared before the setter runs: it ignores a cell equal
    // to the current one, and it picks the next cell by direction.
    currGrid_ = nullptr;
    CurrGrid(grid);
    transform()->SetPosition(pos);
    if (eng::Animator* a = animator.Get()) a->SetSpeed(0.0f);
    NormalHigh = pos.y;
    const int lane = grid ? grid->Point.y : 0;
    // In lane 2 the body draws at 593 and its shadow just behind at 592.
    if (eng::GameObject* anim = gameObject()->FindChild("Animation"))
        if (auto* group = anim->GetComponent<eng::SortingGroup>()) group->SetSortingOrder(lane * 200 + 193);
    if (eng::SpriteRenderer* s = Shadow.Get()) {
        s->SetSortingOrder(lane * 200 + 192);
        s->SetEnabled(true);
    }
}

void LawnMower::CurrGrid(Grid* grid) {
    // A lookup that finds no cell changes nothing, so a cleaner beyond the last column keeps its
    // last cell and target and drives on.
    if (!grid || grid == currGrid_.Get()) return;
    currGrid_ = grid;
    MapManager* mm = MapManager::Instance();
    nextGrid = mm ? mm->GetNextGrid(grid, !IsFacingLeft) : nullptr;
    ResetMoveTarget();
}

void LawnMower::ResetMoveTarget() {
    Grid* cur = CurrGrid();
    if (!cur) return;
    Grid* next = nextGrid.Get();
    const float dir = IsFacingLeft ? -1.0f : 1.0f;
    if (next) {
        // The target is the border between the two cells plus 0.1 in the driving direction:
        // centres at 0 and 1.36 give 0.78. The extra bit carries the cleaner over the border, so
        // the next lookup returns the new cell and a new target.
        MoveTarget.x = (cur->Position.x + next->Position.x) / 2.0f;
        // Driving onto a slope, the height stays level up to the border. Between two slope cells
        // it is the mean of both; otherwise it is already the next cell's height.
        if (next->isSlope && !cur->isSlope)
            MoveTarget.y = cur->Position.y;
        else if (next->isSlope && cur->isSlope)
            MoveTarget.y = (cur->Position.y + next->Position.y) / 2.0f;
        else
            MoveTarget.y = next->Position.y;
    } else {
        // With no cell ahead the target lies far outside the board, so a cleaner driving right
        // passes kLeaveX and is removed there.
        MoveTarget = {50.0f * dir, cur->Position.y};
    }
    MoveTarget.x += 0.1f * dir;
}

void LawnMower::inWater(bool v) {
    inWater_ = v;
    InWaterChangeEvent();
}

void LawnMower::Launch(bool synClient) {
    // A guest starts only with synClient true, so its own trigger and search have no effect.
    if (Role::IsClient() && !synClient) return;
    if (IsRun || destroyed_) return;
    IsRun = true;
    if (eng::Animator* a = animator.Get()) a->SetSpeed(1.0f);
    LaunchEvent();
    if (Role::IsServer())
        if (SocketServer* server = SocketServer::Instance())
            server->SendMapSyn(::SynMap{transform()->position(), {1, OnlineID, 0, 0}});
}

void LawnMower::LaunchEvent() {
    if (AudioManager* am = AudioManager::Instance()) {
        eng::Vec2 p = transform()->position();
        // The sound is kept so that Sink can close it if the cleaner drowns.
        eFAudio = am->PlayEFAudio(AudioConf::Get().Lawnmower, p.x, p.y);
    }
}

void LawnMower::DestroyMower() {
    if (destroyed_) return;
    destroyed_ = true;
    // Gone for good: the yard's list keeps only cleaners still on the board.
    if (MapBase* yard = gameObject()->GetComponentInParent<MapBase>()) {
        auto& list = yard->mowers;
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [this](const eng::Ref<LawnMower>& r) { return !r || r.Get() == this; }),
                   list.end());
    }
    world().Destroy(gameObject());
}

void LawnMower::OnTriggerEnter2D(eng::Collider2D* other) {
    if (IsRun || destroyed_ || !other || other->tag() != "Zombie") return;
    ZombieBase* z = other->gameObject()->GetComponentInParent<ZombieBase>();
    // Hypnotised zombies, bungee zombies and zombies of other lanes do not start the cleaner.
    if (!z || z->isHypno || IsBungee(z) || z->CurrLine() != OnlineID) return;
    Launch(false);
}

void LawnMower::Update() {
    if (destroyed_) return;
    // Runs before the kills: the pool cleaner sets its animation back to running here, and a kill
    // later in the same frame can still switch it to swallowing.
    UpdateEvent();
    const eng::Vec2 pos = transform()->position();
    std::vector<ZombieBase*> near;
    if (ZombieHooks* hooks = ZombieHooks::Find(); hooks && hooks->getZombiesByLine) {
        near = hooks->getZombiesByLine(OnlineID, pos, kReach, false, false);
        std::vector<ZombieBase*> hyp = hooks->getZombiesByLine(OnlineID, pos, kReach, true, false);
        near.insert(near.end(), hyp.begin(), hyp.end());
    }
    if (IsRun) {
        // The victims are held as references because killing one may remove another; those that
        // went empty are skipped. A bungee zombie cannot start the cleaner but is killed by one
        // already driving.
        std::vector<eng::Ref<ZombieBase>> victims;
        for (ZombieBase* z : near)
            if (!z->isHypno) victims.emplace_back(z);
        for (auto& r : victims)
            if (ZombieBase* z = r.Get()) {
                z->CleanerDead(false);
                KillZombieEvent();
            }
    } else {
        for (ZombieBase* z : near)
            if (!z->isHypno && !IsBungee(z)) {
                // One launch is enough. IsRun is then set, so the cleaner moves in this same frame
                // and starts killing in the next.
                Launch(false);
                break;
            }
    }
    if (!IsRun) return;

    MapManager* mm = MapManager::Instance();
    // The cell is refreshed before the move, so this frame already steers by the target of the
    // cell it stands in.
    if (mm)
        if (MapBase* yard = mm->GetCurrMap(pos)) CurrGrid(mm->GetGridByWorldPos(yard, pos, OnlineID));
    const float dt = world().time().deltaTime;
    eng::Vec2 target{MoveTarget.x, inWater_ ? MoveTarget.y - kSinkDepth : MoveTarget.y};
    eng::Vec2 delta = target - pos;
    float dist = delta.Length();
    float step = kSpeed * dt;
    // A step never passes the target: at 0.02 s it is 0.1 units, and a shorter distance lands
    // exactly on it. The zero test also keeps the division from running on a zero distance.
    eng::Vec2 now = dist <= step || dist <= 0.0f ? target : pos + delta * (step / dist);
    transform()->SetPosition(now);
    if (now.x > kLeaveX) {
        DestroyMower();
        return;
    }
    Grid* g = CurrGrid();
    if (!g || going) return;
    const float dir = IsFacingLeft ? -1.0f : 1.0f;
    // The dive starts within 0.4 of the centre of an open water cell, and the climb more than 0.65
    // past the centre. The climb also needs a next cell that is not open water, so a row of water
    // cells is crossed without surfacing.
    if (g->isNoIceWater() && std::fabs(now.x - g->Position.x) < 0.4f && !inWater_) {
        StartRoutine(Sink());
    } else if ((now.x - g->Position.x) * dir > 0.65f && inWater_) {
        Grid* next = nextGrid.Get();
        if (!next || !next->isNoIceWater()) StartRoutine(Rise());
    }
}

eng::Routine LawnMower::Sink() {
    going = true;
    if (eng::SpriteRenderer* s = Shadow.Get()) s->SetEnabled(false);
    // The depth is measured from NormalHigh, the height given to Init, and std::max stops the last
    // step exactly 0.4 below it.
    while (transform()->position().y > NormalHigh - kSinkDepth) {
        float dt = co_await eng::FixedStep();
        eng::Vec2 p = transform()->position();
        transform()->SetPosition({p.x, std::max(NormalHigh - kSinkDepth, p.y - kSpeed * dt)});
    }
    eng::Vec2 p = transform()->position();
    if (eng::GameObject* obj = PoolManager::Instance().GetObj(GameConf::Get().EFObj))
        if (auto* fx = obj->GetComponent<EFObj>())
            fx->CreateInit(p.x - 0.6f, p.y + 1.0f, 3, {1, 1, 1, 1}, OnlineID * 200 + 195);
    if (AudioManager* am = AudioManager::Instance()) {
        const AudioConf& a = AudioConf::Get();
        am->PlayEFAudio(world().random().Range(1, 3) == 1 ? a.DropWater : a.ZombieEnteringWater, p.x, p.y);
    }
    // A cleaner that cannot swim ends here after the splash: its engine sound is closed and it is
    // destroyed. The going flag stays set, so no further dive or climb can start.
    if (!CanInWater()) {
        if (EFAudio* engine = eFAudio.Get()) engine->Close();
        DestroyMower();
        co_return;
    }
    // Set only at full depth; from here Update aims 0.4 below the cell's height to keep the
    // cleaner down.
    inWater(true);
    going = false;
}

eng::Routine LawnMower::Rise() {
    going = true;
    while (true) {
        Grid* g = CurrGrid();
        // The height is read again on each pass because Update keeps driving and may enter another
        // cell during the climb.
        float top = g ? g->Position.y : NormalHigh;
        eng::Vec2 p = transform()->position();
        if (p.y >= top) break;
        float dt = co_await eng::FixedStep();
        p = transform()->position();
        transform()->SetPosition({p.x, std::min(top, p.y + kSpeed * dt)});
    }
    if (eng::SpriteRenderer* s = Shadow.Get()) s->SetEnabled(true);
    // Clearing the flag lets Update aim at the normal height again and tells the animation hook.
    inWater(false);
    going = false;
}

// --- pool cleaner --------------------------------------------------------------------------------

namespace {
// The pool cleaner animator's "Change" values (as in its animator file).
constexpr int kCleanerGo = 0;    // back to its run or swim
constexpr int kCleanerKill = 1;  // swallows a zombie
}  // namespace

void PoolCleaner::UpdateEvent() {
    if (IsRun)
        if (eng::Animator* a = animator.Get()) a->SetInteger("Change", kCleanerGo);
}

void PoolCleaner::InWaterChangeEvent() {
    // The clip is started directly from its beginning, apart from the Change value that the run
    // and kill hooks set.
    if (eng::Animator* a = animator.Get()) a->Play(inWater() ? "water" : "PoolCleaner", 0.0f);
}

void PoolCleaner::KillZombieEvent() {
    if (eng::Animator* a = animator.Get()) a->SetInteger("Change", kCleanerKill);
}

void PoolCleaner::LaunchEvent() {
    if (AudioManager* am = AudioManager::Instance()) {
        eng::Vec2 p = transform()->position();
        // Stored in the same field as the mower's engine sound, so the base class can close either
        // one.
        eFAudio = am->PlayEFAudio(AudioConf::Get().Poolcleaner, p.x, p.y);
    }
}

void LawnMower::RegisterClass(eng::World& world) {
    world.templates().RegisterBehaviour<LawnMower>("LawnMower").Field("OnlineID", &LawnMower::OnlineID);
    // The lane field belongs to the base class, so it is bound for each of the two template names
    // separately.
    world.templates().RegisterBehaviour<PoolCleaner>("PoolCleaner").Field("OnlineID", &LawnMower::OnlineID);
}
