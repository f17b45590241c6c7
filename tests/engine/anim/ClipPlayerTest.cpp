#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/AnimTestUtil.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/RenderSystem.h"
#include "support/Harness.h"
#include "support/ParamName.h"

namespace {

struct RateCase {
    float rate;
    float dt;
};

class ClipRateTest : public ::testing::TestWithParam<RateCase> {};

// Every frame is entered in order, frame 0 first and again after each wrap, whatever the rate
// and frame length; the count follows the time that passed.
TEST_P(ClipRateTest, EntersEveryFrameInOrder) {
    const auto c = GetParam();
    test::Harness h(c.dt);
    auto* p = test::MakePlayer(h.world());
    p->SetPlayRate(c.rate);
    test::FrameLog log;
    log.Attach(*p);
    const int steps = static_cast<int>(std::lround(3.0f / c.dt));  // three seconds
    h.StepFrames(steps);

    auto frames = log.Frames();
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.front(), 0);
    int wraps = 0;
    for (size_t i = 1; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i], (frames[i - 1] + 1) % 10) << "at entry " << i;
        wraps += frames[i] == 0;
    }
    const double expected = 1.0 + 3.0 * 12.0 * c.rate;  // frame 0, then one per frame of time
    EXPECT_NEAR(static_cast<double>(frames.size()), expected, 1.0);
    EXPECT_EQ(wraps, static_cast<int>(frames.size() - 1) / 10);
    EXPECT_EQ(p->loopCount(), wraps);
}

INSTANTIATE_TEST_SUITE_P(Rates, ClipRateTest,
                         ::testing::Values(RateCase{1, 0.01f}, RateCase{2, 0.01f}, RateCase{3, 0.01f},
                                           RateCase{4, 0.01f}, RateCase{1.5f, 0.02f}, RateCase{4, 0.1f},
                                           RateCase{3, 0.5f}, RateCase{4, 1.0f}),
                         [](const ::testing::TestParamInfo<RateCase>& info) {
                             return "Rate" + test::ParamName(info.param.rate) + "_Step" +
                                    test::ParamName(info.param.dt);
                         });

TEST(ClipPlayerTest, OnceStopsOnTheLastFrameAndLoopWraps) {
    test::Harness h(0.05f);
    auto* p = test::MakePlayer(h.world());
    p->SetSequence("hit");
    p->SetLoop(false);
    test::FrameLog log;
    log.Attach(*p);
    h.StepSeconds(2.0f);
    EXPECT_EQ(log.Frames(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(p->currentFrame(), p->frameCount() - 1);

    // Restart replays it from frame 0; looping it wraps back to frame 0.
    log.seen.clear();
    p->SetLoop(true);
    p->Restart();
    EXPECT_TRUE(p->isPlaying());
    h.StepSeconds(0.5f);  // 6 frames of time: 0 announced, then 1 2 3 0 1 2
    EXPECT_EQ(log.Frames(), (std::vector<int>{0, 1, 2, 3, 0, 1, 2}));
}

TEST(ClipPlayerTest, JumpsAreAnnouncedAtTheNextAdvance) {
    test::Harness h(0.01f);
    auto* p = test::MakePlayer(h.world());
    test::FrameLog log;
    log.Attach(*p);
    h.StepFrames(1);
    ASSERT_EQ(log.seen.size(), 1u);  // "walk" frame 0

    // A new sequence reads frame 0 at once and reports it at the next advance, not before.
    p->SetSequence("hit");
    EXPECT_EQ(p->sequenceName(), "hit");
    EXPECT_EQ(p->currentFrame(), 0);
    EXPECT_EQ(log.seen.size(), 1u);
    h.StepFrames(1);
    EXPECT_EQ(log.seen.back(), (std::pair<std::string, int>{"hit", 0}));

    // Setting the running sequence again leaves it running; unknown names change nothing.
    p->SetCurrentFrame(2);
    p->SetSequence("hit");
    p->SetSequence("nope");
    EXPECT_EQ(p->currentFrame(), 2);
    EXPECT_EQ(p->sequenceName(), "hit");
    EXPECT_TRUE(h.world().log().Contains("no sequence 'nope'"));

    // Frames are clamped into the sequence.
    p->SetCurrentFrame(99);
    EXPECT_EQ(p->currentFrame(), 3);
    p->SetCurrentFrame(-5);
    EXPECT_EQ(p->currentFrame(), 0);
}

TEST(ClipPlayerTest, HandlerJumpReplaysFramesWithoutLosingTime) {
    // Like a volley that jumps back from frame 8 to 5 twice: frames 5..8 play three times.
    test::Harness h(0.5f);  // six frames of time per step: many frames in one advance
    auto* p = test::MakePlayer(h.world());
    test::FrameLog log;
    log.Attach(*p);
    int jumps = 0;
    p->onFrameChanged.Add(p, [&](eng::ClipPlayer& c) {
        if (c.currentFrame() == 8 && jumps < 2) {
            ++jumps;
            c.SetCurrentFrame(5);
        }
    });
    p->SetLoop(false);
    h.StepFrames(4);
    EXPECT_EQ(log.Frames(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 5, 6, 7, 8, 5, 6, 7, 8, 9}));
    EXPECT_FALSE(p->isPlaying());
}

TEST(ClipPlayerTest, NothingMovesWhenStoppedAtRateZeroOrPaused) {
    test::Harness h(0.1f);
    auto* p = test::MakePlayer(h.world());
    test::FrameLog log;
    log.Attach(*p);
    h.StepFrames(1);
    const size_t start = log.seen.size();

    p->SetPlayRate(0.0f);
    h.StepFrames(5);
    p->SetPlayRate(1.0f);
    p->Stop();
    h.StepFrames(5);
    p->Play();
    h.world().time().timeScale = 0.0f;
    h.StepFrames(5);
    EXPECT_EQ(log.seen.size(), start);

    h.world().time().timeScale = 1.0f;
    h.StepFrames(1);
    EXPECT_GT(log.seen.size(), start);
}

TEST(ClipPlayerTest, ListenersCanBeRemoved) {
    test::Harness h;
    auto* p = test::MakePlayer(h.world());
    int a = 0, b = 0;
    auto idA = p->onFrameChanged.Add(p, [&](eng::ClipPlayer&) { ++a; });
    p->onFrameChanged.Add(p, [&](eng::ClipPlayer&) { ++b; });
    h.StepFrames(1);
    p->onFrameChanged.Remove(idA);
    h.StepSeconds(0.5f);
    EXPECT_EQ(a, 1);
    EXPECT_GT(b, 1);
    EXPECT_EQ(p->onFrameChanged.Count(), 1u);
}

class ClipDrawTest : public ::testing::Test {
protected:
    test::Harness h;
    eng::ClipPlayer* p = nullptr;
    void SetUp() override {
        h.world().Service<eng::AnimLibrary>().AddClip(
            "good", eng::AnimLibrary::LoadClipFile(test::AnimFixture("good.json"), "good"));
        auto* obj = h.world().CreateObject("plant");
        obj->transform()->SetPosition({2.0f, 1.0f});
        obj->transform()->SetLocalScale({-1.0f, 1.0f});  // mirrored
        p = obj->AddComponent<eng::ClipPlayer>();
        p->SetClip("good");
        p->SetSortingOrder(405);
    }
    std::vector<eng::DrawItem> Items() {
        std::vector<eng::DrawItem> out;
        for (auto& it : h.world().Service<eng::RenderSystem>().BuildDrawList(h.world()).items())
            if (it.source == p) out.push_back(it);
        return out;
    }
};

TEST_F(ClipDrawTest, OneItemPerVisiblePartUnderTheObjectMatrix) {
    p->SetCurrentFrame(2);
    p->SetFloat("_Brightness", 1.5f);
    p->SetColor({1, 1, 1, 0.8f});
    auto items = Items();
    ASSERT_EQ(items.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(items[i].subIndex, i);
        EXPECT_EQ(items[i].sortingOrder, 405);
        EXPECT_FLOAT_EQ(items[i].material.brightness, 1.5f);
    }
    EXPECT_EQ(items[1].sprite.path, "art/test/body.svg");
    EXPECT_EQ(items[1].sprite.size, (eng::Vec2{1.0f, 1.5f}));
    // Body at frame 2: (0, 0.2) under the mirrored object at (2, 1).
    eng::Vec2 origin = items[1].matrix.Apply({0, 0});
    EXPECT_NEAR(origin.x, 2.0f, 1e-5f);
    EXPECT_NEAR(origin.y, 1.2f, 1e-5f);
    EXPECT_LT(items[1].matrix.Determinant(), 0.0f);
    // Eyes fade with their track (0.5 at frame 6 of the timeline), times the tint.
    EXPECT_FLOAT_EQ(items[2].color.a, 0.8f * (1.0f - 2.0f / 12.0f));

    // A part at alpha 0 is not drawn.
    p->SetSequence("shoot");
    p->SetCurrentFrame(2);  // timeline frame 12
    EXPECT_EQ(Items().size(), 2u);
}

TEST_F(ClipDrawTest, TextureSlotsAndNewSpriteReplacePictures) {
    p->SetTexture("_EyeTex", eng::Sprite{"art/test/eyes_closed.svg"});
    p->SetNewSprite(eng::Sprite{"art/test/charred/{part}.svg"});
    auto items = Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].sprite.path, "art/test/shadow.svg");        // not a skin part
    EXPECT_EQ(items[1].sprite.path, "art/test/charred/body.svg");  // re-skinned
    EXPECT_EQ(items[2].sprite.path, "art/test/eyes_closed.svg");   // the slot wins
    EXPECT_EQ(items[1].sprite.size, (eng::Vec2{1.0f, 1.5f}));      // layout stays the clip's
    EXPECT_EQ(items[1].sortingOrder, 405);

    // Clearing both draws the clip's own pictures again.
    p->ClearNewSprite();
    p->SetTexture("_EyeTex", eng::Sprite{});
    items = Items();
    EXPECT_EQ(items[1].sprite.path, "art/test/body.svg");
    EXPECT_EQ(items[2].sprite.path, "art/test/eyes.svg");
}

}  // namespace

namespace {

// Drawing reads the clips but never moves them: a drawn run reports what a headless one does.
TEST(ClipPlayerTest, DrawnAndHeadlessRunsFireTheSameEvents) {
    auto run = [](bool draw) {
        test::Harness h(0.01f);
        auto* p = test::MakePlayer(h.world());
        p->SetPlayRate(3.0f);
        std::vector<std::pair<int, double>> seen;
        p->onFrameChanged.Add(
            p, [&](eng::ClipPlayer& c) { seen.emplace_back(c.currentFrame(), h.world().time().time); });
        for (int i = 0; i < 200; ++i) {
            h.world().Step(h.dt());
            if (draw) h.world().Draw();
        }
        return seen;
    };
    EXPECT_EQ(run(true), run(false));
}

}  // namespace
