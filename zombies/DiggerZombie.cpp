/*
 * Carries a digger from its tunnel to the surface and on to its walk: FixedUpdate watches for the
 * exit, StartRise launches the MoveOut routine, and the landing's animation events restore normal
 * walking. Losing the pickaxe underground leads through NopickaxeOutDirt, which joins the same
 * path at StartRise. isDigging gates the underground steps, and rise_ holds the handle of
 * whichever routine is under way.
 */
#include "zombies/DiggerZombie.h"

#include <cmath>

#include "core/AudioConf.h"
#include "core/GameConf.h"
#include "core/Grid.h"
#include "core/MapManager.h"
#include "core/PoolManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/Light2D.h"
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
constexpr eng::Vec2 kCharredOffset{-0.72f, 1.5f};
}  // namespace

void DiggerZombie::BindParts() {
    eng::ClipPlayer* clip = BindBodyParts();
    // Without a clip both parts keep their earlier values.
    if (!clip) return;
    EquipRenderer = {clip, "_HatTex"};
    pickaxe = {clip, "_PickaxeTex"};
}

eng::Transform* DiggerZombie::Drawing() const { return anim.Get() ? anim.Get() : AnimTranform(); }

void DiggerZombie::ShowDirt(bool shown) {
    eng::ClipPlayer* dirt = dirtRenderer.Get();
    if (!dirt) return;
    dirt->SetEnabled(shown);
    if (shown) {
        // Rewinding first makes each burst play from its beginning.
        dirt->SetCurrentFrame(0);
        dirt->Restart();
    } else {
        dirt->Stop();
    }
}

void DiggerZombie::InitZombieHpState() {
    BindParts();
    // A rise left over from earlier use must not go on moving the drawing that is set up below.
    StopRoutine(rise_);
    canIce = false;
    // These are the tunnelling speeds; SpecialAnimEvent3 replaces them with the walking ones.
    ownerSpeed = Stats().speed;
    ownerAnToSpeed = Stats().AnToSpeed;
    dontChangeState = true;  // underground it keeps its walk: it passes plants without stopping
    if (eng::SpriteMask* m = mask.Get()) {
        m->SetEnabled(false);
        m->SetRange(SortOrder() - 1, SortOrder());
    }
    ShowDirt(false);
    OutGrid = nullptr;
    if (Grid* g = CurrGrid()) {
        // Each lane has a band of 200 orders, so lane 2 puts the dirt at 2 * 200 + 195 = 595.
        if (eng::ClipPlayer* dirt = dirtRenderer.Get()) dirt->SetSortingOrder(g->Point.y * 200 + kDirtBand);
        if (MapManager* mm = MapManager::Instance())
            OutGrid = mm->GetFarestGrid(Position(), true, g->Point.y);
    }
    // The collider stays off until MoveOut has finished, which is what keeps collision hits away
    // underground.
    if (capsuleCollider2D) capsuleCollider2D->SetEnabled(false);
    if (animator) animator->Play("dig", 0.0f);
    isDigging = true;
    if (eng::Transform* t = Drawing()) t->SetLocalPosition({kAnimX, kAnimY});
    ShowWholeArm(arm);
    pickaxe.Show(true);
    if (eng::Light2D* lamp = HatLight.Get()) lamp->SetEnabled(true);
    ClearStages();
    FillStages(EquipRenderer, {hat1, hat2, hat3});
    if (GameIsStart() && !IsOVer) {
        if (Shadow) Shadow->SetEnabled(false);
        PlayAudio(AudioConf::Get().digger);
    }
    if (eng::Animator* q = QuestionMark.Get()) q->gameObject()->SetActive(false);
}

void DiggerZombie::ChangeFacingEvent() {
    const int lane = CurrLine();
    MapManager* mm = MapManager::Instance();
    // The exit lies at the end it now faces, so a turn has to pick it anew; off the lanes the old
    // exit stays.
    if (lane >= 0 && mm) OutGrid = mm->GetFarestGrid(Position(), IsFacingLeft(), lane);
}

// --- underground -----------------------------------------------------------------------------------

PlantBase* DiggerZombie::MineUnder() const {
    Grid* g = CurrGrid();
    PlantBase* p = g ? g->CurrPlantBase() : nullptr;
    return p && p->GetPlantType() == PlantType::PotatoMine && p->isHypno == isHypno ? p : nullptr;
}

void DiggerZombie::FixedUpdate() {
    if (!isDigging || IsOVer || state == ZombieState::Dead) return;
    // Evaluated on every step, so it moves on by itself once the mine is gone.
    anCanMove = MineUnder() == nullptr;
    Grid* out = OutGrid.Get();
    if (!out) return;
    const float x = Position().x;
    // With the exit cell's centre at x = -5, a digger facing left surfaces once it is below -5.1;
    // facing right, the test is mirrored.
    if ((isFacingLeft && x < out->Position.x - kOutPast) ||
        (!isFacingLeft && x > out->Position.x + kOutPast)) {
        // Clearing isDigging first ends these checks, so the rise starts once and the next step
        // does not set anCanMove back to true.
        isDigging = false;
        anCanMove = false;
        StartRise();
    }
}

void DiggerZombie::SpecialAnimEvent4() {
    if (!isDigging || anCanMove || state == ZombieState::Dead) return;
    // The mine is looked up again because it may have vanished since the step that stopped the
    // digger.
    if (PlantBase* mine = MineUnder()) mine->Hurt(attackValue(), {0.0f, 0.0f}, this, false);
}

void DiggerZombie::StartRise() {
    if (animator) animator->Play("drill", 0.0f);
    // Only the drawing sinks, while the digger's own position stays. MoveOut lifts it back to
    // kAnimY.
    if (eng::Transform* t = Drawing()) t->SetPosition(t->position() - eng::Vec2{0.0f, kDepth});
    PlayAudio(AudioConf::Get().DirtRise);
    StopRoutine(rise_);
    rise_ = StartRoutine(MoveOut());
}

eng::Routine DiggerZombie::MoveOut() {
    if (eng::SpriteMask* m = mask.Get()) m->SetEnabled(true);
    ShowDirt(true);
    // At 13.3 units a second a 0.02 s step lifts 0.266, so a drawing 2.4 down needs about ten
    // steps.
    for (;;) {
        eng::Transform* t = Drawing();
        if (!t || t->localPosition().y >= kAnimY) break;
        const float dt = co_await eng::Wait(kRiseStep);
        // The drawing is fetched again after the wait, since it may have gone in the meantime.
        t = Drawing();
        if (!t) break;
        t->SetPosition(t->position() + eng::Vec2{0.0f, kRiseSpeed * dt});
    }
    // The last step usually overshoots, so the height is set exactly.
    if (eng::Transform* t = Drawing()) t->SetLocalPosition({t->localPosition().x, kAnimY});
    if (eng::SpriteMask* m = mask.Get()) m->SetEnabled(false);
    ShowDirt(false);
    if (animator) animator->Play("landing", 0.0f);
    // With its pickaxe it made for the far end on purpose: it turns to eat its way back.
    if (HasPickaxe()) GoBack();
    if (capsuleCollider2D) capsuleCollider2D->SetEnabled(true);
    if (Shadow && !inWater) Shadow->SetEnabled(true);
    rise_ = {};
}

// --- above ground --------------------------------------------------------------------------------

void DiggerZombie::SpecialAnimEvent2() {
    if (state == ZombieState::Dead) return;
    canIce = true;
    if (HasPickaxe())
        SetAnimatorChange(ZombieChange::SecondSpecial);  // the dazed pause, whose end is event 3
    else
        SpecialAnimEvent3();
}

void DiggerZombie::SpecialAnimEvent3() {
    if (state == ZombieState::Dead) return;
    // anCanMove has been false since the digger stopped tunnelling; this is where it may move
    // again.
    anCanMove = true;
    dontChangeState = false;
    State(ZombieState::Walk);
    SetAnimatorChange(ZombieChange::Special);
    ownerAnToSpeed = Stats().Own("walkAnToSpeed");
    ownerSpeed = Stats().Own("walkSpeed");
    // DefSpeed returns ownerSpeed, so this has to follow the assignment above.
    Speed(DefSpeed());
}

void DiggerZombie::CheckState() {
    ZombieBase::CheckState();
    // Without its pickaxe it bites with its hands ("eat2"): the pickaxe's blow bites only while
    // it holds one.
    if (state == ZombieState::Attack && !HasPickaxe()) SetAnimatorChange(ZombieChange::SecondAttack);
}

void DiggerZombie::SpecialAnimEvent1() {
    if (state == ZombieState::Attack && HasPickaxe()) Attack(false);
}

// --- the pickaxe, the helmet, damage ---------------------------------------------------------------

ZombiePart DiggerZombie::GetEquipSprite(bool needClearEquip) {
    // A dead digger, or one whose pickaxe is already gone, yields an empty part.
    if (hp <= 0 || !HasPickaxe()) return {};
    // Copied before the pickaxe is hidden, so the caller still receives the part. With
    // needClearEquip false this is a mere query.
    ZombiePart axe = pickaxe;
    if (needClearEquip) {
        pickaxe.Show(false);
        // Once the rise has begun, hiding the pickaxe is enough: MoveOut finds it missing at the
        // end and does not turn the digger back.
        if (isDigging) {
            StopRoutine(rise_);
            rise_ = StartRoutine(NopickaxeOutDirt());
        }
    }
    return axe;
}

eng::Routine DiggerZombie::NopickaxeOutDirt() {
    // From here FixedUpdate does nothing, so it can neither free the frozen digger nor start a
    // second rise.
    isDigging = false;
    anCanMove = false;
    if (animator) animator->SetSpeed(0.0f);  // it freezes, puzzled
    eng::Animator* q = QuestionMark.Get();
    if (q) {
        q->gameObject()->SetActive(true);
        q->Play("question", 0.0f);
    }
    // Waits for one full play of the question mark; without one the rise follows at once.
    while (q && q->normalizedTime() < 1.0f) {
        co_await eng::FixedStep();
        q = QuestionMark.Get();
    }
    if (q) q->gameObject()->SetActive(false);
    // The animator was stopped above and has to run again before StartRise plays "drill".
    ResetAnimationSpeed();
    // StartRise stops whatever rise_ holds. Clearing the handle first keeps it from stopping this
    // routine, which is still running.
    rise_ = {};
    StartRise();
}

void DiggerZombie::SpriteChangeEvent(const eng::Sprite& nextSprite) {
    const std::string& shown = EquipRenderer.Picture().path;
    const bool wearing =
        EquipRenderer.Shown() && (shown == hat1.path || shown == hat2.path || shown == hat3.path);
    // The helmet drops when its last stage gives way to an empty picture; a change from hat1 to
    // hat2 drops nothing.
    if (wearing && nextSprite.empty()) DropEquip(EquipRenderer);
    if (nextSprite.empty() || nextSprite.path == hat3.path)
        if (eng::Light2D* lamp = HatLight.Get()) lamp->SetEnabled(false);  // the lamp breaks
}

void DiggerZombie::HpReduceEvent(bool /*isHard*/, bool HitSound) {
    StandardHitReaction(Stats().armBelow, lostArm, HitSound);
}

void DiggerZombie::PlaceCharred() {
    // Burnt underground it leaves nothing behind.
    if (!isDigging)
        if (eng::GameObject* obj = PoolManager::Instance().GetObj(GameConf::Get().CharredZombie))
            if (auto* corpse = obj->GetComponent<CharredZombie>()) {
                corpse->InitCharred(CharredZombie::kDigger, Position(), kCharredOffset, SortOrder(),
                                    isFacingLeft);
                if (eng::ClipPlayer* clip = corpse->ClipController()) {
                    // Read before DirectDead below, while the pickaxe still shows whether the
                    // digger held it.
                    clip->SetSequence(HasPickaxe() ? "pickaxe" : "nopickaxe");
                    clip->Restart();
                }
            }
    DirectDead({.canDropItem = true, .synClient = true});
}

LAWN_REGISTER_ZOMBIE(DiggerZombie)

void DiggerZombie::BindFields(eng::BehaviourBinder<DiggerZombie>& b) {
    b.Field("hat1", &DiggerZombie::hat1)
        .Field("hat2", &DiggerZombie::hat2)
        .Field("hat3", &DiggerZombie::hat3)
        .Field("arm", &DiggerZombie::arm)
        .Field("lostArm", &DiggerZombie::lostArm)
        .Field("dirtRenderer", &DiggerZombie::dirtRenderer)
        .Field("anim", &DiggerZombie::anim)
        .Field("QuestionMark", &DiggerZombie::QuestionMark)
        .Field("HatLight", &DiggerZombie::HatLight)
        .Field("mask", &DiggerZombie::mask)
        .Field("normalHead", &DiggerZombie::normalHead);
}
