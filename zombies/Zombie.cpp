/*
 * Fits one body to nine outfits by showing, hiding and repainting clip parts according to Type.
 * Set-up binds the parts, loads the damage stages and picks the arms; later hits come back through
 * SpriteChangeEvent and HpReduceEvent, which drop gear and the forearm. Headgear shares the hit
 * points of the body while a door has its own, and the arm logic depends on that split: a forearm
 * stays on as long as the door holds. Type must be set before set-up, since the maximum hit points
 * and all stages follow from it.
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

namespace {
constexpr eng::Vec2 kCharredOffset{-0.66f, 1.426f};

void Show(const std::vector<ZombiePart>& list, bool on) {
    for (const ZombiePart& p : list) p.Show(on);
}
}  // namespace

const TemplateRef& Zombie::Template() const { return GameConf::Get().Zombie; }

// Headgear is extra hit points on top of the bare 270: a cone adds 370 (640 in all) and a bucket
// 1100 (1370 in all). A door adds nothing here because it is counted in doorHp.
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
    return Type == NormalZombieType::Cone || Type == NormalZombieType::DoorAndCone ||
           Type == NormalZombieType::FlagCone;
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
    return Type == NormalZombieType::Flag || Type == NormalZombieType::FlagCone ||
           Type == NormalZombieType::FlagBucket;
}

// --- set-up ------------------------------------------------------------------------------------

void Zombie::BindParts() {
    eng::ClipPlayer* clip = BindBodyParts();
    // BindBodyParts returns null once the parts are bound, so a reused copy leaves here with its
    // earlier bindings intact.
    if (!clip) return;
    auto part = [clip](const char* slot) { return ZombiePart{clip, slot}; };
    eng::GameObject* anim = AnimTranform()->gameObject();
    // A missing child gives a part with a null renderer instead of stopping the binding.
    auto sprite = [anim](const char* child) {
        eng::GameObject* o = anim->FindChild(child);
        eng::SpriteRenderer* r = o ? o->GetComponent<eng::SpriteRenderer>() : nullptr;
        return ZombiePart{r, ""};
    };
    // These three were filled by BindBodyParts just above, so the list has to be built after that
    // call.
    RightArmSprites = {UpArmRenderer, MidArmRenderer, LowArmRenderer};
    LeftArmSprites = {part("_ArmR1Tex"), part("_ArmR2Tex")};
    ConeRenderer = part("_ConeTex");
    BucketRenderer = part("_BucketTex");
    DoorRenderer = part("_DoorTex");
    doorArmSprites = {part("_DoorArmTex"), part("_DoorArmRTex")};
    flagArmSprites = {part("_FlagArmTex"), part("_FlagTex")};
    Seaweeds = {sprite("Seaweed1"), sprite("Seaweed2")};
}

// Init calls this before it fills Hp and DoorHp, so the stages and MaxDoorHp must be complete on
// return. Everything is first put back to the bare look, because a pooled copy may still show the
// gear or the stump of its last life.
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

    if (IsConeKind()) {
        EquipRenderer = ConeRenderer;
        // Threshold and sprite share an index: cone2 belongs to 520, cone3 to 400. The empty
        // sprite at 270 is the signal SpriteChangeEvent takes for gear that has to fall.
        HpState = {640, 520, 400, kBareHp};
        E1HpStateSprite = {cone1, cone2, cone3, eng::Sprite{}};
    } else if (IsBucketKind()) {
        EquipRenderer = BucketRenderer;
        HpState = {1370, 1000, 640, kBareHp};
        E1HpStateSprite = {bucket1, bucket2, bucket3, eng::Sprite{}};
    }
    if (IsDoorKind()) {
        // The door's last stage sits at 0, not at the bare 270, since these points are the door's
        // alone.
        DoorHpState = {1100, 760, 360, 0};
        DoorHpStateSprite = {door1, door2, door3, eng::Sprite{}};
        MaxDoorHp = 1100;
    }
    // Flag bearers replace the speed drawn in NeedSynInit, which Init calls earlier. A smaller
    // value gives faster playback: at rate 1, ResetAnimationSpeed gets 5.0 / 2.4, about 2.08,
    // against 1.25 for a speed of 4.0.
    if (Type == NormalZombieType::Flag) RandomSpeed = 2.4f;
    if (Type == NormalZombieType::FlagCone) RandomSpeed = 2.3f;
    if (Type == NormalZombieType::FlagBucket) RandomSpeed = 2.2f;

    // The flag block must come after this call, because IsDoorArm(false) shows both ordinary arms
    // and the near one has to be hidden again behind the flag arm.
    IsDoorArm(IsDoorKind());
    if (IsFlagKind()) {
        Show(flagArmSprites, true);
        Show(LeftArmSprites, true);
        Show(RightArmSprites, false);
    }
}

void Zombie::NeedSynInit() { RandomSpeed = world().random().Range(kSpeedMin, kSpeedMax); }

// Group 2 carries the speed; OnlineSyn on the receiving side reads the same group and the same x.
void Zombie::ServerInitInfo() { SendSyn(2, 0, 0, {RandomSpeed, 0.0f}); }

void Zombie::OnlineSyn(const SynItem& syn) {
    if (syn.SynCode[0] != 2) return;
    RandomSpeed = syn.Twofloat.x;
    // The stored value alone changes nothing in motion, so the speed is applied again.
    Speed(DefSpeed());
}

void Zombie::IsDoorArm(bool isDoorArm) {
    Show(doorArmSprites, isDoorArm);
    Show(LeftArmSprites, !isDoorArm);
    Show(RightArmSprites, !isDoorArm);
    // Showing the near arm above also brought back a forearm that had already fallen; its two
    // pieces are hidden again and the upper arm with the stump stays.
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
            // The upper bound of an integer Range is exclusive, hence the + 1 to include
            // SecondWalk.
            SetAnimatorChange(inWater ? ZombieChange::InWater
                                      : rng.Range(ZombieChange::Walk, ZombieChange::SecondWalk + 1));
            // Attack swaps the door arms for the ordinary ones, so walking on restores them, but
            // just while the door still has points.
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
            // On land this picks 31 or 32. Once dead, SetAnimatorChange ignores values outside the
            // DeadFirst to DeadLast range, so new death clips must stay within it.
            SetAnimatorChange(inWater ? 33 : rng.Range(31, 33));
            break;
    }
}

void Zombie::InWaterChangeEvent() {
    // A corpse keeps its death clip when it enters or leaves water.
    if (state == ZombieState::Dead) return;
    SetAnimatorChange(inWater ? 13 : world().random().Range(11, 13));
}

void Zombie::OutWaterEvent() {
    if (Seaweeds.empty()) return;
    eng::Random& rng = world().random();
    // One randomly chosen weed stays hidden; with the two bound in BindParts, exactly one is worn.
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
    // Pictures are compared by path. An empty path is refused, otherwise a blank part would match
    // a template sprite that was left unset.
    const std::string p = part.Picture().path;
    return !p.empty() && (p == a.path || p == b.path || p == c.path);
}

void Zombie::LoseArm() { LoseForearm(lostArm); }

void Zombie::SpriteChangeEvent(const eng::Sprite& nextSprite) {
    // Stages with a picture need no work here; just the empty last stage means that something
    // falls.
    if (!nextSprite.empty()) return;
    // The door is tested before the headgear and returns, so one call drops one piece and a
    // DoorAndCone zombie keeps its cone when the door goes.
    if (doorHp <= 0 && ShowsOneOf(DoorRenderer, door1, door2, door3)) {
        if (needDropDoor) DropEquip(DoorRenderer);
        IsDoorArm(false);
        // HpReduceEvent puts off the loss of the forearm while the door holds. With the door gone
        // it is caught up here, after IsDoorArm(false) has made the forearm visible and so
        // testable.
        if (hp < kArmThreshold && LowArmRenderer.Shown()) LoseArm();
        return;
    }
    // needDropHat is false when GetEquipSprite has handed the bucket to its caller, so no second
    // bucket falls.
    if (needDropHat && (ShowsOneOf(EquipRenderer, cone1, cone2, cone3) ||
                        ShowsOneOf(EquipRenderer, bucket1, bucket2, bucket3)))
        DropEquip(EquipRenderer);
}

void Zombie::PlayOneOf(const AudioClipRef& a, const AudioClipRef& b) {
    PlayAudio(world().random().Range(0, 2) == 0 ? a : b);
}

void Zombie::HpReduceEvent(bool isHard, bool HitSound) {
    // This must come before the arm test: a flag bearer's near arm is hidden until now, and once
    // shown it can lose its forearm in the same call.
    if (hp <= 0) {
        Show(flagArmSprites, false);
        IsDoorArm(false);
    }
    if (hp < kArmThreshold && LowArmRenderer.Shown() && doorHp <= 0) LoseArm();
    if (!HitSound) return;
    const AudioConf& a = AudioConf::Get();
    // Hit points are already reduced here. A hard hit that leaves a cone zombie at 300 sounds like
    // plastic, while one that leaves it at 270 or less makes the splat.
    if (isHard && hp > kBareHp) {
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

// Offers the door first, then the bucket, and an empty part for all else, cones included. With
// needClearEquip the piece is also taken off the zombie.
ZombiePart Zombie::GetEquipSprite(bool needClearEquip) {
    if (doorHp > 0) {
        ZombiePart door = DoorRenderer;
        if (needClearEquip) {
            // Cleared before DoorHp(0), so that the drop in SpriteChangeEvent is skipped for a
            // door the caller takes.
            needDropDoor = false;
            DoorHp(0);
        }
        return door;
    }
    if (hp > kBareHp && ShowsOneOf(EquipRenderer, bucket1, bucket2, bucket3)) {
        ZombiePart bucket = EquipRenderer;
        if (needClearEquip) {
            needDropHat = false;
            // The bucket's remaining points go with it: a zombie at 900 falls to 270, while one at
            // 270 or less never gets here.
            Hp(kBareHp);
        }
        return bucket;
    }
    return {};
}

void Zombie::PlaceCharred() { PlaceCorpse(CharredZombie::kNormal, kCharredOffset); }

// --- registration -------------------------------------------------------------------------------

bool Zombie::SubKindOf(ZombieType kind, NormalZombieType& out) {
    using T = NormalZombieType;
    // out is left untouched for a kind that is not listed, so callers need a default or must test
    // the result.
    switch (kind) {
        case ZombieType::NormalZombie:
            out = T::Normal;
            return true;
        case ZombieType::ConeZombie:
            out = T::Cone;
            return true;
        case ZombieType::BucketZombie:
            out = T::Bucket;
            return true;
        case ZombieType::DoorZombie:
            out = T::Door;
            return true;
        case ZombieType::DoorAndCone:
            out = T::DoorAndCone;
            return true;
        case ZombieType::DoorAndBucket:
            out = T::DoorAndBucket;
            return true;
        case ZombieType::FlagZombie:
            out = T::Flag;
            return true;
        case ZombieType::FlagBucketZombie:
            out = T::FlagBucket;
            return true;
        default:
            return false;
    }
}

void Zombie::RegisterClass(eng::World& world) {
    ZombieBase::BaseFields(world.templates().RegisterBehaviour<Zombie>("Zombie"))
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
        .Field("normalHead", &Zombie::normalHead)
        .Field("yuckHead", &Zombie::yuckHead);
    for (ZombieType kind : {ZombieType::NormalZombie, ZombieType::ConeZombie, ZombieType::BucketZombie,
                            ZombieType::DoorZombie, ZombieType::DoorAndCone, ZombieType::DoorAndBucket,
                            ZombieType::FlagZombie, ZombieType::FlagBucketZombie}) {
        NormalZombieType sub = NormalZombieType::Normal;
        SubKindOf(kind, sub);
        // The sub-kind is captured by value, as the loop variable is gone by the time the factory
        // makes a zombie.
        ZombieManager::RegisterKind<Zombie>(world, kind, [sub](Zombie& z, Grid*) { z.Type = sub; });
    }
}
