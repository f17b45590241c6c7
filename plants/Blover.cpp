/*
 * Runs a plant that blows once and then dies, with the frames of its clip as the clock. Placement
 * or waking starts the "blow" clip, whose frame events fire the gust, replay the tail and finally
 * kill the plant. The gust collects the zombies once and hands them to a routine; blowZombie links
 * the two, since the routine pushes while it is set and the clip's end or the plant's death clears
 * it.
 */
#include "plants/Blover.h"

#include <string>

#include "board/Fog.h"
#include "board/MapBase.h"
#include "core/AudioConf.h"
#include "core/AudioManager.h"
#include "core/MapManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/scene/World.h"
#include "plants/PlantRegistry.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

LAWN_REGISTER_PLANT(Blover)

BloverHooks* BloverHooks::Find() {
    eng::World* w = eng::World::Current();
    return w ? w->FindService<BloverHooks>() : nullptr;
}

BloverHooks& BloverHooks::Of(eng::World& world) { return world.Service<BloverHooks>(); }

bool Blover::Unmoved(const ZombieBase& zombie) {
    const std::string& kind = zombie.Template().name();
    return kind == "Gargantuar" || kind == "SwampGargantuar" || kind == "BungiZombie" || kind == "PvPTarget";
}

void Blover::OnInitForPlace() {
    // A sleeping plant keeps these cleared values until GoAwakeSpecial starts the clip.
    loopNum = 0;
    blowZombie = false;
    if (!isSleeping) StartBlow();
}

void Blover::StartBlow() {
    eng::ClipPlayer* body = clipController.Get();
    if (!body) return;
    body->SetPlayRate(kPlayRate);
    body->SetSequence("blow");
}

void Blover::FrameChangeEvent(eng::ClipPlayer& clip) {
    if (clip.sequenceName() == "idel") {
        IdleBlink(clip);
        return;
    }
    if (clip.sequenceName() != "blow") return;
    const int frame = clip.currentFrame();
    if (frame == kBlowFrame) Blow();
    // With loopNum 0 and 1 the last frame jumps back to 95, with 2 it ends the plant. The jump
    // lands past frame 50, so Blow does not run again.
    if (frame == clip.frameCount() - 1) {
        if (loopNum > 1) {
            blowZombie = false;
            Dead({.deadRattle = true});
        } else {
            clip.SetCurrentFrame(kTailFrame);
            ++loopNum;
        }
    }
}

void Blover::Blow() {
    const eng::Vec2 pos = transform()->position();
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayEFAudio(AudioConf::Get().blover, pos.x, pos.y);
    // Must be set before the routine starts, because its loop tests the flag on entry.
    blowZombie = true;
    if (!isFacingLeft)
        if (const MapManager* maps = MapManager::Instance())
            if (MapBase* yard = maps->GetCurrMap(pos))
                if (Fog* fog = yard->fog.Get()) fog->Blow();
    // The push spans many steps, so it holds handles that are checked each time; the raw balloon
    // pointers are used only within this call.
    std::vector<eng::Ref<ZombieBase>> caught;
    std::vector<ZombieBase*> balloons;
    if (const ZombieManager* zm = ZombieManager::Instance())
        for (ZombieBase* z : zm->GetAllZombies(pos, isHypno, false)) {
            caught.emplace_back(z);
            if (z->Template().name() == "BalloonZombie") balloons.push_back(z);
        }
    StartRoutine(BlowZimbieBack(std::move(caught)));
    if (BloverHooks* hooks = BloverHooks::Find(); hooks && hooks->balloonBlow)
        for (ZombieBase* z : balloons) hooks->balloonBlow(z);
}

eng::Routine Blover::BlowZimbieBack(std::vector<eng::Ref<ZombieBase>> zombies) {
    const float speed = isFacingLeft ? -kPushSpeed : kPushSpeed;
    while (blowZombie) {
        const float dt = co_await eng::FixedStep();
        // The flag may have been cleared during the wait; testing it again avoids one last push.
        if (!blowZombie) break;
        for (auto& ref : zombies) {
            ZombieBase* z = ref.Get();
            if (!z || z->Hp() <= 0 || Unmoved(*z)) continue;
            z->transform()->Translate({speed * dt, 0.0f});
        }
    }
}
