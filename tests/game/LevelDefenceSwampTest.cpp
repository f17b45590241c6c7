// The scripted defence's answers to the swamp's own zombies, on one swamp yard by day with sun in
// hand: the crocodile that no shot reaches while it swims, and the swamp giant whose blow
// flattens whatever stands in its way.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "core/Grid.h"
#include "core/PlayerManager.h"
#include "engine/scene/Transform.h"
#include "game/LevelDefence.h"
#include "plants/PlantBase.h"
#include "zombies/Crocodile.h"
#include "zombies/SwampKindsFixture.h"

namespace {

using test::SwampKindsFixture;

// A defender for a swamp level that holds only these cards.
BasicDefence Defender(const char* cards) {
    DefencePlan plan;
    EXPECT_TRUE(plan.Parse(std::string("cards=") + cards));
    return BasicDefence(20008, false, plan);
}

// Ticks the defender as the level runs do (four times a second) until the test holds.
bool Defend(SwampKindsFixture& f, BasicDefence& d, float seconds, const std::function<bool()>& done) {
    for (float t = 0.0f; t < seconds; t += 0.25f) {
        d.Tick();
        if (done()) return true;
        f.h.StepSeconds(0.25f);
    }
    return done();
}

// A crocodile patrolling its pond turns at the water's ends and swims back, towards the yard's
// far side as often as towards the houses, so it is neither the lane's first zombie nor one
// walking back into the plants: a tangle kelp goes on the water where it swims, and drowns it.
TEST(SwampDefence, ATangleKelpDrownsACrocodileInItsPondWhicheverWayItSwims) {
    for (bool left : {true, false}) {
        SCOPED_TRACE(left ? "swimming towards the houses" : "swimming back");
        SwampKindsFixture f;
        PlayerManager::Instance()->SetSunNum(500.0f, true);
        auto* croc = f.Spawn<Crocodile>(ZombieType::Crocodile, f.Cell(4, 1));
        ASSERT_NE(croc, nullptr);
        ASSERT_TRUE(croc->InWater());
        croc->IsFacingLeft(left);
        BasicDefence d = Defender("Tanglekelp");
        ASSERT_TRUE(Defend(f, d, 3.0f, [&] { return d.placed > 0; })) << "no tangle kelp for the crocodile";
        const PlantBase* kelp = nullptr;
        for (int c = 0; c <= 10; ++c)
            if (const PlantBase* p = f.Cell(c, 1)->CurrPlantBase();
                p && p->plantType() == PlantType::Tanglekelp)
                kelp = p;
        ASSERT_NE(kelp, nullptr) << "the kelp went to another lane";
        EXPECT_LT(std::fabs(kelp->transform()->position().x - croc->Position().x), 1.7f)
            << "a cell off its way";
        eng::Ref<ZombieBase> seized(croc);
        EXPECT_TRUE(f.StepUntil([&] { return !seized.Get() || seized->Hp() <= 0; }, 8.0f))
            << "the crocodile still swims";
    }
}

}  // namespace
