/*
 * Checks when objects and components die and what handles to them read before and after. The tests
 * take eng::Ref handles or hold counters outside the object, ask for removal at once, at the end
 * of the frame, after a delay or by closing the World, then step frames and look again. A deferred
 * removal only takes effect once StepFrames has run, so the checks on either side of that call
 * expect different answers. Pool reuse, the single-instance rule and memory reuse are covered the
 * same way.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "support/Harness.h"

namespace {
struct Unit : eng::Behaviour {};
struct Other : eng::Behaviour {};

// Counts what it was woken for, so a discarded copy can show it never was.
struct Manager : eng::Behaviour {
    // Has to supply Instance(), which Awake calls. The access label after it keeps the members
    // below public whatever access the macro ends with.
    ENG_SINGLETON(Manager)
public:
    int awoken = 0, enabled = 0, started = 0;
    // Taken inside Awake, since a check made after AddComponent returns could not tell whether
    // registration came before or after the callback.
    Manager* instanceInAwake = nullptr;
    void Awake() override {
        ++awoken;
        instanceInAwake = Instance();
    }
    void OnEnable() override { ++enabled; }
    void Start() override { ++started; }
};
}  // namespace

TEST(Lifetime, RefReadsEmptyAfterDestroyAtTheEndOfTheFrame) {
    test::Harness h;
    auto* u = h.Make<Unit>("zombie");
    eng::Ref<eng::GameObject> obj = u->gameObject();
    eng::Ref<Unit> comp = u;
    eng::Ref<eng::Transform> tr = u->transform();
    std::vector<eng::Ref<eng::GameObject>> list{obj, h.world().CreateObject("other")};

    h.world().Destroy(u->gameObject());
    EXPECT_TRUE(obj) << "destruction is deferred to the end of the frame";
    // The object already reports itself destroyed while handles to it still resolve, so between
    // the request and the end of the frame the two answers differ.
    EXPECT_TRUE(u->gameObject()->isDestroyed());
    h.StepFrames(1);
    EXPECT_FALSE(obj);
    EXPECT_FALSE(comp);
    EXPECT_FALSE(tr);
    EXPECT_EQ(comp.Get(), nullptr);
    eng::PruneDead(list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->name(), "other");

    // A new object in the freed slot is not reached through the old handle.
    auto* fresh = h.world().CreateObject("fresh");
    EXPECT_FALSE(obj);
    EXPECT_TRUE(eng::Ref<eng::GameObject>(fresh));
}

TEST(Lifetime, RegenerateEmptiesRefsToTheUnitButNotToItsParts) {
    test::Harness h;
    auto* u = h.Make<Unit>("pooled");
    auto* child = h.world().CreateObject("Shadow", u->transform());
    eng::Ref<eng::GameObject> before = u->gameObject();
    eng::Ref<Unit> beforeComp = u;
    eng::Ref<eng::GameObject> beforeChild = child;
    eng::Ref<eng::Transform> beforeTransform = u->transform();

    h.world().Regenerate(u->gameObject());
    EXPECT_FALSE(before);
    EXPECT_FALSE(beforeComp);
    EXPECT_EQ(beforeChild.Get(), child) << "its parts keep their handles";
    EXPECT_EQ(beforeTransform.Get(), u->transform());

    // Taken from the same pointers as the old handles, yet these resolve and the old ones do not:
    // a handle's identity is more than the address, and it changes at Regenerate. The frame
    // stepped next shows that the new identity lasts.
    eng::Ref<eng::GameObject> after = u->gameObject();
    eng::Ref<Unit> afterComp = u;
    h.StepFrames(1);
    EXPECT_EQ(after.Get(), u->gameObject());
    EXPECT_EQ(afterComp.Get(), u);
    EXPECT_FALSE(after == before);
}

TEST(Lifetime, DeferredDestroyDoesNotHitAReusedAddress) {
    test::Harness h;
    // Queued for the end of the frame, then destroyed at once: its memory may be handed to the
    // next object, which must survive the end of the frame.
    for (int i = 0; i < 20; ++i) {
        // Reuse of the address is likely but not certain in one try, hence the repeats. The
        // keepers are left alive, so each round starts with one object more.
        auto* doomed = h.world().CreateObject("doomed");
        h.world().Destroy(doomed);
        h.world().DestroyImmediate(doomed);
        auto* keeper = h.world().CreateObject("keeper" + std::to_string(i));
        eng::Ref<eng::GameObject> ref = keeper;
        h.StepFrames(1);
        ASSERT_TRUE(ref) << "iteration " << i;
    }
}

TEST(Lifetime, DelayedDestroyWaitsScaledTimeAndChildrenGoWithParent) {
    test::Harness h;
    auto* parent = h.world().CreateObject("parent");
    eng::Ref<eng::GameObject> child = h.world().CreateObject("child", parent->transform());
    eng::Ref<eng::GameObject> p = parent;
    h.world().Destroy(parent, 0.1f);
    h.world().time().timeScale = 0.0f;
    h.StepFrames(20);
    EXPECT_TRUE(p) << "paused: scaled time stands";
    h.world().time().timeScale = 1.0f;
    // Frames are 0.01 s, so nine reach 0.09 s of the 0.1 s delay and the tenth completes it. The
    // 20 paused frames would have been enough had the delay followed unscaled time.
    h.StepFrames(9);
    EXPECT_TRUE(p);
    h.StepFrames(1);
    EXPECT_FALSE(p);
    EXPECT_FALSE(child);
    EXPECT_EQ(h.world().ObjectCount(), 0u);
}

namespace {
// Counts OnDestroy calls; optionally leaves something behind or asks to be removed again.
struct Mourner : eng::Behaviour {
    int* destroyed = nullptr;
    bool spawnOnDestroy = false;
    bool destroySelfOnDisable = false;
    // Runs while the object is already being torn down, so this request arrives in the middle of
    // the first removal.
    void OnDisable() override {
        if (destroySelfOnDisable) world().DestroyImmediate(gameObject());
    }
    void OnDestroy() override {
        if (destroyed) ++*destroyed;
        if (spawnOnDestroy) {
            // The new object keeps spawnOnDestroy false, so the chain stops after one. It shares
            // the counter, which therefore shows whether its own OnDestroy ran.
            auto* left = world().CreateObject("left behind")->AddComponent<Mourner>();
            left->destroyed = destroyed;
        }
    }
};
}  // namespace

// A callback of a dying object that asks for its removal again (OnDisable, or a child's
// OnDestroy reaching for its parent) must not run the teardown twice or touch freed memory.
TEST(Lifetime, DestroyAskedAgainFromInsideTheTeardownRunsOnce) {
    test::Harness h;
    int destroyed = 0;
    auto* m = h.Make<Mourner>("self-removing");
    m->destroyed = &destroyed;
    m->destroySelfOnDisable = true;
    h.world().Destroy(m->gameObject());
    h.StepFrames(1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(h.world().ObjectCount(), 0u);
}

// Objects made by OnDestroy while the World goes are taken down too (their OnDestroy runs).
TEST(Lifetime, ObjectsMadeDuringWorldTeardownAreDestroyedProperly) {
    // Outside the block, because the World is torn down at the closing brace and OnDestroy still
    // writes here. The expected 2 is the spawner plus the one object it leaves.
    int destroyed = 0;
    {
        test::Harness h;
        auto* m = h.Make<Mourner>("spawner");
        m->destroyed = &destroyed;
        m->spawnOnDestroy = true;
    }
    EXPECT_EQ(destroyed, 2);
}

TEST(Lifetime, DowncastsAreCheckedAndUpcastsImplicit) {
    test::Harness h;
    auto* u = h.Make<Unit>("unit");
    eng::Ref<eng::Behaviour> base = u;  // upcast: implicit
    eng::Ref<eng::Object> any = base;
    // Checked at compile time: an implicit downcast would skip the type test that As makes at run
    // time.
    static_assert(!std::is_convertible_v<eng::Ref<eng::Behaviour>, eng::Ref<Unit>>, "downcasts are explicit");
    EXPECT_EQ(base.As<Unit>().Get(), u);
    EXPECT_EQ(any.As<Unit>().Get(), u);
    EXPECT_FALSE(base.As<Other>()) << "the wrong type gives an empty handle";
    EXPECT_FALSE(any.As<eng::GameObject>());
    h.world().Destroy(u->gameObject());
    h.StepFrames(1);
    EXPECT_FALSE(base.As<Unit>()) << "a gone object gives an empty handle";
}

TEST(Lifetime, SingletonKeepsTheFirstCopyAndDiscardsLaterOnes) {
    test::Harness h;
    auto* first = h.Make<Manager>("first");
    EXPECT_EQ(first->instanceInAwake, first) << "registered before its Awake";
    auto* host = h.world().CreateObject("second");
    eng::Ref<eng::GameObject> secondObj = host;
    // AddComponent still returns the surplus copy, not null, so callers get a pointer that is
    // valid until the end of the frame.
    eng::Ref<Manager> second = host->AddComponent<Manager>();
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->discarded());
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_TRUE(h.world().log().Contains("discarded"));
    second->SetEnabled(true);
    // Both counters only rise, so a sum of 0 means that neither callback ran, even after the
    // explicit enable above.
    EXPECT_EQ(second->awoken + second->enabled, 0) << "never woken";
    h.StepFrames(1);
    EXPECT_FALSE(secondObj) << "the later copy's object goes at the end of the frame";
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_EQ(first->started, 1);
    EXPECT_EQ(first->enabled, 1);

    // Once the first is gone, the next copy takes its place.
    h.world().Destroy(first->gameObject());
    h.StepFrames(1);
    // Instance() goes back to null with its owner. The discarded copy is not promoted, being gone
    // already, and only a newly made one can take the place.
    EXPECT_EQ(Manager::Instance(), nullptr);
    auto* next = h.Make<Manager>("next");
    EXPECT_FALSE(next->discarded());
    EXPECT_EQ(Manager::Instance(), next);
}

TEST(Lifetime, ObjectsAndComponentsMadeAndDestroyedInRoundsKeepTheirOwnFields) {
    // Small and large components on objects that come and go take each other's memory.
    struct Small : eng::Behaviour {
        int tag = 0;
    };
    struct Large : eng::Behaviour {
        int tags[100] = {};
    };
    test::Harness h;
    // Only obj can tell that the object is gone. The component pointers are bare and dangle after
    // a destroy, so obj has to be tested before they are read.
    struct Made {
        eng::Ref<eng::GameObject> obj;
        Small* small;
        Large* large;
        int tag;
    };
    std::vector<Made> live;
    int next = 1, bad = 0;
    for (int round = 0; round < 20; ++round) {
        for (int i = 0; i < 30; ++i) {
            const int tag = next++;
            auto* obj = h.world().CreateObject("unit" + std::to_string(tag));
            obj->transform()->SetLocalPosition({static_cast<float>(tag), 0.0f});
            auto* s = obj->AddComponent<Small>();
            s->tag = tag;
            Large* l = nullptr;
            if (tag % 3 == 0) {
                l = obj->AddComponent<Large>();
                for (int& t : l->tags) t = tag;
            }
            live.push_back({obj, s, l, tag});
        }
        // The start alternates between 0 and 1, so holes open in different places from round to
        // round. About half go each time: 30 become 15, then 45 become 23, and the list settles at
        // 30 survivors. Get() is not null here, since dead entries were dropped at the end of the
        // previous round.
        for (size_t j = round % 2; j < live.size(); j += 2) h.world().Destroy(live[j].obj.Get());
        h.StepFrames(1);
        std::vector<Made> kept;
        for (const Made& m : live) {
            if (!m.obj) continue;
            // Adds at most 1 per object, however many of its fields are wrong, while the loop
            // below adds 1 for each spoilt array element. Tags stay at or below 600, which a float
            // holds exactly, so the position can be compared with !=.
            bad += m.small->tag != m.tag ||
                   m.obj->transform()->localPosition().x != static_cast<float>(m.tag) ||
                   m.obj->name() != "unit" + std::to_string(m.tag) || m.obj->GetComponent<Small>() != m.small;
            if (m.large)
                for (int t : m.large->tags) bad += t != m.tag;
            kept.push_back(m);
        }
        live.swap(kept);
    }
    EXPECT_EQ(bad, 0);
    EXPECT_GT(live.size(), 20u);
    // The World's own count has to match the list, so an object that was kept too long or lost
    // would show up here even with its fields intact.
    EXPECT_EQ(h.world().ObjectCount(), live.size());
}
