/*
 * Builds a sled from its template and checks two things that only ever move one way: the wear
 * picture, which follows the hit points down, and the inner part's sorting order, which drops with
 * each jump. The jump is tested both by direct call and through the sled's own animation.
 */
#include <gtest/gtest.h>

#include "board/Sled.h"
#include "core/GameConf.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "support/Harness.h"

// The bobsled's wear pictures and the draw order of its inner part.

namespace {

struct SledFixture {
    test::Harness h;
    Sled* sled = nullptr;
    SledFixture() {
        // The class is registered before the template is instantiated, so that the new object can
        // carry a Sled component.
        Sled::RegisterClass(h.world());
        eng::GameObject* obj = GameConf::Get().Sled.Instantiate();
        sled = obj ? obj->GetComponent<Sled>() : nullptr;
    }
    std::string Picture() const { return sled->renderer->sprite().path; }
};

}  // namespace

TEST(Sled, ItsPictureWearsWithItsHitPointsAndNeverMends) {
    SledFixture f;
    ASSERT_NE(f.sled, nullptr);
    EXPECT_EQ(f.sled->Hp(), 400);
    const std::string whole = f.Picture();
    struct Step {
        int hp;
        const eng::Sprite* shows;  // null: the whole sled
    };
    // Each limit is tried on both sides: 300, 200 and 100 still show the better picture, 299, 199
    // and 99 the next worse. Going back up to 350 keeps Sled4, so the steps must run in this order
    // on one sled.
    const Step steps[] = {{350, nullptr},        {300, nullptr},        {299, &f.sled->Sled2},
                          {250, &f.sled->Sled2}, {200, &f.sled->Sled2}, {199, &f.sled->Sled3},
                          {100, &f.sled->Sled3}, {99, &f.sled->Sled4},  {350, &f.sled->Sled4},
                          {0, &f.sled->Sled4}};
    for (const Step& s : steps) {
        f.sled->Hp(s.hp);
        EXPECT_EQ(f.sled->Hp(), s.hp);
        EXPECT_EQ(f.Picture(), s.shows ? s.shows->path : whole) << s.hp;
    }
    // If two pictures shared a path, the table above could pass without any change being visible.
    EXPECT_NE(f.sled->Sled2.path, whole);
    EXPECT_NE(f.sled->Sled3.path, f.sled->Sled2.path);
    EXPECT_NE(f.sled->Sled4.path, f.sled->Sled3.path);
}

TEST(Sled, TheInnerPartGoesFurtherBackAtEveryJump) {
    SledFixture f;
    f.sled->CreateInit(300);
    // CreateInit(300) puts the body at 305 and the inner part one behind it; each jump then takes
    // 5 off the inner part, 304 to 299 to 294.
    EXPECT_EQ(f.sled->renderer->sortingOrder(), 305);
    EXPECT_EQ(f.sled->SledInn->sortingOrder(), 304);
    f.sled->Jump();
    EXPECT_EQ(f.sled->SledInn->sortingOrder(), 299);
    f.sled->Jump();
    EXPECT_EQ(f.sled->SledInn->sortingOrder(), 294);

    // Its own animation calls it once, when the riders land.
    SledFixture g;
    g.sled->CreateInit(300);
    g.h.StepSeconds(3.0f);
    // Jump is not called by hand here, so 299 proves one call from the animation; a second would
    // have given 294.
    EXPECT_EQ(g.sled->SledInn->sortingOrder(), 299);
    auto* spray = g.sled->gameObject()->GetComponentInChildren<eng::ClipPlayer>();
    ASSERT_NE(spray, nullptr);
    EXPECT_EQ(spray->sequenceName(), "ride");
}
