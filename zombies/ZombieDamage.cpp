// Damage, equipment stages, flashes and death of the zombie base.
#include "core/AudioConf.h"
#include "core/GameConf.h"
#include "core/Grid.h"
#include "core/PoolManager.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "plants/Splat.h"
#include "zombies/CharredZombie.h"
#include "zombies/ZombieBase.h"

namespace {
// Peak of the flash, where 1.0 is the resting brightness; the fade loops run only while the target
// is above 1.
constexpr float kHitFlash = 1.5f;
constexpr float kCleanerPuffLife = 2.0f;  // seconds the puff of a cleaner's kill stays

// Hits on a dizzy zombie do half as much again, truncated (15 -> 22).
int DizzyDamage(int v) { return static_cast<int>(static_cast<double>(v) * 1.5); }

// The stage shown for a value: the last in list order whose threshold is at or above it; -1
// when the value lies above the first threshold.
int StageOf(const std::vector<int>& stages, int value) {
    // With stages {300, 200, 100}, a value of 350 gives -1, 150 gives 1 and 100 gives 2. The
    // thresholds have to fall along the list, because a later match replaces an earlier one.
    int stage = -1;
    for (size_t i = 0; i < stages.size(); ++i)
        if (stages[i] >= value) stage = static_cast<int>(i);
    return stage;
}
}  // namespace

// --- hits -------------------------------------------------------------------------------------

void ZombieBase::Hurt(int attackValue, eng::Vec2 dirction, bool isHard, bool HitSound) {
    // The order matters: HandleHurt adjusts the raw value first, the dizzy bonus works on its
    // result, and invincibility then wipes out both. A hit brought down to 0 still flashes but
    // raises no reduce event.
    int v = HandleHurt(attackValue, dirction);
    if (isDizzy) v = DizzyDamage(v);
    if (Invincible()) v = 0;
    // A hit is frontal when it travels against the way the zombie faces. With x at 0, as for
    // callers that pass {0, 0}, neither test holds and the hit goes past the shield to the body.
    bool fromFront = isFacingLeft ? dirction.x > 0.0f : dirction.x < 0.0f;
    if (doorHp > 0 && fromFront) {
        DoorBrightnessEffect(kHitFlash);
        DoorHp(doorHp - v);
        if (v > 0) DoorHpReduceEvent();
    } else {
        BrightnessEffect(kHitFlash);
        Hp(hp - v);
        if (v > 0) HpReduceEvent(isHard, HitSound);
    }
}

void ZombieBase::BoomHurt(int attackValue, bool HitSound) {
    if (onlyBoomHurt) {
        Hurt(attackValue, {0.0f, 0.0f}, true, false);
        return;
    }
    // A blast skips HandleHurt and the shield and is taken straight off the body's points.
    int v = attackValue;
    if (isDizzy) v = DizzyDamage(v);
    bool invincible = Invincible();
    if (invincible) v = 0;
    // A zombie already dead (its death clip still playing) only loses points: it dies once.
    if (!invincible && v >= hp && state != ZombieState::Dead) {
        // The record is sent before the guest check and before any local change, so a guest leaves
        // its own copy untouched until the host's record arrives.
        SendSyn(1, 1);
        if (IsClient()) return;  // the host's record kills it here
        state = ZombieState::Dead;
        // In water the body goes at once; on land PlaceCharred keeps it standing for a moment.
        if (inWater)
            Dead(true, 0.0f);
        else
            PlaceCharred();
        return;
    }
    Hp(hp - v);
    HpReduceEvent(false, HitSound);
    BrightnessEffect(kHitFlash);
}

// --- hit points and stages ----------------------------------------------------------------------

void ZombieBase::HpStage(int value, const std::vector<int>& stages,
                         const std::vector<eng::Sprite>& stageSprites, int& current,
                         const ZombiePart& renderer) {
    int stage = StageOf(stages, value);
    // A value above the first threshold changes nothing, so points that rise again don't restore
    // the intact picture here; the setters call FullStage for that.
    if (stage < 0 || stage == current) return;
    eng::Sprite next = static_cast<size_t>(stage) < stageSprites.size() ? stageSprites[stage] : eng::Sprite{};
    // Runs while the renderer still holds the old picture and current the old stage, so a handler
    // can read what is being replaced.
    SpriteChangeEvent(next);
    renderer.SetPicture(next);  // none hides the piece
    current = stage;
}

void ZombieBase::FullStage(const std::vector<int>& stages, const std::vector<eng::Sprite>& stageSprites,
                           const ZombiePart& renderer) {
    // Shows the first stage picture, or hides the piece when the kind has no stages or its first
    // picture is empty.
    if (!renderer) return;
    if (!stages.empty() && !stageSprites.empty() && !stageSprites.front().empty())
        renderer.SetPicture(stageSprites.front());
    else
        renderer.Show(false);
}

void ZombieBase::Hp(int value) {
    hp = value;
    HpStage(value, HpState, E1HpStateSprite, currHpState, EquipRenderer);
    if (value == MaxHP()) FullStage(HpState, E1HpStateSprite, EquipRenderer);
    // Beyond this point the zombie is dying. Butter, ice and dizziness end before the Dead state
    // starts, so none of them outlasts the change.
    if (value > 0 || IsClient()) return;  // a guest's zombie dies by the host's records
    if (isButter) UnButter();
    if (isIcetrap) UnIce();
    if (isDizzy) EndDizzy();
    // Passing exactly 0 updates the shield's picture without any spill, so DoorHp does not call
    // back into Hp.
    if (doorHp > 0) DoorHp(0);
    if (state != ZombieState::Dead) State(ZombieState::Dead);
}

void ZombieBase::DoorHp(int value) {
    if (Invincible()) return;
    // Must be stored before the spill: Hp tests doorHp > 0, and the old value would make it call
    // DoorHp again. A shield at 20 hit for 50 becomes -30, and a body at 200 drops to 170.
    doorHp = value;  // kept below 0: the rest spills into the body
    if (value < 0) Hp(value + hp);
    HpStage(value, DoorHpState, DoorHpStateSprite, currDoorHpState, DoorRenderer);
    if (value == MaxDoorHp) FullStage(DoorHpState, DoorHpStateSprite, DoorRenderer);
}

// --- flashes and colours ------------------------------------------------------------------------

void ZombieBase::SetAllColor(eng::Color color) {
    for (auto& s : sprites)
        if (s) s->SetColor(color);
}

void ZombieBase::SetAllBrightness(float value, const eng::Renderer* noThis) {
    for (auto& s : sprites)
        if (s && s.Get() != noThis) s->SetFloat("_Brightness", value);
}

void ZombieBase::BrightnessEffect(float targetBright) {
    if (!gameObject()->activeInHierarchy()) return;
    // The running flash is stopped first, so two routines never write the same brightness in turn.
    StopRoutine(BrightRoutine);
    BrightRoutine = StartRoutine(BrightRoutineBody(targetBright));
}

void ZombieBase::DoorBrightnessEffect(float targetBright) {
    if (!gameObject()->activeInHierarchy()) return;
    StopRoutine(DoorBrightRoutine);
    DoorBrightRoutine = StartRoutine(DoorBrightRoutineBody(targetBright));
}

eng::Routine ZombieBase::BrightRoutineBody(float target) {
    // A shield drawn by a renderer of its own keeps its own flash; one drawn as a part of the
    // body's clip flashes with the body.
    const eng::Renderer* door = DoorRenderer.slot.empty() ? DoorRenderer.renderer.Get() : nullptr;
    // Starting from the brightness now shown lets a hit during a flash carry on from there instead
    // of jumping back to 1. The first live sprite stands for the whole body.
    float b = 1.0f;
    for (auto& s : sprites)
        if (s) {
            b = s->GetFloat("_Brightness");
            break;
        }
    // Climbs by 0.1 per fixed step, so from 1.0 to 1.5 takes about five steps, then falls by the
    // same amount.
    while (b < target) {
        b += 0.1f;
        SetAllBrightness(b, door);
        co_await eng::FixedStep();
    }
    while (target > 1.0f) {
        target -= 0.1f;
        SetAllBrightness(target, door);
        co_await eng::FixedStep();
    }
    // Repeated 0.1 steps don't land exactly on 1 in floating point, so the resting value is
    // written outright.
    SetAllBrightness(1.0f, door);
    BrightRoutine = {};
}

eng::Routine ZombieBase::DoorBrightRoutineBody(float target) {
    // Held as a reference and tested after each wait, since the renderer can go away between
    // steps.
    eng::Ref<eng::Renderer> door = DoorRenderer.renderer;
    float b = door ? door->GetFloat("_Brightness") : 1.0f;
    while (b < target) {
        float dt = co_await eng::FixedStep();
        // Scaled by time, unlike the body's flash: a step of 0.02 s gives the same 0.1.
        b += 5.0f * dt;
        if (door) door->SetFloat("_Brightness", b);
    }
    while (target > 1.0f) {
        float dt = co_await eng::FixedStep();
        target -= 5.0f * dt;
        if (door) door->SetFloat("_Brightness", target);
    }
    if (door) door->SetFloat("_Brightness", 1.0f);
    DoorBrightRoutine = {};
}

void ZombieBase::StandardHitReaction(int armThreshold, const eng::Sprite& lostArm, bool HitSound) {
    // LoseForearm hides the lower arm, so the Shown test keeps later hits from repeating the loss.
    if (hp < armThreshold && LowArmRenderer.Shown()) LoseForearm(lostArm);
    if (!HitSound) return;
    PlayAudio(Splat::Pick(world().random()));
}

void ZombieBase::ShowWholeArm(const eng::Sprite& upperArm) {
    UpArmRenderer.SetPicture(upperArm);
    MidArmRenderer.Show(true);
    LowArmRenderer.Show(true);
}

void ZombieBase::LoseForearm(const eng::Sprite& stump) {
    // Comes first because the falling arm copies the pictures of the pieces that are hidden below.
    DropArm();
    UpArmRenderer.SetPicture(stump);
    MidArmRenderer.Show(false);
    LowArmRenderer.Show(false);
}

void ZombieBase::PlaySplat() const {
    const AudioConf& a = AudioConf::Get();
    // The generator is the world's own, so adding or dropping a draw here shifts the results of
    // whatever draws next.
    eng::Random& rng = world().random();
    if (rng.Range(0, 3) < 2)
        PlayAudio(rng.Range(0, 2) == 0 ? a.splat2 : a.splat3);
    else
        PlayAudio(a.splat1);
}

void ZombieBase::ClearStages() {
    // With no thresholds StageOf returns -1, so HpStage leaves the pictures alone and FullStage
    // hides the piece.
    HpState.clear();
    E1HpStateSprite.clear();
    DoorHpState.clear();
    DoorHpStateSprite.clear();
    MaxDoorHp = 0;
}

void ZombieBase::PlaceCorpse(int kind, eng::Vec2 offset) {
    if (eng::GameObject* obj = PoolManager::Instance().GetObj(GameConf::Get().CharredZombie))
        if (auto* corpse = obj->GetComponent<CharredZombie>())
            corpse->InitCharred(kind, Position(), offset, SortOrder(), isFacingLeft);
    // Called last because the death may return this object to the pool, while the corpse still
    // needs its position, sort order and facing. With synClient set, guests run it too and no
    // record is sent.
    DirectDead({.canDropItem = true, .synClient = true});
}

// --- falling parts ------------------------------------------------------------------------------

ZombieDropInfo ZombieBase::DropInfo() const {
    ZombieDropInfo info;
    info.sortOrder = SortOrder();
    info.grid = currGrid;
    eng::Vec2 own = transform()->localScale();
    // The drop is drawn at the product of both scales: an own scale of {2, 1} and a clip scale of
    // {0.5, 0.5} give {1, 0.5}.
    eng::Vec2 anim{1.0f, 1.0f};
    if (eng::Transform* t = AnimTranform()) anim = t->localScale();
    info.scale = {own.x * anim.x, own.y * anim.y};
    info.isFacingLeft = isFacingLeft;
    return info;
}

void ZombieBase::StartDropEffect(const TemplateRef& tmpl, ZombieDropInfo info) {
    // Callers that hide pieces beforehand supply the pictures themselves; for the others they are
    // read here, so the pieces must still be showing.
    if (info.pictures.size() != info.parts.size()) {
        info.pictures.clear();
        for (const ZombiePart& p : info.parts) info.pictures.push_back(p.Picture());
    }
    eng::GameObject* go = PoolManager::Instance().GetObj(tmpl);
    if (!go) return;  // no template: logged by the pool, the part just disappears
    go->transform()->SetPosition(Position());
    for (auto& c : go->components()) {
        if (auto* effect = dynamic_cast<ZombieDropEffect*>(c.get())) {
            effect->StartDrop(info);
            return;
        }
    }
    eng::Log::Error("zombie: template " + tmpl.name() + " has no drop effect behaviour");
    // The object was already taken from the pool, so it goes back instead of lingering in the
    // scene.
    PoolManager::Instance().PushObj(tmpl, go);
}

void ZombieBase::DropArm() {
    // The mark limits the arm to one drop, however many hits fall below the threshold.
    if (isDropArm) return;
    isDropArm = true;
    ZombieDropInfo info = DropInfo();
    info.parts = {MidArmRenderer, LowArmRenderer};
    StartDropEffect(GameConf::Get().ArmDropEF, std::move(info));
}

void ZombieBase::DropHead() {
    if (isDropHead) return;
    isDropHead = true;
    ZombieDropInfo info = DropInfo();
    info.parts.push_back(HeadRenderer);
    // The head goes first in the list and is skipped here, so it isn't dropped twice.
    for (const ZombiePart& s : headSprites)
        if (!(s == HeadRenderer)) info.parts.push_back(s);
    for (const ZombiePart& p : info.parts) info.pictures.push_back(p.Picture());  // before hiding
    for (const ZombiePart& s : headSprites) s.Show(false);
    StartDropEffect(GameConf::Get().HeadDropEF, std::move(info));
    PlayAudio(AudioConf::Get().DropHead);
}

void ZombieBase::DropEquip(const ZombiePart& piece) {
    // Keeps no mark of its own and leaves the piece showing; the caller decides when to drop and
    // hide it.
    ZombieDropInfo info = DropInfo();
    info.parts.push_back(piece);
    StartDropEffect(GameConf::Get().EquipDropEF, std::move(info));
}

// --- death --------------------------------------------------------------------------------------

void ZombieBase::PlaceCharred() {
    // The one-second delay keeps the object out of the pool while its frozen, blackened figure is
    // seen.
    Dead(true, 1.0f);
    if (animator) animator->SetSpeed(0.0f);
    SetAllColor({0.0f, 0.0f, 0.0f, 1.0f});
}

void ZombieBase::DirectDead(const DeadHow& how) {
    // A guest acts only on calls marked synClient. Otherwise the record carries the drop flag and
    // the delay, so the other side can repeat the same death.
    if (IsClient() && !how.synClient) return;
    if (!how.synClient) SendSyn(1, 2, how.canDropItem ? 1 : 0, {how.delay, 0.0f});
    Dead(how.canDropItem, how.delay);
}

void ZombieBase::Dead(bool canDropItem, float delay) {
    if (diedThisLife_) return;  // a life ends once: no second coin roll or pool return
    diedThisLife_ = true;
    // 1.
    hp = 0;
    // With the collider off, the lane queries that ask for one pass this zombie over.
    if (capsuleCollider2D) capsuleCollider2D->SetEnabled(false);
    // 2.
    ZombieOnDead(canDropItem);
    // 3.
    ZombieHooks* hooks = ZombieHooks::Find();
    if (canDropItem && hooks && hooks->dropCoin) {
        eng::Vec2 p = Position();
        hooks->dropCoin(p.x, p.y, false);
    }
    // 4. Nothing of this life may fire later, not even on the copy's next life.
    StopAllRoutines();
    CancelInvoke();
    // The stopped routines can't clear their own handles, so this is done for them.
    changeLineRoutine = frozenRoutine = icetrapRoutine = butterRoutine = dizzyRoutine = {};
    BrightRoutine = DoorBrightRoutine = yuckRoutine_ = {};
    // The cell is cleared before LaneChanged, so an index built from the new stamp no longer
    // places this zombie in a lane.
    currGrid = nullptr;
    LaneChanged();
    // 5.
    if (hooks && hooks->removeZombie) hooks->removeZombie(this);
    // 6.
    if (delay != 0.0f && gameObject()->activeInHierarchy())
        deadRoutine_ = StartRoutine(DeadDelay(delay));
    else
        ReturnToPool();
}

eng::Routine ZombieBase::DeadDelay(float delay) {
    co_await eng::Wait(delay);
    // Has to start after StopAllRoutines in Dead, which would otherwise end this wait and leave
    // the zombie out of the pool.
    deadRoutine_ = {};
    ReturnToPool();
}

void ZombieBase::ReturnToPool() {
    // Guards against pushing one object twice, which could hand it out as two zombies.
    if (inPool_) return;
    inPool_ = true;
    eng::GameObject* go = gameObject();
    if (Template().Resolve())
        PoolManager::Instance().PushObj(Template(), go);
    else
        world().Destroy(go);
}

void ZombieBase::CleanerDead(bool synClient) {
    if (IsClient() && !synClient) return;
    if (!synClient && state != ZombieState::Dead) SendSyn(1, 3);
    // A fresh puff (not pooled) that goes once it has played.
    const TemplateRef& puffRef = GameConf::Get().ImitaterParticle;
    if (puffRef.HasBuilder())
        if (eng::GameObject* puff = puffRef.Instantiate()) {
            puff->transform()->SetPosition(Position());
            world().Destroy(puff, kCleanerPuffLife);
        }
    // On the host this ends the effects and enters the Dead state; on a guest Hp returns early and
    // the Dead call below does the work.
    Hp(0);
    Dead(true, 0.0f);
}

void ZombieBase::GameOverFakeDeath() {
    // Freezes the zombie where it stands: its points, cell and list entry are left as they are.
    if (animator) animator->SetSpeed(0.0f);
    IsOVer = true;
    StopAllRoutines();
    CancelInvoke();
}
