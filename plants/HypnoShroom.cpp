/*
 * Turns a bite into hypnosis for the biter and death for the plant, once per life.
 */
#include "plants/HypnoShroom.h"

#include "core/AudioConf.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "engine/anim/ClipPlayer.h"
#include "plants/PlantRegistry.h"
#include "zombies/ZombieBase.h"

LAWN_REGISTER_PLANT(HypnoShroom)

void HypnoShroom::HpUpdateEvents(ZombieBase* zombie, bool isFlat) {
    if (!zombie || isFlat || isSleeping || used_ || Role::IsClient()) return;
    // Set before Hypno and Dead are called, so a further bite reaching this hook cannot hypnotise
    // a second zombie.
    used_ = true;
    const eng::Vec2 at = transform()->position();
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayEFAudio(AudioConf::Get().mindControlled, at.x, at.y);
    zombie->Hypno(false);
    Dead({.deadRattle = true});
}

void HypnoShroom::GoSleepSpecial() {
    if (eng::ClipPlayer* body = clipController.Get()) body->SetSequence("sleep");
}
