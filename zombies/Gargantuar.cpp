/*
 * Runs a giant that strikes with a heavy blow and, at half its hit points, throws its rider down
 * the lane. Hits lead through Throw to StartThrow, which only picks the animation; the animation's
 * events then deliver the blow, release the rider and give back movement. The host decides when to
 * throw or to walk on and sends a code for it, which OnlineSyn replays on the other peers. isNoImp
 * is the shared record that the back is empty, and the virtual hooks let another giant kind
 * replace single steps.
 */
#include "zombies/Gargantuar.h"

#include <cmath>

#include "core/AudioConf.h"
#include "core/CameraControl.h"
#include "core/EFObj.h"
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
#include "net/NetRecords.h"
#include "plants/PlantBase.h"
#include "zombies/CharredZombie.h"
#include "zombies/ImpZombie.h"
#include "zombies/ZombieManager.h"
#include "zombies/ZombieRegistry.h"

namespace {
constexpr eng::Vec2 kCharredOffset{-0.8f, 1.65f};
// The kind's own sync codes (SynCode[0] 2).
constexpr int kCodeThrow = 0;
constexpr int kCodeWalk = 1;

// A zombie with its collider off counts as gone even while it has hit points, so the giant stops
// attacking it.
bool LiveZombie(const ZombieBase* z) {
    return z && z->Hp() > 0 && z->capsuleCollider2D && z->capsuleCollider2D->enabled();
}
}  // namespace

void Gargantuar::BindParts() {
    eng::ClipPlayer* clip = BindBodyParts(nullptr);  // its eyes are drawn into the head
    if (!clip) return;
    EquipRenderer = {clip, "_HelmetTex"};
    WeaponRenderer = {clip, "_WeaponTex"};
    BodyRenderer = {clip, "_BodyTex"};
    BindRider(clip);
}

void Gargantuar::BindRider(eng::ClipPlayer* clip) {
    // The rider and its bag are kept in separate lists because the throw hides the first and
    // leaves the second on the back.
    ImpSprites = {{clip, "_ImpTex"}, {clip, "_ImpArmTex"}};
    ImpBagSprites = {{clip, "_ImpBagTex"}, {clip, "_ImpStrapTex"}};
}

void Gargantuar::ShowRider(bool show) {
    for (const ZombiePart& p : ImpSprites) p.Show(show);
    for (const ZombiePart& p : ImpBagSprites) p.Show(show);
}

// The three holds are switched together: a helmet blocks them all, and losing it gives them all
// back.
void Gargantuar::AllowHolds(bool allow) {
    canButter = allow;
    canIce = allow;
    canFrozen = allow;
}

void Gargantuar::InitZombieHpState() {
    // The slots must be bound before anything below sets a picture or shows a part on them.
    BindParts();
    // 1.
    AllowHolds(true);
    // Set-up resets everything an earlier life may have changed, this flag included; otherwise a
    // giant that had thrown its rider would start with nothing to throw.
    isNoImp = false;
    ClearStages();
    // 2.
    GiveWeapon();
    ShowRider(true);
    HeadRenderer.SetPicture(normalHead);
    UpArmRenderer.Show(true);
    MidArmRenderer.SetPicture(NormalArm);
    LowArmRenderer.Show(true);
    BodyRenderer.SetPicture(Body1);
    // 3. The headgear stages are the row's (a kind without any hides it), then the sub-kind's own.
    FillStages(EquipRenderer, HeadgearLooks());
    // Must stay last, since it overrides what was just set: a red-eyed giant replaces normalHead,
    // a helmeted one takes back the holds, and an injured one hides the rider shown above.
    SetUpSubKind();
}

void Gargantuar::SetUpSubKind() {
    if (Helmeted()) AllowHolds(false);
    if (RedEyed()) HeadRenderer.SetPicture(NormalRedHead);
    if (Type == GargantuarType::Injured) {
        // With this set HasRider() is false, so StartThrow gives up and PlaceCharred adds no burnt
        // imp.
        isNoImp = true;
        UpArmRenderer.SetPicture(BungeeUpperArm);
        ShowRider(false);
    }
}

void Gargantuar::GiveWeapon() {
    // Without pictures there is no valid index to draw, so the weapon slot is left as it is.
    if (DecoratesTex.empty()) return;
    const int i = world().random().Range(0, static_cast<int>(DecoratesTex.size()));
    WeaponRenderer.SetPicture(DecoratesTex[static_cast<size_t>(i)]);
}

void Gargantuar::SpriteChangeEvent(const eng::Sprite& nextSprite) {
    if (!nextSprite.empty()) return;
    // Comes before the early return below, so the holds are given back even when there is no
    // picture to throw off.
    HeadgearGone();
    const std::string shown = EquipRenderer.Shown() ? EquipRenderer.Picture().path : std::string();
    if (shown.empty()) return;
    // Only a picture that is one of this kind's own headgear looks is dropped; anything else in
    // the slot stays where it is.
    for (const eng::Sprite& look : HeadgearLooks())
        if (shown == look.path) {
            DropEquip(EquipRenderer);
            return;
        }
}

void Gargantuar::HeadgearGone() {
    if (Helmeted()) AllowHolds(true);
}

void Gargantuar::HpReduceEvent(bool /*isHard*/, bool HitSound) {
    // 1.
    Throw(false);
    // 2.
    const int quarter = MaxHP() / 4, half = MaxHP() / 2;
    if (hp <= quarter) {
        MidArmRenderer.SetPicture(BungeeArm);
        BodyRenderer.SetPicture(Body3);
    } else if (hp <= half) {
        HeadRenderer.SetPicture(BatteredHead());
        BodyRenderer.SetPicture(Body2);
    }
    // 3.
    if (HitSound) PlaySplat();
}

// --- smashing -------------------------------------------------------------------------------------

void Gargantuar::EatCheck() {
    // A plant is judged after each blow (OwnerEatCheck); a zombie every frame.
    ZombieBase* target = hypnoAttackTarget.Get();
    if (!target) return;
    if (!LiveZombie(target) || eng::Vec2::Distance(target->Position(), Position()) > kZombieReach) {
        State(ZombieState::Walk);
        hypnoAttackTarget = nullptr;
    }
}

void Gargantuar::SpecialAnimEvent1() {
    const AudioConf& a = AudioConf::Get();
    if (state == ZombieState::Attack)
        PlayAudio(world().random().Range(0, 2) == 0 ? a.lowgroan1 : a.lowgroan2);
    else if (state == ZombieState::Dead)
        PlayAudio(a.gargantuardeath);
}

void Gargantuar::SpecialAnimEvent2() {
    // The blow's event may still arrive from an animation that was running when the giant died; a
    // dead giant must not strike.
    if (state == ZombieState::Dead) return;
    ownerAttack();
    if (CameraControl* cam = CameraControl::Instance()) cam->ShakeCamera(Position());
    PlayAudio(AudioConf::Get().gargantuar_thump);
}

void Gargantuar::SpecialAnimEvent3() {
    if (state == ZombieState::Dead) return;
    OwnerEatCheck();
}

void Gargantuar::ownerAttack() {
    // 1.
    if (ZombieBase* t = hypnoAttackTarget.Get(); t && t->Hp() <= 0) hypnoAttackTarget = nullptr;
    // 2.
    if (ZombieBase* t = hypnoAttackTarget.Get()) {
        // A living zombie target takes the whole blow, and the plants below are not looked at.
        // Because a dead target was cleared just before, the same blow can still fall on a plant.
        t->Hurt(static_cast<int>(attackValue()), {0.0f, -1.0f}, true, true);
        return;
    }
    // 3. A plant of the other side: on its own cell, else on the next.
    auto victimOn = [this](Grid* g) -> PlantBase* {
        PlantBase* p = g ? g->CurrPlantBase() : nullptr;
        // Equal flags mean opposite sides here: an ordinary zombie and an ordinary plant both have
        // isHypno false and are enemies, as are a hypnotised zombie and a hypnotised plant. A
        // zombie whose flag differs from the plant's leaves it alone.
        return p && p->isHypno == isHypno ? p : nullptr;
    };
    Grid* cell = CurrGrid();
    PlantBase* victim = victimOn(cell);
    if (!victim) {
        // The variable moves on together with the victim, so that the splash appears on the cell
        // that was really struck.
        cell = nextGrid.Get();
        victim = victimOn(cell);
    }
    if (!victim) return;
    // 4.
    CreateWaterSplah(cell);
    victim->Hurt(attackValue(), {0.0f, -1.0f}, this, true);
}

void Gargantuar::CreateWaterSplah(const Grid* grid) {
    if (!grid || !grid->isNoIceWater()) return;
    // The sort order follows the giant's lane: in lane 2 it is 2 * 200 + 194 = 594.
    if (eng::GameObject* fx = PoolManager::Instance().GetObj(GameConf::Get().EFObj))
        if (EFObj* ef = fx->GetComponent<EFObj>())
            ef->CreateInit(grid->Position.x - 0.65f, grid->Position.y + 0.27f, 3, {1, 1, 1, 1},
                           CurrLine() * 200 + 194);
    const AudioConf& a = AudioConf::Get();
    PlayAudio(world().random().Range(0, 2) == 0 ? a.DropWater : a.ZombieEnteringWater);
}

void Gargantuar::OwnerEatCheck() {
    ZombieBase* target = hypnoAttackTarget.Get();
    const bool targetGone =
        target && (target->Hp() <= 0 || eng::Vec2::Distance(target->Position(), Position()) > kZombieReach);
    const PlantBase* own = CurrGrid() ? CurrGrid()->CurrPlantBase() : nullptr;
    if (isHypno) {
        if (!target) {
            State(ZombieState::Walk);
        } else if (targetGone) {
            State(ZombieState::Walk);
            hypnoAttackTarget = nullptr;
        } else if (!own || !own->isHypno) {
            State(ZombieState::Walk);
        }
    } else {
        // For a giant that is not hypnotised, a living target within kZombieReach keeps the attack
        // going. Without a target, only a plant on its own cell that is not hypnotised does so; an
        // empty cell or a hypnotised plant sends it walking.
        if (target && targetGone) {
            State(ZombieState::Walk);
            hypnoAttackTarget = nullptr;
        } else if (!target && (!own || own->isHypno)) {
            State(ZombieState::Walk);
        }
    }
    // Sent after the choice is made, so that peers receiving code 2, 1 take over the result in
    // OnlineSyn instead of judging the cell themselves.
    if (state == ZombieState::Walk) SendSyn(2, kCodeWalk);
}

// --- the throw ----------------------------------------------------------------------------------

void Gargantuar::ThrowImp(bool synClient) {
    // 1.
    if (state == ZombieState::Dead) return;
    StartThrow(synClient);
}

void Gargantuar::StartThrow(bool synClient) {
    // HpReduceEvent calls Throw(false) on every peer, but on a guest it ends here, so a guest's
    // own hit point count never starts a throw.
    if (IsClient() && !synClient) return;
    // 2. A guest starts the throw on the host's word.
    if (synClient) {
        // The host has already checked hit points, rider and distance, so the guest repeats none
        // of these tests; a difference between the peers cannot cancel the throw.
        State(ZombieState::Attack);
        SetAnimatorChange(ZombieChange::Special);
        anCanMove = false;
        return;
    }
    // 3.
    if (hp > MaxHP() / 2 || !HasRider()) return;
    // From here on the giant has a rider and at most half its hit points: of 3000, a giant at 1500
    // throws and one at 1501 does not.
    MapManager* mm = MapManager::Instance();
    Grid* far = mm && (!ThrowNeedsCell() || CurrGrid())
                    ? mm->GetFarestGrid(Position(), isFacingLeft, CurrLine())
                    : nullptr;
    // A far end exactly 6 away is still too near. As the landing point is 5.5 ahead, a throw that
    // passes this test comes down short of the lane's last cell.
    if (!far || std::fabs(far->Position.x - Position().x) <= kThrowFarther) return;
    // 4.
    State(ZombieState::Attack);
    SetAnimatorChange(ZombieChange::Special);
    // The giant stands still from here until SpecialAnimEvent5 lets it move again at the end of
    // the throw.
    anCanMove = false;
    SendSyn(2, kCodeThrow);
}

void Gargantuar::SpecialAnimEvent4() {
    // The rider test also keeps a repeated release event from making a second imp.
    if (!HasRider() || state == ZombieState::Dead) return;
    ZombieManager* zm = ZombieManager::Instance();
    MapManager* mm = MapManager::Instance();
    if (!zm || !mm || (ThrowNeedsCell() && !CurrGrid())) return;
    // The sign is subtracted, so 1 means towards smaller x. Facing left at x = 4, the imp starts
    // at 0.5 and lands at -1.5; facing right, it starts at 7.5 and lands at 9.5.
    const float d = isFacingLeft ? 1.0f : -1.0f;
    const eng::Vec2 p = Position();
    const int lane = CurrLine();
    // 1.
    ZombieBase* rider = MakeRider(*zm, lane, p, d);
    // 2. Always found: the throw only starts with the lane's far end more than 6 ahead.
    Grid* landing = mm->GetGridByWorldPos({p.x - kThrowLanding * d, p.y}, lane);
    if (rider && landing) {
        // 5. First the id (the host drew two for the giant and keeps the second), so that the
        // thrown zombie is known by it from its first moment on every peer.
        rider->OnlineId = OnlineId - 1;
        // 3. A hypnotised giant's rider is on its side on every peer: each peer turns its own, as
        // each makes it.
        if (isHypno) {
            if (needHypnoPurple)
                rider->Hypno(true);
            else
                rider->RatThis(true);
        }
        // 4.
        LaunchRider(*rider, {p.x - kThrowLanding * d, landing->Position.y});
    }
    // 6.
    RiderThrown();
    dontChangeState = false;
}

ZombieBase* Gargantuar::MakeRider(ZombieManager& zm, int lane, eng::Vec2 at, float dir) {
    eng::GameObject* obj =
        zm.CreateOneZombie(GameConf::Get().ImpZombie, lane, {at.x - kImpStart * dir, at.y + 1.3f});
    // Null when no zombie was created or it has no ImpZombie component; the caller then skips the
    // launch.
    return obj ? obj->GetComponent<ImpZombie>() : nullptr;
}

void Gargantuar::LaunchRider(ZombieBase& rider, eng::Vec2 goal) {
    // The cast is unchecked and relies on MakeRider having returned an ImpZombie. A kind that
    // makes another sort of rider must override this method too.
    static_cast<ImpZombie&>(rider).ThrowInit(goal, false);
}

void Gargantuar::RiderThrown() {
    for (const ZombiePart& s : ImpSprites) s.Show(false);
    const AudioConf& a = AudioConf::Get();
    PlayAudio(world().random().Range(0, 2) == 0 ? a.imp1 : a.imp2);
    isNoImp = true;
}

void Gargantuar::SpecialAnimEvent5() {
    if (state == ZombieState::Dead) return;
    State(ZombieState::Walk);
    anCanMove = true;
}

void Gargantuar::OnlineSyn(const SynItem& syn) {
    if (syn.SynCode[0] != 2) return;
    // The record goes through the virtual Throw, so each kind replays its own throw; ThrowImp
    // still ignores it if the giant is already dead here.
    if (syn.SynCode[1] == kCodeThrow) Throw(true);
    if (syn.SynCode[1] == kCodeWalk) State(ZombieState::Walk);
}

// --- death ----------------------------------------------------------------------------------------

void Gargantuar::PlaceCharred() {
    if (eng::GameObject* obj = PoolManager::Instance().GetObj(GameConf::Get().CharredZombie))
        if (auto* corpse = obj->GetComponent<CharredZombie>()) {
            corpse->InitCharred(CharredZombie::kGargantuar, Position(), kCharredOffset, SortOrder(),
                                isFacingLeft);
            // A giant that has thrown its imp, or never had one, leaves a corpse without the burnt
            // imp.
            if (!isNoImp)
                if (eng::ClipPlayer* clip = corpse->ClipController()) clip->SetTexture("_EyeTex", CharredImp);
        }
    // Comes last because the corpse is placed from this giant's position, sort order and facing.
    DirectDead({.canDropItem = true, .synClient = true});
}

void Gargantuar::AnimFailSound() {
    if (CameraControl* cam = CameraControl::Instance()) cam->ShakeCamera(Position());
    PlayAudio(AudioConf::Get().gargantuar_thump);
}

LAWN_REGISTER_ZOMBIE(Gargantuar)

void Gargantuar::BindFields(eng::BehaviourBinder<Gargantuar>& b) {
    BindGiantFields(b);
    b.Field("NormalRedHead", &Gargantuar::NormalRedHead)
        .Field("BungeeRedHead", &Gargantuar::BungeeRedHead)
        .Field("BungeeUpperArm", &Gargantuar::BungeeUpperArm)
        .Field("helmet1", &Gargantuar::helmet1)
        .Field("helmet2", &Gargantuar::helmet2)
        .Field("helmet3", &Gargantuar::helmet3);
}
