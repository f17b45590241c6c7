/*
 * Runs a bobsled team as one leader with a sled and followers hung under its transform. A leader
 * set up during the game builds the team in FormTeam; while the sled lasts, Hurt sends the
 * leader's damage to it, and leaving the ice starts a routine that wears it down. Either way
 * SledDead releases the followers, puts all of them back on foot and destroys the sled, while the
 * leader's death releases them through ZombieOnDead. riding_, phaseSpeed_ and the 0.5 lift set in
 * FormTeam are undone for each released member by Dismount.
 */
#include "zombies/BobsledZombie.h"

#include "board/Sled.h"
#include "core/AudioConf.h"
#include "core/GameConf.h"
#include "core/Grid.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/scene/WorldService.h"
#include "zombies/ZombieManager.h"
#include "zombies/ZombieRegistry.h"

namespace {
// The sub-kind the next set-up takes instead of the template's: a leader writes it for each
// follower it makes, so a follower never forms a team of its own.
struct PendingBobsledType : eng::WorldService {
    // -1 means no request, and the template's own sub-kind is used.
    int type = -1;
};
constexpr int kPush = 41;  // animator code of the push while riding
}  // namespace

int BobsledZombie::MaxHPOf(BobsledType type) {
    return ZombieStatTable::Get().RowOf("BobsledZombie", static_cast<int>(type)).MaxHp;
}

ZombiePart BobsledZombie::ArmTex() const { return BodySlot("_ArmTex"); }

// The arm is one texture ("_ArmTex"), repainted by the kind.
void BobsledZombie::BindParts() {
    eng::ClipPlayer* clip = BindBodyParts("_EyeTex", false);
    if (!clip) return;
    EquipRenderer = {clip, "_BucketTex"};
}

void BobsledZombie::InitZombieHpState() {
    BindParts();
    PendingBobsledType& pending = world().Service<PendingBobsledType>();
    // The request is used up here, so it serves one set-up only.
    if (pending.type >= 0) {
        Type = static_cast<BobsledType>(pending.type);
        pending.type = -1;
    } else {
        Type = static_cast<BobsledType>(templateType);
    }
    onlineIdNum = 1;
    // Copies are set up again for each life, so what the last ride left behind is cleared before a
    // new team can form.
    riding_ = false;
    wearStarted_ = false;
    phaseSpeed_ = Stats().speed;
    bobsleds.clear();
    sled = nullptr;
    SledRoutine = {};
    anim = AnimTranform();
    // Remembered so that Dismount can put the drawing back where it was before the ride.
    if (eng::Transform* t = anim.Get()) animLocalPos = t->localPosition();
    ArmTex().SetPicture(arm);
    ClearStages();
    FillStages(EquipRenderer, {bucket1, bucket2, bucket3});
    if (IsLeader()) {
        // The leader answers for four online ids, its own and one for each follower. Outside a
        // running game it keeps that count but gets neither sled nor followers.
        onlineIdNum = 4;
        if (GameIsStart()) FormTeam();
    }
}

void BobsledZombie::FormTeam() {
    // Lifts the leader by 0.5. The followers are placed from this raised position, so Dismount has
    // to lower every member by the same amount.
    transform()->SetPosition(Position() + eng::Vec2{0.0f, 0.5f});
    if (eng::GameObject* obj = GameConf::Get().Sled.Instantiate()) {
        obj->transform()->SetParent(transform(), false);
        obj->transform()->SetLocalPosition({0.6f, -0.6f});
        if (Sled* s = obj->GetComponent<Sled>()) {
            s->CreateInit(SortOrder());
            sled = s;
        }
    }
    riding_ = true;
    phaseSpeed_ = Stats().Own("rideSpeed");
    ZombieManager* zm = ZombieManager::Instance();
    const BobsledType followerType =
        Type == BobsledType::HelmetAndSled ? BobsledType::Helmet : BobsledType::Normal;
    for (int i = 1; zm && i <= kTeam; ++i) {
        // Written anew on each pass, because the follower's set-up inside CreateOneZombie consumes
        // it.
        world().Service<PendingBobsledType>().type = static_cast<int>(followerType);
        eng::GameObject* obj =
            zm->CreateOneZombie(GameConf::Get().BobsledZombie, CurrLine(),
                                Position() + eng::Vec2{0.7f * static_cast<float>(i), 0.0f});
        // If no set-up took the request, it must not leak into the next bobsled zombie made.
        world().Service<PendingBobsledType>().type = -1;
        BobsledZombie* f = obj ? obj->GetComponent<BobsledZombie>() : nullptr;
        if (!f) continue;
        // Keeps the world position, so the followers stay 0.7, 1.4 and 2.1 to the right of the
        // leader and are carried along from there.
        f->transform()->SetParent(transform(), true);
        f->riding_ = true;
        f->phaseSpeed_ = f->Stats().Own("rideSpeed");
        f->anCanMove = false;
        f->Speed(f->phaseSpeed_);
        // With their colliders off, shots that hit by collision pass the followers by.
        if (f->capsuleCollider2D) f->capsuleCollider2D->SetEnabled(false);
        // A leader with id 100 gives its followers 99, 98 and 97.
        f->OnlineId = OnlineId - i;
        f->CheckState();
        bobsleds.emplace_back(f);
    }
}

void BobsledZombie::CheckState() {
    // The base chooses its animation first and the push then replaces it, for walking and
    // attacking alone; other states keep the base's choice.
    ZombieBase::CheckState();
    if (riding_ && (state == ZombieState::Walk || state == ZombieState::Attack)) SetAnimatorChange(kPush);
}

void BobsledZombie::UpdateThis() {
    // The host hands the leader its ids after the set-up: the followers keep the three below.
    for (size_t i = 0; i < bobsleds.size(); ++i)
        if (BobsledZombie* f = bobsleds[i].Get()) f->OnlineId = OnlineId - static_cast<int>(i) - 1;
}

void BobsledZombie::Update() {
    if (riding_ && !IsLeader()) {
        // A follower hangs under its leader and moves with it.
        UpdateThis();
        // Leaving out the base update keeps a riding follower from walking or eating by its own
        // rules on top of being carried.
        return;
    }
    ZombieBase::Update();
}

void BobsledZombie::CurrGridChangeEvent(Grid* /*lastGrid*/) {
    Grid* g = CurrGrid();
    // Wear starts on the first cell without ice and never pauses, even if the sled gets back onto
    // ice. Followers have no sled and stop here.
    if (!sled || wearStarted_ || !g || g->IceRoadNum() != 0) return;
    wearStarted_ = true;
    phaseSpeed_ = Stats().Own("wearSpeed");
    Speed(phaseSpeed_);
    SledRoutine = StartRoutine(SledAbrasion());
}

eng::Routine BobsledZombie::SledAbrasion() {
    while (Sled* s = sled.Get()) {
        if (s->Hp() <= 0) break;
        co_await eng::Wait(1.0f);
        // Hits may have broken the sled during the wait. SledDead has then already run, so the
        // routine just ends. Otherwise a sled with 250 hit points and no other damage breaks after
        // the third second.
        s = sled.Get();
        if (!s) co_return;
        s->Hp(s->Hp() - kWearPerSecond);
        if (s->Hp() <= 0) break;
    }
    SledRoutine = {};
    SledDead();
}

// While there is a sled it absorbs the whole hit, and nothing is carried over: 50 damage to a sled
// with 20 left breaks it and costs the leader no hit points.
void BobsledZombie::Hurt(int attackValue, eng::Vec2 dirction, bool isHard, bool HitSound) {
    Sled* s = sled.Get();
    if (!s) {
        ZombieBase::Hurt(attackValue, dirction, isHard, HitSound);
        return;
    }
    s->Hp(s->Hp() - attackValue);
    if (attackValue > 0) {
        const AudioConf& a = AudioConf::Get();
        PlayAudio(world().random().Range(0, 2) == 0 ? a.ShieldHit1 : a.ShieldHit2);
    }
    if (s->Hp() <= 0) SledDead();
}

// Turns a rider back into a walker. The speed, movement flag, drawing and height are restored in
// any case, but a dead member gets neither its collider nor the walk clip back.
void BobsledZombie::Dismount(BobsledZombie& member) {
    member.riding_ = false;
    member.phaseSpeed_ = member.Stats().speed;
    member.anCanMove = true;
    member.Speed(member.phaseSpeed_);
    if (member.capsuleCollider2D && member.state != ZombieState::Dead)
        member.capsuleCollider2D->SetEnabled(true);
    if (member.animator && member.state != ZombieState::Dead) {
        member.animator->SetInteger("Change", ZombieChange::Walk);
        member.animator->Play("walk1", 0.0f);
    }
    if (eng::Transform* t = member.anim.Get()) t->SetLocalPosition(member.animLocalPos);
    // Takes back the lift given in FormTeam.
    member.transform()->SetPosition(member.Position() - eng::Vec2{0.0f, 0.5f});
}

void BobsledZombie::ReleaseFollowers() {
    ZombieManager* zm = ZombieManager::Instance();
    for (const eng::Ref<BobsledZombie>& r : bobsleds) {
        BobsledZombie* f = r.Get();
        if (!f) continue;
        // Detached before Dismount, so that the follower's place no longer depends on the leader.
        // Without a manager it goes to the scene root.
        f->transform()->SetParent(zm ? zm->transform() : nullptr, true);
        Dismount(*f);
        // Back on its own: the follower walks and may eat again.
        if (f->state != ZombieState::Dead) f->State(ZombieState::Walk);
    }
    // Emptying the list makes a later call harmless, as when the leader dies after its sled broke.
    bobsleds.clear();
}

void BobsledZombie::SledDead() {
    Sled* s = sled.Get();
    if (!s) return;
    // The followers go first: still attached, they would be lowered once with the leader and once
    // on their own.
    ReleaseFollowers();
    Dismount(*this);
    if (state != ZombieState::Dead) State(ZombieState::Walk);
    // Cleared before the object is destroyed, so another SledDead returns at once and later hits
    // reach the leader itself.
    sled = nullptr;
    world().Destroy(s->gameObject());
}

void BobsledZombie::ZombieOnDead(bool /*dropItem*/) {
    // A leader that falls while its team rides (a blast bypasses the sled) lets the followers go:
    // they walk on alone, so the level still sees its last zombie die.
    StopRoutine(SledRoutine);
    // For a follower that dies the list is empty and there is no sled, so only its own riding flag
    // changes.
    ReleaseFollowers();
    riding_ = false;
    if (Sled* s = sled.Get()) world().Destroy(s->gameObject());
    sled = nullptr;
}

void BobsledZombie::HpReduceEvent(bool /*isHard*/, bool HitSound) {
    // Every hit below the threshold sets the same picture again, which changes nothing further.
    if (hp < Stats().armBelow) ArmTex().SetPicture(lostArm);
    if (HitSound) PlaySplat();
}

LAWN_REGISTER_ZOMBIE(BobsledZombie)

void BobsledZombie::BindFields(eng::BehaviourBinder<BobsledZombie>& b) {
    // The template's "Type" goes into templateType, not Type. Type is rewritten at each set-up, so
    // a copy that once served as a follower can still come back as the template's sub-kind.
    b.Field("Type", &BobsledZombie::templateType)
        .Field("arm", &BobsledZombie::arm)
        .Field("lostArm", &BobsledZombie::lostArm)
        .Field("bucket1", &BobsledZombie::bucket1)
        .Field("bucket2", &BobsledZombie::bucket2)
        .Field("bucket3", &BobsledZombie::bucket3)
        .Field("normalHead", &BobsledZombie::normalHead);
}
