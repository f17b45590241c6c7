/*
 * Checks how the pool lends out copies built from a template and takes them back. GetObj prefers a
 * parked copy and builds one when none is parked; PushObj must be given the same template that the
 * copy came from. Parking ends the copy's current life for handles held outside it, while its own
 * handles to its parts work again after reuse. Clearing the pool destroys what is parked and
 * leaves lent copies alone.
 */
#include <gtest/gtest.h>

#include "core/PoolManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/physics/BoxCollider2D.h"
#include "support/Harness.h"

namespace {
const eng::Template& Box(eng::World& w) {
    return w.templates().Register("Box", [](eng::World& world) { return world.CreateObject("Box"); });
}

// A unit that finds its parts once, when it is built, as the game's units do.
struct Walker : eng::Behaviour {
    eng::Ref<eng::GameObject> animation;
    eng::Ref<eng::ClipPlayer> clip;
    eng::Ref<eng::Collider2D> collider;
    void Awake() override {
        animation = gameObject()->FindChild("Animation");
        clip = animation->GetComponent<eng::ClipPlayer>();
        collider = GetComponent<eng::Collider2D>();
    }
};

const eng::Template& WalkerTemplate(eng::World& w) {
    return w.templates().Register("Walker", [](eng::World& world) {
        eng::GameObject* root = world.CreateObject("Walker");
        root->AddComponent<eng::BoxCollider2D>();
        world.CreateObject("Animation", root->transform())->AddComponent<eng::ClipPlayer>();
        // Walker goes on last, so that the collider, the Animation child and its clip player exist
        // when Awake looks for them.
        root->AddComponent<Walker>();
        return root;
    });
}
}  // namespace

TEST(PoolManager, AReusedUnitKeepsItsOwnPartsWhileOutsideHandlesReadEmpty) {
    test::Harness h;
    const eng::Template& tmpl = WalkerTemplate(h.world());
    auto& pool = PoolManager::Instance();
    eng::GameObject* obj = pool.GetObj(&tmpl);
    auto* unit = obj->GetComponent<Walker>();
    eng::GameObject* animation = obj->FindChild("Animation");
    eng::Ref<eng::GameObject> outside = obj;
    eng::Ref<Walker> outsideUnit = unit;
    for (int trip = 1; trip <= 3; ++trip) {
        SCOPED_TRACE("round trip " + std::to_string(trip));
        // The raw pointers stay usable across the trips because the pool hands back the very same
        // object; it is the handles that must go empty while it is parked.
        pool.PushObj(&tmpl, obj);
        EXPECT_FALSE(outside);
        EXPECT_FALSE(outsideUnit);
        ASSERT_EQ(pool.GetObj(&tmpl), obj);
        h.StepFrames(1);
        EXPECT_EQ(unit->animation.Get(), animation);
        EXPECT_EQ(unit->clip.Get(), animation->GetComponent<eng::ClipPlayer>());
        EXPECT_EQ(unit->collider.Get(), obj->GetComponent<eng::Collider2D>());
    }
    EXPECT_EQ(eng::Ref<eng::GameObject>(obj).Get(), obj) << "a handle taken in this life reaches it";
}

TEST(PoolManager, TakesParkedCopiesOldestFirstAndHandlesReadEmpty) {
    test::Harness h;
    const eng::Template& box = Box(h.world());
    auto& pool = PoolManager::Instance();
    eng::GameObject* a = pool.GetObj(&box);
    eng::GameObject* b = pool.GetObj(&box);
    ASSERT_NE(a, b);
    eng::Ref<eng::GameObject> refA(a);
    pool.PushObj(&box, a);
    pool.PushObj(&box, b);
    EXPECT_FALSE(refA) << "a parked copy's old handle reads empty";
    EXPECT_FALSE(a->activeSelf());
    // A parked copy hangs, inactive, under a node named after its template. Taking it out again
    // must undo both, as the last two checks show.
    EXPECT_EQ(a->transform()->parent()->gameObject()->name(), "Box");
    EXPECT_EQ(pool.GetObj(&box), a);
    EXPECT_EQ(pool.GetObj(&box), b);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->transform()->parent(), nullptr);
}

TEST(PoolManager, ClearPoolDestroysParkedCopiesButNotOnesInUse) {
    test::Harness h;
    const eng::Template& box = Box(h.world());
    auto& pool = PoolManager::Instance();
    eng::GameObject* parked = pool.GetObj(&box);
    eng::GameObject* inUse = pool.GetObj(&box);
    eng::Ref<eng::GameObject> inUseRef(inUse);
    pool.PushObj(&box, parked);
    pool.ClearPool();
    h.StepFrames(1);
    // The pool's root goes along with the parked copies, so the calls below also show that the
    // pool works on without it.
    EXPECT_EQ(h.Find("PoolObj"), nullptr);
    eng::GameObject* fresh = pool.GetObj(&box);
    EXPECT_NE(fresh, nullptr);
    EXPECT_TRUE(inUseRef);
    // The fresh copy is still lent out, so this is the one parked copy and GetObj has to return
    // it.
    pool.PushObj(&box, inUse);
    EXPECT_EQ(pool.GetObj(&box), inUse) << "a copy in use during the clear is reused afterwards";
}

TEST(PoolManager, TemplateWithoutBuilderGivesNothing) {
    test::Harness h;
    TemplateRef missing("NoSuchTemplate");
    // A template that cannot be built gives null and a log entry with its name, so callers have to
    // check the result.
    EXPECT_EQ(PoolManager::Instance().GetObj(missing), nullptr);
    EXPECT_TRUE(h.world().log().Contains("NoSuchTemplate"));
}
