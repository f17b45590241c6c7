/*
 * Checks two things: that sequences are compared with the frame counts the game needs, and that
 * the table of those counts loads from JSON. Hand-written requirements go to the checker and
 * damaged files go to the loader. The last test then joins both on the game's own table, so a clip
 * that is cut too short fails with the checker's own message.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/anim/AnimTestUtil.h"
#include "engine/anim/ClipChecker.h"
#include "engine/base/AssetPath.h"
#include "support/Harness.h"

namespace {

TEST(ClipCheckerTest, ReportsMissingAndShortSequences) {
    test::Harness h;
    h.world().Service<eng::AnimLibrary>().AddClip("TwoSeq", test::TwoSequenceClip());
    // "walk" is long enough and yields nothing, so four requirements give three problems, in the
    // order they were asked.
    auto problems = eng::CheckClipLengths(
        {{"TwoSeq", "walk", 10}, {"TwoSeq", "hit", 5}, {"TwoSeq", "jump", 1}, {"NoSuchClip", "walk", 1}},
        h.world().Service<eng::AnimLibrary>());
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].find("'hit' has 4 frames, the game needs 5"), std::string::npos);
    EXPECT_NE(problems[1].find("no sequence 'jump'"), std::string::npos);
    EXPECT_NE(problems[2].find("'NoSuchClip' is missing"), std::string::npos);
}

TEST(ClipCheckerTest, RequirementFilesThatAreBrokenAreReported) {
    std::string error;
    EXPECT_TRUE(eng::LoadClipRequirements(test::AnimFixture("truncated.json"), &error).empty());
    EXPECT_FALSE(error.empty());
    // error still holds the truncated file's message, so the text check below shows that this call
    // wrote its own.
    EXPECT_TRUE(eng::LoadClipRequirements(test::AnimFixture("absent.json"), &error).empty());
    EXPECT_NE(error.find("cannot read"), std::string::npos);

    test::Harness h;
    const auto path = h.dataDir() / "requirements.json";
    // The temporary stream closes at the semicolon, so the text is on disk before the loader opens
    // it.
    std::ofstream(path) << R"([{"clip": "Zombie", "sequence": "walk", "frames": 1e10}])";
    EXPECT_TRUE(eng::LoadClipRequirements(path, &error).empty());
    EXPECT_NE(error.find("frames: integer out of range"), std::string::npos) << error;
}

// The game's own clips must be long enough for every frame its code acts on.
TEST(ClipCheckerTest, GameClipsMeetTheirRequirements) {
    test::Harness h;
    std::string error;
    auto table = eng::LoadClipRequirements(eng::AssetPath("clips/requirements.json"), &error);
    ASSERT_EQ(error, "");
    auto problems = eng::CheckClipLengths(table, h.world().Service<eng::AnimLibrary>());
    for (const auto& p : problems) ADD_FAILURE() << p;
}

}  // namespace
