/*
 * Controls a crocodile that swims, turns or lands at the shore, can be thrown in, and bites by
 * lunging at its target. In an attack SpecialAnimEvent4 makes the lunge, SpecialAnimEvent1 bites
 * and starts the chewing, and ChewEnd brings it back and lets it walk again. The host times the
 * meal and sends its start and end, which OnlineSyn replays on clients. Throw, lunge and chewing
 * all hold dontChangeState while they last, so each way out has to release it.
 */
#include "zombies/Crocodile.h"

#include <algorithm>
#include <cmath>

#include "core/AudioConf.h"
#include "core/EFObj.h"
#include "core/GameConf.h"
#include "core/Grid.h"
#include "core/LV.h"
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
#include "net/NetRecords.h"
#include "plants/PlantBase.h"
#include "zombies/ZombieRegistry.h"

namespace {
// The kind's own sync codes (SynCode[0] 2).
constexpr int kCodeChewEnd = 0;
constexpr int kCodeChew = 1;
constexpr int kCodeSpeed = 2;
// Values for SetAnimatorChange, a separate set from the sync codes above: the two zeros do not
// clash.
constexpr int kChangeChew = 0;
constexpr int kChangeLand = 11;
constexpr int kChangeSwim = 12;
}  // namespace

// Whole-number division drops the remainder, and the base time is added after it. A plant's hit
// points are capped at one bite, so a plant tougher than kBite takes no longer to chew than one
// with exactly kBite; a zombie's are not capped.
int Crocodile::ChewSeconds(int victimHp, bool zombie) {
    if (zombie) return victimHp / kChewDivisor + kZombieChewBase;
    return std::min(victimHp, static_cast<int>(kBite)) / kChewDivisor + kPlantChewBase;
}

// --- set-up -----------------------------------------------------------------------------------

void Crocodile::InitZombieHpState() {
    if (eng::ClipPlayer* clip = BindBodyParts(nullptr, false)) BodyRenderer = {clip, "_BodyTex"};
    ClearStages();
    EquipRenderer = {};
    // A meal pending from the last life must not reach ChewEnd in this one, where it would force
    // the new crocodile to walk.
    StopRoutine(chewRoutine_);
    chewRoutine_ = {};
    lunged_ = false;
    needMove = false;
    // UpdateThis asks the shore rule while this is false, so a fresh crocodile starts with the
    // rule off until InWaterChangeEvent sees it enter the water.
    needInWater = true;
    canIce = true;  // a thrown one refused it until it landed
    if (capsuleCollider2D) capsuleCollider2D->SetEnabled(true);
    Look(false);
}

// The speed is rolled once and kept in RandomSpeed, so ServerInitInfo can send the same figure to
// clients instead of each rolling its own.
void Crocodile::NeedSynInit() {
    const ZombieStats& row = Stats();
    RandomSpeed = row.rollsSpeed ? world().random().Range(row.speedMin, row.speedMax) : row.speed;
}

void Crocodile::ServerInitInfo() { SendSyn(2, kCodeSpeed, 0, {RandomSpeed, 0.0f}); }

void Crocodile::Look(bool water) { BodyRenderer.SetPicture(water ? WaterBody : NormalBody); }

void Crocodile::InWaterChangeEvent() {
    if (state == ZombieState::Dead) return;
    // Once swimming the base no longer takes it out of the water: the shore rule decides.
    needInWater = !inWater;
    Look(inWater);
    SetAnimatorChange(inWater ? kChangeSwim : kChangeLand);
    // While it swims the collider is off, and it comes back on land.
    if (capsuleCollider2D) capsuleCollider2D->SetEnabled(!inWater);
}

void Crocodile::CheckState() {
    ZombieBase::CheckState();
    if (state == ZombieState::Walk) {
        Look(inWater);
        SetAnimatorChange(inWater ? kChangeSwim : kChangeLand);
    } else if (state == ZombieState::Attack) {
        SetAnimatorChange(ZombieChange::Attack);
    } else if (state == ZombieState::Dead) {
        // A dead crocodile chews no more: the pending end of its meal goes with it.
        StopRoutine(chewRoutine_);
        chewRoutine_ = {};
    }
}

// --- the frame step: the shore and the throw ---------------------------------------------------

void Crocodile::UpdateThis() {
    if (state == ZombieState::Dead || IsOVer) return;
    // The lock keeps the shore rule from turning the crocodile round in the middle of a lunge, a
    // meal or a throw.
    if (inWater && !needInWater && !dontChangeState) ShoreRule();
    if (needMove) Flight();
}

void Crocodile::ShoreRule() {
    // 1.
    const LV* lv = LV::Instance();
    if ((lv && lv->CurrLVType != LVType::Normal) || isHypno) {
        // Setting the flag ends the rule for this swim, because UpdateThis no longer asks it, and
        // the base may take the crocodile ashore.
        needInWater = true;
        return;
    }
    Grid* cell = CurrGrid();
    if (!cell) return;
    // 2.
    const Grid* next = nextGrid.Get();
    // Open water ahead means it is not at the shore yet, so the question is put off to a later
    // frame.
    if (next && next->isNoIceWater()) return;
    const float x = Position().x;
    // 3. and 4. The turn keeps the crocodile where it is (see docs/game-zombie-kinds.md).
    auto turn = [this] {
        // The x is saved before GoBack and restored after it, while the y is the one GoBack
        // leaves.
        const eng::Vec2 at = Position();
        GoBack();
        transform()->SetPosition({at.x, Position().y});
    };
    if (isFacingLeft) {
        // Facing left it swims on until it is less than kTurnReach right of the cell's centre.
        // There the column decides: from kAshoreColumn up it goes ashore, below that it turns.
        if (x >= cell->Position.x + kTurnReach) return;
        if (cell->Point.x >= kAshoreColumn)
            needInWater = true;
        else
            turn();
    } else if (x > cell->Position.x - kTurnReach) {
        turn();
    }
}

void Crocodile::Flight() {
    anCanMove = false;
    const eng::Vec2 p = Position();
    const float dis = eng::Vec2::Distance(p, groundPos);
    // The small limit avoids dividing by zero when it is already at the goal.
    const eng::Vec2 dir = dis > 1e-5f ? (groundPos - p) * (1.0f / dis) : eng::Vec2{0.0f, 0.0f};
    transform()->SetPosition(p + dir * (kFlightSpeed * world().time().deltaTime));
    // Landing is the step that takes it below the goal's height: 0.1 above it, a straight drop of
    // 0.3 ends 0.2 below and counts as landed.
    if (Position().y >= groundPos.y) return;
    needMove = false;
    if (capsuleCollider2D) capsuleCollider2D->SetEnabled(true);
    // The lock comes off before the state is set to Walk; ChewEnd keeps the same order.
    dontChangeState = false;
    anCanMove = true;
    State(ZombieState::Walk);
    canIce = true;
    if (Shadow) Shadow->SetEnabled(true);
}

// Switches off ice, shadow, collider and state changes for the flight. Flight restores the same
// four on landing, so the two lists must stay matched.
void Crocodile::ThrowInit(eng::Vec2 goal) {
    canIce = false;
    dontChangeState = true;
    if (Shadow) Shadow->SetEnabled(false);
    if (capsuleCollider2D) capsuleCollider2D->SetEnabled(false);
    groundPos = goal;
    needMove = true;
}

// --- the bite -------------------------------------------------------------------------------------

void Crocodile::SpecialAnimEvent4() {
    if (state != ZombieState::Attack) return;
    const eng::Vec2 p = Position();
    // Saved before the jump, since ReturnFromLunge needs the old place. From x 5.6 to a cell at
    // 4.8 it moves to 4.8 and later returns to 5.6. Without an AttackGrid it stays put and lunged_
    // remains false.
    InWaterX = p.x;
    if (Grid* cell = AttackGrid.Get()) {
        dontChangeState = true;
        lunged_ = true;
        transform()->SetPosition({cell->Position.x, p.y});
        transform()->SetZ(0.0f);
    }
    // Read after the jump, so the splash appears where the bite lands.
    const eng::Vec2 at = Position();
    if (eng::GameObject* fx = PoolManager::Instance().GetObj(GameConf::Get().EFObj))
        if (EFObj* ef = fx->GetComponent<EFObj>())
            ef->CreateInit(at.x - 0.65f, at.y + 0.63f, 3, {1, 1, 1, 1}, CurrLine() * 200 + 194);
    PlayAudio(AudioConf::Get().DropWater);
}

void Crocodile::SpecialAnimEvent1() {
    if (state != ZombieState::Attack) return;
    const eng::Vec2 dir = isFacingLeft ? eng::Vec2{-1.0f, 0.0f} : eng::Vec2{1.0f, 0.0f};
    int chew = 0;
    // 1.
    if (ZombieBase* t = hypnoAttackTarget.Get(); t && t->Hp() <= 0) hypnoAttackTarget = nullptr;
    if (ZombieBase* t = hypnoAttackTarget.Get()) {
        // 2.
        chew = ChewSeconds(t->Hp(), true);
        // The chewing time was taken from the hit points before this damage. A zombie that one
        // bite would finish is removed outright, and a tougher one is hurt and survives the bite.
        if (kBite >= static_cast<float>(t->Hp()))
            t->DirectDead({.canDropItem = true});
        else
            t->Hurt(static_cast<int>(kBite), dir, true, true);
    } else if (Grid* cell = AttackGrid.Get()) {
        // 3.
        PlantBase* p = cell->CurrPlantBase();
        // As both flags being equal means opposite sides, a plant on the crocodile's own side
        // leaves chew at 0 and falls into the case below.
        if (p && p->isHypno == isHypno) {
            chew = ChewSeconds(static_cast<int>(p->hp), false);
            p->Hurt(kBite, dir, this, false);
        }
    }
    // 5.
    PlayAudio(AudioConf::Get().crocodileBite);
    if (chew <= 0) {
        // Nothing left to bite (the plant went between the lunge and the bite): back to where it
        // lunged from, and swim or walk on instead of standing locked in its attack.
        ReturnFromLunge();
        dontChangeState = false;
        AttackGrid = nullptr;
        hypnoAttackTarget = nullptr;
        State(ZombieState::Walk);
        return;
    }
    // 4.
    State(ZombieState::Attack);
    dontChangeState = true;
    SetAnimatorChange(kChangeChew);
    // A client starts no timer of its own and chews until the host's end code arrives. A timer
    // still running is stopped first, so two meals cannot both end.
    if (!IsClient()) {
        StopRoutine(chewRoutine_);
        chewRoutine_ = StartRoutine(ChewFor(static_cast<float>(chew)));
    }
    SendSyn(2, kCodeChew);
}

eng::Routine Crocodile::ChewFor(float seconds) {
    co_await eng::Wait(seconds);
    // Cleared before ChewEnd, which stops whatever the handle names: otherwise the routine would
    // be stopping itself while still running.
    chewRoutine_ = {};
    ChewEnd();
}

void Crocodile::ReturnFromLunge() {
    // The flag makes the return happen once per lunge. SpecialAnimEvent5 and ChewEnd may both ask
    // for it, and a second call must not pull a crocodile that has moved on back to the old x.
    if (!lunged_) return;
    lunged_ = false;
    transform()->SetPosition({InWaterX, Position().y});
    transform()->SetZ(0.0f);
}

void Crocodile::SpecialAnimEvent5() {
    if (state == ZombieState::Dead) return;
    ReturnFromLunge();
}

// Reached from the timer on the host and from the sync code on a client. A crocodile that died
// meanwhile is left alone, so it is not set walking again.
void Crocodile::ChewEnd() {
    if (state == ZombieState::Dead) return;
    StopRoutine(chewRoutine_);
    chewRoutine_ = {};
    // The chewing took the animator out of the attack before its return: the crocodile goes
    // back to where it lunged from now.
    ReturnFromLunge();
    dontChangeState = false;
    State(ZombieState::Walk);
    SendSyn(2, kCodeChewEnd);
}

void Crocodile::SpecialAnimEvent2() {
    const AudioConf& a = AudioConf::Get();
    PlayAudio(world().random().Range(0, 2) == 0 ? a.crocodileYell1 : a.crocodileYell2);
}

void Crocodile::SpecialAnimEvent3() { PlayAudio(AudioConf::Get().crocodileYell2); }

void Crocodile::OnlineSyn(const SynItem& syn) {
    if (syn.SynCode[0] != 2) return;
    switch (syn.SynCode[1]) {
        case kCodeChewEnd:
            ChewEnd();
            break;
        case kCodeChew:
            // Repeats the locked chewing pose from the end of SpecialAnimEvent1 without dealing
            // damage.
            State(ZombieState::Attack);
            dontChangeState = true;
            SetAnimatorChange(kChangeChew);
            break;
        case kCodeSpeed:
            // The received speed is stored before DefSpeed is asked for, and Speed then applies
            // the result.
            RandomSpeed = syn.Twofloat.x;
            Speed(DefSpeed());
            break;
        default:
            break;
    }
}

LAWN_REGISTER_ZOMBIE(Crocodile)

void Crocodile::BindFields(eng::BehaviourBinder<Crocodile>& b) {
    b.Field("NormalBody", &Crocodile::NormalBody).Field("WaterBody", &Crocodile::WaterBody);
}
