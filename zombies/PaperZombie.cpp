/*
 * Moves a zombie from a calm phase behind a door-like paper to an enraged one. The hit that
 * empties doorHp starts the tantrum in DoorHpReduceEvent, CheckState holds the tantrum clip in
 * place, and the clip's event ends it with new speeds, a red-eyed head and a roar. The change of
 * arms runs apart from this, in SpriteChangeEvent, when the paper's picture goes blank. AnTospeed
 * and defSpeed hold the current phase's rates, which the speed overrides return.
 */
#include "zombies/PaperZombie.h"

#include "core/AudioConf.h"
#include "core/GameConf.h"
#include "core/PoolManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateLoader.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "zombies/CharredZombie.h"
#include "zombies/ZombieManager.h"
#include "zombies/ZombieRegistry.h"

namespace {
constexpr eng::Vec2 kCharredOffset{-0.74f, 1.45f};
}

void PaperZombie::BindParts() {
    eng::ClipPlayer* clip = BindBodyParts("_PupilsTex");
    if (!clip) return;
    // Relies on BindBodyParts having put at least three entries in headSprites, the pupils third.
    pupils = headSprites[2];
    DoorRenderer = {clip, "_DoorTex"};
    hands = {clip, "_HandsTex"};
    hands2 = {clip, "_Hands2Tex"};
}

void PaperZombie::InitZombieHpState() {
    BindParts();
    inTantrum_ = false;
    enraged_ = false;
    AnTospeed = Stats().AnToSpeed;
    defSpeed = Stats().speed;
    // Undoes what an enraged life leaves behind. The head layer and normalHead change together
    // here and in the roar, so both name the same picture.
    HeadRenderer.SetPicture(whiteEye);
    normalHead = whiteEye;
    pupils.Show(true);
    hands.Show(true);
    hands2.Show(false);
    LowArmRenderer.Show(false);
    MidArmRenderer.Show(true);
    UpArmRenderer.SetPicture(normalArm);
    ClearStages();
    EquipRenderer = {};
    FillDoorStages({paper1, paper2, paper3});
}

void PaperZombie::CheckState() {
    ZombieBase::CheckState();
    // The tantrum plays to its end whatever the zombie does meanwhile (a meal that ends, a turn),
    // so the roar always comes.
    if (inTantrum_ && state != ZombieState::Dead) {
        SetAnimatorChange(ZombieChange::Special);
        return;
    }
    if (state == ZombieState::Attack)
        SetAnimatorChange(doorHp > 0 ? ZombieChange::Attack : ZombieChange::SecondAttack);
    if (state == ZombieState::Walk)
        SetAnimatorChange(doorHp > 0 ? ZombieChange::Walk : ZombieChange::SecondWalk);
}

void PaperZombie::DoorHpReduceEvent() {
    if (doorHp <= 0) {
        anCanMove = false;
        // A zombie already dead still rips its paper aloud but starts no tantrum.
        if (state != ZombieState::Dead) {
            inTantrum_ = true;
            SetAnimatorChange(ZombieChange::Special);
        }
        PlayAudio(AudioConf::Get().paper_rip);
    } else {
        PlaySplat();
    }
}

void PaperZombie::SpriteChangeEvent(const eng::Sprite& sprite) {
    // The layer must still show one of the paper stages, so this has to run before the blank
    // picture replaces it. The hands on the paper then give way to free ones and the lower arm
    // appears.
    if (!sprite.empty() || doorHp > 0 || !DoorRenderer.Shown()) return;
    const std::string shown = DoorRenderer.Picture().path;
    if (shown != paper1.path && shown != paper2.path && shown != paper3.path) return;
    hands.Show(false);
    hands2.Show(true);
    LowArmRenderer.Show(true);
    // While the paper held, HpReduceEvent spared the arm even below armBelow; the overdue loss
    // happens now. It follows the Show above because LoseArm does nothing while the lower arm is
    // hidden.
    if (hp < Stats().armBelow) LoseArm();
}

void PaperZombie::LoseArm() {
    if (LowArmRenderer.Shown()) LoseForearm(lostArm);
}

void PaperZombie::HpReduceEvent(bool /*isHard*/, bool HitSound) {
    if (hp < Stats().armBelow && doorHp <= 0) LoseArm();
    if (HitSound) PlaySplat();
}

void PaperZombie::SpecialAnimEvent1() {
    if (state == ZombieState::Dead) return;
    // Cleared before the walk is asked for, since CheckState answers with the tantrum clip as long
    // as it is set.
    inTantrum_ = false;
    enraged_ = true;
    AnTospeed = Stats().Own("rageAnToSpeed");
    defSpeed = Stats().Own("rageSpeed");
    Speed(defSpeed);
    // Lifts the standstill that began when the paper was lost.
    anCanMove = true;
    State(ZombieState::Walk);
    SetAnimatorChange(ZombieChange::SecondWalk);
    HeadRenderer.SetPicture(redEye);
    normalHead = redEye;
    pupils.Show(false);
    const AudioConf& a = AudioConf::Get();
    PlayAudio(world().random().Range(0, 2) == 0 ? a.paper_rarrgh1 : a.paper_rarrgh2);
}

void PaperZombie::PlaceCharred() { PlaceCorpse(CharredZombie::kNormal, kCharredOffset); }

LAWN_REGISTER_ZOMBIE(PaperZombie)

void PaperZombie::BindFields(eng::BehaviourBinder<PaperZombie>& b) {
    b.Field("paper1", &PaperZombie::paper1)
        .Field("paper2", &PaperZombie::paper2)
        .Field("paper3", &PaperZombie::paper3)
        .Field("normalArm", &PaperZombie::normalArm)
        .Field("lostArm", &PaperZombie::lostArm)
        .Field("whiteEye", &PaperZombie::whiteEye)
        .Field("redEye", &PaperZombie::redEye)
        .Field("yuckHead", &PaperZombie::yuckHead);
}
