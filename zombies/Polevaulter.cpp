/*
 * Takes a zombie through one vault and the slow walk after it. FixedUpdate spots the plant and
 * enters Attack, CheckState turns that into the Special animation, and the animation's events do
 * the rest: take-off with the tall-nut test, the shadow sent ahead, the landing that moves the
 * root, and the settling on the cell's height. isJump means the vault is over, whether it
 * succeeded or hit a tall-nut: it selects the speed, lets EatCheck through and makes events 1, 3
 * and 5 return at once.
 */
#include "zombies/Polevaulter.h"

#include <cmath>

#include "core/AudioConf.h"
#include "core/GameConf.h"
#include "core/Grid.h"
#include "core/MapManager.h"
#include "core/PoolManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "plants/PlantBase.h"
#include "zombies/CharredZombie.h"
#include "zombies/ZombieManager.h"
#include "zombies/ZombieRegistry.h"

namespace {
constexpr eng::Vec2 kCharredOffset{-0.72f, 1.43f};

bool IsTallnut(const PlantBase* p) { return p && p->GetPlantType() == PlantType::Tallnut; }
bool HoldsTallnut(const Grid* g) {
    if (!g) return false;
    const PlantBase* main = g->CurrPlantBase();
    return IsTallnut(main) || (main && IsTallnut(main->CarryPlant.Get()));
}
}  // namespace

void Polevaulter::BindParts() { BindBodyParts(); }

void Polevaulter::InitZombieHpState() {
    BindParts();
    // A routine left from an earlier use would pull the zombie to its old height.
    StopRoutine(moveDown_);
    aniSpeed = Stats().AnToSpeed;
    canButter = true;
    canIce = true;
    isJump = false;
    if (animator) animator->Play("run", 0.0f);
    ShowWholeArm(normalArm);
    // Our clips stand on their feet at the pivot: the shadow sits right under them.
    if (Shadow) Shadow->transform()->SetLocalPosition({0.0f, 0.0f});
    ClearStages();
    EquipRenderer = {};
}

void Polevaulter::FixedUpdate() {
    if (IsOVer || isJump || state != ZombieState::Walk || IsHeld()) return;
    Grid* next = nextGrid.Get();
    PlantBase* plant = next ? next->CurrPlantBase() : nullptr;
    if (!plant || !plant->ZombieCanEat() || plant->isHypno != isHypno) return;
    // Measured along the way the zombie faces: a plant behind it is never vaulted.
    float ahead = (plant->transform()->position().x - Position().x) * Ahead();
    // Facing left at x 6.0, a plant at 5.0 gives (5.0 - 6.0) * -1 = 1.0 and starts the vault,
    // while one at 6.5 gives -0.5 and does not.
    if (ahead >= 0.0f && ahead < kVaultReach) {
        aniSpeed = Stats().Own("walkAnToSpeed");
        State(ZombieState::Attack);
    }
}

void Polevaulter::CheckState() {
    switch (state) {
        case ZombieState::Idel:
            if (animator) animator->Play("idel1", world().random().Range(0.0f, 1.0f));
            Speed(WalkSpeed());
            break;
        case ZombieState::Walk:
            SetAnimatorChange(ZombieChange::Walk);
            break;
        case ZombieState::Attack:
            if (isJump) {
                SetAnimatorChange(ZombieChange::Attack);
            } else {
                // Whatever sent the runner here, it vaults instead of biting.
                canButter = false;
                // Both flags stay off during the vault; CheckHigh or SpecialAnimEvent5 sets them
                // again.
                canIce = false;
                SetAnimatorChange(ZombieChange::Special);
            }
            break;
        case ZombieState::Dead:
            if (Shadow) Shadow->SetEnabled(false);
            if (capsuleCollider2D) capsuleCollider2D->SetEnabled(false);
            SetAnimatorChange(ZombieChange::Dead);
            break;
    }
}

void Polevaulter::EatCheck() {
    if (isJump) ZombieBase::EatCheck();
}

void Polevaulter::CheckHigh() {
    // The plant was found on nextGrid, but the zombie can have entered that cell by take-off, so
    // both cells are tested.
    if (!HoldsTallnut(CurrGrid()) && !HoldsTallnut(nextGrid.Get())) return;
    canButter = true;
    canIce = true;
    PlayAudio(AudioConf::Get().Bonk);
    if (capsuleCollider2D) capsuleCollider2D->SetEnabled(true);
    // Marks the vault as spent, so DefSpeed gives the walk speed and a later Attack in CheckState
    // bites.
    isJump = true;
    State(ZombieState::Walk);
    if (animator) animator->Play("walk1", 0.0f);
    if (Shadow && !inWater) Shadow->SetEnabled(true);
    Speed(WalkSpeed());
}

void Polevaulter::SpecialAnimEvent1() {
    if (isJump || state == ZombieState::Dead) return;
    PlayAudio(AudioConf::Get().grassstep);
    if (capsuleCollider2D) capsuleCollider2D->SetEnabled(false);
    if (Shadow) Shadow->SetEnabled(false);
    // Comes after the collider and shadow are switched off, because a failed vault switches them
    // on again and must have the last word.
    CheckHigh();
    if (!isJump && inWater)
        for (const ZombiePart& leg : legSprites) leg.Show(true);
}

void Polevaulter::SpecialAnimEvent2() { PlayAudio(AudioConf::Get().Polevault); }

void Polevaulter::SpecialAnimEvent3() {
    if (isJump) return;
    if (Shadow) {
        if (!inWater) Shadow->SetEnabled(true);
        // The root is mirrored when the zombie faces right: local -x is always ahead.
        eng::Transform* t = Shadow->transform();
        // This class moves the root only in SpecialAnimEvent5; until then the shadow alone marks
        // the landing point, at local x -2.4.
        t->SetLocalPosition(t->localPosition() + eng::Vec2{-kVaultLength, 0.0f});
    }
    if (inWater)
        for (const ZombiePart& leg : legSprites) leg.Show(false);
}

void Polevaulter::SpecialAnimEvent4() {
    if (state == ZombieState::Dead) return;
    if (animator) animator->Play("walk1", 0.0f);
}

void Polevaulter::SpecialAnimEvent5() {
    if (isJump || state == ZombieState::Dead) return;
    isJump = true;
    State(ZombieState::Walk);
    Speed(WalkSpeed());
    canButter = true;
    canIce = true;
    if (capsuleCollider2D) capsuleCollider2D->SetEnabled(true);
    // The root catches up with the vault here: facing left at x 6.0 it goes to 3.6. The shadow's
    // local x then goes back by the same 2.4, or it would be shifted twice.
    transform()->SetPosition(Position() + eng::Vec2{kVaultLength * Ahead(), 0.0f});
    if (Shadow) {
        eng::Transform* t = Shadow->transform();
        t->SetLocalPosition(t->localPosition() + eng::Vec2{kVaultLength, 0.0f});
    }
}

void Polevaulter::SpecialAnimEvent6() {
    if (state == ZombieState::Dead) return;
    // The landing point lies ahead in the facing direction (where the zombie already stands once
    // it has landed). Off every yard there is no cell to settle on: the zombie keeps its height.
    MapManager* mm = MapManager::Instance();
    // Until SpecialAnimEvent5 has moved the root, the landing point is 2.4 ahead; after that, or
    // after a failed vault, it is the zombie's own position. The event therefore works on either
    // side of the landing.
    eng::Vec2 landing = Position() + eng::Vec2{isJump ? 0.0f : kVaultLength * Ahead(), 0.0f};
    Grid* cell = mm && mm->GetCurrMap(landing) ? mm->GetGridByWorldPos(landing, CurrLine()) : nullptr;
    if (!cell) return;
    float y = cell->Position.y - (inWater ? 0.5f : 0.0f);
    StopRoutine(moveDown_);
    moveDown_ = StartRoutine(MoveDown(y));
}

eng::Routine Polevaulter::MoveDown(float y) {
    while (true) {
        float dt = co_await eng::FixedStep();
        // The position is read anew after each wait and only y is changed, so a walk or the shift
        // in SpecialAnimEvent5 during the settling is kept.
        eng::Vec2 p = Position();
        float step = kSettleSpeed * dt;
        // Snaps when within one step, or it would swing around y: with a dt of 0.02 a step is
        // 0.06.
        if (std::fabs(p.y - y) <= step) {
            transform()->SetPosition({p.x, y});
            break;
        }
        transform()->SetPosition({p.x, p.y + (y > p.y ? step : -step)});
    }
    moveDown_ = {};
}

void Polevaulter::AnimFailSound() {
    const AudioConf& a = AudioConf::Get();
    PlayAudio(world().random().Range(0, 2) == 0 ? a.Zombiefail1 : a.Zombiefail2);
}

void Polevaulter::HpReduceEvent(bool /*isHard*/, bool HitSound) {
    StandardHitReaction(Stats().armBelow, lostArm, HitSound);
}

void Polevaulter::PlaceCharred() { PlaceCorpse(CharredZombie::kNormal, kCharredOffset); }

LAWN_REGISTER_ZOMBIE(Polevaulter)

void Polevaulter::BindFields(eng::BehaviourBinder<Polevaulter>& b) {
    b.Field("normalArm", &Polevaulter::normalArm)
        .Field("lostArm", &Polevaulter::lostArm)
        .Field("normalHead", &Polevaulter::normalHead)
        .Field("yuckHead", &Polevaulter::yuckHead);
}
