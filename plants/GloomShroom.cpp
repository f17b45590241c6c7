/*
 * Hurts everything hostile in a circle, whatever its lane. Frame 0 of either clip decides through
 * CheckAttack whether to attack or idle, so a "shoot" pass repeats while an enemy stays in range
 * and falls back to "idel" once none is left. Within a pass, HurtZombie runs at four frames and
 * searches for targets anew each time.
 */
#include "plants/GloomShroom.h"

#include "core/AudioConf.h"
#include "core/AudioManager.h"
#include "core/GameConf.h"
#include "core/MapManager.h"
#include "core/PoolManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/GameObject.h"
#include "plants/PlantRegistry.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

LAWN_REGISTER_PLANT(GloomShroom)

void GloomShroom::FrameChangeEvent(eng::ClipPlayer& clip) {
    const int frame = clip.currentFrame();
    // Comes before the sequence is read, because it can change it.
    if (frame == 0) CheckAttack();
    // CheckAttack may have switched the sequence; act on what plays now.
    const std::string& seq = clip.sequenceName();
    if (seq == "idel") {
        if (frame == closeEyeFrame) StartCloseEyes();
    } else if (seq == "shoot") {
        if (frame == 45) {
            const eng::Vec2 pos = transform()->position();
            if (AudioManager* audio = AudioManager::Instance())
                audio->PlayEFAudio(AudioConf::Get().Fume, pos.x, pos.y);
        }
        // Four pulses a pass, each with the full attackValue: a value of 20 adds up to 80 on a
        // unit that stays in range throughout.
        if (frame == 46 || frame == 65 || frame == 84 || frame == 106) HurtZombie();
    }
}

void GloomShroom::CheckAttack() {
    if (isSleeping || !currGrid()) return;
    const eng::Vec2 pos = transform()->position();
    bool near = false;
    if (const ZombieManager* zm = ZombieManager::Instance())
        near = !zm->GetZombies(pos, kRadius, isHypno, true).empty();
    // The plant search is needed only when no zombie was found; one enemy of either kind is
    // enough.
    if (!near)
        if (const MapManager* maps = MapManager::Instance())
            near = !maps->GetAroundPlant(pos, kRadius, !isHypno).empty();
    eng::ClipPlayer* body = clipController.Get();
    const char* seq = near ? "shoot" : "idel";
    // Setting the sequence only on a change lets a clip that is already right carry on without
    // being set again.
    if (body && body->sequenceName() != seq) body->SetSequence(seq);
}

void GloomShroom::HurtZombie() {
    if (!currGrid()) return;
    const eng::Vec2 pos = transform()->position();
    // Each pulse takes its own effect from the pool; if there is none, the damage below still
    // happens.
    if (eng::GameObject* ef = PoolManager::Instance().GetObj(GameConf::Get().CircleFumeParticle)) {
        ef->transform()->SetPosition(pos);
        ef->transform()->SetZ(0.0f);
    }
    if (const ZombieManager* zm = ZombieManager::Instance())
        for (ZombieBase* z : zm->GetZombies(pos, kRadius, isHypno, true))
            z->Hurt(attackValue(), {0.0f, 0.0f}, false, true);
    if (const MapManager* maps = MapManager::Instance())
        for (PlantBase* p : maps->GetAroundPlant(pos, kRadius, !isHypno))
            p->Hurt(static_cast<float>(attackValue()), {0.0f, 0.0f}, nullptr, false);
}
