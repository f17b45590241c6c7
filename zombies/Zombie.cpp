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

namespace {
const eng::Sprite kNone{"art/zombies/shared/None.svg", {0, 0}, {0.5f, 0.5f}};
constexpr eng::Vec2 kCharredOffset{-0.66f, 1.426f};

void Show(const std::vector<eng::Ref<eng::SpriteRenderer>>& list, bool on) {
    for (const auto& r : list)
        if (r) r->SetEnabled(on);
}
bool Shown(const eng::Ref<eng::SpriteRenderer>& r) { return r && r->enabled(); }
}  // namespace

const TemplateRef& Zombie::Template() const { return GameConf::Get().Zombie; }

int Zombie::MaxHPOf(NormalZombieType type) {
    switch (type) {
        case NormalZombieType::Cone:
        case NormalZombieType::DoorAndCone:
        case NormalZombieType::FlagCone:
            return 640;
        case NormalZombieType::Bucket:
        case NormalZombieType::DoorAndBucket:
        case NormalZombieType::FlagBucket:
            return 1370;
        default:
            return kBareHp;
    }
}

bool Zombie::IsConeKind() const {
    return Type == NormalZombieType::Cone || Type == NormalZombieType::DoorAndCone || Type == NormalZombieType::FlagCone;
}
bool Zombie::IsBucketKind() const {
    return Type == NormalZombieType::Bucket || Type == NormalZombieType::DoorAndBucket ||
           Type == NormalZombieType::FlagBucket;
}
bool Zombie::IsDoorKind() const {
    return Type == NormalZombieType::Door || Type == NormalZombieType::DoorAndCone ||
           Type == NormalZombieType::DoorAndBucket;
}
bool Zombie::IsFlagKind() const {
    return Type == NormalZombieType::Flag || Type == NormalZombieType::FlagCone || Type == NormalZombieType::FlagBucket;
}

// --- set-up ------------------------------------------------------------------------------------

void Zombie::InitZombieHpState() {
    needDropHat = true;
    needDropDoor = true;
    if (UpArmRenderer) UpArmRenderer->SetSprite(normalArm);
    if (MidArmRenderer) MidArmRenderer->SetEnabled(true);
    if (LowArmRenderer) LowArmRenderer->SetEnabled(true);

    MaxDoorHp = 0;
    if (ConeRenderer) ConeRenderer->SetEnabled(false);
    if (BucketRenderer) BucketRenderer->SetEnabled(false);

    HpState.clear();
    DoorHpState.clear();
    E1HpStateSprite.clear();
    DoorHpStateSprite.clear();
    Show(flagArmSprites, false);
    Show(Seaweeds, false);
    EquipRenderer = nullptr;

    if (IsConeKind()) {
        EquipRenderer = ConeRenderer;
        HpState = {640, 520, 400, kBareHp};
        E1HpStateSprite = {cone1, cone2, cone3, eng::Sprite{}};
    } else if (IsBucketKind()) {
        EquipRenderer = BucketRenderer;
        HpState = {1370, 1000, 640, kBareHp};
        E1HpStateSprite = {bucket1, bucket2, bucket3, eng::Sprite{}};
    }
    if (IsDoorKind()) {
        DoorHpState = {1100, 760, 360, 0};
        DoorHpStateSprite = {door1, door2, door3, eng::Sprite{}};
        MaxDoorHp = 1100;
    }
    if (Type == NormalZombieType::Flag) RandomSpeed = 2.4f;
    if (Type == NormalZombieType::FlagCone) RandomSpeed = 2.3f;
    if (Type == NormalZombieType::FlagBucket) RandomSpeed = 2.2f;

    IsDoorArm(IsDoorKind());
    if (IsFlagKind()) {
        Show(flagArmSprites, true);
        Show(LeftArmSprites, true);
        Show(RightArmSprites, false);
    }
}

void Zombie::NeedSynInit() { RandomSpeed = world().random().Range(kSpeedMin, kSpeedMax); }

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
        if (MidArmRenderer) MidArmRenderer->SetEnabled(false);
        if (LowArmRenderer) LowArmRenderer->SetEnabled(false);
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
            SetAnimatorChange(inWater ? 13 : rng.Range(11, 13));
            if (IsDoorKind() && doorHp > 0) IsDoorArm(true);
            break;
        case ZombieState::Attack:
            SetAnimatorChange(21);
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
        eng::SpriteRenderer* r = Seaweeds[static_cast<size_t>(i)].Get();
        if (!r) continue;
        r->SetEnabled(i != bare);
        if (ns && !ns->SeaweedSprites.empty()) r->SetSprite(rng.PickOne(ns->SeaweedSprites));
    }
}

void Zombie::ZombieOnDead(bool /*dropItem*/) { Show(Seaweeds, false); }

// --- damage --------------------------------------------------------------------------------------

bool Zombie::ShowsOneOf(const eng::SpriteRenderer* r, const eng::Sprite& a, const eng::Sprite& b,
                        const eng::Sprite& c) const {
    if (!r || !r->enabled()) return false;
    const std::string& p = r->sprite().path;
    return !p.empty() && (p == a.path || p == b.path || p == c.path);
}

void Zombie::LoseArm() {
    DropArm();
    if (UpArmRenderer) UpArmRenderer->SetSprite(lostArm);
    if (MidArmRenderer) MidArmRenderer->SetEnabled(false);
    if (LowArmRenderer) LowArmRenderer->SetEnabled(false);
}

void Zombie::SpriteChangeEvent(const eng::Sprite& nextSprite) {
    if (!nextSprite.empty()) return;
    if (doorHp <= 0 && ShowsOneOf(DoorRenderer.Get(), door1, door2, door3)) {
        if (needDropDoor) DropEquip(DoorRenderer.Get());
        IsDoorArm(false);
        if (hp < kArmThreshold && Shown(LowArmRenderer)) LoseArm();
        return;
    }
    const eng::SpriteRenderer* equip = EquipRenderer.Get();
    if (needDropHat && (ShowsOneOf(equip, cone1, cone2, cone3) || ShowsOneOf(equip, bucket1, bucket2, bucket3)))
        DropEquip(EquipRenderer.Get());
}

void Zombie::PlayOneOf(const AudioClipRef& a, const AudioClipRef& b) {
    PlayAudio(world().random().Range(0, 2) == 0 ? a : b);
}

void Zombie::HpReduceEvent(bool isHard, bool HitSound) {
    if (hp <= 0) {
        Show(flagArmSprites, false);
        IsDoorArm(false);
    }
    if (hp < kArmThreshold && Shown(LowArmRenderer) && doorHp <= 0) LoseArm();
    if (!HitSound) return;
    const AudioConf& a = AudioConf::Get();
    if (isHard && hp > kBareHp) {
        if (IsConeKind())
            PlayOneOf(a.PlasticHit1, a.PlasticHit2);
        else if (IsBucketKind())
            PlayOneOf(a.ShieldHit1, a.ShieldHit2);
        return;
    }
    eng::Random& rng = world().random();
    if (rng.Range(0, 3) < 2)
        PlayOneOf(a.splat2, a.splat3);
    else
        PlayAudio(a.splat1);
}

void Zombie::DoorHpReduceEvent() {
    const AudioConf& a = AudioConf::Get();
    PlayOneOf(a.ShieldHit1, a.ShieldHit2);
}

eng::SpriteRenderer* Zombie::GetEquipSprite(bool needClearEquip) {
    if (doorHp > 0) {
        eng::SpriteRenderer* door = DoorRenderer.Get();
        if (needClearEquip) {
            needDropDoor = false;
            DoorHp(0);
        }
        return door;
    }
    if (hp > kBareHp && ShowsOneOf(EquipRenderer.Get(), bucket1, bucket2, bucket3)) {
        eng::SpriteRenderer* bucket = EquipRenderer.Get();
        if (needClearEquip) {
            needDropHat = false;
            Hp(kBareHp);
        }
        return bucket;
    }
    return nullptr;
}

void Zombie::PlaceCharred() {
    if (eng::GameObject* obj = PoolManager::Instance().GetObj(GameConf::Get().CharredZombie))
        if (auto* corpse = obj->GetComponent<CharredZombie>())
            corpse->InitCharred(CharredZombie::kNormal, Position(), kCharredOffset, SortOrder(), isFacingLeft);
    DirectDead(true, 0.0f, true);
}

// --- drawing --------------------------------------------------------------------------------------

void Zombie::LateUpdate() { MirrorToClip(); }

void Zombie::MirrorToClip() {
    if (!body_) {
        eng::Transform* anim = AnimTranform();
        eng::ClipPlayer* clip = anim ? anim->gameObject()->GetComponent<eng::ClipPlayer>() : nullptr;
        if (!clip) return;
        body_ = clip;
        mirrors_.clear();
        for (eng::SpriteRenderer* r : anim->gameObject()->GetComponentsInChildren<eng::SpriteRenderer>(true))
            if (!r->textureSlot().empty() && !r->gameObject()->activeSelf())
                mirrors_.push_back({r, r->textureSlot(), std::string()});
    }
    eng::ClipPlayer* clip = body_.Get();
    for (Mirror& m : mirrors_) {
        const eng::SpriteRenderer* r = m.part.Get();
        if (!r) continue;
        const std::string& want = r->enabled() && !r->sprite().empty() ? r->sprite().path : kNone.path;
        if (want != m.shown) {
            m.shown = want;
            clip->SetTexture(m.slot, {want, {0, 0}, {0.5f, 0.5f}});
        }
    }
    // Tint and body flash go to every body sprite alike; the door flashes on its own renderer.
    // The clip has one of each, so it shows the body's tint and the brighter of the two flashes.
    float bright = 1.0f;
    if (!mirrors_.empty())
        if (const eng::SpriteRenderer* first = mirrors_.front().part.Get()) {
            clip->SetColor(first->color());
            bright = first->GetFloat("_Brightness");
        }
    if (const eng::SpriteRenderer* door = DoorRenderer.Get()) bright = std::max(bright, door->GetFloat("_Brightness"));
    clip->SetFloat("_Brightness", bright);
}

// --- registration -------------------------------------------------------------------------------

void Zombie::RegisterClass(eng::World& world) {
    world.templates()
        .RegisterBehaviour<Zombie>("Zombie")
        .Field("cone1", &Zombie::cone1)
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
        .Field("ConeRenderer", &Zombie::ConeRenderer)
        .Field("BucketRenderer", &Zombie::BucketRenderer)
        .Field("LeftArmSprites", &Zombie::LeftArmSprites)
        .Field("RightArmSprites", &Zombie::RightArmSprites)
        .Field("flagArmSprites", &Zombie::flagArmSprites)
        .Field("doorArmSprites", &Zombie::doorArmSprites)
        .Field("Seaweeds", &Zombie::Seaweeds)
        .Field("DoorRenderer", &Zombie::DoorRenderer)
        .Field("UpArmRenderer", &Zombie::UpArmRenderer)
        .Field("MidArmRenderer", &Zombie::MidArmRenderer)
        .Field("LowArmRenderer", &Zombie::LowArmRenderer)
        .Field("HeadRenderer", &Zombie::HeadRenderer)
        .Field("JawRenderer", &Zombie::JawRenderer)
        .Field("headSprites", &Zombie::headSprites)
        .Field("legSprites", &Zombie::legSprites)
        .Field("normalHead", &Zombie::normalHead)
        .Field("yuckHead", &Zombie::yuckHead)
        .Field("butter", &Zombie::butter)
        .Field("WaterMask", &Zombie::WaterMask);
}
