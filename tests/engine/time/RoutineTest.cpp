/*
 * Runs coroutines owned by behaviours through the harness's frame steps and counts when they
 * resume. The tests check how long each kind of wait takes, in what order due routines resume, and
 * what ends them: a stop by handle or a change in the owner's life. Later ones stress the
 * scheduler's bookkeeping, where slots and coroutine frames are used again after a routine ends.
 * Expected counts rest on the harness's default frame of 0.01 s unless a test passes its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "support/Harness.h"

namespace {

// Counts what its routines and delayed calls did; the counters outlive the behaviour.
struct Counts {
    int scaled = 0, realtime = 0, nextFrame = 0, invokes = 0;
    std::vector<float> elapsed;
};

class Ticker : public eng::Behaviour {
public:
    // Must be set before StartAll, which copies the pointer into the repeating call, and must
    // point to something that outlives this behaviour.
    Counts* counts = nullptr;

    void StartAll() {
        StartRoutine(ScaledLoop());
        StartRoutine(RealtimeLoop());
        StartRoutine(FrameLoop());
        // Captures the counter pointer by value and not the behaviour, so the call itself never
        // touches this object.
        InvokeRepeating("Tick", 0.05f, 0.05f, [c = counts] { ++c->invokes; });
    }
    eng::Routine ScaledLoop() {
        for (;;) {
            co_await eng::Wait(0.05f);
            ++counts->scaled;
        }
    }
    eng::Routine RealtimeLoop() {
        for (;;) {
            co_await eng::WaitRealtime(0.05f);
            ++counts->realtime;
        }
    }
    eng::Routine FrameLoop() {
        for (;;) {
            co_await eng::NextFrame();
            ++counts->nextFrame;
        }
    }
    eng::Routine WaitOnce(float seconds, bool realtime) {
        // Only the chosen branch is awaited. The awaited value is the time that really passed,
        // which can be longer than the time asked for.
        float dt = realtime ? co_await eng::WaitRealtime(seconds) : co_await eng::Wait(seconds);
        counts->elapsed.push_back(dt);
    }
};

}  // namespace

TEST(Routine, PauseStopsScaledWaitsAndDelayedCallsButNotRealtimeOrNextFrame) {
    test::Harness h;
    Counts c;
    auto* t = h.Make<Ticker>();
    t->counts = &c;
    t->StartAll();

    h.world().time().timeScale = 0.0f;
    h.StepFrames(20);  // 0.2 s of real time
    EXPECT_EQ(c.scaled, 0);
    EXPECT_EQ(c.invokes, 0);
    // Twenty frames of 0.01 s are 0.2 s, which holds four waits of 0.05 s.
    EXPECT_EQ(c.realtime, 4);
    EXPECT_EQ(c.nextFrame, 20);
    EXPECT_TRUE(t->IsInvoking("Tick")) << "a delayed call stands while paused, it is not dropped";

    h.world().time().timeScale = 1.0f;
    h.StepFrames(10);
    // Ten frames are 0.1 s, so two periods. The paused stretch must add nothing: if it did, the
    // waits would come due early and the count would be higher.
    EXPECT_EQ(c.scaled, 2);
    EXPECT_EQ(c.invokes, 2);
}

TEST(Routine, WaitYieldsTheTimeThatPassed) {
    struct Case {
        float dt, scale, wait;
        bool realtime;
        int frames;
        float elapsed;
    };
    // The frame count is the first whole number of frames that reaches the wait. For 7.3 s at 0.5
    // s a frame, 14 frames give only 7.0 and 15 give 7.5, so the routine resumes in the fifteenth
    // and reports 7.5.
    const Case cases[] = {
        {0.01f, 1.0f, 0.05f, false, 5, 0.05f},
        {0.03f, 1.0f, 0.05f, false, 2, 0.06f},   // resumes on the first frame past the wait
        {0.01f, 1.0f, 0.0f, false, 1, 0.01f},    // a zero wait still yields one frame
        {0.01f, 1.0f, 0.005f, false, 1, 0.01f},  // shorter than a frame: once per frame
        {0.01f, 0.5f, 0.05f, false, 10, 0.05f},  // scaled time
        {0.01f, 0.5f, 0.05f, true, 5, 0.05f},    // real time ignores the scale
        {0.01f, 1.0f, 3.0f, false, 300, 3.0f},   // longer than one turn of the timer buckets
        {0.01f, 1.0f, 3.0f, true, 300, 3.0f},
        {0.5f, 1.0f, 7.3f, false, 15, 7.5f},  // frames that jump many buckets at once
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "dt " << c.dt << " scale " << c.scale << " wait " << c.wait
                                        << (c.realtime ? " realtime" : ""));
        test::Harness h(c.dt);
        h.world().time().timeScale = c.scale;
        Counts counts;
        auto* t = h.Make<Ticker>();
        t->counts = &counts;
        t->StartRoutine(t->WaitOnce(c.wait, c.realtime));
        // Stops one frame short to show that the routine does not resume early; the single step
        // after it must then bring the result.
        h.StepFrames(c.frames - 1);
        EXPECT_TRUE(counts.elapsed.empty());
        h.StepFrames(1);
        ASSERT_EQ(counts.elapsed.size(), 1u);
        EXPECT_NEAR(counts.elapsed[0], c.elapsed, 1e-5f);
    }
}

TEST(Routine, RoutinesAndDelayedCallsEndWithTheirOwner) {
    struct Case {
        const char* what;
        std::function<void(test::Harness&, Ticker*)> act;
        // Delayed calls are tied to the object's life and not to its being active: disabling or
        // deactivating leaves them running, while destroying or regenerating ends them. Routines
        // end in each of these cases.
        bool invokesGoOn;
    };
    const Case cases[] = {
        {"disable behaviour", [](test::Harness&, Ticker* t) { t->SetEnabled(false); }, true},
        {"deactivate object", [](test::Harness&, Ticker* t) { t->gameObject()->SetActive(false); }, true},
        {"deactivate parent", [](test::Harness& h, Ticker*) { h.Find("parent")->SetActive(false); }, true},
        {"destroy", [](test::Harness& h, Ticker* t) { h.world().Destroy(t->gameObject()); }, false},
        {"destroy parent", [](test::Harness& h, Ticker*) { h.world().Destroy(h.Find("parent")); }, false},
        {"regenerate (pool return)",
         [](test::Harness& h, Ticker* t) { h.world().Regenerate(t->gameObject()); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::Harness h;
        Counts counts;
        auto* parent = h.world().CreateObject("parent");
        auto* t = h.world().CreateObject("child", parent->transform())->AddComponent<Ticker>();
        t->counts = &counts;
        t->StartAll();
        h.StepFrames(10);
        ASSERT_EQ(counts.scaled, 2);
        ASSERT_EQ(counts.invokes, 2);
        c.act(h, t);
        // Lets one frame pass before the counters are copied, so that a destruction due at the end
        // of the frame is complete and the comparison covers only what comes later.
        h.StepFrames(1);
        const Counts before = counts;
        h.StepFrames(20);
        EXPECT_EQ(counts.scaled, before.scaled);
        EXPECT_EQ(counts.realtime, before.realtime);
        EXPECT_EQ(counts.nextFrame, before.nextFrame);
        EXPECT_EQ(counts.invokes > before.invokes, c.invokesGoOn);
        // Holds as well in the cases where the repeating call goes on, so this number counts
        // routines and not delayed calls.
        EXPECT_EQ(h.world().scheduler().RunningCount(), 0u);
    }
}

TEST(Routine, StopByHandleAndStartOnInactiveObject) {
    test::Harness h;
    Counts c;
    auto* t = h.Make<Ticker>();
    t->counts = &c;
    eng::RoutineHandle handle = t->StartRoutine(t->ScaledLoop());
    ASSERT_TRUE(t->IsRunning(handle));
    h.StepFrames(5);
    t->StopRoutine(handle);
    EXPECT_FALSE(handle) << "stopping clears the handle";
    // Ten frames would hold two more waits of 0.05 s, so a count still at 1 shows that the loop
    // really stopped.
    h.StepFrames(10);
    EXPECT_EQ(c.scaled, 1);

    t->gameObject()->SetActive(false);
    EXPECT_FALSE(t->StartRoutine(t->FrameLoop())) << "refused on an inactive object";
    EXPECT_TRUE(h.world().log().Contains("routine not started"));
}

namespace {
struct WorldSpy : eng::Behaviour {
    // Points at a variable of the test, which has to outlive the World because it is written while
    // that World is being destroyed.
    eng::World** seen = nullptr;
    void OnDestroy() override { *seen = eng::World::Current(); }
};
}  // namespace

TEST(Routine, WaitsUseTheOwnersWorldWhenAnotherWorldIsCurrent) {
    test::Harness h;
    Counts c;
    auto* t = h.Make<Ticker>();
    t->counts = &c;
    eng::World* seenInOnDestroy = nullptr;
    eng::World* otherAddress = nullptr;
    {
        eng::World other;  // now current, and far ahead in time
        otherAddress = &other;
        other.CreateObject("spy")->AddComponent<WorldSpy>()->seen = &seenInOnDestroy;
        // Puts the other clock at about 5 s. A due time taken from it would be near 5.05 s, which
        // the harness's World cannot reach in the five frames below.
        for (int i = 0; i < 500; ++i) other.Step(0.01f);
        t->StartRoutine(t->WaitOnce(0.05f, false));
        h.StepFrames(5);
        EXPECT_EQ(c.elapsed.size(), 1u) << "due time taken from the other World's clock";
    }
    EXPECT_EQ(seenInOnDestroy, otherAddress) << "a World is current while its objects go";
    EXPECT_EQ(eng::World::Current(), &h.world()) << "a World going away leaves the other current";
}

namespace {
// A routine whose cleanup (a local's destructor) stops its own handle and starts another
// routine, as a "when this ends, clear the handle and go on" guard does.
class SelfClearing : public eng::Behaviour {
public:
    eng::RoutineHandle handle;
    int cleanups = 0;
    struct Guard {
        SelfClearing* self;
        // Runs when the coroutine's frame is destroyed, so it re-enters the scheduler in the
        // middle of a stop. The active check keeps it from asking for a new routine on an owner
        // that can no longer run one.
        ~Guard() {
            ++self->cleanups;
            self->StopRoutine(self->handle);
            if (self->isActiveAndEnabled()) self->StartRoutine(self->Idle());
        }
    };
    eng::Routine Idle() { co_await eng::NextFrame(); }
    eng::Routine Run() {
        Guard g{this};
        for (;;) co_await eng::NextFrame();
    }
};
}  // namespace

TEST(Routine, StoppedRoutineWhoseCleanupStopsItselfEndsOnce) {
    test::Harness h;
    auto* s = h.Make<SelfClearing>("guarded");
    s->handle = s->StartRoutine(s->Run());
    h.StepFrames(2);
    // Stopping through a copy leaves the member handle set, so the guard's own StopRoutine really
    // names the routine that is being stopped. Stopping through the member could clear it first
    // and miss that case.
    eng::RoutineHandle copy = s->handle;
    s->StopRoutine(copy);
    EXPECT_EQ(s->cleanups, 1);
    EXPECT_FALSE(s->IsRunning(s->handle));
    // Gives the Idle routine started from inside the cleanup time to resume and finish, which
    // would show up damage done by the nested start.
    h.StepFrames(2);
}

namespace {
// Routines of every wait kind, noting their names as they resume.
class OrderProbe : public eng::Behaviour {
public:
    std::vector<std::string> log;
    bool flag = false;
    // Takes the name by value because a coroutine copies its parameters into its frame; a
    // reference to the caller's temporary string would dangle after the first wait.
    eng::Routine Scaled(std::string name) {
        co_await eng::Wait(0.05f);
        log.push_back(name);
        flag = true;
    }
    eng::Routine Real(std::string name) {
        co_await eng::WaitRealtime(0.05f);
        log.push_back(name);
    }
    eng::Routine Frames(std::string name, int n) {
        for (int i = 0; i < n; ++i) co_await eng::NextFrame();
        log.push_back(name);
    }
    eng::Routine WhenFlag(std::string name) {
        co_await eng::Until([this] { return flag; });
        log.push_back(name);
    }
};
}  // namespace

TEST(Routine, DueRoutinesOfEveryKindResumeInStartOrder) {
    test::Harness h;
    auto* p = h.Make<OrderProbe>();
    // Started in this order; all come due in the fifth frame, the condition through the first.
    p->StartRoutine(p->WhenFlag("until-early"));
    p->StartRoutine(p->Scaled("scaled"));
    p->StartRoutine(p->Frames("frames", 5));
    p->StartRoutine(p->Real("real"));
    p->StartRoutine(p->WhenFlag("until-late"));
    h.StepFrames(4);
    EXPECT_TRUE(p->log.empty());
    h.StepFrames(1);
    EXPECT_EQ(p->log, (std::vector<std::string>{"scaled", "frames", "real", "until-late"}))
        << "a condition met by a routine resumed earlier in the pass counts in that pass";
    h.StepFrames(1);
    EXPECT_EQ(p->log.back(), "until-early") << "one started before the routine that met it waits a frame";
}

// Several owners whose routines interleave in the slot list: ending one owner's leaves the
// others' running, and slots freed by one owner and taken by another keep each list its own.
TEST(Routine, EndingOneOwnersRoutinesLeavesTheOthersRunning) {
    test::Harness h;
    Counts ca, cb, cc;
    auto* a = h.Make<Ticker>("a");
    auto* b = h.Make<Ticker>("b");
    auto* c = h.Make<Ticker>("c");
    a->counts = &ca;
    b->counts = &cb;
    c->counts = &cc;
    for (int i = 0; i < 2; ++i) {
        a->StartRoutine(a->FrameLoop());
        b->StartRoutine(b->FrameLoop());
        c->StartRoutine(c->FrameLoop());
    }
    h.StepFrames(1);
    EXPECT_EQ(ca.nextFrame + cb.nextFrame + cc.nextFrame, 6);

    b->SetEnabled(false);
    // Two routines each for a and c are left; disabling b ended both of its own at once.
    EXPECT_EQ(h.world().scheduler().RunningCount(), 4u);
    h.StepFrames(1);
    EXPECT_EQ(ca.nextFrame, 4);
    EXPECT_EQ(cb.nextFrame, 2);
    EXPECT_EQ(cc.nextFrame, 4);

    // b's freed slots go to c; then c's end and b's come back.
    c->StartRoutine(c->FrameLoop());
    // Enabling brings back none of the routines that disabling ended. Only the one started next
    // runs, which is why b's count goes from 2 to 3 below.
    b->SetEnabled(true);
    b->StartRoutine(b->FrameLoop());
    c->SetEnabled(false);
    // Two for a and the new one for b. Disabling c had to end three, one of them started after b's
    // slots had been freed.
    EXPECT_EQ(h.world().scheduler().RunningCount(), 3u);
    h.StepFrames(1);
    EXPECT_EQ(ca.nextFrame, 6);
    EXPECT_EQ(cb.nextFrame, 3);
    EXPECT_EQ(cc.nextFrame, 4);
    h.world().Destroy(a->gameObject());
    h.StepFrames(1);
    EXPECT_EQ(h.world().scheduler().RunningCount(), 1u);
}

// Started, stopped and started again inside one frame (from Update): the stopped copy never runs
// again, the new one waits for its own turn.
TEST(Routine, StartedStoppedAndRestartedWithinOneFrame) {
    struct Restarter : eng::Behaviour {
        Counts* counts = nullptr;
        eng::RoutineHandle handle;
        int frame = 0;
        eng::Routine Loop() {
            for (;;) {
                co_await eng::NextFrame();
                ++counts->nextFrame;
            }
        }
        void Update() override {
            if (++frame != 3) return;
            handle = StartRoutine(Loop());
            // Stops a routine that was started in this same call, before it has ever resumed; the
            // next start may then be given the place just freed.
            StopRoutine(handle);
            handle = StartRoutine(Loop());
        }
    };
    test::Harness h;
    Counts counts;
    auto* r = h.Make<Restarter>();
    r->counts = &counts;
    h.StepFrames(3);
    EXPECT_EQ(counts.nextFrame, 0) << "a next-frame wait begun in this frame waits for the next";
    EXPECT_EQ(h.world().scheduler().RunningCount(), 1u);
    h.StepFrames(2);
    // One count per frame from one routine. Had the stopped copy stayed queued, it would be 4.
    EXPECT_EQ(counts.nextFrame, 2);
    r->StopAllRoutines();
    h.StepFrames(1);
    EXPECT_EQ(counts.nextFrame, 2);
    EXPECT_EQ(h.world().scheduler().RunningCount(), 0u);
}

// Routines of two frame sizes made and ended in numbers, frame after frame: each keeps its own
// locals, so a frame reused after its routine ended never overlaps one still running.
TEST(Routine, RoutinesComingAndGoingKeepTheirOwnLocals) {
    struct Keeper : eng::Behaviour {
        int bad = 0, rounds = 0;
        // Holds the same value twice in its frame, as parameter and as local, so another routine
        // writing over part of that frame shows up as a difference.
        eng::Routine Small(int tag) {
            const int mine = tag;
            for (;;) {
                co_await eng::NextFrame();
                bad += mine != tag;
                ++rounds;
            }
        }
        eng::Routine Large(int tag) {
            // The forty ints make this frame much larger than Small's, so that storage of two
            // sizes is given out and taken back.
            int mine[40];
            for (int& m : mine) m = tag;
            for (;;) {
                co_await eng::NextFrame();
                for (int m : mine) bad += m != tag;
                ++rounds;
            }
        }
    };
    test::Harness h;
    auto* k = h.Make<Keeper>();
    std::vector<eng::RoutineHandle> handles;
    for (int frame = 0; frame < 30; ++frame) {
        for (int i = 0; i < 20; ++i) {
            // Unique for each routine, since i stays below 100; two routines sharing storage can't
            // hide behind equal tags.
            const int tag = frame * 100 + i;
            handles.push_back(k->StartRoutine(i % 2 ? k->Small(tag) : k->Large(tag)));
        }
        // The starting index moves through 0, 1, 2 from frame to frame, so a handle is reached
        // within three rounds of its creation. Handles stopped earlier are passed in again, which
        // has to do nothing.
        for (size_t j = frame % 3; j < handles.size(); j += 3) k->StopRoutine(handles[j]);
        h.StepFrames(1);
    }
    EXPECT_EQ(k->bad, 0);
    EXPECT_GT(k->rounds, 100);
    // The scheduler's own count must match the handles that still say they run. A slot leaked or
    // freed twice would set the two apart.
    EXPECT_EQ(
        h.world().scheduler().RunningCount(),
        static_cast<size_t>(std::count_if(handles.begin(), handles.end(),
                                          [&](const eng::RoutineHandle& r) { return k->IsRunning(r); })));
}

TEST(Routine, ElapsedTimeIsEachRoutinesOwnAcrossKindsAndReusedSlots) {
    struct Mixed : eng::Behaviour {
        std::vector<float> got;
        eng::Routine Kinds() {
            got.push_back(co_await eng::Wait(0.05f));          // scaled, at half speed
            got.push_back(co_await eng::WaitRealtime(0.05f));  // real time since the last resume
            got.push_back(co_await eng::FixedStep());
            got.push_back(co_await eng::NextFrame());  // scaled time since the last resume
        }
        eng::Routine Once(float wait) { got.push_back(co_await eng::Wait(wait)); }
        // Starts a routine that waits on its own right before it waits itself.
        eng::Routine Parent() {
            // The nested start happens while the parent is itself being resumed, so the scheduler
            // must not mix up the child's wait with the one the parent begins next.
            StartRoutine(Child());
            got.push_back(co_await eng::WaitRealtime(0.03f));
        }
        eng::Routine Child() { child.push_back(co_await eng::FixedStep()); }
        std::vector<float> child;
    };
    test::Harness h;
    h.world().time().timeScale = 0.5f;
    auto* m = h.Make<Mixed>();
    m->StartRoutine(m->Kinds());
    // At half speed 0.05 s of scaled time takes ten frames and the real-time wait five more, which
    // leaves plenty for the fixed step and the last frame. That last frame is worth 0.01 * 0.5 =
    // 0.005 s.
    h.StepFrames(30);
    ASSERT_EQ(m->got.size(), 4u);
    EXPECT_NEAR(m->got[0], 0.05f, 1e-5f);
    EXPECT_NEAR(m->got[1], 0.05f, 1e-5f);
    EXPECT_NEAR(m->got[2], h.world().time().fixedDeltaTime, 1e-6f);
    EXPECT_NEAR(m->got[3], 0.005f, 1e-5f);

    // A routine that takes the slot of one that ended counts from its own start.
    h.world().time().timeScale = 1.0f;
    m->got.clear();
    m->StartRoutine(m->Once(0.02f));
    // The first routine ends after two frames and about 0.08 s go by with nothing running. A start
    // time left over in the slot would add that gap to the second routine's result.
    h.StepFrames(10);
    m->StartRoutine(m->Once(0.03f));
    h.StepFrames(5);
    ASSERT_EQ(m->got.size(), 2u);
    EXPECT_NEAR(m->got[0], 0.02f, 1e-5f);
    EXPECT_NEAR(m->got[1], 0.03f, 1e-5f);

    m->got.clear();
    h.world().time().timeScale = 0.25f;
    m->StartRoutine(m->Parent());
    // Three frames are 0.03 s of real time but only 0.0075 s of scaled time, so the parent
    // finishes on time only if its wait is kept as real time.
    h.StepFrames(3);
    ASSERT_EQ(m->got.size(), 1u) << "the parent's real-time wait is its own, not the child's";
    EXPECT_NEAR(m->got[0], 0.03f, 1e-5f);
    h.StepFrames(8);
    ASSERT_EQ(m->child.size(), 1u);
    EXPECT_NEAR(m->child[0], h.world().time().fixedDeltaTime, 1e-6f);
}
