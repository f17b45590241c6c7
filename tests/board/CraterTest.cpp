/*
 * Follows a crater from the blast that kills the plant, through its fresh and old pictures, to the
 * freed cell, and checks that a battle reset ends it early. Each test registers Crater with its
 * world before a cell is asked to make one.
 */
#include <gtest/gtest.h>

#include "YardFixture.h"
#include "board/Crater.h"
#include "engine/render/SpriteRenderer.h"

using test::TestPlant;
using test::YardFixture;

TEST(Crater, TakesItsGroundsLookAgesAfter90SecondsAndFreesTheCellAfter180) {
    struct Case {
        const char* yard;
        int column, lane;
        bool freeze;
        // Pointers to members, because the crater whose pictures they select is not made until the
        // case runs.
        eng::Sprite Crater::*fresh;
        eng::Sprite Crater::*old;
    };
    const Case cases[] = {
        {"FrontYard", 4, 2, false, &Crater::Crater1, &Crater::Crater2},
        {"BackYard", 4, 2, false, &Crater::WaterCrater1, &Crater::WaterCrater2},
        {"BackYard", 4, 3, true, &Crater::WaterCrater1, &Crater::WaterCrater2},  // frozen water
        {"Roof", 4, 1, false, &Crater::HardCrater1, &Crater::HardCrater2},
    };
    for (const Case& c : cases) {
        YardFixture f;
        Crater::RegisterClass(f.h.world());
        f.maps->CreateMap({TemplateRef(c.yard)});
        Grid* g = f.Cell(c.column, c.lane);
        // Ice is set before the crater is made, to show that frozen water still gets the water
        // pictures.
        if (c.freeze) g->isIce = true;
        TestPlant* plant = f.Plant(g);
        g->HaveCrater(true);
        EXPECT_TRUE(plant->isDead()) << c.yard;
        eng::GameObject* obj = g->Crater.Get();
        ASSERT_NE(obj, nullptr) << c.yard;
        Crater* crater = obj->GetComponent<Crater>();
        EXPECT_NEAR(obj->transform()->position().y, g->Position.y - 0.3f, 1e-4f);
        EXPECT_EQ(crater->renderer1->sprite(), crater->*c.fresh) << c.yard;
        // The steps add up to 89.9, 90.1, 179.9 and 180.2 seconds, just before and after each
        // change.
        f.h.StepSeconds(89.9f);
        EXPECT_EQ(crater->renderer1->sprite(), crater->*c.fresh) << c.yard;
        f.h.StepSeconds(0.2f);
        EXPECT_EQ(crater->renderer1->sprite(), crater->*c.old) << c.yard;
        f.h.StepSeconds(89.8f);
        EXPECT_TRUE(g->HaveCrater());
        f.h.StepSeconds(0.3f);
        EXPECT_FALSE(g->HaveCrater()) << c.yard;
        EXPECT_FALSE(g->Crater) << "the crater object is gone";
    }
}

TEST(Crater, ABattleResetRemovesAFreshCraterAndItsTimer) {
    YardFixture f;
    Crater::RegisterClass(f.h.world());
    FrontYard* yard = f.Build();
    Grid* g = yard->gridList[10];
    g->HaveCrater(true);
    // A handle of the test's own, so the object can be watched even if the cell lets go of its
    // handle.
    eng::Ref<eng::GameObject> crater = g->Crater;
    ASSERT_TRUE(crater);
    f.maps->ResetScence();
    f.h.StepFrames(1);
    EXPECT_FALSE(crater);
    f.h.StepSeconds(200.0f);  // a stopped timer clears nothing later
}
