#include "engine/base/AssetPath.h"

#include <SDL.h>

#include <cstdlib>
#include <system_error>

namespace eng {

namespace {
// The folder the program was started from, as SDL finds it on each platform (empty where it has
// none, as on Android, whose assets come through SDL's file reading instead).
std::filesystem::path BaseFolder() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::filesystem::path out(base);
    SDL_free(base);
    return out;
}

std::filesystem::path FindRoot() {
    if (const char* env = std::getenv("LAWN_ASSETS"); env && *env) return env;
    std::error_code ec;
    if (std::filesystem::path base = BaseFolder(); !base.empty()) {
        auto beside = base / "assets";
        if (std::filesystem::is_directory(beside, ec)) return beside;
        // SDL's base path ends in a separator: the folder itself, then the one above it.
        auto above = base.parent_path().parent_path() / "assets";
        if (std::filesystem::is_directory(above / "fonts", ec)) return above;
    }
#ifdef LAWN_SOURCE_ASSETS
    return LAWN_SOURCE_ASSETS;
#else
    return "assets";
#endif
}
}  // namespace

const std::filesystem::path& AssetRoot() {
    static const std::filesystem::path root = FindRoot();
    return root;
}

std::filesystem::path AssetPath(const std::string& relative) { return AssetRoot() / relative; }

}  // namespace eng
