/*
 * Checks how a clip file becomes parts, sequences and a pose per frame, and what is left when the
 * file is bad. Fixtures go through LoadClipFile; a bad one must log the clip's name and a reason
 * and come back as an empty clip, which a ClipPlayer then has to accept without drawing or firing.
 * The last test covers the library's cache, which keeps a failed lookup too.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimLibrary.h"
#include "engine/anim/AnimTestUtil.h"
#include "engine/anim/Clip.h"
#include "engine/anim/ClipPlayer.h"
#include "support/Harness.h"
#include "support/ParamName.h"

namespace {

TEST(ClipTest, ReadsPartsSequencesAndSampledTracks) {
    test::Harness h;
    eng::Clip clip = eng::AnimLibrary::LoadClipFile(test::AnimFixture("good.json"), "good");
    ASSERT_FALSE(clip.empty());
    EXPECT_EQ(clip.name(), "good");
    EXPECT_FLOAT_EQ(clip.frameRate(), 12.0f);
    ASSERT_EQ(clip.parts().size(), 3u);
    EXPECT_FALSE(clip.parts()[0].skin);
    // A part without a pivot stands on its feet.
    EXPECT_EQ(clip.parts()[1].sprite.pivot, (eng::Vec2{0.5f, 0.0f}));
    // Sequences are ranges on one shared timeline, and Pose takes frames of that timeline. "shoot"
    // starts at 10, so its own frame 2 is pose 12.
    EXPECT_EQ(clip.timelineLength(), 15);
    ASSERT_NE(clip.FindSequence("shoot"), nullptr);
    EXPECT_EQ(clip.FindSequence("shoot")->first, 10);
    EXPECT_EQ(clip.FindSequence("nope"), nullptr);

    const int body = clip.PartIndex("body");
    // Linear between keys at whole frames, each channel on its own keys, held after the last.
    EXPECT_FLOAT_EQ(clip.Pose(body, 2).position.y, 0.2f);
    EXPECT_FLOAT_EQ(clip.Pose(body, 2).rotation, 10.0f);
    EXPECT_FLOAT_EQ(clip.Pose(body, 6).position.y, 0.24f);
    EXPECT_FLOAT_EQ(clip.Pose(body, 6).rotation, 20.0f);
    EXPECT_FLOAT_EQ(clip.Pose(body, 14).position.y, 0.0f);
    const int eyes = clip.PartIndex("eyes");
    EXPECT_FLOAT_EQ(clip.Pose(eyes, 12).alpha, 0.0f);
    EXPECT_FLOAT_EQ(clip.Pose(eyes, 6).alpha, 0.5f);
    EXPECT_FLOAT_EQ(clip.Pose(eyes, 14).position.x, 0.1f);
    // A slot maps to a part index, so a texture set under this name replaces the picture of the
    // eyes.
    EXPECT_EQ(clip.textureSlots().at("_EyeTex"), eyes);
    // A part without a track keeps the rest pose.
    EXPECT_FLOAT_EQ(clip.Pose(clip.PartIndex("shadow"), 3).scale.x, 1.0f);
}

struct BadClipCase {
    const char* file;
    const char* reason;  // fragment of the logged line
};

class BadClipTest : public ::testing::TestWithParam<BadClipCase> {};

TEST_P(BadClipTest, IsLoggedAndLoadsEmptyWithoutCrashing) {
    test::Harness h;
    const auto& c = GetParam();
    // The name given here differs from the file's, so the log check proves that the message
    // carries the caller's name for the clip.
    eng::Clip clip = eng::AnimLibrary::LoadClipFile(test::AnimFixture(c.file), "broken");
    EXPECT_TRUE(clip.empty());
    EXPECT_TRUE(h.world().log().Contains("clip 'broken'")) << c.file;
    EXPECT_TRUE(h.world().log().Contains(c.reason)) << c.file;

    // A player given the empty clip draws nothing and fires nothing.
    h.world().Service<eng::AnimLibrary>().AddClip("broken", std::move(clip));
    auto* p = h.world().CreateObject("o")->AddComponent<eng::ClipPlayer>();
    p->SetClip("broken");
    int fired = 0;
    p->onFrameChanged.Add(p, [&](eng::ClipPlayer&) { ++fired; });
    p->SetSequence("a");
    h.StepFrames(20);
    eng::DrawList list;
    // Called directly on the player, so an empty list is the player's own doing and not that of a
    // render system that skipped it.
    p->CollectDraws(list, 0, 0);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(p->frameCount(), 0);
    EXPECT_TRUE(list.items().empty());
}

// Each reason is searched for as a substring of the log. Rewording a loader message can therefore
// fail a case here although the file is still rejected.
INSTANTIATE_TEST_SUITE_P(Files, BadClipTest,
                         ::testing::Values(BadClipCase{"missing.json", "cannot read"},
                                           BadClipCase{"truncated.json", "parse"},
                                           BadClipCase{"binary.json", "parse"},
                                           BadClipCase{"not_object.json", "not a JSON object"},
                                           BadClipCase{"no_sequences.json", "sequences"},
                                           BadClipCase{"zero_count.json", "count >= 1"},
                                           BadClipCase{"unknown_track.json", "unknown part 'arm'"},
                                           BadClipCase{"unknown_slot.json", "_EyeTex"},
                                           BadClipCase{"zero_rate.json", "frameRate"},
                                           BadClipCase{"bad_size.json", "size"},
                                           // Frame numbers past what the poses can hold.
                                           BadClipCase{"first_near_max.json", "ends past frame"},
                                           BadClipCase{"huge_count.json", "ends past frame"},
                                           BadClipCase{"float_count.json", "count: integer out of range"},
                                           BadClipCase{"float_frame.json", "frame: integer out of range"}),
                         [](const ::testing::TestParamInfo<BadClipCase>& info) {
                             // "zero_count.json" is cut to "zero_count" first, because GoogleTest
                             // accepts only letters, digits and underscores in a parameter name
                             // and would refuse the dot.
                             std::string file = info.param.file;
                             return test::ParamName(file.substr(0, file.rfind('.')));  // the fixture's name
                         });

TEST(ClipTest, LibraryReadsEachClipOnceAndCachesFailures) {
    test::Harness h;
    auto& lib = h.world().Service<eng::AnimLibrary>();
    auto a = lib.GetClip("NoSuchClipAnywhere");
    auto b = lib.GetClip("NoSuchClipAnywhere");
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->empty());
    // This compares the handles and not the contents: the second call must return the very same
    // empty clip.
    EXPECT_EQ(a, b);
    int lines = 0;
    // The comparison adds 0 or 1 per log line. A count of 2 would mean that the failed read was
    // tried again.
    for (auto& l : h.world().log().Lines()) lines += l.find("NoSuchClipAnywhere") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

}  // namespace
