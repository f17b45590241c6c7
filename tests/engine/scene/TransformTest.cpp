/*
 * Checks the arithmetic and the tree rules of transforms with small hand-computed cases. The first
 * two tests cover world and local values through reparenting, scaling and mirroring; the last
 * covers child order, lookup by path and the parent changes that are ignored. Within a test the
 * steps build on each other, so reordering them changes the expected numbers.
 */
#include <gtest/gtest.h>

#include "support/Harness.h"

namespace {
// Compares with a tolerance because turning by 90 degrees in floats leaves small rounding errors.
void ExpectNear(eng::Vec2 a, eng::Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
}
}  // namespace

TEST(Transform, ReparentingKeepsWorldPosition) {
    test::Harness h;
    auto* parent = h.world().CreateObject("yard")->transform();
    parent->SetLocalPosition({2, 3});
    parent->SetLocalRotation(90);
    parent->SetLocalScale({2, 2});
    auto* t = h.world().CreateObject("pea")->transform();
    t->SetPosition({5, 5});

    t->SetParent(parent);
    ExpectNear(t->position(), {5, 5});
    ExpectNear(t->localPosition(), {1, -1.5f});  // (3, 2) unrotated by 90 and halved
    ExpectNear(t->lossyScale(), {1, 1});

    parent->SetLocalPosition({0, 0});  // children move with the parent
    // The local (1, -1.5) doubled is (2, -3), and turned by 90 degrees it is (3, 2).
    ExpectNear(t->position(), {3, 2});

    t->SetParent(nullptr);  // back to the top level where it stands
    ExpectNear(t->position(), {3, 2});
    EXPECT_EQ(t->parent(), nullptr);

    auto* other = h.world().CreateObject("other")->transform();
    other->SetLocalPosition({10, 0});
    t->SetParent(other, false);  // keeps the local values instead
    // At the top level the local position equals the world one, (3, 2); kept as it is under a
    // parent at (10, 0), it gives (13, 2).
    ExpectNear(t->position(), {13, 2});
}

TEST(Transform, NegativeXScaleMirrors) {
    test::Harness h;
    auto* root = h.world().CreateObject("zombie")->transform();
    root->SetLocalPosition({1, 0});
    auto* head = h.world().CreateObject("head", root)->transform();
    head->SetLocalPosition({0.5f, 1});
    ExpectNear(head->position(), {1.5f, 1});
    root->SetLocalScale({-1, 1});
    // The mirrored offset is -0.5, so x is 1 - 0.5. In the same way TransformPoint takes x = 2 to
    // 1 - 2 = -1, and the inverse has to bring it back.
    ExpectNear(head->position(), {0.5f, 1});
    ExpectNear(root->TransformPoint({2, 0}), {-1, 0});
    ExpectNear(root->InverseTransformPoint({-1, 0}), {2, 0});
    head->SetLocalRotation(30);
    EXPECT_NEAR(head->rotation(), -30.0f, 1e-4f) << "a rotation turns the other way in a mirror";
}

TEST(Transform, SiblingOrderAndFindByPath) {
    test::Harness h;
    auto* root = h.world().CreateObject("Plant")->transform();
    auto* a = h.world().CreateObject("Animation", root)->transform();
    auto* s = h.world().CreateObject("Shadow", root)->transform();
    auto* z = h.world().CreateObject("ZZZ", root)->transform();
    auto* leaf = h.world().CreateObject("eye", a)->transform();

    auto names = [&] {
        std::vector<std::string> out;
        for (auto* c : root->children()) out.push_back(c->gameObject()->name());
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Animation", "Shadow", "ZZZ"}));
    z->SetAsFirstSibling();
    EXPECT_EQ(names(), (std::vector<std::string>{"ZZZ", "Animation", "Shadow"}));
    a->SetAsLastSibling();
    EXPECT_EQ(names(), (std::vector<std::string>{"ZZZ", "Shadow", "Animation"}));
    s->SetSiblingIndex(0);
    EXPECT_EQ(s->GetSiblingIndex(), 0);
    // Moving Shadow to the front makes the order Shadow, ZZZ, Animation, so index 2 is Animation;
    // an index past the end gives null.
    EXPECT_EQ(root->GetChild(2), a);
    EXPECT_EQ(root->GetChild(3), nullptr);

    // Done before the lookups so that the table also covers an inactive object.
    a->gameObject()->SetActive(false);
    struct Case {
        const char* path;
        eng::Transform* found;
    };
    const Case cases[] = {
        {"Shadow", s},
        {"Animation/eye", leaf},
        {"Animation", a} /* inactive, still found */,
        {"eye", nullptr} /* not a direct child */,
        {"Animation/none", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(root->Find(c.path), c.found) << c.path;
    EXPECT_EQ(root->gameObject()->FindChild("Animation/eye"), leaf->gameObject());

    leaf->SetParent(a);  // same parent: nothing changes
    EXPECT_EQ(a->childCount(), 1);
    // The leaf is a child of this transform, so accepting the call would cut both off from the
    // root in a loop. The old parent must remain.
    a->SetParent(leaf);  // would make a cycle: refused
    EXPECT_EQ(a->parent(), root);
}
