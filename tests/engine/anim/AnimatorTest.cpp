#include <gtest/gtest.h>

#include "engine/anim/AnimTestUtil.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "support/Harness.h"

namespace {

// walk (loop) --Change==21--> hit (once, "Attack" at frame 2) --finished--> walk;
// any state --Change==31--> dead (once, the "hit" frames played slowly).
const char* kController = R"({
    "clip": "TwoSeq",
    "defaultState": "walk",
    "parameters": {"Change": 11},
    "states": [
        {"name": "walk", "sequence": "walk", "events": [{"frame": 0, "method": "Step"}]},
        {"name": "hit", "sequence": "hit", "loop": false, "events": [{"frame": 2, "method": "Attack"}]},
        {"name": "dead", "sequence": "hit", "loop": false, "speed": 0.5,
         "events": [{"frame": 3, "method": "Dead"}, {"frame": 1, "method": "DropHead"}]}
    ],
    "transitions": [
        {"from": "any", "to": "dead", "conditions": [{"param": "Change", "op": "equals", "value": 31}]},
        {"from": "walk", "to": "hit", "conditions": [{"param": "Change", "value": 21}]},
        {"from": "hit", "to": "walk", "whenFinished": true}
    ]
})";

class AnimatorTest : public ::testing::Test {
protected:
    test::Harness h{0.01f};
    eng::Animator* anim = nullptr;
    eng::ClipPlayer* clip = nullptr;
    std::vector<std::string> calls;

    void SetUp() override {
        auto& lib = h.world().Service<eng::AnimLibrary>();
        lib.AddClip("TwoSeq", test::TwoSequenceClip());
        std::string error;
        lib.AddController("Zombie", eng::AnimatorController::Parse(kController, &error));
        ASSERT_EQ(error, "");
        // The usual build: the animator on the root, its clip on the child "Animation".
        auto* root = h.world().CreateObject("zombie");
        auto* child = h.world().CreateObject("Animation", root->transform());
        clip = child->AddComponent<eng::ClipPlayer>();
        anim = root->AddComponent<eng::Animator>();
        anim->SetPlayerPath("Animation");
        anim->SetController("Zombie");
        RegisterEvents();
    }
    void RegisterEvents() {
        for (const char* m : {"Attack", "Dead", "Step"})
            anim->RegisterEvent(anim, m, [this, m] {
                calls.push_back(std::string(m) + "@" + std::to_string(clip->currentFrame()));
            });
    }
};

TEST_F(AnimatorTest, StartsInTheDefaultStateOnItsChildClip) {
    h.StepFrames(1);
    EXPECT_EQ(anim->player(), clip);
    EXPECT_EQ(clip->clipName(), "TwoSeq");
    EXPECT_EQ(anim->currentStateName(), "walk");
    EXPECT_EQ(anim->GetInteger("Change"), 11);
    EXPECT_EQ(calls, (std::vector<std::string>{"Step@0"}));
    // One walk loop later the frame-0 event fires again after the wrap.
    h.StepSeconds(10.0f / 12.0f);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_GE(anim->normalizedTime(), 1.0f);
}

TEST_F(AnimatorTest, TransitionsOnParametersAndOnFinishing) {
    h.StepFrames(1);
    anim->SetInteger("Change", 21);
    h.StepFrames(1);
    EXPECT_EQ(anim->currentStateName(), "hit");
    EXPECT_LT(anim->normalizedTime(), 1.0f);
    h.StepSeconds(3.0f / 12.0f);  // on the last frame of "hit"
    EXPECT_EQ(calls.back(), "Attack@2");
    EXPECT_EQ(clip->currentFrame(), 3);
    h.StepFrames(8);  // its time is up: it rests there, finished
    EXPECT_EQ(anim->currentStateName(), "hit");
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 1.0f);
    // Back to walk once hit finished, although Change still reads 21 (walk->hit fires again next).
    h.StepFrames(1);
    EXPECT_EQ(anim->currentStateName(), "walk");
    h.StepFrames(1);
    EXPECT_EQ(anim->currentStateName(), "hit");

    // The any-state transition wins from every state, and does not restart its own target.
    anim->SetInteger("Change", 31);
    h.StepFrames(1);
    EXPECT_EQ(anim->currentStateName(), "dead");
    h.StepSeconds(3.0f);
    EXPECT_EQ(anim->currentStateName(), "dead");
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 1.0f);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Dead@3"), 1);
}

TEST_F(AnimatorTest, EventsFireAtTheirFramesOnTheStateSpeedSchedule) {
    anim->Play("dead");
    std::vector<std::pair<std::string, double>> at;
    anim->RegisterEvent(anim, "DropHead", [&] { at.emplace_back("DropHead", h.world().time().time); });
    anim->RegisterEvent(anim, "Dead", [&] { at.emplace_back("Dead", h.world().time().time); });
    h.StepSeconds(2.0f);
    // Half speed: a frame lasts 1/6 s, so frame 1 is entered at 1/6 s and frame 3 at 1/2 s.
    ASSERT_EQ(at.size(), 2u);
    EXPECT_EQ(at[0].first, "DropHead");
    EXPECT_NEAR(at[0].second, 1.0 / 6.0, 0.011);
    EXPECT_EQ(at[1].first, "Dead");
    EXPECT_NEAR(at[1].second, 0.5, 0.011);
}

TEST_F(AnimatorTest, PlayFromANormalisedTime) {
    struct Case {
        const char* state;
        float time;
        int frame;
    };
    for (const Case& c : {Case{"walk", 0.0f, 0}, Case{"walk", 0.55f, 5}, Case{"hit", 0.5f, 2},
                          Case{"hit", 1.0f, 3}, Case{"walk", -3.0f, 0}}) {
        anim->Play(c.state, c.time);
        EXPECT_EQ(anim->currentStateName(), c.state);
        EXPECT_EQ(clip->currentFrame(), c.frame) << c.state << " " << c.time;
    }
    // Playing the running state again restarts it, and its start frame is announced.
    anim->Play("walk", 0.5f);
    h.StepFrames(1);
    calls.clear();
    anim->Play("walk");
    h.StepFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"Step@0"}));
}

TEST_F(AnimatorTest, SpeedZeroFreezesAndPauseStopsEverything) {
    h.StepFrames(1);
    anim->SetSpeed(0.0f);
    const int frame = clip->currentFrame();
    h.StepSeconds(1.0f);
    EXPECT_EQ(clip->currentFrame(), frame);
    // Transitions still run while frozen.
    anim->SetInteger("Change", 31);
    h.StepFrames(1);
    EXPECT_EQ(anim->currentStateName(), "dead");

    anim->SetSpeed(1.0f);
    anim->SetInteger("Change", 11);
    anim->Play("walk");
    h.world().time().timeScale = 0.0f;
    calls.clear();
    h.StepSeconds(1.0f);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(clip->currentFrame(), 0);
}

TEST_F(AnimatorTest, UnknownEventMethodsStatesAndParametersAreLoggedOnce) {
    anim->UnregisterEvent("Step");
    h.StepSeconds(2.0f);  // frame 0 of walk, several times
    anim->Play("fly");
    anim->Play("fly");
    anim->SetInteger("Speed", 2);
    anim->SetInteger("Speed", 3);
    int step = 0, fly = 0, speed = 0;
    for (auto& l : h.world().log().Lines()) {
        step += l.find("no method 'Step'") != std::string::npos;
        fly += l.find("no state 'fly'") != std::string::npos;
        speed += l.find("no parameter 'Speed'") != std::string::npos;
    }
    EXPECT_EQ(step, 1);
    EXPECT_EQ(fly, 1);
    EXPECT_EQ(speed, 1);
    EXPECT_EQ(anim->currentStateName(), "walk");
    EXPECT_EQ(anim->GetInteger("Speed"), 3);
}

TEST(AnimatorControllerTest, ConditionsCompare) {
    struct Case {
        eng::AnimCompare op;
        int actual;
        bool holds;
    };
    for (const Case& c :
         {Case{eng::AnimCompare::Equals, 5, true}, Case{eng::AnimCompare::Equals, 4, false},
          Case{eng::AnimCompare::NotEquals, 4, true}, Case{eng::AnimCompare::NotEquals, 5, false},
          Case{eng::AnimCompare::Greater, 6, true}, Case{eng::AnimCompare::Greater, 5, false},
          Case{eng::AnimCompare::Less, 4, true}, Case{eng::AnimCompare::Less, 5, false}}) {
        eng::AnimCondition cond{"Change", c.op, 5};
        EXPECT_EQ(cond.Holds(c.actual), c.holds) << static_cast<int>(c.op) << " " << c.actual;
    }
}

TEST(AnimatorControllerTest, BadFilesGiveAnInertAnimator) {
    test::Harness h;
    auto c = eng::AnimLibrary::LoadControllerFile(test::AnimFixture("bad_animator.json"), "bad");
    EXPECT_TRUE(c.empty());
    EXPECT_TRUE(h.world().log().Contains("unknown state 'run'"));
    EXPECT_TRUE(h.world().Service<eng::AnimLibrary>().GetController("NoSuchAnimator")->empty());
    EXPECT_TRUE(h.world().log().Contains("animator 'NoSuchAnimator': cannot read"));

    std::string error;
    eng::AnimatorController::Parse(R"({"parameters": {}, "states": [{"name": "a"}],
        "transitions": [{"to": "a", "conditions": [{"param": "Change", "value": 1}]}]})",
                                   &error);
    EXPECT_NE(error.find("undeclared parameter 'Change'"), std::string::npos);
    // Numbers an int cannot hold are refused, not wrapped.
    for (const char* text :
         {R"({"parameters": {"Change": 1e10}, "states": [{"name": "a"}]})",
          R"({"states": [{"name": "a", "events": [{"frame": 2147483648, "method": "m"}]}]})",
          R"({"parameters": {"Change": 0}, "states": [{"name": "a"}],
                                 "transitions": [{"to": "a", "conditions": [{"param": "Change", "value": -1e10}]}]})"}) {
        EXPECT_TRUE(eng::AnimatorController::Parse(text, &error).empty()) << text;
        EXPECT_NE(error.find("integer out of range"), std::string::npos) << error;
    }

    // An animator over an empty controller does nothing, and says nothing more.
    test::MakePlayer(h.world(), "z");
    auto* a = h.world().Find("z")->AddComponent<eng::Animator>();
    a->SetController("NoSuchAnimator");
    a->Play("walk");
    a->SetInteger("Change", 1);
    h.StepFrames(5);
    EXPECT_EQ(a->currentStateName(), "");
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.0f);
}

}  // namespace

namespace {

// A pooled copy gets new handles; its animator must keep driving its clip, once, with events.
TEST_F(AnimatorTest, KeepsDrivingAfterThePooledCopyIsReused) {
    h.StepFrames(1);
    auto* root = h.world().Find("zombie");
    root->SetActive(false);
    h.world().Regenerate(root);
    root->SetActive(true);
    RegisterEvents();  // the events of the old life ended with it
    calls.clear();
    anim->Play("walk");
    h.StepSeconds(10.0f / 12.0f + 0.005f);  // one loop: frame 0, then 1..9, then 0 again
    EXPECT_EQ(calls, (std::vector<std::string>{"Step@0", "Step@0"}));
    EXPECT_EQ(clip->loopCount(), 1);

    // Destroying the clip first leaves the animator idle, not dangling.
    h.world().DestroyImmediate(clip->gameObject());
    clip = nullptr;
    h.StepFrames(3);
    EXPECT_EQ(anim->player(), nullptr);
}

}  // namespace
