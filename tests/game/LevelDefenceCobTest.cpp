// The scripted defence's cob cannons on the front yard by day: one goes on a pair of free cells
// behind the lanes' plants, and once charged it fires where its shell, landing seconds later,
// takes a group, not at a lone zombie that the lanes hold.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/Grid.h"
#include "core/PlayerManager.h"
#include "engine/anim/ClipPlayer.h"
#include "game/DefenceTicks.h"
#include "game/LevelDefence.h"
#include "plants/CobCannon.h"
#include "plants/PlantBase.h"
#include "zombies/KindPlayFixture.h"
#include "zombies/ZombieBase.h"

namespace {

using test::Defend;
using test::KindPlayFixture;

const CobCannon* CannonOn(const Grid* g) {
    const PlantBase* p = g ? g->CurrPlantBase() : nullptr;
    return p && p->plantType() == PlantType::CobCannon ? static_cast<const CobCannon*>(p) : nullptr;
}

TEST(CobDefence, ACannonGoesOnTwoFreeCellsAndFiresAtAGroupNotAtALoneZombie) {
    struct Case {
        const char* name;
        int zombies;  // buckets abreast in the middle lanes, far from the plants
        bool fires;
    };
    const Case cases[] = {
        {"a group of three buckets", 3, true},
        {"one bucket the lane's shooter holds", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KindPlayFixture f;
        // A shooter in every lane, so that none gives way to a lone zombie.
        for (int lane = 0; lane < 5; ++lane)
            ASSERT_NE(f.Stack(f.Cell(3, lane), {PlantType::Repeater}), nullptr);
        PlayerManager::Instance()->SetSunNum(800.0f, true);
        DefencePlan plan;
        ASSERT_TRUE(plan.Parse("producers=0,cobs=1,cobRank=0,cards=CobCannon"));
        BasicDefence d(10049, false, plan);
        ASSERT_TRUE(Defend(f, d, 2.0f, [&] { return d.placed > 0; })) << "no cannon placed";
        const CobCannon* cannon = nullptr;
        for (int lane = 0; lane < 5 && !cannon; ++lane) cannon = CannonOn(f.Cell(0, lane));
        ASSERT_NE(cannon, nullptr) << "not on the back-most pair";
        EXPECT_EQ(cannon->nextGrid.Get(), f.Cell(1, cannon->currGrid()->Point.y));
        EXPECT_LE(PlayerManager::Instance()->GetSunNum(true), 50.0f) << "the cells' price was not paid";
        // Charged: its clip stands ready for a click.
        ASSERT_TRUE(f.StepUntil([&] { return cannon->clipController->sequenceName() == "idel"; }, 10.0f));
        std::vector<eng::Ref<ZombieBase>> group;
        for (int i = 0; i < c.zombies; ++i)
            group.emplace_back(f.Spawn(ZombieType::BucketZombie, f.Cell(8, 1 + i)));
        const bool killed = Defend(f, d, 12.0f, [&] {
            for (auto& z : group)
                if (z.Get() && z->Hp() > 0) return false;
            return true;
        });
        EXPECT_EQ(!cannon->ChargeOver || killed, c.fires);
        EXPECT_EQ(killed, c.fires) << "the shell missed the group";
    }
}

}  // namespace
