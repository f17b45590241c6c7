// The sun producers' rolls, growth and records, and the marigold's coins.
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Random.h"
#include "net/NetRecords.h"
#include "plants/KindsFixture.h"
#include "plants/SunFlower.h"
#include "plants/SunShroom.h"
#include "zombies/ZombieBase.h"

namespace {

// Tests two production rules by counting: how many sunflower calls get through the shade roll over
// 3000 draws, and how many coins a marigold drops in about 50 s, caught by a replaced coin hook.
// From darkness 3 on the expected share is 2 / n, so darkness 5 gives 0.4, while at 1 and 2 no
// call is lost.
TEST(Producer, ShadeRollThinsOutTheCallsOnDarkCells) {
    eng::Random rng(7);
    struct {
        int n;
        double share;
    } cases[] = {{1, 1.0}, {2, 1.0}, {3, 2.0 / 3}, {4, 0.5}, {5, 0.4}, {6, 1.0 / 3}};
    for (auto c : cases) {
        int produced = 0;
        for (int i = 0; i < 3000; ++i) produced += SunFlower::ShadeRoll(c.n, rng) ? 1 : 0;
        EXPECT_NEAR(produced / 3000.0, c.share, 0.03) << "darkness " << c.n;
    }
}

}  // namespace

namespace {

TEST(Marigold, DropsACoinEvery24sOnlyInAnOrdinaryLevelStillSpawning) {
    struct {
        const char* name;
        bool pvp, spawnOver;
        size_t coins;  // in 50 s: at 24 and 48 s
    } cases[] = {{"Ordinary", false, false, 2},
                 {"PlayerVersusPlayer", true, false, 0},
                 {"AllWavesOut", false, true, 0}};
    for (auto c : cases) {
        test::KindsFixture f(600);
        if (c.pvp) f.lv->CurrLVType = LVType::PvP;
        f.lvm->LvSpawnisOver = c.spawnOver;
        std::vector<eng::Vec2> coins;
        // The hook must be in place before time runs, because the count comes from its calls
        // alone.
        ZombieHooks::Of(f.h.world()).dropCoin = [&](float x, float y, bool always) {
            EXPECT_TRUE(always);
            coins.push_back({x, y});
        };
        PlantBase* marigold = f.Place(PlantType::Marigold, f.Cell(2, 2));
        f.h.StepSeconds(23.9f);
        EXPECT_TRUE(coins.empty()) << c.name;
        // Now 49.9 s have passed in all: beyond the drop at 48 and short of one at 72.
        f.h.StepSeconds(26.0f);
        EXPECT_EQ(coins.size(), c.coins) << c.name;
        for (eng::Vec2 at : coins) EXPECT_EQ(at.x, marigold->transform()->position().x) << c.name;
    }
}

}  // namespace
