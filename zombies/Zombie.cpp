#include "zombies/Zombie.h"

#include <algorithm>

#include "core/AudioConf.h"
#include "core/GameConf.h"
#include "core/NormalSprite.h"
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
#include "zombies/CharredZombie.h"
#include "zombies/ZombieManager.h"
#include "zombies/ZombieRegistry.h"
#include "zombies/ZombieStats.h"

namespace {
constexpr eng::Vec2 kCharredOffset{-0.66f, 1.426f};

void Show(const std::vector<ZombiePart>& list, bool on) {
    for (const ZombiePart& p : list) p.Show(on);
}
}  // namespace

LAWN_REGISTER_ZOMBIE(Zombie)

int Zombie::MaxHPOf(NormalZombieType type) {
    return ZombieStatTable::Get().RowOf("Zombie", static_cast<int>(type)).MaxHp;
}

// What a sub-kind wears is its row's.
bool Zombie::IsConeKind() const { return Stats().equip == "cone"; }
bool Zombie::IsBucketKind() const { return Stats().equip == "bucket"; }
bool Zombie::IsDoorKind() const { return Stats().door == "door"; }
bool Zombie::IsFlagKind() const {
    return Type == NormalZombieType::Flag || Type == NormalZombieType::FlagCone ||
           Type == NormalZombieType::FlagBucket;
}

// --- set-up ------------------------------------------------------------------------------------

void Zombie::BindParts() {
    eng::ClipPlayer* clip = BindBodyParts();
    if (!clip) return;
    auto part = [clip](const char* slot) { return ZombiePart{clip, slot}; };
    eng::GameObject* anim = AnimTranform()->gameObject();
    auto sprite = [anim](const char* child) {
        eng::GameObject* o = anim->FindChild(child);
        eng::SpriteRenderer* r = o ? o->GetComponent<eng::SpriteRenderer>() : nullptr;
        return ZombiePart{r, ""};
    };
    RightArmSprites = {UpArmRenderer, MidArmRenderer, LowArmRenderer};
    LeftArmSprites = {part("_ArmR1Tex"), part("_ArmR2Tex")};
    ConeRenderer = part("_ConeTex");
    BucketRenderer = part("_BucketTex");
    DoorRenderer = part("_DoorTex");
    doorArmSprites = {part("_DoorArmTex"), part("_DoorArmRTex")};
    flagArmSprites = {part("_FlagArmTex"), part("_FlagTex")};
    Seaweeds = {sprite("Seaweed1"), sprite("Seaweed2")};
}

void Zombie::InitZombieHpState() {
    BindParts();
    needDropHat = true;
    needDropDoor = true;
    ShowWholeArm(normalArm);

    ClearStages();
    ConeRenderer.Show(false);
    BucketRenderer.Show(false);
    Show(flagArmSprites, false);
    Show(Seaweeds, false);
    EquipRenderer = {};

    // Stages, door and a fixed speed (the flag bearers') are the row's.
    if (IsConeKind())
        FillStages(ConeRenderer, {cone1, cone2, cone3});
    else if (IsBucketKind())
        FillStages(BucketRenderer, {bucket1, bucket2, bucket3});
    if (IsDoorKind()) FillDoorStages({door1, door2, door3});
    if (!Stats().rollsSpeed) RandomSpeed = Stats().speed;

    IsDoorArm(IsDoorKind());
    if (IsFlagKind()) {
        Show(flagArmSprites, true);
        Show(LeftArmSprites, true);
        Show(RightArmSprites, false);
    }
}

void Zombie::NeedSynInit() {
    // Every sub-kind rolls the family's range (the plain zombie's row); one whose row fixes its
    // speed takes that at its set-up.
    const ZombieStats& roll = Stats().rollsSpeed ? Stats() : ZombieStatTable::In(world()).RowOf("Zombie", 0);
    RandomSpeed = world().random().Range(roll.speedMin, roll.speedMax);
}

void Zombie::ServerInitInfo() { SendSyn(2, 0, 0, {RandomSpeed, 0.0f}); }

void Zombie::OnlineSyn(const SynItem& syn) {
    if (syn.SynCode[0] != 2) return;
    RandomSpeed = syn.Twofloat.x;
    Speed(DefSpeed());
}

void Zombie::IsDoorArm(bool isDoorArm) {
    Show(doorArmSprites, isDoorArm);
    Show(LeftArmSprites, !isDoorArm);
    Show(RightArmSprites, !isDoorArm);
    if (!isDoorArm && isDropArm) {
        MidArmRenderer.Show(false);
        LowArmRenderer.Show(false);
    }
}

// --- states ------------------------------------------------------------------------------------

void Zombie::CheckState() {
    eng::Random& rng = world().random();
    switch (state) {
        case ZombieState::Idel:
            if (animator) animator->Play(rng.Range(0, 2) == 0 ? "idel1" : "idel2", rng.Value());
            break;
        case ZombieState::Walk:
            Speed(DefSpeed());
            SetAnimatorChange(inWater ? ZombieChange::InWater
                                      : rng.Range(ZombieChange::Walk, ZombieChange::SecondWalk + 1));
            if (IsDoorKind() && doorHp > 0) IsDoorArm(true);
            break;
        case ZombieState::Attack:
            SetAnimatorChange(ZombieChange::Attack);
            if (IsDoorKind()) IsDoorArm(false);
            break;
        case ZombieState::Dead:
            DoorHp(0);  // a door still held falls
            Speed(DefSpeed());
            if (Shadow) Shadow->SetEnabled(false);
            if (capsuleCollider2D) capsuleCollider2D->SetEnabled(false);
            SetAnimatorChange(inWater ? 33 : rng.Range(31, 33));
            break;
    }
}

void Zombie::InWaterChangeEvent() {
    if (state == ZombieState::Dead) return;
    SetAnimatorChange(inWater ? 13 : world().random().Range(11, 13));
}

void Zombie::OutWaterEvent() {
    if (Seaweeds.empty()) return;
    eng::Random& rng = world().random();
    const int bare = rng.Range(0, static_cast<int>(Seaweeds.size()));
    const NormalSprite* ns = NormalSprite::Instance();
    for (int i = 0; i < static_cast<int>(Seaweeds.size()); ++i) {
        const ZombiePart& weed = Seaweeds[static_cast<size_t>(i)];
        if (ns && !ns->SeaweedSprites.empty()) weed.SetPicture(rng.PickOne(ns->SeaweedSprites));
        weed.Show(i != bare);
    }
}

void Zombie::ZombieOnDead(bool /*dropItem*/) { Show(Seaweeds, false); }

// --- damage --------------------------------------------------------------------------------------

bool Zombie::ShowsOneOf(const ZombiePart& part, const eng::Sprite& a, const eng::Sprite& b,
                        const eng::Sprite& c) const {
    if (!part.Shown()) return false;
    const std::string p = part.Picture().path;
    return !p.empty() && (p == a.path || p == b.path || p == c.path);
}

void Zombie::LoseArm() { LoseForearm(lostArm); }

void Zombie::SpriteChangeEvent(const eng::Sprite& nextSprite) {
    if (!nextSprite.empty()) return;
    if (doorHp <= 0 && ShowsOneOf(DoorRenderer, door1, door2, door3)) {
        if (needDropDoor) DropEquip(DoorRenderer);
        IsDoorArm(false);
        if (hp < Stats().armBelow && LowArmRenderer.Shown()) LoseArm();
        return;
    }
    if (needDropHat && (ShowsOneOf(EquipRenderer, cone1, cone2, cone3) ||
                        ShowsOneOf(EquipRenderer, bucket1, bucket2, bucket3)))
        DropEquip(EquipRenderer);
}

void Zombie::PlayOneOf(const AudioClipRef& a, const AudioClipRef& b) {
    PlayAudio(world().random().Range(0, 2) == 0 ? a : b);
}

void Zombie::HpReduceEvent(bool isHard, bool HitSound) {
    if (hp <= 0) {
        Show(flagArmSprites, false);
        IsDoorArm(false);
    }
    if (hp < Stats().armBelow && LowArmRenderer.Shown() && doorHp <= 0) LoseArm();
    if (!HitSound) return;
    const AudioConf& a = AudioConf::Get();
    if (isHard && hp > Stats().BareHp()) {
        if (IsConeKind())
            PlayOneOf(a.PlasticHit1, a.PlasticHit2);
        else if (IsBucketKind())
            PlayOneOf(a.ShieldHit1, a.ShieldHit2);
        return;
    }
    PlaySplat();
}

void Zombie::DoorHpReduceEvent() {
    const AudioConf& a = AudioConf::Get();
    PlayOneOf(a.ShieldHit1, a.ShieldHit2);
}

ZombiePart Zombie::GetEquipSprite(bool needClearEquip) {
    if (doorHp > 0) {
        ZombiePart door = DoorRenderer;
        if (needClearEquip) {
            needDropDoor = false;
            DoorHp(0);
        }
        return door;
    }
    if (hp > Stats().BareHp() && ShowsOneOf(EquipRenderer, bucket1, bucket2, bucket3)) {
        ZombiePart bucket = EquipRenderer;
        if (needClearEquip) {
            needDropHat = false;
            Hp(Stats().BareHp());
        }
        return bucket;
    }
    return {};
}

void Zombie::PlaceCharred() { PlaceCorpse(CharredZombie::kNormal, kCharredOffset); }

// --- registration -------------------------------------------------------------------------------

bool Zombie::SubKindOf(ZombieType kind, NormalZombieType& out) {
    const ZombieStats* row = ZombieManager::FindKind(kind);
    if (!row || row->className != "Zombie") return false;
    out = static_cast<NormalZombieType>(row->sub);
    return true;
}

void Zombie::BindFields(eng::BehaviourBinder<Zombie>& b) {
    b.Field("cone1", &Zombie::cone1)
        .Field("cone2", &Zombie::cone2)
        .Field("cone3", &Zombie::cone3)
        .Field("bucket1", &Zombie::bucket1)
        .Field("bucket2", &Zombie::bucket2)
        .Field("bucket3", &Zombie::bucket3)
        .Field("door1", &Zombie::door1)
        .Field("door2", &Zombie::door2)
        .Field("door3", &Zombie::door3)
        .Field("normalArm", &Zombie::normalArm)
        .Field("lostArm", &Zombie::lostArm)
        .Field("normalHead", &Zombie::normalHead)
        .Field("yuckHead", &Zombie::yuckHead);
}
