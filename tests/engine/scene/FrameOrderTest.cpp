/*
 * Checks the order in which a frame runs its phases, how many fixed steps scaled time yields, and
 * when Start and Update are called. For the order, a world service and a behaviour append to one
 * shared log, which is cleared before each frame and compared whole, so a missing or extra call
 * fails just as a swapped one does. Both write through a bare pointer, so the test sets it before
 * the first frame is stepped. The later tests count calls and record delta times instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Harness.h"

namespace {

using Log = std::vector<std::string>;

struct RecordingService : eng::WorldService {
    Log* log = nullptr;
    void OnInput(eng::World&) override { log->push_back("input"); }
    void OnFixedStep(eng::World&, float) override { log->push_back("fixedService"); }
    void OnAnimate(eng::World&, float) override { log->push_back("animate"); }
    void OnLateFrame(eng::World&, float) override { log->push_back("lateService"); }
};

class Recorder : public eng::Behaviour {
public:
    Log* log = nullptr;
    bool destroyInLateUpdate = false;

    void Start() override {
        log->push_back("Start");
        StartRoutine(FixedLoop());
        StartRoutine(FrameLoop());
        // The lambda copies the log pointer, so it does not reach through the component. With no
        // delay and no interval the call still comes once a frame, from the frame after Start.
        InvokeRepeating("Call", 0.0f, 0.0f, [l = log] { l->push_back("invoke"); });
    }
    void FixedUpdate() override { log->push_back("FixedUpdate"); }
    void Update() override { log->push_back("Update"); }
    void LateUpdate() override {
        log->push_back("LateUpdate");
        if (destroyInLateUpdate) world().Destroy(gameObject());
    }
    void OnDestroy() override { log->push_back("OnDestroy"); }

private:
    // Waits before its first note, so starting it logs nothing. It has no exit of its own:
    // destroying the object ends it, as the fourth expected frame shows.
    eng::Routine FixedLoop() {
        for (;;) {
            co_await eng::FixedStep();
            log->push_back("fixedRoutine");
        }
    }
    eng::Routine FrameLoop() {
        for (;;) {
            co_await eng::NextFrame();
            log->push_back("routine");
        }
    }
};

}  // namespace

// One frame of 0.02 s holds exactly one fixed step, so each frame shows every phase once.
TEST(FrameOrder, StepRunsThePhasesInTheDesignedOrder) {
    test::Harness h(0.02f);
    // Declared after the harness, so it dies before the World: the recorder has to be gone by
    // then, which frame 3 sees to, or its OnDestroy would write to a dead log.
    Log log;
    h.world().Service<RecordingService>().log = &log;
    auto* r = h.Make<Recorder>("rec");
    r->log = &log;

    const Log expected[] = {
        // Frame 1: Start comes before the first FixedUpdate; the fixed-step routine started in
        // Start resumes after this step; the frame routine and the delayed call wait a frame.
        {"input", "Start", "FixedUpdate", "fixedService", "fixedRoutine", "Update", "animate", "LateUpdate",
         "lateService"},
        {"input", "FixedUpdate", "fixedService", "fixedRoutine", "Update", "routine", "invoke", "animate",
         "LateUpdate", "lateService"},
        // Frame 3: destroyed in LateUpdate, gone at the very end of the same frame.
        {"input", "FixedUpdate", "fixedService", "fixedRoutine", "Update", "routine", "invoke", "animate",
         "LateUpdate", "lateService", "OnDestroy"},
        {"input", "fixedService", "animate", "lateService"},
    };
    for (size_t frame = 0; frame < std::size(expected); ++frame) {
        if (frame == 2) r->destroyInLateUpdate = true;
        log.clear();
        h.StepFrames(1);
        EXPECT_EQ(log, expected[frame]) << "frame " << frame + 1;
    }
}

TEST(FrameOrder, FixedStepsFollowScaledTime) {
    struct Case {
        float dt;
        float scale;
        int frames;
        int fixedSteps;
    };
    // Expected steps are frames * dt * scale / 0.02. At 0.05 s a frame holds 2.5 steps, so the
    // remainder has to carry over: four frames give 10, where dropping it would give 8.
    const Case cases[] = {
        {0.01f, 1.0f, 10, 5},  // every other frame
        {0.05f, 1.0f, 4, 10},  // several per frame
        {0.02f, 0.5f, 10, 5},
        {0.02f, 0.0f, 10, 0},  // paused: none
    };
    for (const auto& c : cases) {
        test::Harness h(c.dt);
        Log log;
        h.world().Service<RecordingService>().log = &log;
        h.world().time().timeScale = c.scale;
        h.StepFrames(c.frames);
        EXPECT_EQ(std::count(log.begin(), log.end(), "fixedService"), c.fixedSteps)
            << "dt " << c.dt << " scale " << c.scale;
    }
}

namespace {
struct Counter : eng::Behaviour {
    int starts = 0, updates = 0;
    std::vector<float> dts;
    void Start() override { ++starts; }
    void Update() override {
        ++updates;
        dts.push_back(world().time().deltaTime);
    }
};
}  // namespace

TEST(FrameOrder, StartOncePerObjectEvenAcrossRegenerateAndReactivation) {
    test::Harness h;
    auto* c = h.Make<Counter>();
    h.StepFrames(2);
    // Updates add up as 2 + 0 + 2: the frames spent inactive count for nothing.
    c->gameObject()->SetActive(false);
    h.StepFrames(2);
    h.world().Regenerate(c->gameObject());  // back from the pool
    c->gameObject()->SetActive(true);
    h.StepFrames(2);
    EXPECT_EQ(c->starts, 1);
    EXPECT_EQ(c->updates, 4);

    // An object that is inactive at first starts when it first becomes active.
    auto* late = h.Make<Counter>();
    // Switched off before any frame has run, so its Start is still owed.
    late->gameObject()->SetActive(false);
    h.StepFrames(3);
    EXPECT_EQ(late->starts, 0);
    late->gameObject()->SetActive(true);
    h.StepFrames(1);
    EXPECT_EQ(late->starts, 1);
    EXPECT_EQ(late->updates, 1);
}

TEST(FrameOrder, UpdateRunsWithZeroDeltaWhilePaused) {
    test::Harness h;
    auto* c = h.Make<Counter>();
    h.StepFrames(1);
    h.world().time().timeScale = 0.0f;
    const double t = h.world().time().time;
    h.StepFrames(3);
    EXPECT_EQ(c->updates, 4);
    EXPECT_EQ(c->dts, (std::vector<float>{0.01f, 0.0f, 0.0f, 0.0f}));
    // Compared exactly: a zero delta adds nothing, while the unscaled clock runs on for all four
    // frames, 4 * 0.01 s.
    EXPECT_EQ(h.world().time().time, t);
    EXPECT_NEAR(h.world().time().unscaledTime, 0.04, 1e-6);
}
