#pragma once
#include <filesystem>
#include <string>

namespace eng {

// Full path of an asset given relative to the assets folder ("art/yard/Day.svg").
// The folder is found in this order: $LAWN_ASSETS, "assets" in SDL's base path (the program's
// folder) or in the folder above it, the source tree's assets (developer builds).
std::filesystem::path AssetPath(const std::string& relative);
const std::filesystem::path& AssetRoot();

}  // namespace eng
