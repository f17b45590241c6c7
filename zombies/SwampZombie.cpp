#include "zombies/SwampZombie.h"

#include "core/AudioConf.h"
#include "core/GameConf.h"
#include "core/NormalSprite.h"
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
#include "zombies/ZombieRegistry.h"
#include "zombies/ZombieStats.h"

namespace {
constexpr eng::Vec2 kCharredOffset{-0.66f, 1.426f};

void Show(const std::vector<ZombiePart>& list, bool on) {
    for (const ZombiePart& p : list) p.Show(on);
}
}  // namespace

LAWN_REGISTER_ZOMBIE(SwampZombie)

// What a sub-kind wears is its row's; the flag bearers are known by their sub-kind.
bool SwampZombie::IsStoolKind() const { return Stats().equip == "stool"; }
bool SwampZombie::IsBucketKind() const { return Stats().equip == "bucket"; }
bool SwampZombie::IsDoorKind() const { return Stats().door == "door"; }
bool SwampZombie::IsFlagKind() const {
    return Type == SwampZombieType::Flag || Type == SwampZombieType::FlagStool ||
           Type == SwampZombieType::FlagBucket;
}

// --- set-up ------------------------------------------------------------------------------------

void SwampZombie::BindParts() {
    eng::ClipPlayer* clip = BindBodyParts();
    if (!clip) return;
    auto part = [clip](const char* slot) { return ZombiePart{clip, slot}; };
    eng::GameObject* anim = AnimTranform()->gameObject();
    auto sprite = [anim](const char* child) {
        eng::GameObject* o = anim->FindChild(child);
        return ZombiePart{o ? o->GetComponent<eng::SpriteRenderer>() : nullptr, ""};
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

void SwampZombie::InitZombieHpState() {
    BindParts();
    // 1.
    needDropHat = true;
    needDropDoor = true;
    canButter = true;
    ShowWholeArm(arm);
    ConeRenderer.Show(false);
    BucketRenderer.Show(false);
    // 2.
    ClearStages();
    EquipRenderer = {};
    Show(flagArmSprites, false);
    Show(Seaweeds, false);
    // 3. The stages are the row's; the place they are drawn is the sub-kind's: the flag bearer
    // with a stool wears it where the straw hat sits.
    const bool hatPlace = Type == SwampZombieType::Normal || Type == SwampZombieType::Door ||
                          Type == SwampZombieType::Flag || Type == SwampZombieType::FlagStool;
    const ZombiePart& place = hatPlace ? ConeRenderer : BucketRenderer;
    if (IsStoolKind())
        FillStages(place, {cone1, cone2, cone3});
    else if (IsBucketKind())
        FillStages(place, {bucket1, bucket2, bucket3});
    else if (Stats().equip == "strawHat")
        FillStages(place, {strawHat1, strawHat2});
    if (IsDoorKind()) FillDoorStages({door1, door2, door3});
    if (Type == SwampZombieType::Bucket || Type == SwampZombieType::DoorAndBucket) canButter = false;
    if (!Stats().rollsSpeed) RandomSpeed = Stats().speed;
    // 4.
    IsDoorArm(IsDoorKind());
    // 5.
    if (IsFlagKind()) {
        Show(flagArmSprites, true);
        Show(LeftArmSprites, true);
        Show(RightArmSprites, false);
    }
}

void SwampZombie::NeedSynInit() {
    // Every sub-kind rolls the family's range (the plain swamp zombie's row); the flag bearers
    // take their fixed speed at the set-up.
    const ZombieStats& roll =
        Stats().rollsSpeed ? Stats() : ZombieStatTable::In(world()).RowOf("SwampZombie", 0);
    if (roll.rollsSpeed) RandomSpeed = world().random().Range(roll.speedMin, roll.speedMax);
}

void SwampZombie::ServerInitInfo() { SendSyn(2, 0, 0, {RandomSpeed, 0.0f}); }

void SwampZombie::OnlineSyn(const SynItem& syn) {
    if (syn.SynCode[0] != 2) return;
    RandomSpeed = syn.Twofloat.x;
    Speed(DefSpeed());
}

void SwampZombie::IsDoorArm(bool isDoorArm) {
    Show(doorArmSprites, isDoorArm);
    Show(LeftArmSprites, !isDoorArm);
    Show(RightArmSprites, !isDoorArm);
    if (!isDoorArm && isDropArm) {
        UpArmRenderer.SetPicture(lostArm);
        MidArmRenderer.Show(false);
        LowArmRenderer.Show(false);
    }
}

// --- states ------------------------------------------------------------------------------------

void SwampZombie::CheckState() {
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
            DoorHp(0);
            Speed(DefSpeed());
            if (Shadow) Shadow->SetEnabled(false);
            if (capsuleCollider2D) capsuleCollider2D->SetEnabled(false);
            SetAnimatorChange(inWater ? 33 : rng.Range(31, 33));
            break;
    }
}

void SwampZombie::InWaterChangeEvent() {
    if (state == ZombieState::Dead) return;
    SetAnimatorChange(inWater ? ZombieChange::InWater : world().random().Range(11, 13));
}

void SwampZombie::OutWaterEvent() {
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

void SwampZombie::ZombieOnDead(bool /*dropItem*/) { Show(Seaweeds, false); }

// --- damage --------------------------------------------------------------------------------------

int SwampZombie::HandleHurt(int attackValue, eng::Vec2 dirction) {
    const bool stool = Type == SwampZombieType::Stool || Type == SwampZombieType::DoorAndStool;
    if (stool && hp > Stats().BareHp() && dirction.y < 0.0f) return attackValue / kStoolShare;
    return attackValue;
}

bool SwampZombie::Shows(const ZombiePart& part, std::initializer_list<const eng::Sprite*> looks) const {
    if (!part.Shown()) return false;
    const std::string p = part.Picture().path;
    if (p.empty()) return false;
    for (const eng::Sprite* s : looks)
        if (p == s->path) return true;
    return false;
}

void SwampZombie::LoseArm() { LoseForearm(lostArm); }

void SwampZombie::SpriteChangeEvent(const eng::Sprite& nextSprite) {
    if (!nextSprite.empty()) return;
    // 1. The door breaks.
    if (doorHp <= 0 && Shows(DoorRenderer, {&door1, &door2, &door3})) {
        if (needDropDoor) DropEquip(DoorRenderer);
        IsDoorArm(false);
        if (hp < Stats().armBelow && LowArmRenderer.Shown()) LoseArm();
        return;
    }
    // 2. The headgear falls.
    if (!needDropHat) return;
    if (Shows(EquipRenderer, {&bucket1, &bucket2, &bucket3})) {
        DropEquip(EquipRenderer);
        canButter = true;
    } else if (Shows(EquipRenderer, {&cone1, &cone2, &cone3, &strawHat1, &strawHat2})) {
        DropEquip(EquipRenderer);
    }
}

void SwampZombie::PlayOneOf(const AudioClipRef& a, const AudioClipRef& b) {
    PlayAudio(world().random().Range(0, 2) == 0 ? a : b);
}

void SwampZombie::HpReduceEvent(bool isHard, bool HitSound) {
    // 1.
    if (hp <= 0) {
        Show(flagArmSprites, false);
        IsDoorArm(false);
    }
    // 2.
    if (hp < Stats().armBelow && LowArmRenderer.Shown() && doorHp <= 0) LoseArm();
    // 3. A pail gone (fallen, or taken by a magnet) no longer keeps the butter, ice or chill off.
    const bool pail = Type == SwampZombieType::Bucket || Type == SwampZombieType::DoorAndBucket;
    if (pail && hp <= Stats().BareHp() && !canButter) {
        canButter = true;
        canIce = true;
        canFrozen = true;
    }
    // 4.
    if (!HitSound) return;
    const AudioConf& a = AudioConf::Get();
    if (isHard && hp > Stats().BareHp()) {
        if (IsStoolKind()) return PlayOneOf(a.woodHit1, a.woodHit2);
        if (IsBucketKind()) return PlayOneOf(a.ShieldHit1, a.ShieldHit2);
    }
    PlaySplat();
}

void SwampZombie::DoorHpReduceEvent() {
    const AudioConf& a = AudioConf::Get();
    PlayOneOf(a.woodHit1, a.woodHit2);
}

ZombiePart SwampZombie::GetEquipSprite(bool needClearEquip) {
    // Only the pail is metal: the plank door, the stool and the straw hat stay on.
    if (hp <= Stats().BareHp() || !Shows(EquipRenderer, {&bucket1, &bucket2, &bucket3})) return {};
    ZombiePart pail = EquipRenderer;
    if (needClearEquip) {
        needDropHat = false;
        Hp(Stats().BareHp());
    }
    return pail;
}

void SwampZombie::PlaceCharred() { PlaceCorpse(CharredZombie::kNormal, kCharredOffset); }

void SwampZombie::BindFields(eng::BehaviourBinder<SwampZombie>& b) {
    b.Field("strawHat1", &SwampZombie::strawHat1)
        .Field("strawHat2", &SwampZombie::strawHat2)
        .Field("cone1", &SwampZombie::cone1)
        .Field("cone2", &SwampZombie::cone2)
        .Field("cone3", &SwampZombie::cone3)
        .Field("bucket1", &SwampZombie::bucket1)
        .Field("bucket2", &SwampZombie::bucket2)
        .Field("bucket3", &SwampZombie::bucket3)
        .Field("door1", &SwampZombie::door1)
        .Field("door2", &SwampZombie::door2)
        .Field("door3", &SwampZombie::door3)
        .Field("arm", &SwampZombie::arm)
        .Field("lostArm", &SwampZombie::lostArm)
        .Field("normalHead", &SwampZombie::normalHead);
}
