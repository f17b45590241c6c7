#include <gtest/gtest.h>

#include <fstream>

#include "core/GameConfig.h"
#include "support/Harness.h"

// A level count an int cannot hold, or past any world's map, keeps the shipped counts and says why.
TEST(GameConfig, LevelCountsOutOfRangeKeepTheDefaults) {
    test::Harness h;
    const auto path = h.dataDir() / "game.json";
    for (const char* counts : {"[51, 1e10]", "[51, 2147483648]", "[51, -1]", "[51, 2.5]", "[51, \"20\"]"}) {
        SCOPED_TRACE(counts);
        GameConfig cfg;
        const std::vector<int> shipped = cfg.AdventureLvNum;
        std::ofstream(path) << R"({"IsDebug": true, "AdventureLvNum": )" << counts << "}";
        cfg.Load(path.string());
        EXPECT_EQ(cfg.AdventureLvNum, shipped);
        EXPECT_TRUE(h.world().log().Contains("game configuration has a wrong value: AdventureLvNum[1]"));
    }
    GameConfig cfg;
    std::ofstream(path) << R"({"AdventureLvNum": [3, 4.0]})";
    cfg.Load(path.string());
    EXPECT_EQ(cfg.AdventureLvNum, (std::vector<int>{3, 4}));
}
