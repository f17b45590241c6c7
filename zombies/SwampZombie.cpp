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
}  // namespace

LAWN_REGISTER_ZOMBIE(SwampZombie)

// What a sub-kind wears is its row's; the flag bearers are known by their sub-kind.
bool SwampZombie::IsStoolKind() const { return Stats().equip == "stool"; }
bool SwampZombie::IsBucketKind() const { return Stats().equip == "bucket"; }
bool SwampZombie::IsFlagKind() const {
    return Type == SwampZombieType::Flag || Type == SwampZombieType::FlagStool ||
           Type == SwampZombieType::FlagBucket;
}

// --- set-up ------------------------------------------------------------------------------------

void SwampZombie::InitZombieHpState() {
    // The stages, the door and a fixed speed are the row's; the pail keeps the butter off.
    SetUpStages(arm);
    canButter = !(Type == SwampZombieType::Bucket || Type == SwampZombieType::DoorAndBucket);
}

std::vector<eng::Sprite> SwampZombie::HeadgearLooks(const std::string& equip) const {
    if (equip == "stool") return {cone1, cone2, cone3};
    if (equip == "bucket") return {bucket1, bucket2, bucket3};
    if (equip == "strawHat") return {strawHat1, strawHat2};
    return {};
}

const ZombiePart& SwampZombie::HeadgearPlace(const std::string& /*equip*/) const {
    // The place is the sub-kind's: the flag bearer with a stool wears it where the straw hat sits.
    const bool hatPlace = Type == SwampZombieType::Normal || Type == SwampZombieType::Door ||
                          Type == SwampZombieType::Flag || Type == SwampZombieType::FlagStool;
    return hatPlace ? ConeRenderer : BucketRenderer;
}

void SwampZombie::NeedSynInit() {
    // Every sub-kind rolls the family's range (the plain swamp zombie's row); the flag bearers
    // take their fixed speed at the set-up.
    const ZombieStats& roll =
        Stats().rollsSpeed ? Stats() : ZombieStatTable::In(world()).RowOf("SwampZombie", 0);
    if (roll.rollsSpeed) RandomSpeed = world().random().Range(roll.speedMin, roll.speedMax);
}

void SwampZombie::IsDoorArm(bool isDoorArm) {
    StagedZombie::IsDoorArm(isDoorArm);
    if (!isDoorArm && isDropArm) UpArmRenderer.SetPicture(lostArm);
}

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
        ShowAll(flagArmSprites, false);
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
    BindStagedFields(b);
    b.Field("strawHat1", &SwampZombie::strawHat1)
        .Field("strawHat2", &SwampZombie::strawHat2)
        .Field("arm", &SwampZombie::arm);
}
