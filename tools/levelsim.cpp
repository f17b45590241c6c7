// Plays a level headless at full speed and prints what happens: one line per wave start, one per
// wave zombie (game time, wave, yard, lane, kind), then the result.
//   levelsim LEVEL_ID [--hard] [--defence none|basic] [--seed N] [--plan K=V,...] [--trace]
// --trace adds the defence's placements, a summary every ten seconds, the cleaners as they set
// off and the state at a loss.
// LEVEL_ID is the level's id (10001 for 1-1) or its world-number form ("1-1").
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "engine/scene/World.h"
#include "game/LevelDefence.h"
#include "game/LevelRun.h"

namespace {
int Usage() {
    std::fprintf(
        stderr,
        "usage: levelsim LEVEL_ID [--hard] [--defence none|basic] [--seed N] [--plan K=V,...] [--trace]\n");
    return 2;
}

// "10001" or "1-1"; 0 when it is neither.
int ParseLevel(const std::string& text) {
    char* end = nullptr;
    size_t dash = text.find('-');
    if (dash == std::string::npos) {
        long id = std::strtol(text.c_str(), &end, 10);
        return end && *end == '\0' && id > 0 && id < 100000 ? static_cast<int>(id) : 0;
    }
    long world = std::strtol(text.substr(0, dash).c_str(), &end, 10);
    if (!end || *end != '\0' || world < 1 || world > 9) return 0;
    long number = std::strtol(text.substr(dash + 1).c_str(), &end, 10);
    if (!end || *end != '\0' || number < 1 || number > 999) return 0;
    return static_cast<int>(world * 10000 + number);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    LevelRunConfig config;
    config.levelId = ParseLevel(argv[1]);
    if (config.levelId == 0) return Usage();
    for (int i = 2; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--hard") {
            config.hard = true;
        } else if (arg == "--defence" && i + 1 < argc) {
            std::string d = argv[++i];
            if (d == "none")
                config.defence = LevelDefence::None;
            else if (d == "basic")
                config.defence = LevelDefence::Basic;
            else
                return Usage();
        } else if (arg == "--plan" && i + 1 < argc) {
            config.plan = argv[++i];
            if (!DefencePlan{}.Parse(config.plan)) return Usage();
        } else if (arg == "--trace") {
            config.trace = [](const std::string& line) { std::printf("%s\n", line.c_str()); };
        } else if (arg == "--seed" && i + 1 < argc) {
            char* end = nullptr;
            unsigned long seed = std::strtoul(argv[++i], &end, 10);
            if (!end || *end != '\0') return Usage();
            config.seed = static_cast<uint32_t>(seed);
        } else {
            return Usage();
        }
    }

    // A throw-away data folder: the simulation writes no profile or settings of the user's.
    std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("levelsim-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(data);
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);

    LevelRunResult result;
    {
        eng::World world;
        PrepareLevelWorld(world);
        result = RunLevel(world, config,
                          [](const LevelRunEvent& e) { std::printf("%s\n", FormatLevelEvent(e).c_str()); });
    }
    std::printf("%s\n", FormatLevelResult(result).c_str());
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    return result.won || result.lost ? 0 : 1;
}
