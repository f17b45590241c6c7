#include "core/GameConfig.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/AssetPath.h"
#include "engine/base/Log.h"
#include "engine/base/Utf.h"
#include "engine/scene/World.h"

GameConfig& GameConfig::Get() {
    eng::World* w = eng::World::Current();
    bool fresh = w->FindService<GameConfig>() == nullptr;
    GameConfig& cfg = w->Service<GameConfig>();
    if (fresh) cfg.Load(eng::AssetPath("config/game.json").string());
    return cfg;
}

void GameConfig::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        eng::Log::Error("game configuration missing: " + path);
        return;
    }
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        eng::Log::Error("game configuration is not valid JSON: " + path);
        return;
    }
    try {
        if (j.contains("isAndroid")) isAndroid = j["isAndroid"].get<bool>();
        if (j.contains("IsDebug")) IsDebug = j["IsDebug"].get<bool>();
        if (j.contains("scrambleKey")) {
            std::string key = j["scrambleKey"].get<std::string>();
            std::u16string units = eng::Utf::Utf8ToUtf16(key);
            if (units.size() == 11)
                scrambleKey = units;
            else
                eng::Log::Error("scrambleKey must have 11 UTF-16 units");
        }
        if (j.contains("AdventureLvNum")) AdventureLvNum = j["AdventureLvNum"].get<std::vector<int>>();
        if (j.contains("edgeJumpUrl")) edgeJumpUrl = j["edgeJumpUrl"].get<std::string>();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("game configuration has a wrong value: ") + e.what());
    }
}

int GameConfig::LevelCount(int world) const {
    if (world < 1 || world > static_cast<int>(AdventureLvNum.size())) return 0;
    return AdventureLvNum[static_cast<size_t>(world - 1)];
}
