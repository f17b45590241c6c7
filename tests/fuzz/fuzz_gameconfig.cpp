// The game configuration: any text keeps the defaults it cannot read, and the level counts the
// progress reader pads to stay ones a world can have.
#include <cstdlib>

#include "core/GameConfig.h"
#include "fuzz/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::World();
    GameConfig cfg;
    cfg.LoadText(fuzz::Text(data, size), "fuzz");
    for (int world = 0; world <= static_cast<int>(cfg.AdventureLvNum.size()) + 1; ++world)
        if (cfg.LevelCount(world) < 0 || cfg.LevelCount(world) > 9999) std::abort();
    fuzz::TrimLog();
    return 0;
}
