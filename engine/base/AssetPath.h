#pragma once
#include <filesystem>
#include <string>

namespace eng {

// Full path of an asset given relative to the assets folder ("art/yard/Day.svg").
// The folder is found in this order: $LAWN_ASSETS, "assets" in SDL's base path (the program's
// folder) or in the folder above it, the source tree's assets (developer builds).
std::filesystem::path AssetPath(const std::string& relative);
const std::filesystem::path& AssetRoot();

// The search behind AssetRoot: `override` ($LAWN_ASSETS) when set, else "assets" in `base` (SDL's
// base path, with its trailing separator; empty where SDL has none) or, holding "fonts", in the
// folder above it, else the source tree's.
std::filesystem::path FindAssetRoot(const char* override, const std::filesystem::path& base);

}  // namespace eng
