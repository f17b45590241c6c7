#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/Harness.h"

namespace {

using Log = std::vector<std::string>;

// Notes "object.Callback" for enable and disable; an optional hook runs after the note.
struct Watcher : eng::Behaviour {
    Log* log = nullptr;
    std::function<void(Watcher&)> onEnable, onDisable;

    void OnEnable() override { Note("OnEnable", onEnable); }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void OnDestroy() override { Note("OnDestroy", nullptr); }

private:
    void Note(const char* what, const std::function<void(Watcher&)>& hook) {
        if (!log) return;  // the OnEnable of AddComponent comes before the test sets it
        log->push_back(gameObject()->name() + "." + what);
        if (auto h = hook) h(*this);  // a copy: the hook may destroy this
    }
};

struct Tree {
    Log log;  // outlives the World, whose teardown still reports
    test::Harness h;
    Watcher* Add(const std::string& name, eng::GameObject* parent = nullptr) {
        auto* go = h.world().CreateObject(name, parent ? parent->transform() : nullptr);
        auto* w = go->AddComponent<Watcher>();
        w->log = &log;
        return w;
    }
};

}  // namespace

// Every way the state changes, in one running tree: root > mid > leaf, and a shelf beside it.
// After each change the flags of every object and behaviour, and the callbacks it caused.
TEST(ActiveState, FlagsFollowEveryChange) {
    Tree t;
    Watcher* root = t.Add("root");
    Watcher* mid = t.Add("mid", root->gameObject());
    Watcher* leaf = t.Add("leaf", mid->gameObject());
    Watcher* shelf = t.Add("shelf");
    shelf->gameObject()->SetActive(false);
    const std::vector<Watcher*> all{root, mid, leaf, shelf};

    struct Change {
        const char* what;
        std::function<void()> act;
        const char* active;   // activeInHierarchy of root, mid, leaf, shelf
        const char* running;  // isActiveAndEnabled of their watchers
        Log calls;
    };
    const Change changes[] = {
        {"mid off",
         [&] { mid->gameObject()->SetActive(false); },
         "1000",
         "1000",
         {"mid.OnDisable", "leaf.OnDisable"}},
        {"leaf off under an inactive parent",
         [&] { leaf->gameObject()->SetActive(false); },
         "1000",
         "1000",
         {}},
        {"mid on", [&] { mid->gameObject()->SetActive(true); }, "1100", "1100", {"mid.OnEnable"}},
        {"leaf on", [&] { leaf->gameObject()->SetActive(true); }, "1110", "1110", {"leaf.OnEnable"}},
        {"subtree moved under the inactive shelf",
         [&] { mid->transform()->SetParent(shelf->transform()); },
         "1000",
         "1000",
         {"mid.OnDisable", "leaf.OnDisable"}},
        {"shelf on",
         [&] { shelf->gameObject()->SetActive(true); },
         "1111",
         "1111",
         {"shelf.OnEnable", "mid.OnEnable", "leaf.OnEnable"}},
        {"mid's watcher disabled", [&] { mid->SetEnabled(false); }, "1111", "1011", {"mid.OnDisable"}},
        {"subtree moved back, shelf off",
         [&] {
             mid->transform()->SetParent(root->transform());
             shelf->gameObject()->SetActive(false);
         },
         "1110",
         "1010",
         {"shelf.OnDisable"}},
        {"mid's watcher enabled", [&] { mid->SetEnabled(true); }, "1110", "1110", {"mid.OnEnable"}},
        // Marked for the end of the frame: it stops running at once, its children this frame.
        {"root destroyed", [&] { t.h.world().Destroy(root->gameObject()); }, "1110", "0110", {}},
    };
    for (const Change& c : changes) {
        t.log.clear();
        c.act();
        std::string active, running;
        for (Watcher* w : all) {
            active += w->gameObject()->activeInHierarchy() ? '1' : '0';
            running += w->isActiveAndEnabled() ? '1' : '0';
        }
        EXPECT_EQ(active, c.active) << c.what;
        EXPECT_EQ(running, c.running) << c.what;
        EXPECT_EQ(t.log, c.calls) << c.what;
    }
    t.log.clear();
    t.h.StepFrames(1);
    EXPECT_EQ(t.log, (Log{"leaf.OnDisable", "leaf.OnDestroy", "mid.OnDisable", "mid.OnDestroy",
                          "root.OnDisable", "root.OnDestroy"}));
}

// A callback that changes the tree while it is being switched leaves every watcher with the
// callbacks its final state calls for, each once.
TEST(ActiveState, CallbacksThatChangeTheTreeAgainLeaveItConsistent) {
    {
        // The parent's OnDisable switches its child off too.
        Tree t;
        Watcher* parent = t.Add("parent");
        Watcher* child = t.Add("child", parent->gameObject());
        parent->onDisable = [&](Watcher&) { child->gameObject()->SetActive(false); };
        parent->gameObject()->SetActive(false);
        EXPECT_EQ(t.log, (Log{"parent.OnDisable", "child.OnDisable"}));
        t.log.clear();
        parent->onDisable = nullptr;
        parent->gameObject()->SetActive(true);
        child->gameObject()->SetActive(true);
        EXPECT_EQ(t.log, (Log{"parent.OnEnable", "child.OnEnable"}));
        EXPECT_TRUE(child->isActiveAndEnabled());
    }
    {
        // The first watcher's OnEnable switches its own object off again: the second never wakes.
        Tree t;
        Watcher* first = t.Add("obj");
        auto* second = first->gameObject()->AddComponent<Watcher>();
        second->log = &t.log;
        first->gameObject()->SetActive(false);
        t.log.clear();
        first->onEnable = [](Watcher& w) { w.gameObject()->SetActive(false); };
        first->gameObject()->SetActive(true);
        EXPECT_EQ(t.log, (Log{"obj.OnEnable", "obj.OnDisable"}));
        EXPECT_FALSE(second->isActiveAndEnabled());
        t.log.clear();
        first->onEnable = nullptr;
        first->gameObject()->SetActive(true);
        EXPECT_EQ(t.log, (Log{"obj.OnEnable", "obj.OnEnable"}));
    }
    {
        // The parent's OnDisable destroys the child at once, before the switch reaches it.
        Tree t;
        Watcher* parent = t.Add("parent");
        Watcher* child = t.Add("child", parent->gameObject());
        t.Add("grandchild", child->gameObject());
        parent->onDisable = [&](Watcher&) { t.h.world().DestroyImmediate(child->gameObject()); };
        parent->gameObject()->SetActive(false);
        EXPECT_EQ(t.log, (Log{"parent.OnDisable", "grandchild.OnDisable", "grandchild.OnDestroy",
                              "child.OnDisable", "child.OnDestroy"}));
        EXPECT_EQ(parent->transform()->childCount(), 0);
    }
}
