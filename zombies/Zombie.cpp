/*
 * Gives the plain zombie family its headgear, door and arm behaviour, with the differences between
 * sub-kinds read from the row that Stats returns. HpReduceEvent handles the arm and the hit
 * sounds, SpriteChangeEvent drops a piece whose picture runs out, and GetEquipSprite hands a piece
 * to its caller. The last two share needDropDoor and needDropHat: a piece that was handed over
 * must not fall as well. The forearm's loss waits while a door has hit points, so both event
 * methods test for it.
 */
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
}  // namespace

LAWN_REGISTER_ZOMBIE(Zombie)

int Zombie::MaxHPOf(NormalZombieType type) {
    return ZombieStatTable::Get().RowOf("Zombie", static_cast<int>(type)).MaxHp;
}

// What a sub-kind wears is its row's.
bool Zombie::IsConeKind() const { return Stats().equip == "cone"; }
bool Zombie::IsBucketKind() const { return Stats().equip == "bucket"; }
bool Zombie::IsFlagKind() const {
    return Type == NormalZombieType::Flag || Type == NormalZombieType::FlagCone ||
           Type == NormalZombieType::FlagBucket;
}

// --- set-up ------------------------------------------------------------------------------------

void Zombie::InitZombieHpState() {
    // Stages, door and a fixed speed (the flag bearers') are the row's.
    SetUpStages(normalArm);
}

void Zombie::NeedSynInit() {
    // Every sub-kind rolls the family's range (the plain zombie's row); one whose row fixes its
    // speed takes that at its set-up.
    const ZombieStats& roll = Stats().rollsSpeed ? Stats() : ZombieStatTable::In(world()).RowOf("Zombie", 0);
    // Init calls this before InitZombieHpState and skips it on a guest, so the roll exists by the
    // time the sub-kind's set-up runs.
    RandomSpeed = world().random().Range(roll.speedMin, roll.speedMax);
}

// --- damage --------------------------------------------------------------------------------------

bool Zombie::ShowsOneOf(const ZombiePart& part, const eng::Sprite& a, const eng::Sprite& b,
                        const eng::Sprite& c) const {
    if (!part.Shown()) return false;
    const std::string p = part.Picture().path;
    // The empty path is ruled out first; otherwise a part without a picture would match a look
    // that the template left unset.
    return !p.empty() && (p == a.path || p == b.path || p == c.path);
}

void Zombie::LoseArm() { LoseForearm(lostArm); }

void Zombie::SpriteChangeEvent(const eng::Sprite& nextSprite) {
    // A non-empty sprite is just the next damage look; only an empty one means that the piece is
    // gone.
    if (!nextSprite.empty()) return;
    if (doorHp <= 0 && ShowsOneOf(DoorRenderer, door1, door2, door3)) {
        if (needDropDoor) DropEquip(DoorRenderer);
        IsDoorArm(false);
        // HpReduceEvent leaves the arm on while doorHp is above 0. If hp fell below armBelow in
        // that time, the arm comes off here, together with the door.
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
        ShowAll(flagArmSprites, false);
        IsDoorArm(false);
    }
    if (hp < Stats().armBelow && LowArmRenderer.Shown() && doorHp <= 0) LoseArm();
    if (!HitSound) return;
    const AudioConf& a = AudioConf::Get();
    // Hit points above BareHp belong to the headgear. With BareHp at 200, a hard hit that leaves
    // 350 sounds like the cone or bucket, while one that leaves 200 gets the ordinary splat.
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
    // The door is offered before the bucket, and a cone is not offered at all. Without
    // needClearEquip this is a mere query that changes nothing.
    if (doorHp > 0) {
        ZombiePart door = DoorRenderer;
        if (needClearEquip) {
            // Cleared before the door's hit points go to 0, so a SpriteChangeEvent that follows
            // finds it false and does not drop a second door.
            needDropDoor = false;
            DoorHp(0);
        }
        return door;
    }
    if (hp > Stats().BareHp() && ShowsOneOf(EquipRenderer, bucket1, bucket2, bucket3)) {
        ZombiePart bucket = EquipRenderer;
        if (needClearEquip) {
            needDropHat = false;
            // Takes away just the bucket's share: with BareHp at 200, a zombie at 900 goes on with
            // 200.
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
    // On false, out keeps whatever the caller had in it.
    if (!row || row->className != "Zombie") return false;
    out = static_cast<NormalZombieType>(row->sub);
    return true;
}

void Zombie::BindFields(eng::BehaviourBinder<Zombie>& b) {
    BindStagedFields(b);
    b.Field("normalArm", &Zombie::normalArm).Field("yuckHead", &Zombie::yuckHead);
}
