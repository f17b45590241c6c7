/*
 * Moves a zombie through two phases, with a ladder and without, told apart by doorHp. While it
 * eats, FixedUpdate on the host looks for a tough cell and starts the placing clip; the clip's
 * event then sets the ladder on the cell, empties the door and slows the walk. Guests follow by
 * two sync codes, one for the start of the clip and one for the ladder being set. However the
 * ladder goes, by damage, magnet or placing, doorHp ends at zero, and SpriteChangeEvent handles
 * the picture's end through LoseLadder.
 */
#include "zombies/LadderZombie.h"

#include "core/AudioConf.h"
#include "core/Grid.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/World.h"
#include "net/NetRecords.h"
#include "plants/PlantBase.h"
#include "zombies/CharredZombie.h"
#include "zombies/ZombieManager.h"
#include "zombies/ZombieRegistry.h"

namespace {
constexpr eng::Vec2 kCharredOffset{-0.74f, 1.45f};
constexpr float kTough = 1000.0f;
// The kind's own sync codes (SynCode[0] 2).
constexpr int kCodePlacing = 0;
constexpr int kCodeSet = 1;
}  // namespace

bool LadderZombie::IsToughCell(const Grid* cell) {
    const PlantBase* main = cell ? cell->CurrPlantBase() : nullptr;
    if (!main) return false;
    // Full hit points count, not what is left, so a badly eaten plant still qualifies. A main
    // plant of 300 wrapped in one of 4000 makes the cell tough; without a main plant the cell
    // fails at once.
    auto tough = [](const PlantBase* p) { return p && p->MaxHp() >= kTough; };
    return tough(main) || tough(main->ProtectPlant.Get()) || tough(main->CarryPlant.Get());
}

void LadderZombie::BindParts() {
    eng::ClipPlayer* clip = BindBodyParts();
    if (!clip) return;
    DoorRenderer = {clip, "_DoorTex"};
}

void LadderZombie::InitZombieHpState() {
    BindParts();
    placing_ = false;
    defSpeed = Stats().speed;
    if (GameIsStart()) Speed(defSpeed);
    canLadder = true;
    needDropDoor = true;
    ShowWholeArm(normalArm);
    ClearStages();
    EquipRenderer = {};
    FillDoorStages({ladder1, ladder2, ladder3});
}

bool LadderZombie::ShowsLadder() const {
    const std::string& shown = DoorRenderer.Picture().path;
    // The empty test keeps a blank layer from matching a stage whose picture was not set.
    return DoorRenderer.Shown() && !shown.empty() &&
           (shown == ladder1.path || shown == ladder2.path || shown == ladder3.path);
}

void LadderZombie::CheckState() {
    ZombieBase::CheckState();
    if (state == ZombieState::Dead) return;
    // The placing clip plays to its event whatever the meal does meanwhile: cut short, it would
    // never set the ladder nor let the zombie try again.
    if (placing_) {
        SetAnimatorChange(ZombieChange::Special);
        return;
    }
    const bool holding = doorHp > 0;
    if (state == ZombieState::Walk)
        SetAnimatorChange(holding ? ZombieChange::Walk : ZombieChange::SecondWalk);
    if (state == ZombieState::Attack)
        SetAnimatorChange(holding ? ZombieChange::Attack : ZombieChange::SecondAttack);
}

void LadderZombie::FixedUpdate() {
    // canLadder makes this a single decision: it is cleared when the clip starts and given back at
    // the clip's event if the ladder could not be set.
    if (IsOVer || IsClient() || !canLadder || state != ZombieState::Attack || doorHp <= 0 || IsHeld()) return;
    Grid* cell = AttackGrid.Get();
    // A zombie facing left checks the right side, the same side SpecialAnimEvent1 uses when it
    // passes isLeft = !isFacingLeft. A ladder already there means there is nothing to place.
    if (!cell) return;
    // The side it comes from: the right one while it walks left.
    if (isFacingLeft ? cell->HaveRightLadder() : cell->HaveLeftLadder()) return;
    if (!IsToughCell(cell)) return;
    canLadder = false;
    StartPlacing();
    SendSyn(2, kCodePlacing);
}

void LadderZombie::StartPlacing() {
    placing_ = true;
    anCanMove = false;  // the placing clip stands; the walk's own events let it move again
    SetAnimatorChange(ZombieChange::Special);
}

void LadderZombie::SpecialAnimEvent1() {
    if (!placing_ || state == ZombieState::Dead) return;
    // Cleared before CheckState or the walk state is asked for, because CheckState keeps forcing
    // the placing clip as long as it is set.
    placing_ = false;
    if (IsClient()) {
        // The host's code sets the ladder here; until then it goes on as it was.
        CheckState();
        return;
    }
    // The cell is tested again because its plant may have gone during the clip. If it fails, the
    // zombie keeps its ladder, walks on and may try at another cell.
    canLadder = true;
    Grid* cell = AttackGrid.Get();
    if (cell && IsToughCell(cell)) {
        cell->SetLadder({.isLeft = !isFacingLeft, .isHave = true});
        canLadder = false;
        // Must come before DoorHp(0): SpriteChangeEvent reads it to decide whether a falling
        // ladder is spawned.
        needDropDoor = false;
        DoorHp(0);  // the ladder's end runs, without a falling ladder
        defSpeed = Stats().Own("walkSpeed");
        Speed(defSpeed);
        PlayAudio(AudioConf::Get().placeLadder);
        SendSyn(2, kCodeSet);
    }
    State(ZombieState::Walk);
}

void LadderZombie::OnlineSyn(const SynItem& syn) {
    if (syn.SynCode[0] != 2) return;
    if (syn.SynCode[1] == kCodePlacing) {
        // The attack state is set first so that the placing clip is the last animator code asked
        // for.
        State(ZombieState::Attack);
        StartPlacing();
    } else if (syn.SynCode[1] == kCodeSet) {
        // The host's code may arrive before this guest's own clip event; clearing placing_ makes
        // that later event do nothing.
        placing_ = false;
        canLadder = false;
        needDropDoor = false;
        DoorHp(0);
        defSpeed = Stats().Own("walkSpeed");
        Speed(defSpeed);
        State(ZombieState::Walk);
        PlayAudio(AudioConf::Get().placeLadder);
    }
}

ZombiePart LadderZombie::GetEquipSprite(bool needClearEquip) {
    if (doorHp <= 0) return {};
    ZombiePart ladder = DoorRenderer;
    if (needClearEquip) {
        // The magnet carries the ladder off, so none may fall as well. The part to return was
        // copied beforehand.
        needDropDoor = false;
        DoorHp(0);
    }
    return ladder;
}

void LadderZombie::SpriteChangeEvent(const eng::Sprite& nextSprite) {
    // Reacts only to the door layer going blank with no door points left, while the layer still
    // shows a ladder stage. Other picture changes pass by.
    if (doorHp > 0 || !nextSprite.empty() || !ShowsLadder()) return;
    if (needDropDoor) DropEquip(DoorRenderer);
    LoseLadder();
}

void LadderZombie::LoseLadder() {
    // The forearm has to be shown before the last line here tests it. That line makes up for an
    // arm loss HpReduceEvent held back: hit points may have sunk below armBelow while the ladder
    // was up.
    if (!isDropArm) LowArmRenderer.Show(true);
    defSpeed = Stats().Own("walkSpeed");
    Speed(defSpeed);
    if (state == ZombieState::Walk) SetAnimatorChange(ZombieChange::SecondWalk);
    if (state == ZombieState::Attack) SetAnimatorChange(ZombieChange::SecondAttack);
    if (hp < Stats().armBelow && LowArmRenderer.Shown()) LoseForearm(lostArm);
}

void LadderZombie::HpReduceEvent(bool /*isHard*/, bool HitSound) {
    // While it still has its ladder it keeps its forearm.
    if (doorHp <= 0)
        StandardHitReaction(Stats().armBelow, lostArm, HitSound);
    else if (HitSound)
        PlaySplat();
}

void LadderZombie::DoorHpReduceEvent() {
    const AudioConf& a = AudioConf::Get();
    PlayAudio(world().random().Range(0, 2) == 0 ? a.ShieldHit1 : a.ShieldHit2);
}

void LadderZombie::PlaceCharred() { PlaceCorpse(CharredZombie::kNormal, kCharredOffset); }

LAWN_REGISTER_ZOMBIE(LadderZombie)

void LadderZombie::BindFields(eng::BehaviourBinder<LadderZombie>& b) {
    b.Field("ladder1", &LadderZombie::ladder1)
        .Field("ladder2", &LadderZombie::ladder2)
        .Field("ladder3", &LadderZombie::ladder3)
        .Field("normalArm", &LadderZombie::normalArm)
        .Field("lostArm", &LadderZombie::lostArm)
        .Field("normalHead", &LadderZombie::normalHead)
        .Field("yuckHead", &LadderZombie::yuckHead);
}
