#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "core/AudioConf.h"
#include "core/TemplateRef.h"
#include "engine/base/Object.h"
#include "engine/base/Vec2.h"
#include "engine/render/Color.h"
#include "engine/scene/WorldService.h"

// Calls from the level definition, the clock and the global light into the yard registry and
// the music player, whose classes are connected here at start-up. An empty link is skipped:
// with no yard registry connected there are no yards, so no battle is loaded.
struct BattleLinks : eng::WorldService {
    // MapManager.mapList is not empty (some yard exists).
    std::function<bool()> HaveMaps;
    // MapManager.CreateMap: builds the level's yards in yard-index order.
    std::function<void(const std::vector<TemplateRef>&)> CreateMap;
    // Every yard of MapManager.mapList, in list order: TimeChange(minute).
    std::function<void(int)> MapsTimeChange;
    // Every yard of MapManager.mapList: TimeInitMap(minute).
    std::function<void(int)> MapsTimeInitMap;
    // AudioManager.FadeBg: fades the battle music over to the clip.
    std::function<void(const AudioClipRef&)> FadeBg;
    // AudioManager's weather loop source on or off.
    std::function<void(bool)> SetWeatherLoopEnabled;
    // MapManager.GetCurrMap: the yard containing a point (null on no yard).
    std::function<eng::Object*(eng::Vec2)> GetCurrMap;
    // CameraControl.CurrMap: the yard the camera shows (null outside a battle).
    std::function<eng::Object*()> CameraCurrMap;
    // MapBase.SplashColor of the yard containing a point (none on no yard), bytes scaled to 0..1.
    std::function<std::optional<eng::Color>(eng::Vec2)> SplashColorAt;

    // The current World's links.
    static BattleLinks& Get();
    bool InGame() const { return HaveMaps && HaveMaps(); }
};
