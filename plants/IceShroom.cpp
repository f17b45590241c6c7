/*
 * Spends itself at the end of its first waking idle pass on a cell, and holds the blast in Ice.
 * That blast chills, ices and hurts first the zombies and then the plants of the other side, going
 * through references because one victim's damage may remove another.
 */
#include "plants/IceShroom.h"

#include "core/AudioConf.h"
#include "core/GameConf.h"
#include "core/MapManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "plants/Blasts.h"
#include "plants/PlantHooks.h"
#include "plants/PlantRegistry.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

LAWN_REGISTER_PLANT(IceShroom)

void IceShroom::OnInitForAll() {
    canFrozen = false;
    canIce = false;
}

void IceShroom::FrameChangeEvent(eng::ClipPlayer& clip) {
    if (clip.sequenceName() != "idel") return;
    // A sleeping plant or one without a cell keeps looping and blinking here instead of dying.
    if (clip.currentFrame() == clip.frameCount() - 1 && currGrid() && !isSleeping)
        Dead({.deadRattle = true});
    else
        IdleBlink(clip);
}

void IceShroom::Ice() {
    if (isSleeping) return;
    const eng::Vec2 at = transform()->position();
    Blasts::EffectAt(GameConf::Get().IceParticle, at, 1.5f);
    if (PlantHooks* hooks = PlantHooks::Find(); hooks && hooks->spark)
        hooks->spark({0.02f, 1.0f, 0.96f, 0.3f}, 0.05f, at);
    Blasts::PlayAt(AudioConf::Get().Frozen, at);

    std::vector<ZombieBase*> zombies;
    if (const ZombieManager* zm = ZombieManager::Instance()) zombies = zm->GetAllZombies(at, isHypno, false);
    std::vector<eng::Ref<ZombieBase>> zs(zombies.begin(), zombies.end());
    for (auto& r : zs) {
        ZombieBase* z = r.Get();
        if (!z || z->Hp() <= 0) continue;
        z->Frozen({0.0f, 0.0f}, false, kChill);
        z->Ice(false);
        const eng::CapsuleCollider2D* body = z->capsuleCollider2D.Get();
        // The reference is tested again, as the calls above may have ended the zombie; one whose
        // body collider is off is iced but takes no damage.
        if (r.Get() && body && body->isActiveAndEnabled()) z->Hurt(attackValue(), {0.0f, 0.0f}, false, true);
    }

    std::vector<PlantBase*> plants;
    // The negated flag picks the side opposite to this plant's own.
    if (const MapManager* maps = MapManager::Instance()) plants = maps->GetAllPlant(at, !isHypno);
    std::vector<eng::Ref<PlantBase>> ps(plants.begin(), plants.end());
    for (auto& r : ps) {
        PlantBase* p = r.Get();
        if (!p || p->isDead()) continue;
        // The protecting and the carried plant are iced through their host here, without the chill
        // or the damage the host itself gets.
        if (PlantBase* protect = p->ProtectPlant.Get()) protect->Ice(false);
        if (PlantBase* carried = p->CarryPlant.Get()) carried->Ice(false);
        p->Frozen({0.0f, 0.0f}, false, kChill);
        p->Ice(false);
        p->Hurt(static_cast<float>(attackValue()), {0.0f, 0.0f}, nullptr, false);
    }
}
