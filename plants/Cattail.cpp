/*
 * Alternates between an idle check at the end of "idel" and an attack of two "shoot" passes, each
 * releasing one spike. HitNum carries the count from pass to pass and decides when the attack is
 * over. The check only asks whether a target exists anywhere in reach of the yard queries; the
 * spike is launched without one.
 */
#include "plants/Cattail.h"

#include "core/AudioConf.h"
#include "core/AudioManager.h"
#include "core/GameConf.h"
#include "core/MapManager.h"
#include "core/PoolManager.h"
#include "engine/scene/GameObject.h"
#include "plants/PlantRegistry.h"
#include "plants/TrackBullet.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

LAWN_REGISTER_PLANT(Cattail)

void Cattail::FrameChangeEvent(eng::ClipPlayer& clip) {
    const std::string seq = clip.sequenceName();
    const int frame = clip.currentFrame();
    const bool last = frame == clip.frameCount() - 1;
    if (seq == "idel") {
        if (last && currGrid()) CheckAttack();
        if (frame == closeEyeFrame) StartCloseEyes();
    } else if (seq == "shoot") {
        if (frame == kShootFrame) {
            // Counted before the spike is made, so the attack still ends on time when CreateBullet
            // returns without firing.
            HitNum += 1;
            CreateBullet();
        }
        // At the end of the first pass HitNum is 1 and "shoot" goes on; at the end of the second
        // it is 2, so the count starts over and the plant returns to "idel".
        if (last && HitNum > 1) {
            HitNum = 0;
            clip.SetSequence("idel");
            BaseAnimSpeed(2.0f);
        }
    }
}

void Cattail::CheckAttack() {
    if (isSleeping || !currGrid()) return;
    const eng::Vec2 pos = transform()->position();
    bool target = false;
    if (const ZombieManager* zm = ZombieManager::Instance())
        for (ZombieBase* z : zm->GetAllZombies(pos, isHypno, false))
            if (TrackBullet::Targetable(z)) {
                target = true;
                break;
            }
    // Plants are asked for only when no zombie qualified.
    if (!target)
        if (const MapManager* maps = MapManager::Instance())
            target = !maps->GetAllPlant(pos, !isHypno).empty();
    if (target) {
        if (eng::ClipPlayer* body = clipController.Get()) body->SetSequence("shoot");
        BaseAnimSpeed(3.0f);
    } else {
        // Drops the clip from the faster pace left by an attack to normal once there is nothing to
        // shoot at.
        BaseAnimSpeed(1.0f);
    }
}

void Cattail::CreateBullet() {
    if (!currGrid()) return;
    const eng::Vec2 at = transform()->position();
    if (AudioManager* audio = AudioManager::Instance()) {
        const AudioConf& conf = AudioConf::Get();
        audio->PlayEFAudio(world().random().Range(0, 2) == 0 ? conf.Throw : conf.Throw2, at.x, at.y);
    }
    eng::GameObject* obj = PoolManager::Instance().GetObj(GameConf::Get().CattailBullet);
    TrackBullet* spike = obj ? obj->GetComponent<TrackBullet>() : nullptr;
    if (!spike) return;
    spike->transform()->SetParent(nullptr, true);
    spike->Init(at + creatBulletOffsetPos, attackValue(), isHypno);
}
