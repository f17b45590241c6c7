#include "zombies/Ghost.h"

#include "core/Grid.h"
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
#include "zombies/ZombieRegistry.h"

int Ghost::HpForSpeed(float s) {
    int hp = static_cast<int>(20.0f * s + 10.0f);
    if (s > 1.5f) hp += 20;
    if (s > 2.0f) hp += 40;
    return hp;
}

void Ghost::InitZombieHpState() {
    BindBodyParts(nullptr, false);
    ClearStages();
    EquipRenderer = {};
    // 1. Over water and past lane-change cells alike.
    needInWater = false;
    needChangeLine = false;
    // 2. It never stops to eat: only its death gets through the lock.
    if (capsuleCollider2D) capsuleCollider2D->SetEnabled(false);
    dontChangeState = true;
    // 3.
    canButter = false;
    canFrozen = false;
    // 4.
    isLight = false;
    SetAllColor({1, 1, 1, kFadedAlpha});
    if (Shadow) Shadow->SetEnabled(false);
    if (animator) animator->SetSpeed(1.0f);
}

void Ghost::NeedSynInit() {
    const ZombieStats& row = Stats();
    OwnerSpeed = row.rollsSpeed ? world().random().Range(row.speedMin, row.speedMax) : row.speed;
    OwnerHp = HpForSpeed(OwnerSpeed);
}

void Ghost::ServerInitInfo() { SendSyn(2, 0, 0, {OwnerSpeed, 0.0f}); }

void Ghost::OnlineSyn(const SynItem& syn) {
    if (syn.SynCode[0] != 2) return;
    const bool untouched = hp == OwnerHp;
    OwnerSpeed = syn.Twofloat.x;
    OwnerHp = HpForSpeed(OwnerSpeed);
    Speed(DefSpeed());
    // The guest set the ghost up before the host's roll arrived: an untouched ghost takes the
    // hit points of its real speed (the host still decides when it dies).
    if (untouched && state != ZombieState::Dead) hp = OwnerHp;
}

void Ghost::Solid(bool lit) {
    isLight = lit;
    if (capsuleCollider2D) capsuleCollider2D->SetEnabled(lit);
    SetAllColor({1, 1, 1, lit ? 1.0f : kFadedAlpha});
}

void Ghost::FixedUpdate() {
    if (state != ZombieState::Walk || IsOVer) return;
    const Grid* cell = CurrGrid();
    if (!cell || eng::Vec2::Distance(Position(), cell->Position) >= kLightReach) return;
    const bool lit = cell->LightNum > 0;
    if (lit != isLight) Solid(lit);
}

void Ghost::HpReduceEvent(bool /*isHard*/, bool /*HitSound*/) {
    if (hp <= 0 && state != ZombieState::Dead) State(ZombieState::Dead);
}

void Ghost::SpecialAnimEvent1() { SetAllColor({1, 1, 1, 0}); }

LAWN_REGISTER_ZOMBIE(Ghost)

void Ghost::BindFields(eng::BehaviourBinder<Ghost>& b) { b.Field("normalHead", &Ghost::normalHead); }
