/*
 * Exercises file and folder operations on a real directory supplied by the harness: atomic
 * replacement, reading, folder creation, listing and removal, and the save path built on them.
 * Failures are expected as values that test false, so nothing here catches an exception. Each test
 * builds its own Harness and works under that harness's data directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/io/DataFolder.h"
#include "engine/io/File.h"
#include "support/Harness.h"

namespace fs = std::filesystem;
using namespace eng;

namespace {
std::vector<std::string> Entries(const fs::path& dir) {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    // Directory iteration order is unspecified, so the names are sorted to make two listings
    // comparable.
    std::sort(out.begin(), out.end());
    return out;
}
}  // namespace

TEST(File, WriteAtomicReplacesAndReadsBack) {
    test::Harness h;
    const std::string path = (h.dataDir() / "Setting.kvd").string();
    ASSERT_TRUE(File::WriteAtomic(path, "first"));
    // The length is passed because the text holds a NUL: 6 + 1 + 5 = 12 bytes. Built from the bare
    // literal, the string would stop after "second" and the test would not notice a write that
    // cuts at NUL.
    ASSERT_TRUE(File::WriteAtomic(path, std::string("second\0bytes", 12)));
    auto text = File::ReadText(path);
    ASSERT_TRUE(text) << text.error();
    EXPECT_EQ(*text, std::string("second\0bytes", 12));
    EXPECT_EQ(Entries(h.dataDir()), std::vector<std::string>{"Setting.kvd"}) << "no temporary left";
}

TEST(File, FailedAtomicWriteLeavesTheOldFileIntact) {
    test::Harness h;
    const fs::path dir = h.dataDir();
    // A name that fits, but whose temporary name (name + ".tmpN-PID") exceeds the file-name limit:
    // the write fails after the old file exists, whoever runs the test.
    const std::string longName(250, 'k');  // ".tmp0-1" alone takes it past 255
    struct Case {
        const char* what;
        fs::path target;
        // True when the target is a regular file whose contents must survive; the other targets
        // have no file text to read back.
        bool oldFile;
    };
    const Case cases[] = {
        {"temporary cannot be created", dir / longName, true},
        {"destination is a folder", dir / "Pinfo.kvd", false},
        {"folder missing", dir / "nofolder" / "Wsave1.kvd", false},
    };
    fs::create_directory(dir / "Pinfo.kvd");
    // The temporary stream closes at the end of the statement, so the contents are on file before
    // the loop runs. The entry also shows later that the folder was not emptied or replaced.
    std::ofstream(dir / "Pinfo.kvd" / "inside") << "keep";
    std::ofstream(dir / longName) << "old contents";

    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto before = Entries(dir);
        Status st = File::WriteAtomic(c.target.string(), "new contents");
        ASSERT_FALSE(st);
        EXPECT_FALSE(st.error().empty());
        EXPECT_EQ(Entries(dir), before) << "no temporary left behind";
        if (c.oldFile) {
            EXPECT_EQ(File::ReadText(c.target.string()).value(), "old contents");
        }
    }
    EXPECT_TRUE(fs::is_directory(dir / "Pinfo.kvd"));
    EXPECT_EQ(File::ReadText((dir / "Pinfo.kvd" / "inside").string()).value(), "keep");
}

TEST(File, ReadFailuresAreValues) {
    test::Harness h;
    EXPECT_FALSE(File::ReadText((h.dataDir() / "missing").string()));
    EXPECT_FALSE(File::ReadText(h.dataDir().string()));  // a folder
    EXPECT_FALSE(File::Exists((h.dataDir() / "missing").string()));
}

TEST(File, FoldersCreateListSortedAndRemove) {
    test::Harness h;
    const fs::path root = h.dataDir() / "saves";
    // Created out of order so the listing has to sort, and with a nested folder so the missing
    // parents must be made as well.
    for (const char* name : {"c2", "b", "c10", "a", "\xE5\xB0\x8F"})
        ASSERT_TRUE(File::CreateFolder((root / name / "deep").string()));
    std::ofstream(root / "zfile") << "x";  // files are not listed
    auto list = File::ListFolders(root.string());
    ASSERT_TRUE(list) << list.error();
    // The order is by bytes, not by number: "c10" precedes "c2" because '1' < '2', and the UTF-8
    // name starting with 0xE5 follows the ASCII ones. The nested "deep" folders do not appear.
    EXPECT_EQ(*list, (std::vector<std::string>{"a", "b", "c10", "c2", "\xE5\xB0\x8F"}));
    EXPECT_TRUE(File::CreateFolder((root / "a").string())) << "already there is fine";
    EXPECT_FALSE(File::CreateFolder((root / "zfile").string())) << "a file is in the way";
    EXPECT_FALSE(File::ListFolders((root / "zfile").string()));

    std::ofstream(root / "b" / "deep" / "Wsave1.kvd") << "data";
    // The folder still holds "deep" with a file in it, so removal has to be recursive.
    ASSERT_TRUE(File::RemoveFolder((root / "b").string()));
    EXPECT_FALSE(File::Exists((root / "b").string()));
    EXPECT_TRUE(File::RemoveFolder((root / "b").string())) << "gone already is fine";
    EXPECT_FALSE(File::RemoveFolder((root / "zfile").string())) << "refuses a file";
    EXPECT_TRUE(File::Exists((root / "zfile").string()));
}

TEST(DataFolder, SavesLiveUnderTheTestDataHome) {
    test::Harness h;
    auto saves = DataFolder::Saves();
    ASSERT_TRUE(saves) << saves.error();
    EXPECT_EQ(*saves, (h.dataDir() / "LawnDefence" / "LawnDefence" / "saves").string());
    EXPECT_TRUE(File::IsFolder(*saves));
    auto path = DataFolder::SavePath("Setting.kvd");
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, *saves + "/Setting.kvd");
}
