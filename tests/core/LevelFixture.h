#pragma once
#include <string>
#include <vector>

#include "board/GobalLight.h"
#include "core/BattleLinks.h"
#include "core/LV.h"
#include "core/LVManager.h"
#include "core/SkyManager.h"
#include "hud/AwardScence.h"
#include "support/Harness.h"

namespace test {

// A World with the level definition, the clock and the light, and yard links that record
// what the level and the clock ask of the yards and the music.
struct LevelFixture {
    Harness h;
    LV* lv = h.Make<LV>("LV");
    SkyManager* sky = h.Make<SkyManager>("SkyManager");
    GobalLight* light = h.Make<GobalLight>("GobalLight");
    LVManager* lvm = h.Make<LVManager>("LVManager");
    AwardScence* award = h.Make<AwardScence>("AwardScence");

    bool haveMaps = false;
    std::vector<std::string> builtYards;
    std::vector<int> timeChanges;
    std::vector<int> timeInits;
    std::vector<std::string> music;

    LevelFixture() {
        auto& links = BattleLinks::Get();
        links.HaveMaps = [this] { return haveMaps; };
        links.CreateMap = [this](const std::vector<TemplateRef>& yards) {
            for (const auto& y : yards) builtYards.push_back(y.name());
            haveMaps = !yards.empty();
        };
        links.MapsTimeChange = [this](int t) { timeChanges.push_back(t); };
        links.MapsTimeInitMap = [this](int t) { timeInits.push_back(t); };
        links.FadeBg = [this](const AudioClipRef& clip) { music.push_back(clip.name); };
        h.StepFrames(1);  // first frame: the clock's cycle switches on
    }
};

}  // namespace test
