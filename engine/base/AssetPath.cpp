#include "engine/base/AssetPath.h"

#include <cstdlib>
#include <system_error>

namespace eng {

namespace {
std::filesystem::path FindRoot() {
    if (const char* env = std::getenv("LAWN_ASSETS"); env && *env) return env;
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        auto beside = exe.parent_path() / "assets";
        if (std::filesystem::is_directory(beside, ec)) return beside;
        auto above = exe.parent_path().parent_path() / "assets";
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
