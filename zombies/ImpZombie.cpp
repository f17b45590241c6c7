/*
 * Gives a zombie a thrown entry: ThrowInit shrinks it to nothing, switches its collider off and
 * starts a routine that carries it in a straight line to a goal point. The routine only moves the
 * body; the throw clip's events end the flight through Land, which hands the zombie back to the
 * ordinary walk. flying_ spans the whole flight and gates both events, while hidden_ covers just
 * the wait before the first physics step.
 */
#include "zombies/ImpZombie.h"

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
#include "zombies/CharredZombie.h"
#include "zombies/ZombieManager.h"
#include "zombies/ZombieRegistry.h"

namespace {
constexpr eng::Vec2 kCharredOffset{-0.85f, 1.46f};
}  // namespace

void ImpZombie::InitZombieHpState() {
    BindBodyParts();
    ShowWholeArm(arm);
    ClearStages();
    EquipRenderer = {};
    // A thrown imp refused the ice block until it landed; a new life allows it again.
    canIce = true;
    flying_ = false;
}

void ImpZombie::ThrowInit(eng::Vec2 goal, bool /*haveDuckytube*/) {
    // 1.
    scale = transform()->localScale();
    transform()->SetLocalScale({0.0f, 0.0f});
    hidden_ = true;
    flying_ = true;
    canIce = false;
    dontChangeState = true;
    // The set-up left the walk code on, which would take the animator out of the throw at once.
    SetAnimatorChange(ZombieChange::Idel);
    if (animator) animator->Play("throw", 0.0f);
    if (capsuleCollider2D) capsuleCollider2D->SetEnabled(false);
    // 2.
    StartRoutine(MoveToGround(goal));
}

eng::Routine ImpZombie::MoveToGround(eng::Vec2 goal) {
    co_await eng::FixedStep();
    transform()->SetLocalScale(scale);
    hidden_ = false;
    anCanMove = false;
    const eng::Vec2 from = Position();
    const float dis = eng::Vec2::Distance(from, goal);
    // From (2, 3) to (-1, -1) the distance is 5 and dir is (-0.6, -0.8), so at 5 units a second
    // the flight lasts about a second. A goal on the start point gives a zero direction instead of
    // a division by zero.
    const eng::Vec2 dir = dis > 1e-5f ? (goal - from) * (1.0f / dis) : eng::Vec2{0.0f, 0.0f};
    // Height alone ends the loop: a goal level with or above the start moves nothing, and the last
    // step may overshoot a little.
    while (Position().y > goal.y) {
        float dt = co_await eng::FixedStep();
        transform()->Translate(dir * (kFlightSpeed * dt));
    }
}

void ImpZombie::Land() {
    flying_ = false;
    if (capsuleCollider2D) capsuleCollider2D->SetEnabled(true);
    dontChangeState = false;
    State(ZombieState::Walk);
    canIce = true;
}

void ImpZombie::SpecialAnimEvent1() {
    if (!flying_ || state == ZombieState::Dead) return;
    Grid* cell = CurrGrid();
    // With no cell or no open water below, the imp flies on to the second event; landing here
    // clears flying_, so that event then does nothing.
    if (cell && cell->isNoIceWater()) Land();
}

void ImpZombie::SpecialAnimEvent2() {
    if (!flying_ || state == ZombieState::Dead) return;
    Land();
    if (animator) animator->Play("walk1", 0.0f);
}

void ImpZombie::HpReduceEvent(bool /*isHard*/, bool HitSound) {
    StandardHitReaction(Stats().armBelow, lostArm, HitSound);
}

void ImpZombie::ZombieOnDead(bool /*dropItem*/) {
    // Gone before its flight's first step: its pooled copy gets its size back.
    if (hidden_) {
        transform()->SetLocalScale(scale);
        hidden_ = false;
    }
    flying_ = false;
}

void ImpZombie::PlaceCharred() { PlaceCorpse(CharredZombie::kImp, kCharredOffset); }

LAWN_REGISTER_ZOMBIE(ImpZombie)

void ImpZombie::BindFields(eng::BehaviourBinder<ImpZombie>& b) {
    b.Field("arm", &ImpZombie::arm)
        .Field("lostArm", &ImpZombie::lostArm)
        .Field("normalHead", &ImpZombie::normalHead)
        .Field("yuckHead", &ImpZombie::yuckHead);
}
