#pragma once
// What the level catalogues (levels/*.cpp) share: the waves of one difficulty, the yards, the
// music pairs and the award words.
#include <vector>

#include "core/AudioConf.h"
#include "core/GameConf.h"
#include "core/LV.h"
#include "core/NormalSprite.h"

namespace levels {

using Z = ZombieType;
using Hook = LV::Hook;

// The waves of one difficulty.
struct Waves {
    int sun = 50;
    eng::Vec2 setup;
    std::vector<int> big;
    std::vector<std::vector<int>> weights;       // per yard
    std::vector<std::vector<ZombieType>> pools;  // per yard
};

// Stores the waves of the difficulty being loaded.
inline void Apply(LV& lv, const Waves& easy, const Waves& hard) {
    const Waves& w = lv.IsEasy ? easy : hard;
    lv.LvNormalSunNum = w.sun;
    lv.SetupTime = w.setup;
    lv.BigWaveNum = w.big;
    lv.Weights = w.weights;
    lv.ZombieTypes = w.pools;
}

// At each big wave `n` zombies of the plain, cone and bucket kinds rise from each yard's open
// water.
inline void WaterRisers(LV& lv, int n) {
    lv.WaterZombieNum = n;
    lv.WaterZombie = {Z::NormalZombie, Z::ConeZombie, Z::BucketZombie};
}

inline TemplateRef FrontYard() { return GameConf::Get().FrontYard; }
inline TemplateRef BackYard() { return GameConf::Get().BackYard; }
inline TemplateRef Roof() { return GameConf::Get().Roof; }

// The back yard's music: pool by day, fog by night.
inline void PoolMusic(LV& lv) {
    lv.dayBgm = AudioConf::Get().PoolDayTune;
    lv.nightBgm = AudioConf::Get().FogNightTune;
}

inline eng::Sprite Picture(eng::Sprite NormalSprite::*field) {
    NormalSprite* ns = NormalSprite::Instance();
    return ns ? ns->*field : eng::Sprite{};
}

inline constexpr const char* kNewPlant = "你获得了一株新的植物!";
inline constexpr const char* kNewItem = "你获得了一个新的道具!";

}  // namespace levels
