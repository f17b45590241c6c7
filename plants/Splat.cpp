/*
 * Picks one of three splat sounds with the caller's random generator and plays it at a point.
 */
#include "plants/Splat.h"

#include "core/AudioConf.h"
#include "core/AudioManager.h"
#include "engine/base/Random.h"

const AudioClipRef& Splat::Pick(eng::Random& rng) {
    const AudioConf& conf = AudioConf::Get();
    // Equal odds: 1/3 here, then half of the remaining 2/3 for each other sound.
    if (rng.Range(0, 3) == 0) return conf.splat1;
    return rng.Range(0, 2) == 0 ? conf.splat2 : conf.splat3;
}

void Splat::PlayAt(eng::Random& rng, eng::Vec2 at) {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    audio->PlayEFAudio(Pick(rng), at.x, at.y);
}
