#pragma once
#include <string>
#include <vector>

#include "board/MapBase.h"
#include "core/SkyManager.h"
#include "hud/AwardScence.h"
#include "hud/HudHooks.h"
#include "support/WorldFixture.h"

namespace test {

// A yard that only records what the clock asks of it.
class RecordingYard : public MapBase {
public:
    std::vector<int>* timeChanges = nullptr;
    std::vector<int>* timeInits = nullptr;
    std::vector<Grid*> cells;
    Vec2Int MapGridNum() const override { return {0, 0}; }
    eng::Vec2 MapHalfLengthWidth() const override { return {14.3f, 6.2f}; }
    const std::vector<Grid*>& GridList() const override { return cells; }
    void InitMap() override {
        SkyManager* sky = SkyManager::Instance();
        TimeInitMap(sky ? sky->time : 0);
    }
    void TimeInitMap(int t) override {
        if (timeInits) timeInits->push_back(t);
    }
    void TimeChange(int t) override {
        if (timeChanges) timeChanges->push_back(t);
    }
};

// A World with the level definition, the clock, the light, the music and a yard registry whose
// yard templates ("FrontYard", "BackYard", "PvPYard") build recording yards.
struct LevelFixture : WorldFixture {
    AwardScence* award = nullptr;

    std::vector<int> timeChanges;
    std::vector<int> timeInits;

    LevelFixture() {
        RegisterHudHooks(h.world());
        Make<LV, SkyManager, GobalLight, LVManager>();
        award = h.Make<AwardScence>("AwardScence");
        Make<MapManager, AudioManager>();
        for (const char* name : {"FrontYard", "BackYard", "PvPYard"})
            h.world().templates().Register(name, [this, name](eng::World& w) {
                eng::GameObject* obj = w.CreateObject(name);
                auto* yard = obj->AddComponent<RecordingYard>();
                yard->timeChanges = &timeChanges;
                yard->timeInits = &timeInits;
                return obj;
            });
        h.StepFrames(1);  // first frame: the clock's cycle switches on
    }

    // Names of the built yards' templates, in yard order.
    std::vector<std::string> BuiltYards() const {
        std::vector<std::string> out;
        for (auto& ref : maps->mapList)
            if (MapBase* m = ref.Get()) out.push_back(m->gameObject()->templateName());
        return out;
    }
    // Builds one recording yard (a battle in game), or tears the board down.
    void SetHaveMaps(bool have) {
        if (have && !maps->HaveMaps()) maps->CreateMap({TemplateRef("FrontYard")});
        if (!have) maps->ResetScence();
    }
    // The music the clock asked for, if any.
    std::vector<std::string> Music() const {
        if (audio->nextBgm.name.empty()) return {};
        return {audio->nextBgm.name};
    }
};

}  // namespace test
