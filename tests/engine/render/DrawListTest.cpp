/*
 * Builds small scenes in a harness world and checks what the render system makes of them: which
 * renderers are drawn, in what order, with which image, and how bright a point is. The draw tests
 * create objects through Sprite() and read names back through Order(), which rebuilds the draw
 * list on every call, so a scene change shows up in the next call. The lighting test places lights
 * and samples the level directly, without a draw list.
 */
#include <gtest/gtest.h>

#include "engine/render/Light2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "support/Harness.h"

namespace {

using eng::SpriteRenderer;

struct DrawListTest : ::testing::Test {
    test::Harness h;
    eng::RenderSystem& rs() { return h.world().Service<eng::RenderSystem>(); }

    SpriteRenderer* Sprite(const std::string& name, int order, eng::Transform* parent = nullptr) {
        auto* go = h.world().CreateObject(name, parent);
        auto* r = go->AddComponent<SpriteRenderer>();
        // A renderer with an empty sprite is not drawn, so each one gets an image here.
        r->SetSprite({"art/test.svg", {1, 1}, {0.5f, 0.5f}});
        r->SetSortingOrder(order);
        return r;
    }
    // Names of the drawn objects, in draw order.
    std::vector<std::string> Order() {
        std::vector<std::string> out;
        // The cast of source is unchecked, so a scene read through Order() may hold only
        // SpriteRenderer items.
        for (const auto& it : rs().BuildDrawList(h.world()).items())
            out.push_back(static_cast<const SpriteRenderer*>(it.source)->gameObject()->name());
        return out;
    }
};

TEST_F(DrawListTest, SortsByLayerThenOrderThenCreation) {
    // Created out of order on purpose, so creation order alone cannot pass. It decides only
    // between lane1a and lane1b, which share 200.
    Sprite("lane2", 400);
    Sprite("lane1a", 200);
    Sprite("lane1b", 200);
    Sprite("lane0", 0);
    // Has the highest order of all, yet comes first because the layer is compared before the
    // order.
    auto* back = Sprite("background", 999);
    back->SetSortingLayer(eng::kLayerBackground);
    EXPECT_EQ(Order(), (std::vector<std::string>{"background", "lane0", "lane1a", "lane1b", "lane2"}));
}

TEST_F(DrawListTest, SortingGroupSortsAsOneUnitAndItsRenderersInside) {
    Sprite("before", 50);
    auto* zombie = h.world().CreateObject("zombie");
    zombie->AddComponent<eng::SortingGroup>()->SetSortingOrder(100);
    Sprite("arm", 5, zombie->transform());
    auto* body = Sprite("body", -5, zombie->transform());
    // Its 300 counts only inside the group. Outside, the group's 100 is compared, so head still
    // draws before "after" at 150.
    Sprite("head", 300, body->transform());  // nested deeper: still this group
    Sprite("after", 150);
    // An ungrouped renderer with the group's order and a later serial draws after the whole unit.
    Sprite("tie", 100);
    EXPECT_EQ(Order(), (std::vector<std::string>{"before", "body", "arm", "head", "tie", "after"}));

    // The nearest group wins; a disabled group hands over to the next one up.
    auto* inner = body->gameObject()->AddComponent<eng::SortingGroup>();
    // The inner group takes body and head out of the zombie's unit: its 1000 is compared with 150
    // directly, so the pair moves to the very end.
    inner->SetSortingOrder(1000);
    EXPECT_EQ(Order().back(), "head");
    EXPECT_EQ(Order()[Order().size() - 2], "body");
    inner->SetEnabled(false);
    EXPECT_EQ(Order(), (std::vector<std::string>{"before", "body", "arm", "head", "tie", "after"}));
}

TEST_F(DrawListTest, HiddenRenderersAreNotDrawn) {
    auto* shown = Sprite("shown", 0);
    auto* scaled = Sprite("scaled", 0);
    // Zero on one axis is enough to hide a renderer.
    scaled->transform()->SetLocalScale({0, 1});
    auto* parentScaled = h.world().CreateObject("panel");
    parentScaled->transform()->SetLocalScale({0, 0});
    // Its own scale is untouched; the parent's zero scale hides it.
    auto* child = Sprite("child", 0, parentScaled->transform());
    auto* disabled = Sprite("disabled", 0);
    disabled->SetEnabled(false);
    auto* inactive = Sprite("inactive", 0);
    inactive->gameObject()->SetActive(false);
    auto* empty = Sprite("empty", 0);
    empty->SetSprite({});

    EXPECT_EQ(Order(), (std::vector<std::string>{"shown"}));
    EXPECT_EQ(rs().ItemsOf(shown).size(), 1u);
    for (const void* r :
         {(const void*)scaled, (const void*)child, (const void*)disabled, (const void*)inactive})
        EXPECT_TRUE(rs().ItemsOf(r).empty());

    // Shown again once restored.
    scaled->transform()->SetLocalScale({1, 1});
    disabled->SetEnabled(true);
    inactive->gameObject()->SetActive(true);
    // The four are shown, scaled, disabled and inactive; child and empty were not restored.
    EXPECT_EQ(Order().size(), 4u);
}

TEST_F(DrawListTest, TextureSlotReplacesTheSprite) {
    auto* eye = Sprite("eye", 0);
    eye->SetTextureSlot("_EyeTex");
    eye->SetTexture("_EyeTex", {"art/eye_closed.svg", {1, 1}, {0.5f, 0.5f}});
    // Asserts rather than expects, because the next line indexes the first item.
    ASSERT_EQ(rs().BuildDrawList(h.world()).items().size(), 1u);
    EXPECT_EQ(rs().drawList().items()[0].sprite.path, "art/eye_closed.svg");
    // Clearing the slot's texture brings the renderer's own sprite back.
    eye->SetTexture("_EyeTex", {});
    EXPECT_EQ(rs().BuildDrawList(h.world()).items()[0].sprite.path, "art/test.svg");
}

TEST_F(DrawListTest, LightLevelIsGlobalPlusPointsClamped) {
    // Must run before any light exists.
    EXPECT_EQ(rs().LightLevelAt({0, 0}), (eng::Color{1, 1, 1, 1}));  // no light: unlit look
    auto* global = h.Make<eng::Light2D>("global");
    global->SetKind(eng::Light2D::Kind::Global);
    global->SetIntensity(0.5f);
    auto* point = h.Make<eng::Light2D>("lamp");
    point->transform()->SetPosition({2, 0});
    point->SetOuterRadius(2.0f);
    point->SetColor({1, 0.5f, 0, 1});

    EXPECT_EQ(rs().LightLevelAt({-5, 0}), (eng::Color{0.5f, 0.5f, 0.5f, 1}));
    // At the lamp's centre red is 0.5 + 1, clamped to 1, green is 0.5 + 0.5 = 1 and blue is 0.5 +
    // 0.
    EXPECT_EQ(rs().LightLevelAt({2, 0}), (eng::Color{1, 1, 0.5f, 1}));
    // Starts above the clamp limit of 1, so the first sample passes. Green is sampled because it
    // peaks at exactly 1, while clamping would flatten part of red's falloff.
    float previous = 2.0f;
    for (float d = 0.0f; d <= 2.0f; d += 0.25f) {  // falls off smoothly, never rising
        float g = rs().LightLevelAt({2 + d, 0}).g;
        EXPECT_LE(g, previous);
        previous = g;
    }
    // The distance equals the outer radius, so only the global 0.5 is left.
    EXPECT_FLOAT_EQ(rs().LightLevelAt({4, 0}).r, 0.5f);

    point->SetOn(false);
    EXPECT_EQ(rs().LightLevelAt({2, 0}), (eng::Color{0.5f, 0.5f, 0.5f, 1}));
}

}  // namespace
