/*
 * Takes the balloon zombie through two phases. Set-up leaves it floating with its collider off,
 * canIce off and its walk locked; the first damage it survives plays "pop" and starts a short
 * sinking routine, and the two animation events then give back the collider and, last, its
 * movement and ordinary walk. isFlying marks the first phase, and both the pop and the blover's
 * wind depend on it. The wind arrives through a hook set for each World and ends in death beyond
 * kBlownOffX.
 */
#include "zombies/BalloonZombie.h"

#include <algorithm>

#include "core/AudioConf.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "plants/Blover.h"
#include "zombies/ZombieManager.h"
#include "zombies/ZombieRegistry.h"

// The transform bound from the template wins over the base's animated one. Callers test the
// result, since neither has to be there.
eng::Transform* BalloonZombie::Drawing() const { return anim.Get() ? anim.Get() : AnimTranform(); }

void BalloonZombie::InitZombieHpState() {
    BindBodyParts();
    // A fall still running from before would go on lowering the drawing that is put back at kAnimY
    // below.
    StopRoutine(moveDown_);
    ownerSpeed = Stats().speed;
    canIce = false;
    Speed(ownerSpeed);
    if (animator) animator->SetSpeed(1.0f);
    dontChangeState = true;  // it floats on in its walk: no meal stops it
    isFlying = true;
    if (animator) animator->Play("idel1", 0.0f);
    if (eng::Transform* t = Drawing()) t->SetLocalPosition({kAnimX, kAnimY});
    ShowWholeArm(arm);
    ClearStages();
    EquipRenderer = {};
    // Shots that hit by collision pass under it: only plants that aim at floating zombies, or
    // damage that needs no collision, reach it.
    if (capsuleCollider2D) capsuleCollider2D->SetEnabled(false);
    if (GameIsStart() && !IsOVer) PlayAudio(AudioConf::Get().ballooninflate);
}

// --- the pop and the fall --------------------------------------------------------------------------

void BalloonZombie::HpReduceEvent(bool /*isHard*/, bool HitSound) {
    // A hit that kills it while it floats pops nothing: it dies in the air.
    if (isFlying && hp > 0) {
        // Walking stops here and resumes in SpecialAnimEvent2. With isFlying cleared, a second hit
        // during the clip cannot pop it again.
        anCanMove = false;
        ownerSpeed = Stats().Own("walkSpeed");
        Speed(ownerSpeed);
        isFlying = false;
        if (animator) animator->Play("pop", 0.0f);
        MoveDown();
        PlayAudio(AudioConf::Get().balloon_pop);
    }
    StandardHitReaction(Stats().armBelow, lostArm, HitSound);
}

void BalloonZombie::SpecialAnimEvent1() {
    // A zombie killed during the pop must not become a target for collisions again.
    if (state == ZombieState::Dead) return;
    if (capsuleCollider2D) capsuleCollider2D->SetEnabled(true);
}

void BalloonZombie::SpecialAnimEvent2() {
    if (state == ZombieState::Dead) return;
    anCanMove = true;
    dontChangeState = false;
    canIce = true;
    State(ZombieState::Walk);
    if (animator) animator->Play("walk1", 0.0f);
}

void BalloonZombie::MoveDown() {
    StopRoutine(moveDown_);
    moveDown_ = StartRoutine(MoveDownRoutine());
}

// Lowers the drawing alone, not the zombie's own position. From 1.0 to 0.84 at 1.33 units a second
// takes about 0.12 seconds; the max() stops a long step at kLandedY exactly, which also ends the
// loop.
eng::Routine BalloonZombie::MoveDownRoutine() {
    for (;;) {
        eng::Transform* t = Drawing();
        if (!t || t->localPosition().y <= kLandedY) break;
        const float dt = co_await eng::FixedStep();
        // The drawing can go away during the wait, so it is fetched again.
        t = Drawing();
        if (!t) break;
        eng::Vec2 p = t->localPosition();
        t->SetLocalPosition({p.x, std::max(kLandedY, p.y - kSinkSpeed * dt)});
    }
    moveDown_ = {};
}

// --- the blover's wind -------------------------------------------------------------------------------

void BalloonZombie::Blow() { StartRoutine(BlowOut()); }

eng::Routine BalloonZombie::BlowOut() {
    if (!isFlying) co_return;
    // A balloon popped on the way is carried on all the same.
    for (;;) {
        // The wind alone takes a zombie from x = 0 past 10 in just over half a second.
        const float dt = co_await eng::FixedStep();
        transform()->Translate({kBlowSpeed * dt, 0.0f});
        if (Position().x > kBlownOffX) {
            DirectDead({});
            co_return;
        }
    }
}

LAWN_REGISTER_ZOMBIE(BalloonZombie)

void BalloonZombie::BindFields(eng::BehaviourBinder<BalloonZombie>& b) {
    b.Field("arm", &BalloonZombie::arm)
        .Field("lostArm", &BalloonZombie::lostArm)
        .Field("anim", &BalloonZombie::anim)
        .Field("normalHead", &BalloonZombie::normalHead);
}

void BalloonZombie::RegisterOwn(eng::World& world) {
    // The blover may pass a zombie of another kind; the cast lets those go untouched.
    BloverHooks::Of(world).balloonBlow = [](ZombieBase* z) {
        if (auto* balloon = dynamic_cast<BalloonZombie*>(z)) balloon->Blow();
    };
}
