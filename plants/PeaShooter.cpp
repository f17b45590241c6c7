/*
 * Drives a shooter from its body clip. The last "idel" frame calls CheckAttack, which turns to
 * "shoot" if a target stands ahead; the firing frame calls CreatePea, and the last "shoot" frame
 * goes back to "idel". So each volley needs a new look at the lane. LaunchPea takes a projectile
 * from the pool and starts it with the plant's damage, side and order.
 */
#include "plants/PeaShooter.h"

#include "core/AudioConf.h"
#include "core/AudioManager.h"
#include "core/GameConf.h"
#include "core/Grid.h"
#include "core/MapManager.h"
#include "core/MyTool.h"
#include "core/PoolManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "plants/Pea.h"
#include "plants/PlantRegistry.h"
#include "plants/SnowPea.h"
#include "zombies/ZombieManager.h"

LAWN_REGISTER_PLANT(PeaShooter)

int PeaShooter::Line() const {
    const Grid* g = currGrid();
    return g ? g->Point.y : -1;
}

void PeaShooter::FrameChangeEvent(eng::ClipPlayer& clip) {
    const std::string& seq = clip.sequenceName();
    const int frame = clip.currentFrame();
    if (seq == "shoot") {
        if (frame == kShootFrame) CreatePea();
        // The target is not checked here: one pass of "idel" comes first.
        if (IsLast(clip)) SetShoot(false);
    } else if (seq == "idel") {
        if (frame == closeEyeFrame) StartCloseEyes();
        if (IsLast(clip) && currGrid()) CheckAttack();
    }
}

bool PeaShooter::HaveTargetAhead(int line) const {
    const eng::Vec2 pos = transform()->position();
    if (const ZombieManager* zm = ZombieManager::Instance())
        if (zm->GetZombieByLineMinDistance(line, pos, isFacingLeft, isHypno, true)) return true;
    if (const MapManager* maps = MapManager::Instance())
        if (maps->GetMinDisPlant(pos, line, isFacingLeft, !isHypno)) return true;
    return false;
}

void PeaShooter::CheckAttack() {
    if (isSleeping || !currGrid()) return;
    SetShoot(HaveTargetAhead(Line()));
}

void PeaShooter::SetShoot(bool shoot, float idleSpeed) {
    eng::ClipPlayer* body = clipController.Get();
    // The pace goes through BaseAnimSpeed, so chill still slows it: at chill level 5 the rate is
    // 4.0 * 0.75 = 3.0.
    BaseAnimSpeed(shoot ? kShootSpeed : idleSpeed);
    if (!body) return;
    const char* seq = shoot ? "shoot" : "idel";
    // Setting the sequence only on a change keeps a running one from being set anew.
    if (body->sequenceName() != seq) body->SetSequence(seq);
}

void PeaShooter::SetRateDirect(float rate) {
    // This goes round ResetAnimationSpeed, so the ice check is repeated here; the next
    // ResetAnimationSpeed replaces the rate.
    if (eng::ClipPlayer* body = clipController.Get()) body->SetPlayRate(isIcetrap ? 0.0f : rate);
}

void PeaShooter::ThrowAudio() const {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    const AudioConf& conf = AudioConf::Get();
    const eng::Vec2 at = transform()->position();
    audio->PlayEFAudio(world().random().Range(0, 2) == 0 ? conf.Throw : conf.Throw2, at.x, at.y);
}

eng::GameObject* PeaShooter::LaunchPea(const TemplateRef& tmpl, eng::Vec2 offset, eng::Vec2 dir, int line,
                                       int frozenLvl, int aoeLvl) {
    eng::GameObject* obj = PoolManager::Instance().GetObj(tmpl);
    if (!obj) return nullptr;
    const eng::Vec2 start = transform()->position() + (isFacingLeft ? MyTool::ReverseX(offset) : offset);
    // The template decides which projectile type is set up; the two chill levels reach only a
    // SnowPea.
    if (Pea* pea = obj->GetComponent<Pea>())
        pea->Init(attackValue(), start, line, dir, GetBulletSortOrder(0), isHypno);
    else if (SnowPea* snow = obj->GetComponent<SnowPea>())
        snow->Init(attackValue(), start, line, dir, GetBulletSortOrder(0), isHypno, frozenLvl, aoeLvl);
    return obj;
}

void PeaShooter::CreatePea() {
    // Without a cell there is no lane to fire in.
    if (!currGrid()) return;
    ThrowAudio();
    LaunchPea(GameConf::Get().Pea, Offset(), Forward(), Line());
}

void PeaShooter::HeadFirstFrame() {
    if (eng::ClipPlayer* head = ExtraClipController.Get()) head->SetCurrentFrame(0);
}

void PeaShooter::OnInitForAll() {
    if (eng::Animator* head = HeadAnimator.Get()) {
        // The head is held at the start of its state until a placement or the almanac gives it
        // speed, so a placement preview keeps it still.
        head->SetSpeed(0.0f);
        head->Play("SnowRepeater", 0.0f);
    }
}

void PeaShooter::OnInitForPlace() {
    if (eng::ClipPlayer* body = clipController.Get()) body->SetSequence("idel");
    // Replaces the pace from the stat table that InitForAll has just set.
    BaseAnimSpeed(kIdleSpeed);
    if (eng::Animator* head = HeadAnimator.Get()) head->SetSpeed(speedRate);
}

// With no cell in the almanac, FrameChangeEvent does not reach CheckAttack and the plant stays in
// "idel".
void PeaShooter::OnInitForAlmanac() { OnInitForPlace(); }

void PeaShooter::ResetAnimSpeedEvent() {
    eng::Animator* head = HeadAnimator.Get();
    eng::ClipPlayer* clip = ExtraClipController.Get();
    // ResetAnimationSpeed calls this last, so the animator follows the head clip's current rate.
    if (head && clip) head->SetSpeed(clip->playRate());
}

void PeaShooter::GameOverSpecial() {
    if (eng::Animator* head = HeadAnimator.Get()) head->SetSpeed(0.0f);
}
