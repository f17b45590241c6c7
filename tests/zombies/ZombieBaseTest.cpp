#include <gtest/gtest.h>

#include "zombies/ZombieFixture.h"

using test::TestZombie;
using test::ZombieFixture;

TEST(ZombieBase, SetUpInALane) {
    ZombieFixture f;
    Grid* g = f.Cell(4, 2);
    TestZombie* z = f.SpawnAt(g, 0.0f, 7);
    EXPECT_EQ(z->CurrGrid(), g);
    EXPECT_EQ(z->State(), ZombieState::Walk);
    EXPECT_EQ(z->Hp(), 270);
    EXPECT_EQ(z->SortOrder(), 2 * 200 + 100 + 7);
    f.h.StepSeconds(1.0f);
    EXPECT_LT(z->Position().x, g->Position.x);
}
