#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/base/AssetPath.h"

namespace fs = std::filesystem;

namespace {

// A program's folder as SDL names it (a trailing separator) in a scratch tree:
// <tmp>/install/bin/ with assets beside it, above it (holding fonts), or neither.
struct Tree {
    fs::path root = fs::temp_directory_path() / ("lawn-assetpath-" + std::to_string(::getpid()));
    fs::path bin = root / "install" / "bin";
    Tree() { fs::create_directories(bin); }
    ~Tree() { fs::remove_all(root); }
    fs::path Base() const { return bin.string() + "/"; }
};

TEST(AssetPathTest, OverrideThenBesideTheProgramThenAboveItThenTheSourceTree) {
    Tree t;
    const fs::path source = LAWN_SOURCE_ASSETS;  // the test program is built with the source tree's
    // Nothing near the program: the source tree's assets (or the working folder's).
    EXPECT_EQ(eng::FindAssetRoot(nullptr, t.Base()), source);
    EXPECT_EQ(eng::FindAssetRoot("", {}), source);
    // A folder above without fonts is not the game's.
    fs::create_directories(t.root / "install" / "assets");
    EXPECT_EQ(eng::FindAssetRoot(nullptr, t.Base()), source);
    fs::create_directories(t.root / "install" / "assets" / "fonts");
    EXPECT_EQ(eng::FindAssetRoot(nullptr, t.Base()), t.root / "install" / "assets");
    // Beside the program wins over above it, with or without SDL's trailing separator.
    fs::create_directories(t.bin / "assets");
    EXPECT_EQ(eng::FindAssetRoot(nullptr, t.Base()), t.bin / "assets");
    EXPECT_EQ(eng::FindAssetRoot(nullptr, t.bin), t.bin / "assets");
    // $LAWN_ASSETS over everything.
    EXPECT_EQ(eng::FindAssetRoot("/elsewhere/assets", t.Base()), fs::path("/elsewhere/assets"));
}

}  // namespace
