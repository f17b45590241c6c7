#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "support/Harness.h"

using namespace eng;

namespace {

using Calls = std::vector<std::string>;

// Writes "self>kind>other" for every trigger callback; an optional hook runs after it.
class Probe : public Behaviour {
public:
    Calls* log = nullptr;
    std::function<void(const char*, Collider2D*)> hook;
    std::string label;  // written in place of the object's name when set

    void OnTriggerEnter2D(Collider2D* o) override { Note("enter", o); }
    void OnTriggerStay2D(Collider2D* o) override { Note("stay", o); }
    void OnTriggerExit2D(Collider2D* o) override { Note("exit", o); }

private:
    void Note(const char* kind, Collider2D* o) {
        log->push_back((label.empty() ? gameObject()->name() : label) + ">" + kind + ">" +
                       o->gameObject()->name());
        if (hook) hook(kind, o);
    }
};

// A World stepping one fixed step per frame, so each Step is one trigger pass. Table cases make
// one each; the fixture below is one too.
struct Scene {
    test::Harness h{0.02f};
    Calls log;

    GameObject* Make(const std::string& name, Vec2 pos, float size = 1.0f, Transform* parent = nullptr) {
        auto* go = h.world().CreateObject(name, parent);
        go->transform()->SetPosition(pos);
        go->AddComponent<BoxCollider2D>()->SetSize({size, size});
        go->AddComponent<Probe>()->log = &log;
        return go;
    }
    Calls Step() {
        log.clear();
        h.StepFrames(1);
        return log;
    }
    PhysicsWorld& physics() { return h.world().Service<PhysicsWorld>(); }
};

class PhysicsWorldTest : public ::testing::Test, public Scene {};

}  // namespace

TEST_F(PhysicsWorldTest, EnterOnceThenStayThenExit) {
    auto* a = Make("a", {-5, 0});
    Make("b", {0, 0});
    EXPECT_EQ(Step(), Calls{});
    a->transform()->SetPosition({-0.5f, 0});
    EXPECT_EQ(Step(), (Calls{"a>enter>b", "b>enter>a"}));
    EXPECT_EQ(Step(), (Calls{"a>stay>b", "b>stay>a"}));
    a->transform()->SetPosition({0.5f, 0.2f});
    EXPECT_EQ(Step(), (Calls{"a>stay>b", "b>stay>a"}));
    a->transform()->SetPosition({5, 0});
    EXPECT_EQ(Step(), (Calls{"a>exit>b", "b>exit>a"}));
    EXPECT_EQ(Step(), Calls{});
    EXPECT_EQ(physics().contactCount(), 0u);
}

TEST_F(PhysicsWorldTest, PairsFollowCreationOrderNotPosition) {
    // Created c1..c3 but laid out right to left, so the sweep meets them in the other order.
    Make("c1", {0.4f, 0});
    Make("c2", {0.2f, 0});
    Make("c3", {0.0f, 0});
    EXPECT_EQ(Step(), (Calls{"c1>enter>c2", "c2>enter>c1", "c1>enter>c3", "c3>enter>c1", "c2>enter>c3",
                             "c3>enter>c2"}));
}

TEST_F(PhysicsWorldTest, WhichCollidersPair) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> build;
        size_t contacts;
    };
    const Case cases[] = {
        {"two static colliders pair without a body",
         [](Scene& t) {
             t.Make("a", {0, 0});
             t.Make("b", {0.5f, 0});
         },
         1},
        {"same object never pairs",
         [](Scene& t) {
             t.Make("a", {0, 0})->AddComponent<CircleCollider2D>();
         },
         0},
        {"parent and child",
         [](Scene& t) {
             auto* p = t.Make("p", {0, 0});
             t.Make("c", {0.2f, 0}, 1.0f, p->transform());
         },
         0},
        {"grandparent and grandchild",
         [](Scene& t) {
             auto* p = t.Make("p", {0, 0});
             auto* c = t.h.world().CreateObject("mid", p->transform());
             t.Make("g", {0.2f, 0}, 1.0f, c->transform());
         },
         0},
        {"siblings pair",
         [](Scene& t) {
             auto* p = t.h.world().CreateObject("p");
             t.Make("s1", {0, 0}, 1.0f, p->transform());
             t.Make("s2", {0.2f, 0}, 1.0f, p->transform());
         },
         1},
        {"disabled collider",
         [](Scene& t) {
             t.Make("a", {0, 0})->GetComponent<Collider2D>()->SetEnabled(false);
             t.Make("b", {0, 0});
         },
         0},
        {"inactive object",
         [](Scene& t) {
             t.Make("a", {0, 0})->SetActive(false);
             t.Make("b", {0, 0});
         },
         0},
        {"body not simulated",
         [](Scene& t) {
             t.Make("a", {0, 0})->AddComponent<Rigidbody2D>()->SetSimulated(false);
             t.Make("b", {0, 0});
         },
         0},
    };
    for (const auto& tc : cases) {
        Scene t;
        tc.build(t);
        t.Step();
        EXPECT_EQ(t.physics().contactCount(), tc.contacts) << tc.what;
    }
}

// Ending a contact from outside the pass: the exit comes at once, on the side still listening.
TEST_F(PhysicsWorldTest, EndingContactDeliversExitAtOnce) {
    struct Case {
        const char* what;
        std::function<void(World&, GameObject*)> end;
        Calls exits;
        Calls afterReEnable;  // next pass after undoing, when it can be undone
    };
    const Case cases[] = {
        {"collider disabled",
         [](World&, GameObject* a) { a->GetComponent<Collider2D>()->SetEnabled(false); },
         {"a>exit>b", "b>exit>a"},
         {"a>enter>b", "b>enter>a"}},
        {"object deactivated",
         [](World&, GameObject* a) { a->SetActive(false); },
         {"b>exit>a"},
         {"a>enter>b", "b>enter>a"}},
        {"destroyed at frame end",
         [](World& w, GameObject* a) {
             w.Destroy(a);
             w.FlushDestroyed();
         },
         {"b>exit>a"},
         {}},
        {"destroyed now", [](World& w, GameObject* a) { w.DestroyImmediate(a); }, {"b>exit>a"}, {}},
    };
    for (const auto& tc : cases) {
        Scene t;
        auto* a = t.Make("a", {0, 0});
        t.Make("b", {0.5f, 0});
        t.Step();
        t.log.clear();
        tc.end(t.h.world(), a);
        EXPECT_EQ(t.log, tc.exits) << tc.what;
        EXPECT_EQ(t.physics().contactCount(), 0u) << tc.what;
        if (!tc.afterReEnable.empty()) {
            EXPECT_EQ(t.Step(), Calls{}) << tc.what;
            a->SetActive(true);
            a->GetComponent<Collider2D>()->SetEnabled(true);
            EXPECT_EQ(t.Step(), tc.afterReEnable) << tc.what;
        } else {
            EXPECT_EQ(t.Step(), Calls{}) << tc.what;
        }
    }
}

TEST(PhysicsWorld, DeferredDestroyInCallbackLeavesAtNextPassWithinFrame) {
    // Destroy() inside a callback keeps the object until the frame ends, but it stops listening and
    // pairing at once: b misses its own enter, and the second fixed step of the frame ends the contact.
    test::Harness big{0.04f};
    Calls bigLog;
    auto make = [&](const char* name, float x) {
        auto* go = big.world().CreateObject(name);
        go->transform()->SetPosition({x, 0});
        go->AddComponent<BoxCollider2D>();
        auto* p = go->AddComponent<Probe>();
        p->log = &bigLog;
        return p;
    };
    auto* pa = make("a", 0);
    make("b", 0.5f);
    pa->hook = [&](const char* kind, Collider2D* o) {
        if (std::string(kind) == "enter") big.world().Destroy(o->gameObject());
    };
    big.StepFrames(1);  // two fixed steps
    EXPECT_EQ(bigLog, (Calls{"a>enter>b", "a>exit>b"}));
}

TEST_F(PhysicsWorldTest, CallbacksMayDestroyAndDisableMidDispatch) {
    auto* a = Make("a", {0, 0});
    auto* b = Make("b", {0.2f, 0});
    auto* c = Make("c", {0.4f, 0});
    // a kills b outright on first touch; c turns its own collider off when it meets a.
    a->GetComponent<Probe>()->hook = [&](const char* kind, Collider2D* o) {
        if (std::string(kind) == "enter" && o->gameObject()->name() == "b")
            h.world().DestroyImmediate(o->gameObject());
    };
    c->GetComponent<Probe>()->hook = [&](const char* kind, Collider2D* o) {
        if (std::string(kind) == "enter" && o->gameObject()->name() == "a")
            c->GetComponent<Collider2D>()->SetEnabled(false);
    };
    (void)b;
    EXPECT_EQ(
        Step(),
        (Calls{
            "a>enter>b", "a>exit>b", "c>exit>b",  // b's destruction ends its contacts at once; b is deaf
            "a>enter>c", "c>enter>a", "a>exit>c", "c>exit>a",  // c's collider off: both sides hear it
        }));
    EXPECT_EQ(Step(), Calls{});
    EXPECT_EQ(physics().contactCount(), 0u);
}

TEST_F(PhysicsWorldTest, UnitPooledAndReusedInsideThePassHearsNothingOfItsOldLife) {
    auto* pit = Make("pit", {5, 0});
    auto* unit = Make("unit", {0, 0});
    Make("wall", {0.5f, 0});
    ASSERT_EQ(Step().size(), 2u);  // unit and wall touch
    // The pit sends the unit to the pool and takes it again at once, as a spawner reusing the
    // copy would; the pass still holds the unit's exit from the wall and its enter with the pit.
    bool reused = false;
    pit->GetComponent<Probe>()->hook = [&](const char* kind, Collider2D*) {
        if (std::string(kind) != "enter" || std::exchange(reused, true)) return;
        unit->SetActive(false);
        h.world().Regenerate(unit);
        unit->SetActive(true);
    };
    unit->transform()->SetPosition({5, 0});
    EXPECT_EQ(Step(), (Calls{"pit>enter>unit", "pit>exit>unit", "wall>exit>unit"}))
        << "the pit hears the unit leave for the pool, the wall hears its old contact end";
    EXPECT_EQ(Step(), (Calls{"pit>enter>unit", "unit>enter>pit"})) << "the new life meets the pit afresh";
}

TEST_F(PhysicsWorldTest, BodyCarriesColliderIntoContact) {
    auto* a = Make("a", {-2, 0});
    a->AddComponent<Rigidbody2D>()->SetVelocity({50, 0});  // 1 unit per step
    Make("b", {0, 0});
    Calls all;
    for (int i = 0; i < 5; ++i)
        for (auto& s : Step()) all.push_back(s);
    // Step 1 reaches x=-1 (edges touch), steps 2-3 stay, step 4 reaches x=2 (apart).
    EXPECT_EQ(all, (Calls{"a>enter>b", "b>enter>a", "a>stay>b", "b>stay>a", "a>stay>b", "b>stay>a",
                          "a>exit>b", "b>exit>a"}));
}

TEST_F(PhysicsWorldTest, QueriesTopmostFirstWithTagAndEnabledFilter) {
    auto* low = Make("low", {0, 0});
    auto* mid = Make("mid", {0.3f, 0});
    auto* top = Make("top", {0.1f, 0});
    Make("far", {5, 0});
    mid->SetTag("Zombie");
    top->SetTag("Zombie");
    auto names = [](const std::vector<Collider2D*>& cs) {
        std::vector<std::string> out;
        for (auto* c : cs) out.push_back(c->gameObject()->name());
        return out;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(names(physics().OverlapPoint({0.2f, 0})), (Names{"top", "mid", "low"}));
    EXPECT_EQ(names(physics().OverlapPoint({0.2f, 0}, "Zombie")), (Names{"top", "mid"}));
    EXPECT_EQ(names(physics().OverlapCircle({4, 0}, 0.6f)), (Names{"far"}));
    EXPECT_EQ(names(physics().OverlapCircle({2, 0}, 0.5f)), Names{});

    // Queries read the transforms as they are now, not as of the last pass.
    low->transform()->SetPosition({4, 0});
    top->GetComponent<Collider2D>()->SetEnabled(false);
    h.world().Destroy(mid);  // pending destruction is already out
    EXPECT_EQ(names(physics().OverlapPoint({0.2f, 0})), Names{});
    EXPECT_EQ(names(physics().OverlapCircle({4, 0}, 0.6f)), (Names{"far", "low"}));
}

TEST_F(PhysicsWorldTest, ContactsAcrossBandsAreOneContactWhereverTheyMeet) {
    // A tall wall spans many one-unit bands; a small box walks down it, crossing band lines while
    // it stays in contact, then a second small box sits where both span two bands at once.
    auto* wall = Make("wall", {0, 0}, 1.0f);
    wall->GetComponent<BoxCollider2D>()->SetSize({1.0f, 9.0f});
    auto* walker = Make("walker", {0.6f, 3.7f}, 0.5f);
    EXPECT_EQ(Step(), (Calls{"wall>enter>walker", "walker>enter>wall"}));
    for (float y : {3.1f, 2.5f, 1.0f, -0.5f, -3.9f}) {
        walker->transform()->SetPosition({0.6f, y});
        EXPECT_EQ(Step(), (Calls{"wall>stay>walker", "walker>stay>wall"})) << "at y " << y;
    }
    Make("other", {0.6f, -4.0f}, 1.2f);
    EXPECT_EQ(Step(), (Calls{"wall>stay>walker", "walker>stay>wall", "wall>enter>other", "other>enter>wall",
                             "walker>enter>other", "other>enter>walker"}));
    walker->transform()->SetPosition({0.6f, -40.0f});
    Step();
    EXPECT_EQ(physics().contactCount(), 1u);
    EXPECT_TRUE(
        physics().IsTouching(wall->GetComponent<Collider2D>(), physics().OverlapPoint({0.6f, -4.5f})[0]));
}

TEST_F(PhysicsWorldTest, StaysGoOnlyToBehavioursThatTakeThem) {
    struct EnterOnly : Behaviour {
        int enters = 0, exits = 0;
        void OnTriggerEnter2D(Collider2D*) override { ++enters; }
        void OnTriggerExit2D(Collider2D*) override { ++exits; }
    };
    auto* a = Make("a", {0, 0});
    auto* quiet = a->AddComponent<EnterOnly>();
    auto* b = h.world().CreateObject("b");
    b->AddComponent<BoxCollider2D>()->SetSize({1, 1});
    auto* other = b->AddComponent<EnterOnly>();
    EXPECT_EQ(Step(), (Calls{"a>enter>b"}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Step(), (Calls{"a>stay>b"})) << "the probe on a keeps its stays";
    b->transform()->SetPosition({9, 0});
    EXPECT_EQ(Step(), (Calls{"a>exit>b"}));
    EXPECT_EQ(quiet->enters + other->enters, 2);
    EXPECT_EQ(quiet->exits + other->exits, 2);
}

// Behaviours that take no trigger calls hear nothing and make no events; one that comes to an
// object later hears what is left of its contacts, and a collider that goes ends them for it.
TEST_F(PhysicsWorldTest, BehavioursThatTakeNothingHearNothingAndLateTakersHearTheRest) {
    struct Quiet : Behaviour {};
    auto* a = Make("a", {0, 0});
    a->AddComponent<Quiet>();
    auto quietOne = [this](const char* name, Vec2 at) {
        auto* go = h.world().CreateObject(name);
        go->transform()->SetPosition(at);
        go->AddComponent<BoxCollider2D>();
        go->AddComponent<Quiet>();
        return go;
    };
    auto* b = quietOne("b", {0.8f, 0});
    auto* c = quietOne("c", {1.6f, 0});
    EXPECT_EQ(Step(), (Calls{"a>enter>b"}));
    EXPECT_EQ(Step(), (Calls{"a>stay>b"}));
    auto* late = c->AddComponent<Probe>();
    late->log = &log;
    EXPECT_EQ(Step(), (Calls{"a>stay>b", "c>stay>b"}));
    log.clear();
    b->GetComponent<Collider2D>()->SetEnabled(false);
    EXPECT_EQ(log, (Calls{"a>exit>b", "c>exit>b"}));
    b->GetComponent<Collider2D>()->SetEnabled(true);
    EXPECT_EQ(Step(), (Calls{"a>enter>b", "c>enter>b"}));
}

// Steps in which nothing moves keep their contacts; every change that is not a move still counts.
TEST_F(PhysicsWorldTest, ChangesWithoutMovementStillEndAndStartContacts) {
    struct Case {
        const char* what;
        std::function<void(Scene&, GameObject*a, GameObject*b)> change, undo;
    };
    const Case cases[] = {
        {"body no longer simulated",
         [](Scene&, GameObject* a, GameObject*) { a->GetComponent<Rigidbody2D>()->SetSimulated(false); },
         [](Scene&, GameObject* a, GameObject*) { a->GetComponent<Rigidbody2D>()->SetSimulated(true); }},
        {"re-parented under the other",
         [](Scene&, GameObject* a, GameObject* b) { a->transform()->SetParent(b->transform()); },
         [](Scene&, GameObject* a, GameObject*) { a->transform()->SetParent(nullptr); }},
        {"collider shrunk in place",
         [](Scene&, GameObject* a, GameObject*) {
             a->GetComponent<BoxCollider2D>()->SetSize({0.2f, 0.2f});
         },
         [](Scene&, GameObject* a, GameObject*) {
             a->GetComponent<BoxCollider2D>()->SetSize({1, 1});
         }},
        {"collider offset away",
         [](Scene&, GameObject* a, GameObject*) {
             a->GetComponent<Collider2D>()->SetOffset({-3, 0});
         },
         [](Scene&, GameObject* a, GameObject*) {
             a->GetComponent<Collider2D>()->SetOffset({0, 0});
         }},
        {"destroyed at frame end, a twin made in its place",
         [](Scene& t, GameObject* a, GameObject*) { t.h.world().Destroy(a); },
         [](Scene& t, GameObject*, GameObject*) {
             t.Make("a", {0, 0});
         }},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.what);
        Scene t;
        auto* a = t.Make("a", {0, 0});
        a->AddComponent<Rigidbody2D>();  // standing still
        auto* b = t.Make("b", {0.9f, 0});
        EXPECT_EQ(t.Step(), (Calls{"a>enter>b", "b>enter>a"}));
        for (int i = 0; i < 2; ++i) EXPECT_EQ(t.Step(), (Calls{"a>stay>b", "b>stay>a"}));
        tc.change(t, a, b);
        const Calls ended = t.Step();
        EXPECT_EQ(t.physics().contactCount(), 0u);
        EXPECT_TRUE(ended == (Calls{"a>exit>b", "b>exit>a"}) || ended == Calls{"b>exit>a"}) << ended.size();
        EXPECT_EQ(t.Step(), Calls{});
        tc.undo(t, a, b);
        // Pair order follows creation, so the twin comes after b.
        auto sorted = [](Calls c) {
            std::sort(c.begin(), c.end());
            return c;
        };
        EXPECT_EQ(sorted(t.Step()), (Calls{"a>enter>b", "b>enter>a"}));
        EXPECT_EQ(sorted(t.Step()), (Calls{"a>stay>b", "b>stay>a"}));
    }
}

// What one behaviour's callback changes reaches the object's later behaviours and the other side
// within the same event.
TEST_F(PhysicsWorldTest, ChangesMadeByOneBehaviourReachTheRestOfTheEvent) {
    struct Case {
        const char* what;
        std::function<void(GameObject* a, Probe* second, GameObject* b)> act;
        Calls calls;
    };
    const Case cases[] = {
        {"disables the next behaviour",
         [](GameObject*, Probe* second, GameObject*) { second->SetEnabled(false); },
         {"a1>stay>b", "b>stay>a"}},
        {"adds a behaviour",
         [this](GameObject* a, Probe*, GameObject*) {
             auto* third = a->AddComponent<Probe>();
             third->log = &log;
             third->label = "a3";
         },
         {"a1>stay>b", "a2>stay>b", "a3>stay>b", "b>stay>a"}},
        // The contact ends inside the stay: the later behaviour hears the exit, not a stay after it.
        {"deactivates the other side",
         [](GameObject*, Probe*, GameObject* b) { b->SetActive(false); },
         {"a1>stay>b", "a1>exit>b", "a2>exit>b"}},
        {"sends the other side to the pool",
         [this](GameObject*, Probe*, GameObject* b) { h.world().Regenerate(b); },
         {"a1>stay>b", "a2>stay>b"}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.what);
        log.clear();
        auto* a = h.world().CreateObject("a");
        a->AddComponent<BoxCollider2D>();
        auto* first = a->AddComponent<Probe>();
        auto* second = a->AddComponent<Probe>();
        first->log = second->log = &log;
        first->label = "a1";
        second->label = "a2";
        auto* b = Make("b", {0.5f, 0});
        Step();
        bool done = false;
        first->hook = [&](const char* kind, Collider2D*) {
            if (std::string(kind) == "stay" && !std::exchange(done, true)) tc.act(a, second, b);
        };
        EXPECT_EQ(Step(), tc.calls);
        h.world().DestroyImmediate(a);
        h.world().DestroyImmediate(b);
        Step();
    }
}

// Contacts persist from pass to pass while the entries behind them move (a collider removed in
// front of them), come back new (disabled and enabled again between passes) or change family.
TEST_F(PhysicsWorldTest, ContactsFollowTheirCollidersAcrossRemovalsAndNewParents) {
    auto* gone = Make("gone", {-20, 0});
    auto* a = Make("a", {0, 0});
    auto* b = Make("b", {0.5f, 0});
    EXPECT_EQ(Step(), (Calls{"a>enter>b", "b>enter>a"}));
    h.world().DestroyImmediate(gone);  // a and b move down one place at the next pass
    EXPECT_EQ(Step(), (Calls{"a>stay>b", "b>stay>a"}));
    EXPECT_EQ(Step(), (Calls{"a>stay>b", "b>stay>a"}));

    log.clear();
    a->GetComponent<Collider2D>()->SetEnabled(false);
    a->GetComponent<Collider2D>()->SetEnabled(true);
    EXPECT_EQ(log, (Calls{"a>exit>b", "b>exit>a"}));
    EXPECT_EQ(Step(), (Calls{"a>enter>b", "b>enter>a"}));
    EXPECT_EQ(Step(), (Calls{"a>stay>b", "b>stay>a"}));

    // A collider on a child, handed from one parent to another while it touches b.
    auto* p1 = h.world().CreateObject("p1");
    auto* p2 = h.world().CreateObject("p2");
    p1->transform()->SetPosition({0, 5});
    p2->transform()->SetPosition({0, 5});
    auto* kid = Make("kid", {1.0f, 0}, 0.4f, p1->transform());
    EXPECT_EQ(Step(), (Calls{"a>stay>b", "b>stay>a", "b>enter>kid", "kid>enter>b"}));
    kid->transform()->SetParent(p2->transform());
    EXPECT_EQ(Step(), (Calls{"a>stay>b", "b>stay>a", "b>stay>kid", "kid>stay>b"}));
    kid->transform()->SetParent(b->transform());  // now part of b: the contact ends
    EXPECT_EQ(Step(), (Calls{"a>stay>b", "b>stay>a", "b>exit>kid", "kid>exit>b"}));
    EXPECT_EQ(physics().contactCount(), 1u);
    kid->transform()->SetParent(p1->transform());  // its own thing again, where it was
    EXPECT_EQ(Step(), (Calls{"a>stay>b", "b>stay>a", "b>enter>kid", "kid>enter>b"}));
    EXPECT_EQ(physics().contactCount(), 2u);
    // Its parent handed to b: the kid's own parent stays, but it is part of b now.
    p1->transform()->SetParent(b->transform());
    EXPECT_EQ(Step(), (Calls{"a>stay>b", "b>stay>a", "b>exit>kid", "kid>exit>b"}));
    p1->transform()->SetParent(nullptr);
    EXPECT_EQ(Step(), (Calls{"a>stay>b", "b>stay>a", "b>enter>kid", "kid>enter>b"}));
}

// Colliders that go between passes end their contacts at once, each in pair order, and a contact
// ended from one side is not ended again from the other.
TEST_F(PhysicsWorldTest, CollidersGoingBetweenPassesEndEachContactOnce) {
    auto* a = Make("a", {0, 0});
    auto* b = Make("b", {0.2f, 0});
    auto* c = Make("c", {0.4f, 0});
    Make("d", {0.6f, 0});
    Step();
    EXPECT_EQ(physics().contactCount(), 6u);
    log.clear();
    b->GetComponent<Collider2D>()->SetEnabled(false);
    EXPECT_EQ(log, (Calls{"a>exit>b", "b>exit>a", "b>exit>c", "c>exit>b", "b>exit>d", "d>exit>b"}));
    log.clear();
    auto* late = Make("late", {0.3f, 0});  // no contacts before the next pass
    late->GetComponent<Collider2D>()->SetEnabled(false);
    c->SetActive(false);
    EXPECT_EQ(log, (Calls{"a>exit>c", "d>exit>c"}));
    EXPECT_EQ(physics().contactCount(), 1u);
    EXPECT_EQ(Step(), (Calls{"a>stay>d", "d>stay>a"}));
    log.clear();
    b->GetComponent<Collider2D>()->SetEnabled(true);
    c->SetActive(true);
    a->GetComponent<Collider2D>()->SetEnabled(false);
    EXPECT_EQ(log, (Calls{"a>exit>d", "d>exit>a"}));
    EXPECT_EQ(Step(), (Calls{"b>enter>c", "c>enter>b", "b>enter>d", "d>enter>b", "c>enter>d", "d>enter>c"}));
    EXPECT_EQ(physics().contactCount(), 3u);
}

// Pairs are kept while their colliders stay near where they were last searched; these are the
// moves that leave that: a shot crossing a whole box in one step, a jump far away and back, a
// pair that drifts apart (and is no longer kept) and comes together again.
TEST_F(PhysicsWorldTest, FastMovesJumpsAndReturnsFindTheirContactsInTheSamePass) {
    auto* shot = Make("shot", {-3, 0}, 0.2f);
    auto* wall = Make("wall", {0, 0}, 1.0f);
    Make("far", {40, 0}, 1.0f);
    EXPECT_EQ(Step(), Calls{});
    shot->transform()->SetPosition({-0.4f, 0});  // from well clear into the wall in one step
    EXPECT_EQ(Step(), (Calls{"shot>enter>wall", "wall>enter>shot"}));
    shot->transform()->SetPosition({0.4f, 0});
    EXPECT_EQ(Step(), (Calls{"shot>stay>wall", "wall>stay>shot"}));
    shot->transform()->SetPosition({40.3f, 0.2f});  // a jump onto another collider
    EXPECT_EQ(Step(), (Calls{"shot>exit>wall", "wall>exit>shot", "shot>enter>far", "far>enter>shot"}));
    shot->transform()->SetPosition({0.3f, 0});  // and straight back
    EXPECT_EQ(Step(), (Calls{"shot>enter>wall", "wall>enter>shot", "shot>exit>far", "far>exit>shot"}));
    // Drifting apart a little each step, then back: one exit, one enter, stays in between.
    int exits = 0, enters = 0, stays = 0;
    for (int i = 0; i < 40; ++i) {
        const float x = 0.3f + 0.05f * static_cast<float>(i < 20 ? i : 40 - i);
        wall->transform()->SetPosition({-x + 0.3f, 0});
        for (const std::string& c : Step()) {
            exits += c == "shot>exit>wall";
            enters += c == "shot>enter>wall";
            stays += c == "shot>stay>wall";
        }
    }
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(physics().contactCount(), 1u);
    EXPECT_GE(stays, 8);
}

// Colliders moving every way at once (creeping, darting, jumping far and back, carried by a moving
// parent, resized, switched off and on) always leave exactly the contacts their shapes make.
TEST_F(PhysicsWorldTest, ContactsMatchTheShapesWhateverTheMoves) {
    uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    std::vector<GameObject*> objs;
    for (int i = 0; i < 24; ++i) {
        GameObject* go = Make("u" + std::to_string(i), {next() * 8 - 4, next() * 3 - 1.5f}, 0.3f + next());
        if (i % 3 == 1) {
            go->GetComponent<BoxCollider2D>()->SetEnabled(false);
            go->AddComponent<CircleCollider2D>()->SetRadius(0.2f + 0.4f * next());
        }
        objs.push_back(go);
    }
    // Two carried along by a parent of their own, which has a collider too.
    objs[4]->transform()->SetParent(objs[3]->transform());
    objs[5]->transform()->SetParent(objs[3]->transform());
    std::vector<Collider2D*> colliders;
    for (GameObject* go : objs)
        for (Collider2D* c : go->GetComponents<Collider2D>()) colliders.push_back(c);
    for (int step = 0; step < 300; ++step) {
        for (size_t i = 0; i < objs.size(); ++i) {
            Transform* t = objs[i]->transform();
            const float roll = next();
            if (roll < 0.3f) {
                t->Translate({(next() - 0.5f) * 0.1f, (next() - 0.5f) * 0.05f});  // creeping
            } else if (roll < 0.45f) {
                t->Translate({(next() - 0.5f) * 1.6f, 0});  // darting
            } else if (roll < 0.47f) {
                t->SetPosition({next() < 0.5f ? -60.0f : 60.0f, 0});  // jumping far
            } else if (roll < 0.49f) {
                t->SetPosition({next() * 8 - 4, next() * 3 - 1.5f});  // and back
            } else if (roll < 0.5f) {
                objs[i]->GetComponent<BoxCollider2D>()->SetSize({0.3f + next(), 0.3f + next()});
            } else if (roll < 0.51f && i % 3 == 1) {
                auto* c = objs[i]->GetComponent<CircleCollider2D>();
                c->SetEnabled(!c->enabled());
            }
        }
        Step();
        for (size_t i = 0; i < colliders.size(); ++i) {
            for (size_t j = i + 1; j < colliders.size(); ++j) {
                Collider2D* a = colliders[i];
                Collider2D* b = colliders[j];
                const bool usable = a->isActiveAndEnabled() && b->isActiveAndEnabled();
                const Transform* ta = a->transform();
                const Transform* tb = b->transform();
                const bool family = ta->IsChildOf(tb) || tb->IsChildOf(ta);
                const bool expected = usable && !family && a->Overlaps(*b);
                ASSERT_EQ(physics().IsTouching(a, b), expected)
                    << a->gameObject()->name() << " and " << b->gameObject()->name() << " at step " << step;
            }
        }
    }
    size_t contacts = 0;
    for (size_t i = 0; i < colliders.size(); ++i)
        for (size_t j = i + 1; j < colliders.size(); ++j)
            contacts += physics().IsTouching(colliders[i], colliders[j]);
    EXPECT_EQ(physics().contactCount(), contacts);
}
