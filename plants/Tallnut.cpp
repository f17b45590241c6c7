/*
 * Lets the wall-nut handle the damage first, so the gulp plays at the plant only when a zombie's
 * hit leaves no hit points.
 */
#include "plants/Tallnut.h"

#include "core/AudioConf.h"
#include "core/AudioManager.h"
#include "plants/PlantRegistry.h"

LAWN_REGISTER_PLANT(Tallnut)

void Tallnut::HpUpdateEvents(ZombieBase* zombie, bool isFlat) {
    WallNut::HpUpdateEvents(zombie, isFlat);
    if (hp <= 0.0f && zombie)
        if (AudioManager* audio = AudioManager::Instance()) {
            const eng::Vec2 at = transform()->position();
            audio->PlayEFAudio(AudioConf::Get().gulp, at.x, at.y);
        }
}
