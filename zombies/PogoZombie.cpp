/*
 * Bounces a zombie on its stick by moving the local height of its drawing. UpdateThis raises or
 * lowers it each frame, while the animation events flip isGoUp and advance jumpNum at take-off and
 * at the bottom of a hop. anCanMove stops the walk before a plant, and the fourth count releases
 * it for the leap. LoseStick and death both clear dontChangeState, which ends the work of
 * UpdateThis and leaves the height to MoveDown.
 */
#include "zombies/PogoZombie.h"

#include <algorithm>
#include <cmath>

#include "core/AudioConf.h"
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
#include "plants/PlantBase.h"
#include "zombies/CharredZombie.h"
#include "zombies/ZombieManager.h"
#include "zombies/ZombieRegistry.h"

namespace {
constexpr eng::Vec2 kCharredOffset{-0.72f, 1.34f};

bool IsTallnut(const PlantBase* p) { return p && p->GetPlantType() == PlantType::Tallnut; }
}  // namespace

void PogoZombie::BindParts() {
    eng::ClipPlayer* clip = BindBodyParts();
    if (!clip) return;
    Pogo = {clip, "_PogoTex"};
}

eng::Transform* PogoZombie::Drawing() const { return anim.Get() ? anim.Get() : AnimTranform(); }

float PogoZombie::HopHeight() const {
    eng::Transform* t = Drawing();
    // Can be negative: right after set-up the drawing is at 4.0 and animY is 4.1, which gives
    // -0.1.
    return t ? t->localPosition().y - animY : 0.0f;
}

void PogoZombie::InitZombieHpState() {
    BindParts();
    StopRoutine(moveDown_);
    // A copy that is set up again may still be sinking, and that routine would fight UpdateThis
    // over the height.
    almanacFigure_ = false;
    jumpNum = 0;
    jumpHigh = 0.8f;
    if (eng::Transform* t = Drawing()) t->SetLocalPosition({kAnimX, kAnimStartY});
    canIce = false;
    animY = 4.1f;
    Pogo.SetPicture(Pogo1);
    ShowWholeArm(arm);
    ClearStages();
    EquipRenderer = {};
    dontChangeState = true;  // it never leaves its walk on the stick: it passes plants, never eats
    isGoUp = true;
    if (animator) {
        animator->SetInteger("Change", ZombieChange::Idel);
        animator->Play("pogo", 0.0f);
    }
    ownerSpeed = Stats().speed;
    if (!IsOVer && animator) animator->SetSpeed(1.0f);
}

// --- the bounce ----------------------------------------------------------------------------------

void PogoZombie::UpdateThis() {
    if (IsOVer || !dontChangeState || state == ZombieState::Dead || IsHeld()) return;
    eng::Transform* t = Drawing();
    if (!t) return;
    // Before an edible plant of the side it attacks, in its cell and not yet passed, it stops.
    if (jumpNum <= 2)
        if (Grid* g = CurrGrid()) {
            const PlantBase* p = g->CurrPlantBase();
            const float x = Position().x, cx = g->Position.x;
            const bool notPassed = isFacingLeft ? x >= cx : x <= cx;
            if (p && p->ZombieCanEat() && p->isHypno == isHypno && notPassed &&
                std::fabs(x - cx) < kStopReach)
                anCanMove = false;
        }
    const float a = kHopBase + kHopStep * static_cast<float>(jumpNum);
    const float dt = world().time().deltaTime;
    eng::Vec2 p = t->localPosition();
    if (isGoUp && OnStick()) {
        // Height and speed share the factor a, so a full rise takes jumpHigh = 0.8 seconds at
        // every count. At count 0 it climbs 1.2 a second to 4.1 + 0.96 = 5.06, at count 4 it
        // climbs 4.0 a second to 4.1 + 3.2 = 7.3.
        const float top = animY + a * jumpHigh;
        if (p.y < top) p.y = std::min(top, p.y + a * dt);  // and it waits at the top
    } else if (p.y > animY) {
        p.y = std::max(animY, p.y - kFallFactor * a * dt);
    }
    t->SetLocalPosition(p);
}

void PogoZombie::SpecialAnimEvent1() {
    if (!OnStick() || state == ZombieState::Dead) return;
    // Hops are counted only while it stands before the plant: take-offs 1, 2 and 3 each add 0.7 to
    // the speed and 0.56 to the height. In the leap anCanMove is true again, so the count stays at
    // 4.
    if (!anCanMove) ++jumpNum;
    if (animator) animator->SetSpeed(1.0f);
    if (!IsOVer && !almanacFigure_) PlayAudio(AudioConf::Get().pogo_jump);
}

void PogoZombie::SpecialAnimEvent2() { isGoUp = false; }

void PogoZombie::SpecialAnimEvent3() {
    isGoUp = true;
    if (!OnStick() || state == ZombieState::Dead) return;
    // The leap lasts one hop: the branch below starts it at one bottom, and this one ends it at
    // the next, giving back the collider and the normal speed.
    if (jumpNum == kLeap) {
        jumpNum = 0;
        if (capsuleCollider2D) capsuleCollider2D->SetEnabled(true);
        Speed(DefSpeed());
    } else if (jumpNum == kLeap - 1) {
        // The third high hop: the next one carries it over the plant, out of reach of shots.
        jumpNum = kLeap;
        if (capsuleCollider2D) capsuleCollider2D->SetEnabled(false);
        anCanMove = true;
        Speed(kLeapSpeed);
        if (animator) animator->SetSpeed(1.0f);
    }
}

void PogoZombie::SpecialAnimEvent4() {
    if (jumpNum != kLeap || !OnStick() || state == ZombieState::Dead) return;
    const Grid* g = CurrGrid();
    const PlantBase* main = g ? g->CurrPlantBase() : nullptr;
    if (!IsTallnut(main) && !(main && IsTallnut(main->CarryPlant.Get()))) return;
    PlayAudio(AudioConf::Get().Bonk);
    DropEquip(Pogo);
    LoseStick();
}

// --- losing the stick ------------------------------------------------------------------------------

void PogoZombie::LoseStick() {
    // Hidden first, because OnStick reads this and the Walk case of CheckState does nothing while
    // the stick shows. ownerSpeed is set before Speed so that DefSpeed and AnToSpeed return the
    // walk from now on.
    Pogo.Show(false);
    ownerSpeed = Stats().Own("walkSpeed");
    Speed(ownerSpeed);
    canIce = true;
    dontChangeState = false;
    if (eng::Transform* t = Drawing()) t->SetLocalPosition({kAnimX, t->localPosition().y});
    // The stick can go in the middle of the leap, when SpecialAnimEvent3 has switched the collider
    // off.
    if (capsuleCollider2D) capsuleCollider2D->SetEnabled(true);
    State(ZombieState::Walk);
    if (animator) animator->Play("walk1", 0.0f);
    if (Shadow && !inWater) Shadow->SetEnabled(true);
    MoveDown();
}

ZombiePart PogoZombie::GetEquipSprite(bool needClearEquip) {
    if (hp <= 0 || !OnStick()) return {};
    // Copied before LoseStick hides the part; with needClearEquip false the zombie keeps its stick
    // and the caller just gets a look.
    ZombiePart stick = Pogo;
    if (needClearEquip) LoseStick();
    return stick;
}

void PogoZombie::MoveDown() {
    StopRoutine(moveDown_);
    moveDown_ = StartRoutine(MoveDownRoutine());
}

eng::Routine PogoZombie::MoveDownRoutine() {
    for (;;) {
        eng::Transform* t = Drawing();
        if (!t || t->localPosition().y <= kFeetY) break;
        const float dt = co_await eng::FixedStep();
        // The drawing is looked up again because it can be gone after the wait. At 3 units a
        // second, the drop from the leap's top at 7.3 to 4.0 takes 1.1 seconds.
        t = Drawing();
        if (!t) break;
        eng::Vec2 p = t->localPosition();
        t->SetLocalPosition({p.x, std::max(kFeetY, p.y - kSinkSpeed * dt)});
    }
    moveDown_ = {};
}

// --- states and damage -------------------------------------------------------------------------------

void PogoZombie::CheckState() {
    switch (state) {
        case ZombieState::Idel:
            if (animator) animator->Play("pogo", world().random().Range(0.0f, 1.0f));
            break;
        case ZombieState::Walk:
            if (!OnStick()) SetAnimatorChange(ZombieChange::Walk);
            break;
        case ZombieState::Attack:
            SetAnimatorChange(ZombieChange::Attack);
            break;
        case ZombieState::Dead:
            if (Shadow) Shadow->SetEnabled(false);
            if (capsuleCollider2D) capsuleCollider2D->SetEnabled(false);
            MoveDown();
            SetAnimatorChange(ZombieChange::Dead);
            break;
    }
}

void PogoZombie::HpReduceEvent(bool /*isHard*/, bool HitSound) {
    if (hp < Stats().armBelow && LowArmRenderer.Shown()) LoseForearm(lostArm);
    // One stage of wear per hit at most.
    if (OnStick()) {
        // Testing the shown picture keeps the wear in order: a hit that takes an intact stick
        // under both limits fails the first test and shows Pogo2, and Pogo3 waits for the next
        // hit.
        const std::string& shown = Pogo.Picture().path;
        if (hp < Stats().Own("brokenBelow") && shown == Pogo2.path)
            Pogo.SetPicture(Pogo3);
        else if (hp < Stats().Own("wornBelow") && shown == Pogo1.path)
            Pogo.SetPicture(Pogo2);
    }
    if (hp <= 0) {
        isGoUp = false;
        jumpNum = 2;
        dontChangeState = false;
        State(ZombieState::Dead);
    }
    if (HitSound) PlaySplat();
}

void PogoZombie::PlaceCharred() { PlaceCorpse(CharredZombie::kNormal, kCharredOffset); }

LAWN_REGISTER_ZOMBIE(PogoZombie)

void PogoZombie::BindFields(eng::BehaviourBinder<PogoZombie>& b) {
    b.Field("anim", &PogoZombie::anim)
        .Field("Pogo1", &PogoZombie::Pogo1)
        .Field("Pogo2", &PogoZombie::Pogo2)
        .Field("Pogo3", &PogoZombie::Pogo3)
        .Field("arm", &PogoZombie::arm)
        .Field("lostArm", &PogoZombie::lostArm)
        .Field("normalHead", &PogoZombie::normalHead);
}
