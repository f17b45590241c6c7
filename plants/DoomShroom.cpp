/*
 * A one-way trip from waking to exploding. The first idle frame on a cell, or GoAwakeSpecial,
 * starts "explode"; that clip's last frame calls Dead with the deathrattle on, and DeadrattleEvent
 * does the blast, the cloud, the shake and the crater.
 */
#include "plants/DoomShroom.h"

#include "core/AudioConf.h"
#include "core/CameraControl.h"
#include "core/EFObj.h"
#include "core/GameConf.h"
#include "core/Grid.h"
#include "core/PoolManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/GameObject.h"
#include "plants/Blasts.h"
#include "plants/PlantHooks.h"
#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(DoomShroom)

void DoomShroom::FrameChangeEvent(eng::ClipPlayer& clip) {
    const std::string& seq = clip.sequenceName();
    const int frame = clip.currentFrame();
    if (seq == "idel") {
        // Without a cell, or asleep, the plant stays in "idel" and never starts its fuse here.
        if (frame == 1 && currGrid() && !isSleeping) clip.SetSequence("explode");
        IdleBlink(clip);
    } else if (seq == "explode") {
        if (frame == 1) {
            clip.SetPlayRate(speedRate * 3.0f);
            Blasts::PlayAt(AudioConf::Get().reverse_explosion, transform()->position());
        }
        // Dying is how the plant fires: deadRattle must stay true, or it would vanish without its
        // blast.
        if (frame == clip.frameCount() - 1) Dead({.waitTime = 0.01f, .synClient = true, .deadRattle = true});
    }
}

void DoomShroom::DeadrattleEvent() {
    if (isSleeping) return;
    const eng::Vec2 at = transform()->position();
    if (PlantHooks* hooks = PlantHooks::Find(); hooks && hooks->spark)
        hooks->spark({1.0f, 0.8f, 1.0f, 0.8f}, 0.1f, at);
    Blasts::PlayAt(AudioConf::Get().Doomm, at);
    Blasts::Blast(*this, kRadius, attackValue());
    // The cloud and the camera shake are optional extras: an empty pool result or a missing
    // component skips the picture, while the damage above has already been dealt.
    if (eng::GameObject* obj = PoolManager::Instance().GetObj(GameConf::Get().EFObj))
        if (auto* cloud = obj->GetComponent<EFObj>())
            cloud->CreateInit(at.x - 3.14f, at.y + 5.96f, 1, {1, 1, 1, 1}, GetBulletSortOrder(0));
    if (CameraControl* cam = CameraControl::Instance()) cam->ShakeCamera(at);
    if (Grid* cell = currGrid()) cell->HaveCrater(true);
}

void DoomShroom::GoAwakeSpecial() {
    needFlatDead = false;
    if (eng::ClipPlayer* body = clipController.Get()) {
        // The rate is set even without a cell, but the explosion needs one.
        body->SetPlayRate(3.0f);
        if (currGrid()) body->SetSequence("explode");
    }
}

void DoomShroom::GoSleepSpecial() {
    needFlatDead = true;
    if (eng::ClipPlayer* body = clipController.Get()) body->SetPlayRate(1.0f);
}
