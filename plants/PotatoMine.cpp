/*
 * Arms the potato mine over time, watches for a zombie and sets off the blast. A coroutine counts
 * GlowSeconds down and then sets isGrowOver; the clip handler holds "grow" at its start until that
 * flag is set, and "idel" then looks for a zombie at its frame events. Nearness and a bite both
 * lead to Dead with a deathrattle, and DeadrattleEvent is what calls Boom.
 */
#include "plants/PotatoMine.h"

#include <cmath>

#include "core/AudioConf.h"
#include "core/CameraControl.h"
#include "core/GameConf.h"
#include "core/Grid.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/GameObject.h"
#include "plants/Blasts.h"
#include "plants/PlantRegistry.h"
#include "plants/PotatoParticle.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

LAWN_REGISTER_PLANT(PotatoMine)

void PotatoMine::OnDisable() {
    PlantBase::OnDisable();
    GrowCoroutine = {};
}

// The countdown is set back before StartGrow, because WaitGrow reads GlowSeconds as its remaining
// time. A mine placed asleep starts no routine; GoAwakeSpecial does that later.
void PotatoMine::OnInitForPlace() {
    isGrowOver = false;
    GlowSeconds = kArmSeconds;
    zombieBoom = nullptr;
    if (!isSleeping) StartGrow();
    if (eng::ClipPlayer* body = clipController.Get()) body->SetSequence("grow");
}

void PotatoMine::StartGrow() {
    StopRoutine(GrowCoroutine);
    GrowCoroutine = StartRoutine(WaitGrow());
}

// One is taken off only after a full second of waiting, so a stopped routine leaves the whole
// seconds still to go in GlowSeconds. Put to sleep after 6.5 s, the mine keeps 15 - 6 = 9 and
// waits 9 more once awake.
eng::Routine PotatoMine::WaitGrow() {
    while (GlowSeconds > 0) {
        co_await eng::Wait(1.0f);
        --GlowSeconds;
    }
    isGrowOver = true;
    GrowCoroutine = {};
}

void PotatoMine::GoSleepSpecial() {
    if (isGrowOver) return;
    if (eng::ClipPlayer* body = clipController.Get()) body->SetSequence("grow");
    StopRoutine(GrowCoroutine);
    GrowCoroutine = {};
}

void PotatoMine::GoAwakeSpecial() {
    if (isGrowOver) return;
    if (eng::ClipPlayer* body = clipController.Get()) body->SetSequence("grow");
    StartGrow();
}

void PotatoMine::FrameChangeEvent(eng::ClipPlayer& clip) {
    const std::string& seq = clip.sequenceName();
    const int frame = clip.currentFrame();
    if (seq == "grow") {
        if (frame == 1) {
            if (!isGrowOver)
                clip.SetCurrentFrame(0);  // stays buried
            else
                Blasts::PlayAt(AudioConf::Get().DirtRise, transform()->position());
        }
        if (frame == clip.frameCount() - 1) clip.SetSequence("idel");
    } else if (seq == "idel") {
        Attack();
        if (frame == closeEyeFrame) StartCloseEyes();
    }
}

void PotatoMine::Attack() {
    // Only the x distance counts: a zombie 0.5 away sets the mine off, one 0.9 away does not.
    const Grid* g = currGrid();
    const ZombieManager* zm = ZombieManager::Instance();
    if (!g || !zm) return;
    const eng::Vec2 me = transform()->position();
    const ZombieBase* z = zm->GetZombieByLineMinDisNoDir(g->Point.y, me, isHypno, true);
    if (z && std::fabs(z->Position().x - me.x) < kTrigger) Dead({.deadRattle = true});
}

void PotatoMine::HpUpdateEvents(ZombieBase* zombie, bool /*isFlat*/) {
    if (!zombie || !isGrowOver || zombie->Hp() <= 0 || isDead()) return;
    // Boom reads zombieBoom, so it must be set before Dead; otherwise the biter, hurt here
    // already, would be hurt a second time.
    zombieBoom = zombie;
    zombie->BoomHurt(attackValue(), false);
    Dead({.deadRattle = true});
}

void PotatoMine::DeadrattleEvent() {
    if (isGrowOver) Boom();
}

void PotatoMine::Boom() {
    const eng::Vec2 at = transform()->position();
    if (eng::GameObject* fx = Blasts::EffectAt(GameConf::Get().PotatoParticle, at, 0.0f))
        if (auto* p = fx->GetComponent<PotatoParticle>()) p->CreateInit(GetBulletSortOrder(0));
    Blasts::PlayAt(AudioConf::Get().PotatoMineboom, at);
    std::vector<ZombieBase*> zombies;
    if (const ZombieManager* zm = ZombieManager::Instance())
        zombies = zm->GetZombies(at, kRadius, isHypno, false);
    // A hurt may remove zombies that are still to come in the list, so each is held by Ref and
    // looked up again just before its turn.
    std::vector<eng::Ref<ZombieBase>> zs(zombies.begin(), zombies.end());
    const ZombieBase* spared = zombieBoom.Get();
    for (auto& r : zs)
        if (ZombieBase* z = r.Get(); z && z != spared) z->BoomHurt(attackValue(), false);
    if (CameraControl* cam = CameraControl::Instance()) cam->ShakeCamera(at);
}
