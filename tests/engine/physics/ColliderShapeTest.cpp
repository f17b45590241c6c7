/*
 * Checks the geometry of box, circle and capsule colliders: whether a point lies inside, what
 * bounds they report, and whether two of them overlap. The helpers build one object with one
 * collider in a given world, and the tables hold functions instead of colliders so that each row
 * gets a fresh harness. No physics step runs, so the answers must come from the transforms and
 * sizes as they were just set. Touching edges count as contact.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "support/Harness.h"

using namespace eng;

namespace {

struct PointCase {
    const char* what;
    // Builds the collider on demand, because the world it belongs to exists only while its row
    // runs.
    std::function<Collider2D*(World&)> make;
    Vec2 point;
    bool inside;
};

// The size is the full width and height, so {2, 1} reaches 1 and 0.5 from the centre. Offset and
// scale default to leaving the box on its object's position.
Collider2D* Box(World& w, Vec2 pos, Vec2 size, Vec2 offset = {}, Vec2 scale = {1, 1}) {
    auto* go = w.CreateObject("box");
    go->transform()->SetPosition(pos);
    go->transform()->SetLocalScale(scale);
    auto* c = go->AddComponent<BoxCollider2D>();
    c->SetSize(size);
    c->SetOffset(offset);
    return c;
}

Collider2D* Circle(World& w, Vec2 pos, float r, Vec2 scale = {1, 1}) {
    auto* go = w.CreateObject("circle");
    go->transform()->SetPosition(pos);
    go->transform()->SetLocalScale(scale);
    auto* c = go->AddComponent<CircleCollider2D>();
    c->SetRadius(r);
    return c;
}

// The size includes the rounded ends: {1, 3} vertical has radius 0.5 and end centres at y = -1 and
// 1.
Collider2D* Capsule(World& w, Vec2 pos, Vec2 size, CapsuleDirection2D dir) {
    auto* go = w.CreateObject("capsule");
    go->transform()->SetPosition(pos);
    auto* c = go->AddComponent<CapsuleCollider2D>();
    c->SetSize(size);
    c->SetDirection(dir);
    return c;
}

}  // namespace

TEST(ColliderShape, PointInsideTable) {
    const PointCase cases[] = {
        {"box edge counts",
         [](World& w) {
             return Box(w, {0, 0}, {2, 1});
         },
         {1.0f, 0.5f},
         true},
        {"box outside",
         [](World& w) {
             return Box(w, {0, 0}, {2, 1});
         },
         {1.01f, 0},
         false},
        {"box offset",
         [](World& w) {
             // The box covers x from 2.5 to 3.5.
             return Box(w, {0, 0}, {1, 1}, {3, 0});
         },
         {3.4f, 0},
         true},
        {"box offset leaves pivot",
         [](World& w) {
             return Box(w, {0, 0}, {1, 1}, {3, 0});
         },
         {0, 0},
         false},
        // A mirrored object mirrors the offset with it (zombies turn by a negative x scale).
        {"mirrored offset",
         [](World& w) {
             // The centre lands at 3 * -1 = -3, and the negative scale must not turn the width
             // negative as well.
             return Box(w, {0, 0}, {1, 1}, {3, 0}, {-1, 1});
         },
         {-3, 0},
         true},
        {"box scaled",
         [](World& w) {
             // Half the width is 1 * 4 / 2 = 2.
             return Box(w, {0, 0}, {1, 1}, {}, {4, 1});
         },
         {1.9f, 0},
         true},
        {"circle",
         [](World& w) {
             return Circle(w, {1, 1}, 0.5f);
         },
         {1.3f, 1.3f},
         true},
        {"circle misses box corner",
         [](World& w) {
             // The point is about 0.64 from the centre, yet inside the square around the circle,
             // so a test of bounds alone would accept it.
             return Circle(w, {0, 0}, 0.5f);
         },
         {0.45f, 0.45f},
         false},
        {"circle takes larger scale",
         [](World& w) {
             // The radius becomes 0.5 * 3 = 1.5 in every direction, which is why a point along the
             // unscaled x axis is inside.
             return Circle(w, {0, 0}, 0.5f, {1, 3});
         },
         {1.4f, 0},
         true},
        {"vertical capsule end",
         [](World& w) {
             return Capsule(w, {0, 0}, {1, 3}, CapsuleDirection2D::Vertical);
         },
         {0, 1.45f},
         true},
        {"vertical capsule rounded corner",
         [](World& w) {
             // Measured from the end centre (0, 1) the point is (0.45, 0.45) away, about 0.64
             // against a radius of 0.5.
             return Capsule(w, {0, 0}, {1, 3}, CapsuleDirection2D::Vertical);
         },
         {0.45f, 1.45f},
         false},
        {"vertical capsule side",
         [](World& w) {
             // At y = 0.9 the point is still below the end centre, so the straight side applies
             // with its half width of 0.5.
             return Capsule(w, {0, 0}, {1, 3}, CapsuleDirection2D::Vertical);
         },
         {0.49f, 0.9f},
         true},
        {"horizontal capsule",
         [](World& w) {
             return Capsule(w, {0, 0}, {3, 1}, CapsuleDirection2D::Horizontal);
         },
         {1.45f, 0},
         true},
        {"horizontal capsule across",
         [](World& w) {
             return Capsule(w, {0, 0}, {3, 1}, CapsuleDirection2D::Horizontal);
         },
         {0, 0.6f},
         false},
        // Wider than tall along its direction: a circle of the width.
        {"squat capsule is a circle",
         [](World& w) {
             // The radius is 2 / 2 = 1 and no straight part remains, so 0.95 is inside although
             // half the given height is only 0.5.
             return Capsule(w, {0, 0}, {2, 1}, CapsuleDirection2D::Vertical);
         },
         {0, 0.95f},
         true},
    };
    for (const auto& tc : cases) {
        test::Harness h;
        Collider2D* c = tc.make(h.world());
        EXPECT_EQ(c->OverlapPoint(tc.point), tc.inside) << tc.what;
    }
}

TEST(ColliderShape, ScalesWithParentAndFollowsParentPosition) {
    test::Harness h;
    auto* parent = h.world().CreateObject("parent");
    parent->transform()->SetPosition({10, 0});
    parent->transform()->SetLocalScale({2, 2});
    auto* child = h.world().CreateObject("child", parent->transform());
    // The parent's scale applies to the local position too: 10 + 1 * 2 = 12. The radius becomes
    // 0.5 * 2 = 1, giving x from 11 to 13.
    child->transform()->SetLocalPosition({1, 0});  // world x 12
    auto* c = child->AddComponent<CircleCollider2D>();
    c->SetRadius(0.5f);
    Aabb b = c->bounds();
    EXPECT_FLOAT_EQ(b.min.x, 11.0f);
    EXPECT_FLOAT_EQ(b.max.x, 13.0f);
    EXPECT_FLOAT_EQ(b.max.y, 1.0f);
}

TEST(ColliderShape, PairOverlapTable) {
    struct Case {
        const char* what;
        std::function<Collider2D*(World&)> a, b;
        bool overlap;
    };
    const Case cases[] = {
        {"boxes touching",
         [](World& w) {
             return Box(w, {0, 0}, {1, 1});
         },
         [](World& w) {
             // The edges meet exactly at x = 0.5.
             return Box(w, {1, 0}, {1, 1});
         },
         true},
        {"boxes apart",
         [](World& w) {
             return Box(w, {0, 0}, {1, 1});
         },
         [](World& w) {
             return Box(w, {1.01f, 0}, {1, 1});
         },
         false},
        {"circle off box corner",
         [](World& w) {
             return Box(w, {0, 0}, {1, 1});
         },
         [](World& w) {
             // The nearest corner is (0.5, 0.5), about 0.495 away and beyond the radius of 0.45,
             // even though the two bounding boxes overlap.
             return Circle(w, {0.85f, 0.85f}, 0.45f);
         },
         false},
        {"circle on box corner",
         [](World& w) {
             return Box(w, {0, 0}, {1, 1});
         },
         [](World& w) {
             // Here the corner is about 0.42 away, within the radius.
             return Circle(w, {0.8f, 0.8f}, 0.45f);
         },
         true},
        {"capsule over box",
         [](World& w) {
             return Capsule(w, {0, 0}, {0.5f, 3}, CapsuleDirection2D::Vertical);
         },
         [](World& w) {
             // The box starts at y = 1.45, just below the capsule's top at 1.5.
             return Box(w, {0, 1.55f}, {0.2f, 0.2f});
         },
         true},
        {"crossed capsules",
         [](World& w) {
             return Capsule(w, {0, 0}, {0.2f, 3}, CapsuleDirection2D::Vertical);
         },
         [](World& w) {
             // The centre lines cross away from their ends. The closest end is 0.4 from the other
             // line, more than the two radii of 0.1 together, so comparing only the ends would
             // miss this overlap.
             return Capsule(w, {0, 1}, {3, 0.2f}, CapsuleDirection2D::Horizontal);
         },
         true},
        {"capsule ends touch",
         [](World& w) {
             return Capsule(w, {0, 0}, {1, 2}, CapsuleDirection2D::Vertical);
         },
         [](World& w) {
             // The facing end centres are (0, 0.5) and (0.9, 0.9), about 0.985 apart, just under
             // the two radii of 0.5 together.
             return Capsule(w, {0.9f, 1.4f}, {1, 2}, CapsuleDirection2D::Vertical);
         },
         true},
        {"capsule corners apart",
         [](World& w) {
             return Capsule(w, {0, 0}, {1, 2}, CapsuleDirection2D::Vertical);
         },
         [](World& w) {
             // The facing end centre is now (0.9, 1.4), about 1.27 away; the bounds still overlap,
             // so only the rounding keeps the two apart.
             return Capsule(w, {0.9f, 1.9f}, {1, 2}, CapsuleDirection2D::Vertical);
         },
         false},
    };
    for (const auto& tc : cases) {
        test::Harness h;
        Collider2D* a = tc.a(h.world());
        Collider2D* b = tc.b(h.world());
        EXPECT_EQ(a->Overlaps(*b), tc.overlap) << tc.what;
        // Asked both ways round because the answer must not depend on which shape does the asking.
        EXPECT_EQ(b->Overlaps(*a), tc.overlap) << tc.what;
    }
}
