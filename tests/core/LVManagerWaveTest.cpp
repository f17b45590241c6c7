/*
 * Runs the waves of a battle on a simulated clock and checks what each yard spawns and when the
 * next wave comes. CurrLVWave starts a wave, which spends each yard's budget on zombies from that
 * yard's pool and then waits for the last death or a timer, whichever comes first. After the last
 * wave the same wait ends the level and drops the reward. Hooks record spawns and wave starts, so
 * they must be set before the first wave. Waves and yards count from zero.
 */
#include <gtest/gtest.h>

#include <map>

#include "support/BattleFixture.h"

namespace {

struct Spawn {
    int wave, yard;
    ZombieType kind;
};

// A battle whose wave zombies are recorded as they come.
struct WaveFixture : test::BattleFixture {
    std::vector<Spawn> spawns;
    std::vector<std::pair<int, bool>> waveStarts;
    WaveFixture() {
        // Both callbacks hold this, so the fixture must stay where it was built; a copy would
        // still record into the first one.
        lvm->onWaveSpawn = [this](int wave, int yard, int, ZombieType kind) {
            spawns.push_back({wave, yard, kind});
        };
        lvm->onWaveStart = [this](int wave, bool big) { waveStarts.push_back({wave, big}); };
    }
    // Adds up weights, not heads: one bucket zombie of weight 4 counts as much as four normal ones
    // of weight 1.
    int WeightOn(int yard, int wave) const {
        int w = 0;
        for (const Spawn& s : spawns)
            if (s.yard == yard && s.wave == wave) w += ZombieManager::GetZombieWeight(s.kind);
        return w;
    }
    int SpawnsOf(int wave) const {
        int n = 0;
        for (const Spawn& s : spawns) n += s.wave == wave;
        return n;
    }
};

TEST(LVManagerWaves, EachYardSpendsItsBudgetExactly) {
    WaveFixture f;
    f.Battle(2);
    // A budget of 5 can go as 4 + 1 or as five normal zombies, so the test checks the sum and not
    // the number. Yard 1 has a pool but no budget and must stay empty.
    f.lv->Weights = {{5}, {0}};
    f.lv->ZombieTypes = {{ZombieType::NormalZombie, ZombieType::BucketZombie}, {ZombieType::NormalZombie}};
    f.lvm->CurrLVWave(0);
    f.h.StepSeconds(30.0f);
    EXPECT_EQ(f.WeightOn(0, 0), 5);
    EXPECT_EQ(f.WeightOn(1, 0), 0);
    EXPECT_EQ(f.lvm->CurrWeight, 5);
    EXPECT_EQ(f.LiveZombies(), f.SpawnsOf(0));
}

// Weight 30 gives 45 and is raised to 55, 40 gives 60, 53 gives 79.5 and is cut to 79, and 60
// gives 90 and is held at 80.
TEST(LVManagerWaves, NextWaveTimerIsWeightAndAHalfWithin55To80) {
    for (auto [w, t] :
         std::vector<std::pair<int, int>>{{0, 55}, {30, 55}, {40, 60}, {53, 79}, {60, 80}, {500, 80}})
        EXPECT_EQ(LVManager::NextWaveTime(w), t) << "W " << w;
}

TEST(LVManagerWaves, AnEmptyWaveEndsAtOnceAndTheTimerStartsTheNext) {
    WaveFixture f;
    f.Battle();
    f.lv->Weights = {{0, 1}};
    f.lv->ZombieTypes = {{ZombieType::NormalZombie}};
    f.lvm->CurrLVWave(0);
    f.h.StepSeconds(1.0f);
    EXPECT_EQ(f.zm->AllZombieDeadListenerCount(), 1) << "waiting for the end of the wave";
    // This makes 54 seconds, just short of the 55-second timer. The next step reaches 56.5, which
    // leaves time for the single spawn of wave 1.
    f.h.StepSeconds(53.0f);
    EXPECT_EQ(f.lvm->currLVWave, 0);
    f.h.StepSeconds(2.5f);
    EXPECT_EQ(f.lvm->currLVWave, 1) << "the 55-second timer started wave 2";
    EXPECT_EQ(f.SpawnsOf(1), 1);
}

TEST(LVManagerWaves, TheLastDeathOfAWaveStartsTheNextAndDisarmsItsTimer) {
    WaveFixture f;
    f.Battle();
    f.lv->Weights = {{2, 1, 1}};
    f.lv->ZombieTypes = {{ZombieType::NormalZombie}};
    f.lvm->CurrLVWave(0);
    f.h.StepSeconds(8.0f);
    ASSERT_EQ(f.SpawnsOf(0), 2);
    f.KillAll();
    f.h.StepSeconds(1.0f);
    EXPECT_EQ(f.lvm->currLVWave, 1);
    EXPECT_EQ(f.SpawnsOf(1), 1);
    EXPECT_EQ(f.zm->AllZombieDeadListenerCount(), 1) << "one listener: the old one was taken off";
    // The zombie of wave 1 stays alive, so its timer has to move the battle on. A timer left from
    // wave 0 would also be due within these 58 seconds and would push the battle past wave 2, the
    // last one.
    f.h.StepSeconds(58.0f);
    EXPECT_EQ(f.lvm->currLVWave, 2) << "wave 2's timer moved on once; wave 1's was stopped";
    EXPECT_FALSE(f.lvm->LvSpawnisOver);
}

TEST(LVManagerWaves, WeightHooksRunAtMostOneAZombieOnceTheWeightIsPassed) {
    WaveFixture f;
    f.Battle();
    f.lv->Weights = {{24}};
    f.lv->ZombieTypes = {{ZombieType::BucketZombie}};
    std::vector<int> ranAt;
    // At weight 4 a zombie, the total runs 4, 8, 12, 16, 20, 24. The limit of 10 is passed at 12;
    // 20 only equals the second limit, so that hook waits for 24.
    f.lv->WeightForAction = {10, 20};
    f.lv->WeightAction = {[&] { ranAt.push_back(f.lvm->CurrWeight); },
                          [&] { ranAt.push_back(f.lvm->CurrWeight); }};
    f.lvm->CurrLVWave(0);
    f.h.StepSeconds(30.0f);
    EXPECT_EQ(ranAt, (std::vector<int>{12, 24})) << "third and sixth zombie of weight 4";
    EXPECT_EQ(f.lvm->CurrActionNum, 2);
}

TEST(LVManagerWaves, APoolThatCannotSpendItsBudgetEndsTheWaveAndSaysSo) {
    struct Case {
        const char* name;
        std::vector<ZombieType> pool;
        int budget, spent;
    };
    // A cone zombie weighs 2, so a budget of 3 leaves 1 that the pool cannot use. Kinds of weight
    // 0 would never use the budget up, and a kind without a class cannot be built. In each case
    // the wave has to give up and move on instead of spawning for ever.
    for (const Case& c : std::vector<Case>{
             {"no weight-1 kind", {ZombieType::ConeZombie}, 3, 2},
             {"only kinds without weight", {ZombieType::Yeti, ZombieType::FlagZombie}, 4, 0},
             {"empty pool", {}, 4, 0},
             {"kind without a zombie class", {ZombieType::SwampGargantuar}, 6, 0},
         }) {
        WaveFixture f;
        f.Battle();
        f.lv->Weights = {{c.budget, 1}};
        f.lv->ZombieTypes = {c.pool};
        f.lvm->CurrLVWave(0);
        f.h.StepSeconds(20.0f);
        EXPECT_EQ(f.WeightOn(0, 0), c.spent) << c.name;
        EXPECT_EQ(f.zm->AllZombieDeadListenerCount(), 1) << c.name << ": the wave ended";
        EXPECT_TRUE(f.Logged("no zombie kind of the pool fits") || f.Logged("spawns failed")) << c.name;
    }
}

TEST(LVManagerWaves, DrawKindOnlyGivesKindsThatFit) {
    eng::World w;
    w.MakeCurrent();
    const std::vector<ZombieType> pool{ZombieType::NormalZombie, ZombieType::BucketZombie, ZombieType::Yeti};
    std::map<ZombieType, int> seen;
    for (int i = 0; i < 200; ++i) ++seen[LVManager::DrawKind(pool, 3)];
    // The size is checked first because operator[] on the next line would add a missing key and
    // change it.
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[ZombieType::NormalZombie], 200);
    // Nope is the answer when nothing fits; a budget of 0 does not let in the yeti, although its
    // weight is 0.
    EXPECT_EQ(LVManager::DrawKind(pool, 0), ZombieType::Nope);
    for (int i = 0; i < 200; ++i) EXPECT_NE(LVManager::DrawKind(pool, 4), ZombieType::Yeti);
}

TEST(LVManagerWaves, ABigWaveRaisesAFlagAndPlacesTheFixedZombiesOnEveryYard) {
    WaveFixture f;
    f.Battle(2);
    f.lv->Weights = {{1, 2, 3}, {0, 0, 0}};
    f.lv->ZombieTypes = {{ZombieType::NormalZombie}, {ZombieType::NormalZombie}};
    f.lv->BigWaveNum = {1, 2};
    f.lv->BigWaveFixedZombie = {ZombieType::FlagZombie, ZombieType::NormalZombie};
    int bigHooks = 0;
    f.lv->BigWaveAction = [&] { ++bigHooks; };
    f.lvm->SumWeight();
    EXPECT_EQ(f.lvm->AllWeight, 1) << "big waves are left out of the meter's total";

    f.lvm->CurrLVWave(1);
    f.h.StepSeconds(1.0f);
    EXPECT_TRUE(f.Called("showBigWaveEF"));
    EXPECT_TRUE(f.lvm->isBigWave);
    EXPECT_EQ(f.SpawnsOf(1), 0) << "the banner plays 4 seconds first";
    // Together with the first second this passes the banner's 4. The flag index counts from zero
    // while BIGwaveNum counts the flags raised, hence 0 and 1 for the same flag.
    f.h.StepSeconds(3.5f);
    EXPECT_TRUE(f.Called("flagRise 0"));
    EXPECT_EQ(f.lvm->BIGwaveNum, 1);
    EXPECT_EQ(bigHooks, 1);
    int fixedOn[2] = {0, 0};
    // Only the flag zombie is counted, because a normal one could be either fixed or bought from
    // the budget.
    for (const Spawn& s : f.spawns)
        if (s.wave == 1 && (s.kind == ZombieType::FlagZombie)) ++fixedOn[s.yard];
    EXPECT_EQ(fixedOn[0], 1);
    EXPECT_EQ(fixedOn[1], 1);
    f.h.StepSeconds(3.0f);
    EXPECT_EQ(f.lvm->CurrWeight, 2) << "the fixed zombies spend no budget";
    // Two fixed zombies on each of two yards make 4, and yard 0's budget of 2 buys two normal ones
    // of weight 1, so 6 in all.
    EXPECT_EQ(f.SpawnsOf(1), 2 * 2 + 2);

    f.KillAll();
    f.h.StepSeconds(1.0f);
    EXPECT_EQ(f.lvm->currLVWave, 2);
    EXPECT_TRUE(f.Called("showFinalWaveEF"));
    EXPECT_EQ((std::vector<std::pair<int, bool>>{f.waveStarts.begin(), f.waveStarts.end()}),
              (std::vector<std::pair<int, bool>>{{1, true}, {2, true}}));
}

TEST(LVManagerWaves, AfterTheLastWaveTheSpawningIsOverAndTheLastDeathDropsTheReward) {
    WaveFixture f;
    f.Battle();
    f.lv->Weights = {{1}};
    f.lv->ZombieTypes = {{ZombieType::NormalZombie}};
    f.lvm->CurrLVWave(0);
    f.h.StepSeconds(2.0f);
    EXPECT_FALSE(f.lvm->LvSpawnisOver);
    f.KillAll();
    f.h.StepSeconds(1.0f);
    EXPECT_TRUE(f.lvm->LvSpawnisOver);
    EXPECT_TRUE(f.lvm->BootyIsAppeared);
}

TEST(LVManagerWaves, ALastWaveThatLeavesNoZombieStillEndsTheLevel) {
    WaveFixture f;
    f.Battle();
    f.lv->Weights = {{0}};
    f.lv->ZombieTypes = {{ZombieType::NormalZombie}};
    f.lvm->CurrLVWave(0);
    // No zombie comes, so no death can end the wave; 56 seconds lets the 55-second timer do it.
    f.h.StepSeconds(56.0f);
    EXPECT_TRUE(f.lvm->LvSpawnisOver);
    EXPECT_TRUE(f.lvm->BootyIsAppeared) << "no death would ever come to drop it";
}

TEST(LVManagerWaves, AGuestFollowsTheHostsWaveRecords) {
    test::BattleFixture f;
    f.Guest();
    // The first number of a record picks the action: 1 announces a big wave, 0 clears the big-wave
    // state and 3 ends the spawning.
    f.lvm->ClientShowBigWave(WaveComing{1, 4.0f});
    EXPECT_TRUE(f.lvm->isBigWave);
    EXPECT_TRUE(f.Called("showBigWaveEF"));
    f.h.StepSeconds(4.5f);
    EXPECT_TRUE(f.Called("flagRise 0"));
    EXPECT_EQ(f.lvm->BIGwaveNum, 1);
    f.lvm->ClientShowBigWave(WaveComing{0, 0.0f});
    EXPECT_FALSE(f.lvm->isBigWave);
    f.lvm->ClientShowBigWave(WaveComing{7, 0.0f});  // unknown: ignored
    EXPECT_FALSE(f.lvm->LvSpawnisOver);
    f.lvm->ClientShowBigWave(WaveComing{3, 0.0f});
    EXPECT_TRUE(f.lvm->LvSpawnisOver);
}

}  // namespace
