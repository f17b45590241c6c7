#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "support/Harness.h"

namespace {

using Log = std::vector<std::string>;

// Notes "object.Callback" for every frame callback; a hook for one callback runs after its note.
struct Probe : eng::Behaviour {
    Log* log = nullptr;
    std::string hookOn;      // "Start", "FixedUpdate", "Update" or "LateUpdate"
    uint64_t hookFrame = 0;  // the frame it acts in
    std::function<void(Probe&)> hook;

    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }

private:
    void Note(const char* what) {
        if (!log) return;  // the OnEnable of AddComponent comes before the test sets it
        log->push_back(gameObject()->name() + "." + what);
        if (hook && hookOn == what && world().time().frameCount == hookFrame) {
            auto h = std::move(hook);  // runs once; may destroy this
            hook = nullptr;
            h(*this);
        }
    }
};

Log Only(const Log& log, const std::string& prefix) {
    Log out;
    for (const auto& line : log)
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
}

}  // namespace

// Behaviours run in creation order in every pass; one that starts late is started in its own
// turn of the fixed pass, between the ones made before and after it.
TEST(BehaviourPass, LateStarterTakesItsTurnInCreationOrder) {
    Log log;                 // outlives the World, whose teardown still reports
    test::Harness h(0.02f);  // one fixed step per frame
    auto make = [&](const char* name) {
        auto* p = h.Make<Probe>(name);
        p->log = &log;
        return p;
    };
    make("a");
    Probe* b = make("b");
    make("c");
    b->gameObject()->SetActive(false);
    h.StepFrames(1);
    b->gameObject()->SetActive(true);
    log.clear();
    h.StepFrames(1);
    EXPECT_EQ(log, (Log{"a.FixedUpdate", "b.Start", "b.FixedUpdate", "c.FixedUpdate", "a.Update", "b.Update",
                        "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));
}

// What a behaviour made first ("a") does to a later one ("b", under the object "p"), or to the
// World, in one of its callbacks: what b (and a new "n") hear in the first three frames. One
// fixed step per frame; b is made active unless the case says otherwise.
TEST(BehaviourPass, ChangesMadeDuringAPassCountAtEachBehavioursTurn) {
    using eng::GameObject;
    const Log first{"b.Start", "b.FixedUpdate", "b.Update", "b.LateUpdate"};
    const Log runs{"b.FixedUpdate", "b.Update", "b.LateUpdate"};
    struct Case {
        const char* what;
        const char* on;
        int frame;
        std::function<void(Probe& a, Probe& b, test::Harness& h, Log& log)> act;
        Log frames[3];
        bool startInactive = false;
    };
    auto makeN = [](test::Harness& h, Log& log) {
        auto* n = h.Make<Probe>("n");
        n->log = &log;
    };
    const Case cases[] = {
        {"disabled in Update",
         "Update",
         2,
         [](Probe&, Probe& b, auto&, auto&) { b.SetEnabled(false); },
         {first, {"b.FixedUpdate", "b.OnDisable"}, {}}},
        {"disabled and enabled again in Update",
         "Update",
         2,
         [](Probe&, Probe& b, auto&, auto&) {
             b.SetEnabled(false);
             b.SetEnabled(true);
         },
         {first, {"b.FixedUpdate", "b.OnDisable", "b.OnEnable", "b.Update", "b.LateUpdate"}, runs}},
        {"parent deactivated in Update",
         "Update",
         2,
         [](Probe&, Probe& b, auto&, auto&) { b.transform()->parent()->gameObject()->SetActive(false); },
         {first, {"b.FixedUpdate", "b.OnDisable"}, {}}},
        {"pooled and taken again in Update: no second Start",
         "Update",
         2,
         [](Probe&, Probe& b, test::Harness& h, auto&) {
             GameObject* p = b.transform()->parent()->gameObject();
             p->SetActive(false);
             h.world().Regenerate(p);
             p->SetActive(true);
         },
         {first, {"b.FixedUpdate", "b.OnDisable", "b.OnEnable", "b.Update", "b.LateUpdate"}, runs}},
        {"disabled in LateUpdate",
         "LateUpdate",
         2,
         [](Probe&, Probe& b, auto&, auto&) { b.SetEnabled(false); },
         {first, {"b.FixedUpdate", "b.Update", "b.OnDisable"}, {}}},
        {"destroyed at once in Update",
         "Update",
         2,
         [](Probe&, Probe& b, test::Harness& h, auto&) { h.world().DestroyImmediate(b.gameObject()); },
         {first, {"b.FixedUpdate", "b.OnDisable", "b.OnDestroy"}, {}}},
        {"destroyed at the end of the frame in Update",
         "Update",
         2,
         [](Probe&, Probe& b, test::Harness& h, auto&) { h.world().Destroy(b.gameObject()); },
         {first, {"b.FixedUpdate", "b.OnDisable", "b.OnDestroy"}, {}}},
        {"destroyed at once in FixedUpdate",
         "FixedUpdate",
         2,
         [](Probe&, Probe& b, test::Harness& h, auto&) { h.world().DestroyImmediate(b.gameObject()); },
         {first, {"b.OnDisable", "b.OnDestroy"}, {}}},
        {"destroyed at once before it started",
         "Start",
         1,
         [](Probe&, Probe& b, test::Harness& h, auto&) { h.world().DestroyImmediate(b.gameObject()); },
         {{"b.OnDisable", "b.OnDestroy"}, {}, {}}},
        {"the first destroys itself in Update",
         "Update",
         2,
         [](Probe& a, Probe&, test::Harness& h, auto&) { h.world().DestroyImmediate(a.gameObject()); },
         {first, runs, runs}},
        // Made during the fixed pass, it is not in that pass but is in the Start pass after it.
        {"a behaviour made in Start",
         "Start",
         1,
         [&](Probe&, Probe&, auto& h, auto& log) { makeN(h, log); },
         {{"n.Start", "n.Update", "n.LateUpdate"},
          {"n.FixedUpdate", "n.Update", "n.LateUpdate"},
          {"n.FixedUpdate", "n.Update", "n.LateUpdate"}}},
        {"a behaviour made in Update",
         "Update",
         2,
         [&](Probe&, Probe&, auto& h, auto& log) { makeN(h, log); },
         {{}, {}, {"n.Start", "n.FixedUpdate", "n.Update", "n.LateUpdate"}}},
        {"parent deactivated and activated again before b started",
         "Start",
         1,
         [](Probe&, Probe& b, auto&, auto&) {
             GameObject* p = b.transform()->parent()->gameObject();
             p->SetActive(false);
             p->SetActive(true);
         },
         {{"b.OnDisable", "b.OnEnable", "b.Start", "b.FixedUpdate", "b.Update", "b.LateUpdate"}, runs, runs}},
        {"first activated in Update: starts next frame",
         "Update",
         2,
         [](Probe&, Probe& b, auto&, auto&) { b.transform()->parent()->gameObject()->SetActive(true); },
         {{}, {"b.OnEnable"}, first},
         true},
    };
    for (const Case& c : cases) {
        Log log;
        test::Harness h(0.02f);
        auto* a = h.Make<Probe>("a");
        a->log = &log;
        GameObject* p = h.world().CreateObject("p");
        auto* b = h.world().CreateObject("b", p->transform())->AddComponent<Probe>();
        b->log = &log;
        if (c.startInactive) p->SetActive(false);
        a->hookOn = c.on;
        a->hookFrame = c.frame;
        a->hook = [&, b, act = c.act](Probe& self) { act(self, *b, h, log); };
        const std::string prefix = std::string(c.what).find("made") != std::string::npos ? "n." : "b.";
        for (int f = 0; f < 3; ++f) {
            log.clear();
            h.StepFrames(1);
            EXPECT_EQ(Only(log, prefix), c.frames[f]) << c.what << ", frame " << f + 1;
        }
    }
}

namespace {
// Takes Update only; its neighbours take no frame call at all.
struct Ticker : eng::Behaviour {
    std::vector<int>* order = nullptr;
    int id = 0;
    void Update() override { order->push_back(id); }
};
struct Idle : eng::Behaviour {};
}  // namespace

// Many behaviours made, destroyed (both ways), parked and taken again over many frames: every
// live, active ticker is called exactly once a frame, in creation order, and no other.
TEST(BehaviourPass, ListsStayRightAsManyComeAndGo) {
    std::vector<int> order;
    test::Harness h;
    std::vector<Ticker*> live;
    int nextId = 0;
    auto make = [&] {
        auto* go = h.world().CreateObject("t");
        go->AddComponent<Idle>();
        auto* t = go->AddComponent<Ticker>();
        t->order = &order;
        t->id = nextId++;
        live.push_back(t);
        h.world().CreateObject("idle")->AddComponent<Idle>();
    };
    for (int i = 0; i < 150; ++i) make();
    for (int frame = 0; frame < 40; ++frame) {
        // Drop every fifth from a moving start, half at once and half at the end of the frame;
        // park and unpark a few; make some more.
        std::vector<Ticker*> keep;
        for (size_t i = 0; i < live.size(); ++i) {
            if ((i + static_cast<size_t>(frame)) % 5 != 0) {
                keep.push_back(live[i]);
                continue;
            }
            if (i % 2)
                h.world().DestroyImmediate(live[i]->gameObject());
            else
                h.world().Destroy(live[i]->gameObject());
        }
        live.swap(keep);
        for (size_t i = static_cast<size_t>(frame) % 7; i < live.size(); i += 7)
            live[i]->gameObject()->SetActive(frame % 2 == 0);
        for (int i = 0; i < 30; ++i) make();

        std::vector<int> expected;
        for (Ticker* t : live)
            if (t->isActiveAndEnabled()) expected.push_back(t->id);
        order.clear();
        h.StepFrames(1);
        ASSERT_EQ(order, expected) << "frame " << frame;
    }
}
