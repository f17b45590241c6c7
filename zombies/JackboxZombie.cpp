/*
 * Runs a walking bomb whose box opens by a draw at a walk event, by the distance walked or by its
 * placer's click. These roads meet in PopClip, which decides on the host or offline, sends the
 * code and calls Open; a guest reaches Open through OnlineSyn instead. Open only starts the
 * special clip, and that clip's own events bring the surprise sound and then the blast, which
 * kills the zombie too. Two things steer the rest: whether the box layer is still shown, and
 * opened_.
 */
#include "zombies/JackboxZombie.h"

#include <algorithm>

#include "core/AudioConf.h"
#include "core/AudioManager.h"
#include "core/CameraControl.h"
#include "core/EFAudio.h"
#include "core/GameConf.h"
#include "core/MapManager.h"
#include "core/PoolManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "net/NetRecords.h"
#include "plants/PlantBase.h"
#include "zombies/CharredZombie.h"
#include "zombies/Glissor.h"
#include "zombies/ZombieManager.h"
#include "zombies/ZombieRegistry.h"

namespace {
constexpr eng::Vec2 kCharredOffset{-0.74f, 1.32f};

// Detaches the pooled object from any parent before it plays, so the burst does not hang on
// another object. If the pool gives nothing, only the effect is lost.
void PlayBurst(const TemplateRef& tmpl, eng::Vec2 at, int order) {
    eng::GameObject* obj = PoolManager::Instance().GetObj(tmpl);
    if (!obj) return;
    obj->transform()->SetParent(nullptr);
    if (auto* fx = obj->GetComponent<WreckEF>()) fx->Play(at, order);
}
}  // namespace

void JackboxZombie::BindParts() {
    eng::ClipPlayer* clip = BindBodyParts();
    if (!clip) return;
    jackBox = {clip, "_JackboxTex"};
    jackBoxHandle = {clip, "_HandleTex"};
}

void JackboxZombie::InitZombieHpState() {
    BindParts();
    StopTune();
    BoomNum = 0;
    opened_ = false;
    ShowWholeArm(arm);
    jackBox.Show(true);
    jackBoxHandle.Show(true);
    ClearStages();
    EquipRenderer = {};
    // Outside a running game no tune starts and fAudio stays null, which StopTune accepts.
    if (GameIsStart() && !IsOVer)
        if (AudioManager* am = AudioManager::Instance())
            fAudio = am->PlayEFAudio(AudioConf::Get().jackinthebox, Position().x, Position().y);
}

void JackboxZombie::StopTune() {
    // The pooled sound may play something else by now: only the tune is stopped.
    EFAudio* tune = fAudio.Get();
    if (tune && tune->PlayClipName == AudioConf::Get().jackinthebox.name) tune->Close();
    fAudio = nullptr;
}

void JackboxZombie::ZombieOnDead(bool /*dropItem*/) { StopTune(); }

void JackboxZombie::CurrGridChangeEvent(Grid* /*lastGrid*/) { ++BoomNum; }

// --- opening ---------------------------------------------------------------------------------------

void JackboxZombie::SpecialAnimEvent1() {
    // HasBox turns false once a magnet has hidden the box, so a defused zombie makes no more draws
    // here or in the second event.
    if (!HasBox() || IsClient() || state == ZombieState::Dead) return;
    if (world().random().Range(0, kOddsOf) == 1) PopClip();
}

void JackboxZombie::SpecialAnimEvent2() {
    if (!HasBox() || IsClient() || state == ZombieState::Dead || !PlacePlayer.empty()) return;
    const float x = Position().x;
    // Range leaves out its upper end: with BoomNum 10 it draws from 10 to 17 and only 17 opens the
    // box, one chance in eight. At kDrawToX or farther right nothing is drawn.
    if (x >= kDrawFromX && x < kDrawToX) {
        // 1 in (18 - BoomNum); certain from 17 cell changes on (the draw then gives BoomNum).
        if (world().random().Range(BoomNum, kSureCells + 1) >= kSureCells) PopClip();
    } else if (x < kDrawFromX && !isHypno) {
        // Left of the draw zone the box opens without a draw; a hypnotised zombie is left out of
        // this.
        PopClip();
    }
}

void JackboxZombie::ClickEvent(const std::string& clickPlayer) {
    // A wave zombie has no placer and never matches; a guest's click comes here as the click of
    // the player bound to that guest's connection (ZombieBase::HostApplyGuestSyn).
    if (PlacePlayer.empty() || clickPlayer != PlacePlayer || !HasBox()) return;
    PopClip();
}

void JackboxZombie::PopClip() {
    if (IsClient() || opened_ || state == ZombieState::Dead) return;
    // Guests act on this code by running Open themselves, because PopClip returns at once on a
    // client.
    SendSyn(2, 0);
    Open();
}

void JackboxZombie::Open() {
    // From here on the box cannot open a second time, a magnet gets nothing, and the blast event
    // is allowed to go off.
    opened_ = true;
    anCanMove = false;
    SetAnimatorChange(ZombieChange::Special);
    // The box plays out to its blast: a meal that ends or begins meanwhile does not cut it short.
    dontChangeState = true;
}

void JackboxZombie::OnlineSyn(const SynItem& syn) {
    if (syn.SynCode[0] != 2 || opened_ || state == ZombieState::Dead) return;
    Open();
}

void JackboxZombie::SpecialAnimEvent3() {
    const AudioConf& a = AudioConf::Get();
    PlayAudio(world().random().Range(0, 2) == 0 ? a.jack_surprise1 : a.jack_surprise2);
}

// --- the blast ---------------------------------------------------------------------------------------

void JackboxZombie::SpecialAnimEvent4() {
    // There is no client test: a guest whose box was opened by the host's code runs this at its
    // own clip's event.
    if (state == ZombieState::Dead || !opened_) return;
    const eng::Vec2 at = Position();
    // Targets are gathered as Refs before the first blow, since one hit may remove another target;
    // each Ref is looked up again just before its blow.
    std::vector<eng::Ref<PlantBase>> plants;
    if (const MapManager* mm = MapManager::Instance())
        for (PlantBase* p : mm->GetAroundPlant(at, kPlantReach, isHypno)) plants.emplace_back(p);
    std::vector<eng::Ref<ZombieBase>> zombies;
    if (const ZombieManager* zm = ZombieManager::Instance())
        for (ZombieBase* z : zm->GetZombies(at, kZombieReach, !isHypno, false)) zombies.emplace_back(z);
    // A placed zombie shares its blast among the zombies it hits and the zombie side's plants.
    const bool placed = !PlacePlayer.empty();
    // Whole-number division: three plants in reach make a share of 600. Only a zombie-side plant
    // hit by a placed zombie takes that share; the other plants count in the divisor but take the
    // full 1800. The empty test avoids dividing by zero.
    const int plantShare = plants.empty() ? kBlast : kBlast / static_cast<int>(plants.size());
    // Four zombies in reach of a placed one take 450 each, in reach of a wave zombie 1800 each.
    const int zombieShare = placed && !zombies.empty() ? kBlast / static_cast<int>(zombies.size()) : kBlast;
    for (auto& ref : plants)
        if (PlantBase* p = ref.Get(); p && !p->isDead()) {
            const int blow = placed && p->IsZombiePlant() ? plantShare : kBlast;
            p->Hurt(static_cast<float>(blow), {-1.0f, 0.0f}, nullptr, false);
        }
    for (auto& ref : zombies)
        if (ZombieBase* z = ref.Get()) z->BoomHurt(zombieShare, false);
    if (CameraControl* cam = CameraControl::Instance()) cam->ShakeCamera(at);
    const GameConf& conf = GameConf::Get();
    PlayBurst(conf.CarParticle, at, SortOrder() + 2);
    PlayBurst(conf.JackboxCloudParticle, at, SortOrder() + 3);
    PlayAudio(AudioConf::Get().explosion);
    DirectDead({.canDropItem = true, .delay = 0.1f});
}

// --- magnets, damage and death ---------------------------------------------------------------------

ZombiePart JackboxZombie::GetEquipSprite(bool needClearEquip) {
    if (hp <= 0 || !HasBox() || opened_) return {};
    ZombiePart box = jackBox;
    // Without needClearEquip this is only a question and the box stays live. Clearing it hides the
    // box, which is what defuses the zombie; 500 hit points then drop to 270, while 200 stay 200.
    if (needClearEquip) {
        jackBox.Show(false);
        jackBoxHandle.Show(false);
        // Defused: it keeps what it has, at most 270 (the magnet never heals it).
        Hp(std::min(hp, kDefusedHp));
    }
    return box;
}

void JackboxZombie::HpReduceEvent(bool /*isHard*/, bool HitSound) {
    StandardHitReaction(Stats().armBelow, lostArm, HitSound);
}

void JackboxZombie::PlaceCharred() { PlaceCorpse(CharredZombie::kNormal, kCharredOffset); }

LAWN_REGISTER_ZOMBIE(JackboxZombie)

void JackboxZombie::BindFields(eng::BehaviourBinder<JackboxZombie>& b) {
    b.Field("arm", &JackboxZombie::arm)
        .Field("lostArm", &JackboxZombie::lostArm)
        .Field("normalHead", &JackboxZombie::normalHead);
}
