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
}  // namespace

std::filesystem::path FindAssetRoot(const char* override, const std::filesystem::path& base) {
    if (override && *override) return override;
    std::error_code ec;
    if (!base.empty()) {
        const std::filesystem::path folder = base.has_filename() ? base : base.parent_path();
        auto beside = folder / "assets";
        if (std::filesystem::is_directory(beside, ec)) return beside;
        auto above = folder.parent_path() / "assets";
        if (std::filesystem::is_directory(above / "fonts", ec)) return above;
    }
#ifdef LAWN_SOURCE_ASSETS
    return LAWN_SOURCE_ASSETS;
#else
    return "assets";
#endif
}

const std::filesystem::path& AssetRoot() {
    static const std::filesystem::path root = FindAssetRoot(std::getenv("LAWN_ASSETS"), BaseFolder());
    return root;
}

std::filesystem::path AssetPath(const std::string& relative) { return AssetRoot() / relative; }

}  // namespace eng
