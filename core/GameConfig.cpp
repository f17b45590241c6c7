/*
 * Fills one World's settings from a JSON file and hands them out. Get creates the object on first
 * use and runs Load, which passes the file's text on to LoadText. A key that the file leaves out
 * keeps its default, and problems are logged, so callers carry on with whatever was set.
 */
#include "core/GameConfig.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/AssetPath.h"
#include "engine/base/Log.h"
#include "engine/base/Utf.h"
#include "engine/io/JsonRead.h"
#include "engine/scene/World.h"

namespace {
// Far more levels than a world's map has stones for; a count past it is a damaged file.
constexpr int kMaxLevelsInWorld = 1000;
}  // namespace

GameConfig& GameConfig::Get() {
    eng::World* w = eng::World::Current();
    // Asked before Service creates the object, since afterwards nothing would tell whether the
    // file still has to be read. A failed read is not repeated: the object exists by then.
    bool fresh = w->FindService<GameConfig>() == nullptr;
    GameConfig& cfg = w->Service<GameConfig>();
    if (fresh) cfg.Load(eng::AssetPath("config/game.json").string());
    return cfg;
}

void GameConfig::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        eng::Log::Error("game configuration missing: " + path);
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    LoadText(text.str(), path);
}

void GameConfig::LoadText(const std::string& text, const std::string& origin) {
    nlohmann::json j = eng::Json::ParseLimitedOrDiscarded<nlohmann::json>(text);
    if (j.is_discarded() || !j.is_object()) {
        eng::Log::Error("game configuration is not valid JSON: " + origin);
        return;
    }
    // Settings are stored one by one, so a wrong type part-way keeps those already read and skips
    // the rest.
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
        if (j.contains("AdventureLvNum")) {
            const nlohmann::json& counts = j["AdventureLvNum"];
            if (!counts.is_array()) throw eng::JsonError("AdventureLvNum", "expected a list");
            // Filled aside and moved in whole, so one bad count leaves the previous list
            // untouched.
            std::vector<int> read;
            for (size_t i = 0; i < counts.size(); ++i) {
                const std::string key = "AdventureLvNum[" + std::to_string(i) + "]";
                read.push_back(eng::Json::Keyed(
                    key.c_str(), [&] { return eng::Json::IntIn<int>(counts[i], 0, kMaxLevelsInWorld); }));
            }
            AdventureLvNum = std::move(read);
        }
        if (j.contains("edgeJumpUrl")) edgeJumpUrl = j["edgeJumpUrl"].get<std::string>();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("game configuration has a wrong value: ") + e.what());
    }
}

int GameConfig::LevelCount(int world) const {
    if (world < 1 || world > static_cast<int>(AdventureLvNum.size())) return 0;
    // With the default list {51, 20}, world 2 reads element 1 and gives 20, while world 3 gives 0.
    return AdventureLvNum[static_cast<size_t>(world - 1)];
}
