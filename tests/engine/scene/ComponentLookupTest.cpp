// Component lookups by class: the first component (in the object's order) that is a T, whether
// T is its own class or a base of it. Lookups are answered from what was learnt about each class,
// so the same questions are asked of objects whose components come in other orders.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Behaviour.h"
#include "support/Harness.h"

namespace {

struct Unit : eng::Behaviour {};
struct Walker : Unit {};
struct Other : eng::Behaviour {};

}  // namespace

TEST(ComponentLookup, FirstComponentOfTheClassOrDerivedInObjectOrder) {
    test::Harness h;
    eng::World& w = h.world();
    // A walker (a Unit) ahead of a plain Unit, and the reverse.
    auto* a = w.CreateObject("a");
    auto* aWalker = a->AddComponent<Walker>();
    auto* aUnit = a->AddComponent<Unit>();
    auto* aBox = a->AddComponent<eng::BoxCollider2D>();
    auto* b = w.CreateObject("b");
    auto* bCircle = b->AddComponent<eng::CircleCollider2D>();
    auto* bUnit = b->AddComponent<Unit>();
    auto* bWalker = b->AddComponent<Walker>();
    auto* child = w.CreateObject("child", b->transform());
    auto* childOther = child->AddComponent<Other>();

    for (int round = 0; round < 2; ++round) {  // the second round reads what the first learnt
        EXPECT_EQ(a->GetComponent<Unit>(), aWalker) << "a derived class ahead of the exact one";
        EXPECT_EQ(b->GetComponent<Unit>(), bUnit);
        EXPECT_EQ(a->GetComponent<Walker>(), aWalker);
        EXPECT_EQ(b->GetComponent<Walker>(), bWalker);
        EXPECT_EQ(a->GetComponent<eng::Collider2D>(), aBox);
        EXPECT_EQ(b->GetComponent<eng::Collider2D>(), bCircle);
        EXPECT_EQ(b->GetComponent<eng::BoxCollider2D>(), nullptr);
        EXPECT_EQ(a->GetComponent<Other>(), nullptr);
        EXPECT_EQ(a->GetComponent<eng::Rigidbody2D>(), nullptr);
        EXPECT_EQ(a->GetComponent<eng::Transform>(), a->transform());
        EXPECT_EQ(a->GetComponents<Unit>(), (std::vector<Unit*>{aWalker, aUnit}));
        EXPECT_EQ(b->GetComponents<eng::Behaviour>(), (std::vector<eng::Behaviour*>{bUnit, bWalker}));
        EXPECT_EQ(b->GetComponentInChildren<Other>(), childOther);
        EXPECT_EQ(child->GetComponentInParent<Walker>(), bWalker);
        EXPECT_EQ(aUnit->GetComponent<eng::BoxCollider2D>(), aBox);
    }
}
