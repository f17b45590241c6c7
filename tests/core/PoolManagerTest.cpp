#include <gtest/gtest.h>

#include "core/PoolManager.h"
#include "support/Harness.h"

namespace {
const eng::Template& Box(eng::World& w) {
    return w.templates().Register("Box", [](eng::World& world) { return world.CreateObject("Box"); });
}
}  // namespace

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
    EXPECT_EQ(h.Find("PoolObj"), nullptr);
    eng::GameObject* fresh = pool.GetObj(&box);
    EXPECT_NE(fresh, nullptr);
    EXPECT_TRUE(inUseRef);
    pool.PushObj(&box, inUse);
    EXPECT_EQ(pool.GetObj(&box), inUse) << "a copy in use during the clear is reused afterwards";
}

TEST(PoolManager, TemplateWithoutBuilderGivesNothing) {
    test::Harness h;
    TemplateRef missing("NoSuchTemplate");
    EXPECT_EQ(PoolManager::Instance().GetObj(missing), nullptr);
    EXPECT_TRUE(h.world().log().Contains("NoSuchTemplate"));
}
