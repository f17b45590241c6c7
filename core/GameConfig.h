#pragma once
#include <string>
#include <vector>

#include "engine/scene/WorldService.h"

// Values that come with the game's configuration (assets/config/game.json) instead of the code:
// the Android and debug settings, the key of the profile scramble, each world's level count and
// the link of the start scene's link sign.
struct GameConfig : eng::WorldService {
    bool isAndroid = false;
    bool IsDebug = false;
    std::u16string scrambleKey;               // 11 UTF-16 units; empty until the configuration is read
    std::vector<int> AdventureLvNum{51, 20};  // levels of world 1, 2, ...
    std::string edgeJumpUrl;

    // The current World's configuration, read from the assets on first use.
    static GameConfig& Get();
    // Reads a configuration file; a missing or damaged file keeps the defaults (and logs why).
    void Load(const std::string& path);
    // The same from text already read; origin names it in the log.
    void LoadText(const std::string& text, const std::string& origin);
    // Level count of world n (1-based); 0 for a world that does not exist.
    int LevelCount(int world) const;
};
