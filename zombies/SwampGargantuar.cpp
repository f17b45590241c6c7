#include "zombies/SwampGargantuar.h"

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
#include "zombies/Crocodile.h"
#include "zombies/ZombieManager.h"
#include "zombies/ZombieRegistry.h"

namespace {
constexpr eng::Vec2 kCharredOffset{-0.8f, 1.65f};
// The burnt swamp giant is the burnt giant's clip in pictures of its own, one per part.
const char* const kCharredPictures = "art/zombies/CharredSwampGargantuar/{part}.svg";
// The kind's own sync codes (SynCode[0] 2).
constexpr int kCodeThrow = 0;
constexpr int kCodeWalk = 1;

bool LiveZombie(const ZombieBase* z) {
    return z && z->Hp() > 0 && z->capsuleCollider2D && z->capsuleCollider2D->enabled();
}
}  // namespace

void SwampGargantuar::BindParts() {
    eng::ClipPlayer* clip = BindBodyParts(nullptr);  // its eyes are drawn into the head
    if (!clip) return;
    EquipRenderer = {clip, "_HelmetTex"};
    WeaponRenderer = {clip, "_WeaponTex"};
    BodyRenderer = {clip, "_BodyTex"};
    CrocodileSprites = {{clip, "_CrocTex"}};
    CrocodileRope = {clip, "_RopeTex"};
}

void SwampGargantuar::InitZombieHpState() {
    BindParts();
    // 1. The speed value and the blue eyes' bonus are the row's.
    defSpeed = Stats().speed;
    canButter = canIce = canFrozen = true;
    isNoCrocodile = false;
    ClearStages();
    // 2.
    GiveWeapon();
    CrocodileRope.Show(true);
    for (const ZombiePart& p : CrocodileSprites) p.Show(true);
    HeadRenderer.SetPicture(normalHead);
    UpArmRenderer.Show(true);
    MidArmRenderer.SetPicture(NormalArm);
    LowArmRenderer.Show(true);
    BodyRenderer.SetPicture(Body1);
    // 3.
    FillStages(EquipRenderer, {hat1, hat2, hat3});
    if (BlueEyed()) {
        AddSpeed = Stats().Own("AddSpeed");
        ResetSpeedRate();
        HeadRenderer.SetPicture(NormalBlueHead);
    }
    if (Type == SwampGargantuarType::NoCrocodile || Type == SwampGargantuarType::BlueeyeNoCrocodile) {
        isNoCrocodile = true;
        CrocodileRope.Show(false);
        for (const ZombiePart& p : CrocodileSprites) p.Show(false);
    }
}

void SwampGargantuar::GiveWeapon() {
    if (DecoratesTex.empty()) return;
    const int i = world().random().Range(0, static_cast<int>(DecoratesTex.size()));
    WeaponRenderer.SetPicture(DecoratesTex[static_cast<size_t>(i)]);
}

void SwampGargantuar::SpriteChangeEvent(const eng::Sprite& nextSprite) {
    if (!nextSprite.empty()) return;
    const std::string shown = EquipRenderer.Shown() ? EquipRenderer.Picture().path : std::string();
    if (!shown.empty() && (shown == hat1.path || shown == hat2.path || shown == hat3.path))
        DropEquip(EquipRenderer);
}

void SwampGargantuar::HpReduceEvent(bool /*isHard*/, bool HitSound) {
    // 1.
    ThrowCrocodile(false);
    // 2.
    const int quarter = MaxHP() / 4, half = MaxHP() / 2;
    if (hp <= quarter) {
        MidArmRenderer.SetPicture(BungeeArm);
        BodyRenderer.SetPicture(Body3);
    } else if (hp <= half) {
        HeadRenderer.SetPicture(BlueEyed() ? BungeeBlueHead : BungeeHead);
        BodyRenderer.SetPicture(Body2);
    }
    // 3.
    if (HitSound) PlaySplat();
}

// --- smashing, as the giant's -----------------------------------------------------------------------

void SwampGargantuar::EatCheck() {
    ZombieBase* target = hypnoAttackTarget.Get();
    if (!target) return;
    if (!LiveZombie(target) || eng::Vec2::Distance(target->Position(), Position()) > kZombieReach) {
        State(ZombieState::Walk);
        hypnoAttackTarget = nullptr;
    }
}

void SwampGargantuar::SpecialAnimEvent1() {
    const AudioConf& a = AudioConf::Get();
    if (state == ZombieState::Attack)
        PlayAudio(world().random().Range(0, 2) == 0 ? a.lowgroan1 : a.lowgroan2);
    else if (state == ZombieState::Dead)
        PlayAudio(a.gargantuardeath);
}

void SwampGargantuar::SpecialAnimEvent2() {
    if (state == ZombieState::Dead) return;
    ownerAttack();
    if (CameraControl* cam = CameraControl::Instance()) cam->ShakeCamera(Position());
    PlayAudio(AudioConf::Get().gargantuar_thump);
}

void SwampGargantuar::SpecialAnimEvent3() {
    if (state == ZombieState::Dead) return;
    OwnerEatCheck();
}

void SwampGargantuar::ownerAttack() {
    if (ZombieBase* t = hypnoAttackTarget.Get(); t && t->Hp() <= 0) hypnoAttackTarget = nullptr;
    if (ZombieBase* t = hypnoAttackTarget.Get()) {
        t->Hurt(static_cast<int>(attackValue()), {0.0f, -1.0f}, true, true);
        return;
    }
    auto victimOn = [this](Grid* g) -> PlantBase* {
        PlantBase* p = g ? g->CurrPlantBase() : nullptr;
        return p && p->isHypno == isHypno ? p : nullptr;
    };
    Grid* cell = CurrGrid();
    PlantBase* victim = victimOn(cell);
    if (!victim) {
        cell = nextGrid.Get();
        victim = victimOn(cell);
    }
    if (!victim) return;
    CreateWaterSplah(cell);
    victim->Hurt(attackValue(), {0.0f, -1.0f}, this, true);
}

void SwampGargantuar::CreateWaterSplah(const Grid* grid) {
    if (!grid || !grid->isNoIceWater()) return;
    if (eng::GameObject* fx = PoolManager::Instance().GetObj(GameConf::Get().EFObj))
        if (EFObj* ef = fx->GetComponent<EFObj>())
            ef->CreateInit(grid->Position.x - 0.65f, grid->Position.y + 0.27f, 3, {1, 1, 1, 1},
                           CurrLine() * 200 + 194);
    const AudioConf& a = AudioConf::Get();
    PlayAudio(world().random().Range(0, 2) == 0 ? a.DropWater : a.ZombieEnteringWater);
}

void SwampGargantuar::OwnerEatCheck() {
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
        if (target && targetGone) {
            State(ZombieState::Walk);
            hypnoAttackTarget = nullptr;
        } else if (!target && (!own || own->isHypno)) {
            State(ZombieState::Walk);
        }
    }
    if (state == ZombieState::Walk) SendSyn(2, kCodeWalk);
}

// --- the crocodile ----------------------------------------------------------------------------------

void SwampGargantuar::ThrowCrocodile(bool synClient) {
    if (IsClient() && !synClient) return;
    // A guest starts the throw on the host's word.
    if (synClient) {
        State(ZombieState::Attack);
        SetAnimatorChange(ZombieChange::Special);
        anCanMove = false;
        return;
    }
    if (hp > MaxHP() / 2 || isNoCrocodile) return;
    MapManager* mm = MapManager::Instance();
    Grid* far = mm && CurrGrid() ? mm->GetFarestGrid(Position(), isFacingLeft, CurrLine()) : nullptr;
    if (!far || std::fabs(far->Position.x - Position().x) <= kThrowFarther) return;
    State(ZombieState::Attack);
    SetAnimatorChange(ZombieChange::Special);
    anCanMove = false;
    SendSyn(2, kCodeThrow);
}

void SwampGargantuar::SpecialAnimEvent4() {
    if (isNoCrocodile || state == ZombieState::Dead) return;
    ZombieManager* zm = ZombieManager::Instance();
    MapManager* mm = MapManager::Instance();
    if (!zm || !mm || !CurrGrid()) return;
    const float d = isFacingLeft ? 1.0f : -1.0f;
    const eng::Vec2 p = Position();
    const int lane = CurrLine();
    // 1.
    eng::GameObject* obj = zm->CreateOneZombie(GameConf::Get().Crocodile, lane,
                                               {p.x - kCrocodileStart.x * d, p.y + kCrocodileStart.y});
    auto* croc = obj ? obj->GetComponent<Crocodile>() : nullptr;
    // 2.
    Grid* landing = mm->GetGridByWorldPos({p.x - kCrocodileLanding * d, p.y}, lane);
    if (croc && landing) {
        // 5. First the id (the host drew two for the swamp giant and keeps the second), so that
        // the crocodile is known by it from its first moment on every peer.
        croc->OnlineId = OnlineId - 1;
        // 3. A hypnotised swamp giant's crocodile is on its side on every peer: each peer turns
        // its own crocodile, as each makes it.
        if (isHypno) {
            if (needHypnoPurple)
                croc->Hypno(true);
            else
                croc->RatThis(true);
        }
        // 4.
        croc->ThrowInit({p.x - kCrocodileLanding * d, landing->Position.y});
    }
    // 6.
    for (const ZombiePart& s : CrocodileSprites) s.Show(false);
    const AudioConf& a = AudioConf::Get();
    PlayAudio(world().random().Range(0, 2) == 0 ? a.crocodileYell1 : a.crocodileYell2);
    dontChangeState = false;
    CrocodileRope.Show(false);
    isNoCrocodile = true;
}

void SwampGargantuar::SpecialAnimEvent5() {
    if (state == ZombieState::Dead) return;
    State(ZombieState::Walk);
    anCanMove = true;
}

void SwampGargantuar::OnlineSyn(const SynItem& syn) {
    if (syn.SynCode[0] != 2) return;
    if (syn.SynCode[1] == kCodeThrow) ThrowCrocodile(true);
    if (syn.SynCode[1] == kCodeWalk) State(ZombieState::Walk);
}

// --- death ------------------------------------------------------------------------------------------

void SwampGargantuar::PlaceCharred() {
    if (eng::GameObject* obj = PoolManager::Instance().GetObj(GameConf::Get().CharredZombie))
        if (auto* corpse = obj->GetComponent<CharredZombie>()) {
            if (corpse->Swampgar.empty()) corpse->Swampgar = eng::Sprite{kCharredPictures};
            corpse->InitCharred(CharredZombie::kSwampGargantuar, Position(), kCharredOffset, SortOrder(),
                                isFacingLeft);
        }
    DirectDead({.canDropItem = true, .synClient = true});
}

void SwampGargantuar::AnimFailSound() {
    if (CameraControl* cam = CameraControl::Instance()) cam->ShakeCamera(Position());
    PlayAudio(AudioConf::Get().gargantuar_thump);
}

LAWN_REGISTER_ZOMBIE(SwampGargantuar)

void SwampGargantuar::BindFields(eng::BehaviourBinder<SwampGargantuar>& b) {
    b.Field("BungeeHead", &SwampGargantuar::BungeeHead)
        .Field("NormalBlueHead", &SwampGargantuar::NormalBlueHead)
        .Field("BungeeBlueHead", &SwampGargantuar::BungeeBlueHead)
        .Field("NormalArm", &SwampGargantuar::NormalArm)
        .Field("BungeeArm", &SwampGargantuar::BungeeArm)
        .Field("hat1", &SwampGargantuar::hat1)
        .Field("hat2", &SwampGargantuar::hat2)
        .Field("hat3", &SwampGargantuar::hat3)
        .Field("Body1", &SwampGargantuar::Body1)
        .Field("Body2", &SwampGargantuar::Body2)
        .Field("Body3", &SwampGargantuar::Body3)
        .Field("CharredImp", &SwampGargantuar::CharredImp)
        .Field("DecoratesTex", &SwampGargantuar::DecoratesTex)
        .Field("normalHead", &SwampGargantuar::normalHead);
}
