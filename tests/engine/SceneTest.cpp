/*
 * Checks that an object created in the harness's world is found by name.
 */
#include <gtest/gtest.h>

#include "support/Harness.h"

TEST(Scene, Smoke) {
    test::Harness h;
    auto* go = h.world().CreateObject("a");
    EXPECT_EQ(h.Find("a"), go);
}
