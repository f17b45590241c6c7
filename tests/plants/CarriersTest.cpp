// The lily pad's bobbing and its ice.
#include <gtest/gtest.h>

#include <algorithm>

#include "plants/KindsFixture.h"

namespace {

TEST(Lilypad, CarriesItsPlantUpAndDownWithoutDrifting) {
    test::KindsFixture f;
    Grid* cell = f.Cell(3, 2);
    PlantBase* pad = f.Place(PlantType::Lilypad, cell);
    PlantBase* pea = f.Place(PlantType::PeaShooter, cell);
    ASSERT_EQ(pad->CarryPlant.Get(), pea);
    const float start = pea->transform()->position().y;
    float low = start, high = start;
    // Two cycles of 1.2 s, sampled every frame.
    for (int i = 0; i < 240; ++i) {
        f.h.StepFrames(1);
        const float y = pea->transform()->position().y;
        low = std::min(low, y);
        high = std::max(high, y);
    }
    // Up 0.06 from where it was placed and back down to it.
    EXPECT_NEAR(high - start, 0.06f, 0.006f);
    EXPECT_NEAR(low, start, 0.001f);
    // Ten cycles on it stands where it began.
    f.h.StepSeconds(12.0f - 2.4f);
    EXPECT_NEAR(pea->transform()->position().y, start, 0.006f);
}

TEST(Lilypad, IsNeverIcedButWhatItCarriesCanBe) {
    test::KindsFixture f;
    Grid* cell = f.Cell(3, 2);
    PlantBase* pad = f.Place(PlantType::Lilypad, cell);
    pad->Ice(false);
    EXPECT_FALSE(pad->isIcetrap);
    PlantBase* pea = f.Place(PlantType::PeaShooter, cell);
    pea->Ice(false);
    EXPECT_TRUE(pea->isIcetrap);
}

}  // namespace
