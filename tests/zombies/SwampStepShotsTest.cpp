// Straight shots on the swamp front's stepped lanes: a pea fired from the low part of a lane
// climbs the step with the lane's ground and hits a zombie walking on the high part; a pea of the
// high part, turned to face the house, comes down the step to one walking on the low part.
#include <gtest/gtest.h>

#include "board/SwampFront.h"
#include "plants/PlantBase.h"
#include "zombies/KindPlayFixture.h"
#include "zombies/SwampZombie.h"

namespace {

using test::KindPlayFixture;

TEST(SwampStepShots, PeasMeetZombiesOnTheOtherLevelOfTheirLane) {
    struct Case {
        int lane, shooter, zombie;  // columns
    };
    // Dry cells on both levels: lanes 0, 1, 3 and 6 step up at column 5, 5, 6 and 5.
    const Case cases[] = {{0, 3, 7}, {1, 0, 6}, {3, 0, 7}, {6, 3, 7}, {1, 6, 2}, {3, 7, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("lane " + std::to_string(c.lane) + " shooter " + std::to_string(c.shooter));
        KindPlayFixture f("FrontSwamp", 0.02f);
        const int step = SwampFront::kLanes[c.lane].step;
        const bool up = c.shooter < step;
        PlantBase* shooter = f.Stack(f.Cell(c.shooter, c.lane), {PlantType::PeaShooter});
        ASSERT_NE(shooter, nullptr);
        if (!up) shooter->GoBack();  // facing left, down the step
        auto* z = f.Spawn<SwampZombie>(ZombieType::SwampNormal, f.Cell(c.zombie, c.lane));
        ASSERT_NE(z, nullptr);
        eng::Ref<SwampZombie> ref = z;
        const int hp = z->Hp();
        const float rampX = f.Cell(step - 1, c.lane)->Position.x;
        float hitAt = 0.0f;
        ASSERT_TRUE(f.StepUntil(
            [&] {
                if (ref && ref->Hp() == hp) return false;
                hitAt = ref ? ref->Position().x : 0.0f;
                return true;
            },
            30.0f));
        // Still on its own level when the first pea strikes.
        if (up)
            EXPECT_GT(hitAt, rampX + 0.6f);
        else
            EXPECT_LT(hitAt, rampX - 0.6f);
    }
}

}  // namespace
