/*
 * Drives the bungee zombie through the phases of one life, from waiting above its cell to climbing
 * away with a plant. Set-up leads to StartDrop, which runs two timed routines side by side:
 * MoveDown for the zombie and SetTarget for the marker. When the hang is over the snatch clip
 * fires SpecialAnimEvent1, which takes the plant and starts the climb. The host picks the cell and
 * decides on the snatch; a client waits for the sync codes in OnlineSyn. The routines, the clip
 * event and the sync handler share phase_, SpawnGrid and GetPlantBase, and ZombieOnDead clears all
 * three.
 */
#include "zombies/BungiZombie.h"

#include <algorithm>

#include "core/AudioConf.h"
#include "core/AudioManager.h"
#include "core/GameConf.h"
#include "core/Grid.h"
#include "core/LV.h"
#include "core/LVManager.h"
#include "core/MapManager.h"
#include "core/MyTool.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "net/NetRecords.h"
#include "net/PvPSelector.h"
#include "plants/PlantBase.h"
#include "plants/Umbrellaleaf.h"
#include "zombies/ZombieManager.h"
#include "zombies/ZombieRegistry.h"

namespace {
// The kind's own sync codes (SynCode[0] 2).
constexpr int kCodeSnatch = 1;
// Carries the cell's world position. ServerInitInfo sends it and OnlineSyn turns it back into a
// cell, so both ends must read the number alike.
constexpr int kCodeTarget = 2;

bool Fighting() {
    LVManager* lm = LVManager::Instance();
    return lm && lm->currLVState == LVState::Fighting;
}

void PlayAt(const AudioClipRef& clip, eng::Vec2 at) {
    if (AudioManager* am = AudioManager::Instance()) am->PlayEFAudio(clip, at.x, at.y);
}
}  // namespace

// Looks the child up afresh on every call and gives null when the child or its renderer is absent,
// so callers test the result.
eng::SpriteRenderer* BungiZombie::Cord() const {
    eng::GameObject* cord = gameObject()->FindChild("BungeeCord");
    return cord ? cord->GetComponent<eng::SpriteRenderer>() : nullptr;
}

// Has to run before InitZombieHpState: a cell set here is kept there, while an empty SpawnGrid is
// filled with the cell at the spawn point.
void BungiZombie::FactoryMade(BungiZombie& zombie, Grid* targetCell) { zombie.SpawnGrid = targetCell; }

// Changes nothing, so the host can ask it once to decide whether to send the snatch code and again
// inside TakePlant. A carrier with nothing on it but with a protecting plant gives up the
// protecting plant first.
PlantBase* BungiZombie::SnatchChoice(const Grid* cell) {
    PlantBase* main = cell ? cell->CurrPlantBase() : nullptr;
    if (!main) return nullptr;
    if (PlantBase* carried = main->CarryPlant.Get()) return carried;
    if (!main->CanCarryOtherPlant()) return main;
    if (PlantBase* protect = main->ProtectPlant.Get()) return protect;
    return main;
}

void BungiZombie::InitZombieHpState() {
    BindBodyParts();
    ClearStages();
    EquipRenderer = {};
    // Reset ahead of the early returns, because OnlineSyn accepts a target in phase None alone and
    // a reused copy could still stand in a later phase.
    phase_ = Phase::None;
    // 1. Placement previews and almanac figures only hang there.
    if (IsOVer) return;
    // 2. A reused copy may still hold the last life's snatch code: nothing plays it again.
    SetAnimatorChange(ZombieChange::Idel);
    if (eng::SpriteRenderer* cord = Cord()) {
        cord->transform()->SetLocalScale({1.0f, 1.0f});
        cord->SetEnabled(true);
    }
    State(ZombieState::Idel);
    // 3. The level's preview zombies hang above their cells.
    if (!Fighting()) {
        if (Grid* g = CurrGrid()) transform()->SetPosition({Position().x, g->Position.y + kPreviewHeight});
        if (eng::SpriteRenderer* cord = Cord()) cord->SetSortingOrder(SortOrder() - 1);
        return;
    }
    // 4.
    isHitUmbrella = false;
    GetPlantBase = nullptr;
    // From here until MoveDown reaches the hanging height the zombie takes no collider hits, ice
    // or butter. MoveDown opens these switches and MoveUp closes them again, so a new switch needs
    // all three places.
    anCanMove = false;
    dontChangeState = true;
    if (Shadow) Shadow->SetEnabled(false);
    if (capsuleCollider2D) capsuleCollider2D->SetEnabled(false);
    canIce = false;
    canButter = false;
    if (IsClient()) return;  // the host's target code starts the drop here
    // 5. Without a drawn target (a card, a summon) the cell at the spawn point is the target.
    if (!SpawnGrid) SpawnGrid = CurrGrid();
    StartDrop();
}

// Places the zombie before starting the routines: SetTarget puts the marker at the zombie's
// position, and MoveUp later climbs back to the CreateY set here. Without a cell or a map it
// returns with the phase still None.
void BungiZombie::StartDrop() {
    Grid* cell = SpawnGrid.Get();
    MapManager* mm = MapManager::Instance();
    if (!cell || !mm) return;
    CreateY = mm->GetMapYHighest(cell->Position) + 1.0f;
    transform()->SetPosition({cell->Position.x, CreateY});
    CurrGrid(cell);
    // Marks the cell as taken by this drop. MoveUp and ZombieOnDead both clear the mark, so it is
    // released whether the zombie gets away or dies on the way.
    cell->isZombieSigned = true;
    // Draws the zombie behind the plant and the cord behind the zombie: a plant at order 50 gives
    // 49 for the zombie and 48 for the cord.
    if (PlantBase* main = cell->CurrPlantBase()) SortOrder(main->SortingOrder() - 1);
    if (eng::SpriteRenderer* cord = Cord()) cord->SetSortingOrder(SortOrder() - 1);
    phase_ = Phase::Waiting;
    StartRoutine(MoveDown());
    StartRoutine(SetTarget());
    if (animator) animator->Play("drop", 0.0f);
}

void BungiZombie::CreateInitZombie() {
    // Shrinks the cord to nothing rather than disabling it; InitZombieHpState sets the scale back
    // to 1.
    if (eng::SpriteRenderer* cord = Cord()) cord->transform()->SetLocalScale({0.0f, 0.0f});
}

void BungiZombie::ServerInitInfo() {
    // Sends nothing while SpawnGrid is empty, and a client that gets no target stays in phase None
    // and does not drop.
    if (Grid* cell = SpawnGrid.Get()) SendSyn(2, kCodeTarget, 0, cell->Position);
}

eng::Routine BungiZombie::MoveDown() {
    co_await eng::Wait(kFirstWait);
    // Read after the wait, not before: ZombieOnDead may have emptied SpawnGrid meanwhile, and an
    // empty one ends the routine. The loops below fetch it again on each pass for the same reason.
    Grid* cell = SpawnGrid.Get();
    if (!cell) co_return;
    const AudioConf& a = AudioConf::Get();
    const AudioClipRef* screams[] = {&a.bungee_scream1, &a.bungee_scream2, &a.bungee_scream3};
    PlayAt(*screams[world().random().Range(0, 3)], cell->Position);
    co_await eng::Wait(kScreamWait);
    phase_ = Phase::Falling;
    // Each stretch stops exactly at its height, so the checks happen where they should at any
    // frame rate.
    auto fallTo = [this](float y, float speed, float dt) {
        // With a step of 0.02 s a fall at 10 units a second covers 0.2. From 1.0 above the cell
        // that would give 0.8, but the max holds it at 0.9, so the loop ends exactly at the
        // umbrella height.
        eng::Vec2 p = Position();
        transform()->SetPosition({p.x, std::max(y, p.y - speed * dt)});
    };
    while ((cell = SpawnGrid.Get()) && Position().y > cell->Position.y + kUmbrellaHeight)
        fallTo(cell->Position.y + kUmbrellaHeight, kFallSpeed, co_await eng::FixedStep());
    if (!cell) co_return;
    // Every leaf around the cell is asked; each awake one raises its block.
    isHitUmbrella = Umbrellaleaf::BlockAt(cell);
    // A blocked drop goes from Falling straight to Climbing. It skips the hang and the snatch
    // phase, so no plant is taken and the collider stays off throughout.
    if (isHitUmbrella) {
        StartClimb();
        co_return;
    }
    while ((cell = SpawnGrid.Get()) && Position().y > cell->Position.y + kHangHeight)
        fallTo(cell->Position.y + kHangHeight, kLastFallSpeed, co_await eng::FixedStep());
    if (!cell) co_return;
    // Hanging: open to hits, ice traps and butter.
    phase_ = Phase::Hanging;
    if (capsuleCollider2D) capsuleCollider2D->SetEnabled(true);
    SetAnimatorChange(ZombieChange::Special);
    dontChangeState = false;
    canIce = true;
    canButter = true;
    co_await eng::Wait(kHangTime);
    // The phase is set before the clip is asked for, since SpecialAnimEvent1 ignores an event that
    // arrives in any phase but Snatching.
    phase_ = Phase::Snatching;
    SetAnimatorChange(ZombieChange::SecondSpecial);
}

// The marker sets off at once while MoveDown still waits out its 2 seconds, so it warns of the
// cell ahead of the fall. Once landed it stays there until SpecialAnimEvent1 hangs it under the
// climbing zombie or ZombieOnDead destroys it.
eng::Routine BungiZombie::SetTarget() {
    const TemplateRef& tmpl = GameConf::Get().BungeeTarget;
    eng::GameObject* marker = tmpl.HasBuilder() ? tmpl.Instantiate() : nullptr;
    if (!marker) co_return;
    Target = marker;
    marker->transform()->SetPosition(Position());
    if (auto* r = marker->GetComponent<eng::SpriteRenderer>()) r->SetSortingOrder(SortOrder() + 100);
    while (true) {
        Grid* cell = SpawnGrid.Get();
        // Held through the Target reference and read again after each step, because ZombieOnDead
        // may destroy the marker between two steps.
        marker = Target.Get();
        if (!cell || !marker) co_return;
        eng::Vec2 p = marker->transform()->position();
        if (p.y <= cell->Position.y) break;
        float dt = co_await eng::FixedStep();
        if (!(marker = Target.Get())) co_return;
        marker->transform()->SetPosition({p.x, std::max(cell->Position.y, p.y - kMarkerSpeed * dt)});
    }
    PlayAt(AudioConf::Get().grassstep, Target->transform()->position());
}

void BungiZombie::SpecialAnimEvent1() {
    // 1. A display copy before the battle only sways.
    LVManager* lm = LVManager::Instance();
    if (lm && lm->currLVState == LVState::Start) {
        if (animator) animator->Play("idel1", 0.0f);
        return;
    }
    // One snatch a life: the clip may be entered again after a state change.
    if (phase_ != Phase::Snatching || state == ZombieState::Dead) return;
    // 2.
    if (!IsClient()) {
        // The cell is asked before TakePlant, which takes the plant off it. With nothing to snatch
        // no code goes out, yet the climb below still starts. On a client the event does no more
        // than climb, and the plant comes with the code.
        if (SnatchChoice(SpawnGrid.Get())) SendSyn(2, kCodeSnatch);
        TakePlant();
    }
    // 3.
    StartClimb();
    if (eng::GameObject* marker = Target.Get()) marker->transform()->SetParent(transform(), true);
    if (Grid* cell = SpawnGrid.Get()) PlayAt(AudioConf::Get().floop, cell->Position);
}

void BungiZombie::TakePlant() {
    PlantBase* plant = SnatchChoice(SpawnGrid.Get());
    // A filled GetPlantBase makes a repeated call do nothing, so one life takes at most one plant.
    if (!plant || GetPlantBase) return;
    // The plant is dead to the game now, but its object lingers so it can be seen going up. The
    // climb runs at 15 units a second, so 9 units take 0.6 s, well inside the 10 s of linger, and
    // MoveUp then ends it at the top.
    plant->Dead({.waitTime = kPlantLinger, .synClient = true});
    plant->transform()->SetParent(transform(), true);
    GetPlantBase = plant;
}

void BungiZombie::StartClimb() {
    phase_ = Phase::Climbing;
    StartRoutine(MoveUp());
}

// Serves both the climb after a snatch and the one after an umbrella block. In the second case the
// switches below are already off and GetPlantBase is empty.
eng::Routine BungiZombie::MoveUp() {
    canIce = false;
    canButter = false;
    if (capsuleCollider2D) capsuleCollider2D->SetEnabled(false);
    dontChangeState = true;
    if (animator) animator->Play("drop", 0.0f);
    while (Position().y < CreateY) {
        float dt = co_await eng::FixedStep();
        eng::Vec2 p = Position();
        transform()->SetPosition({p.x, std::min(CreateY, p.y + kClimbSpeed * dt)});
    }
    if (Grid* cell = SpawnGrid.Get()) cell->isZombieSigned = false;
    if (PlantBase* plant = GetPlantBase.Get()) plant->Dead({});
    DirectDead({});
}

// Does not call the base version. Death skips any dying clip and goes straight to DirectDead, with
// drops allowed.
void BungiZombie::CheckState() {
    if (state == ZombieState::Dead) {
        DirectDead({.canDropItem = true});
        return;
    }
    if (!animator) return;
    // Up in the air the figure keeps its fall; hanging, it sways.
    const bool inAir = phase_ == Phase::Waiting || phase_ == Phase::Falling || phase_ == Phase::Climbing;
    animator->Play(inAir ? "drop" : "idel1", 0.0f);
}

void BungiZombie::ZombieOnDead(bool /*dropItem*/) {
    // Uses SpawnGrid before it is emptied below. The empty reference is also what makes a routine
    // still falling stop at its next check.
    if (Grid* cell = SpawnGrid.Get()) cell->isZombieSigned = false;
    if (eng::GameObject* marker = Target.Get()) world().Destroy(marker);
    Target = nullptr;
    SpawnGrid = nullptr;
    // A plant still hanging under the zombie goes now: it must not ride into the pool with it.
    if (PlantBase* plant = GetPlantBase.Get()) {
        plant->transform()->SetParent(nullptr, true);
        plant->Dead({.synClient = true});
    }
    GetPlantBase = nullptr;
    phase_ = Phase::None;
}

void BungiZombie::OnlineSyn(const SynItem& syn) {
    if (syn.SynCode[0] != 2) return;
    if (syn.SynCode[1] == kCodeTarget) {
        // A target that arrives twice is dropped here, since the first one moved the phase on to
        // Waiting. Without this check two sets of routines would move the same zombie.
        if (!Fighting() || phase_ != Phase::None) return;
        eng::Vec2 at = syn.Twofloat;
        LV* lv = LV::Instance();
        PvPSelector* lobby = PvPSelector::Instance();
        // In a PvP level a host on the other team sees the yard mirrored, so its x is flipped
        // before the cell is looked up.
        if (lv && lv->CurrLVType == LVType::PvP && lobby && !lobby->IsSameTeam(lobby->hostName))
            at = MyTool::ReverseX(at);
        MapManager* mm = MapManager::Instance();
        Grid* cell = mm ? mm->GetGridByWorldPos(at) : nullptr;
        if (!cell) return;
        SpawnGrid = cell;
        StartDrop();
    } else if (syn.SynCode[1] == kCodeSnatch) {
        TakePlant();
    }
}

void BungiZombie::HpReduceEvent(bool /*isHard*/, bool HitSound) {
    if (HitSound) PlaySplat();
}

LAWN_REGISTER_ZOMBIE(BungiZombie)

void BungiZombie::BindFields(eng::BehaviourBinder<BungiZombie>& b) {
    b.Field("normalHead", &BungiZombie::normalHead);
}
