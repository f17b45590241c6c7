/*
 * Checks how LVManager spends a wave's weight, ends the wave and moves to the next. CurrLVWave
 * starts a wave, which draws zombie kinds that fit the weight left on a yard and spawns them in
 * passes; then a listener for the last death and a timer are armed, and whichever comes first
 * starts the next wave. WaveFixture records spawns and wave starts through LVManager's hooks.
 * Tests set Weights and ZombieTypes per yard after Battle and before CurrLVWave, then step time.
 * Wave and yard numbers count from 0, though some messages speak of wave 2 for index 1.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/time/Time.h"
#include "support/BattleFixture.h"

namespace {

// One recorded spawn. Fixed zombies of a big wave are recorded too, not just those paid for from
// the budget.
struct Spawn {
    int wave, yard;
    ZombieType kind;
};

// A battle whose wave zombies are recorded as they come.
struct WaveFixture : test::BattleFixture {
    std::vector<Spawn> spawns;
    std::vector<std::pair<int, bool>> waveStarts;
    // The hooks capture this, so the fixture has to stay where it was built and must not be
    // copied.
    WaveFixture() {
        lvm->onWaveSpawn = [this](int wave, int yard, int, ZombieType kind) {
            spawns.push_back({wave, yard, kind});
        };
        lvm->onWaveStart = [this](int wave, bool big) { waveStarts.push_back({wave, big}); };
    }
    // Recomputes the spent weight from the zombies that really came, as a check independent of
    // LVManager's own CurrWeight.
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

// With weights 1 and 4 in the pool a budget of 5 can always be used up: once less than 4 is left,
// only NormalZombie fits. Yard 1 has a budget of 0 and gets nothing although its pool is not
// empty.
TEST(LVManagerWaves, EachYardSpendsItsBudgetExactly) {
    WaveFixture f;
    f.Battle(2);
    f.lv->Weights = {{5}, {0}};
    f.lv->ZombieTypes = {{ZombieType::NormalZombie, ZombieType::BucketZombie}, {ZombieType::NormalZombie}};
    f.lvm->CurrLVWave(0);
    f.h.StepSeconds(30.0f);
    EXPECT_EQ(f.WeightOn(0, 0), 5);
    EXPECT_EQ(f.WeightOn(1, 0), 0);
    // CurrWeight is one sum over the yards, here 5 + 0.
    EXPECT_EQ(f.lvm->CurrWeight, 5);
    EXPECT_EQ(f.LiveZombies(), f.SpawnsOf(0));
}

TEST(LVManagerWaves, NextWaveTimerIsWeightAndAHalfWithin55To80) {
    // The product is cut to whole seconds before it is used: 53 gives 79.5, so 79. 30 gives 45 and
    // is raised to 55; 60 gives 90 and is lowered to 80.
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
    // The wave was armed within the first second, so its timer ends between 55 and 56 s. This step
    // stops at 54 s, before that range, and the next one at 56.5 s, after it.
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
    // The listener was armed within the 8 seconds, so the deaths start wave 1 without waiting for
    // the 55-second timer.
    f.KillAll();
    f.h.StepSeconds(4.0f);  // the zombie and the pause after the pass
    EXPECT_EQ(f.lvm->currLVWave, 1);
    EXPECT_EQ(f.SpawnsOf(1), 1);
    EXPECT_EQ(f.zm->AllZombieDeadListenerCount(), 1) << "one listener: the old one was taken off";
    // The zombie of wave 1 is left alive, so only a timer can move on. Had the timer of wave 0
    // survived, it would have fired in this span too and pushed the level one step too far, which
    // the two checks below would show.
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
    // The sum grows 4, 8, 12, 16, 20, 24. The first hook runs at 12, the first value above 10. At
    // 20 the second limit is reached but not passed, so that hook waits for 24.
    f.lv->WeightForAction = {10, 20};
    f.lv->WeightAction = {[&] { ranAt.push_back(f.lvm->CurrWeight); },
                          [&] { ranAt.push_back(f.lvm->CurrWeight); }};
    f.lvm->CurrLVWave(0);
    f.h.StepSeconds(30.0f);
    EXPECT_EQ(ranAt, (std::vector<int>{12, 24})) << "third and sixth zombie of weight 4";
    // CurrActionNum is the index of the next hook to run; 2 means that both are done and none can
    // run again.
    EXPECT_EQ(f.lvm->CurrActionNum, 2);
}

TEST(LVManagerWaves, APoolThatCannotSpendItsBudgetEndsTheWaveAndSaysSo) {
    struct Case {
        const char* name;
        std::vector<ZombieType> pool;
        int budget, spent;
    };
    // ConeZombie weighs 2: of a budget of 3 it takes 2, and nothing fits the 1 left over. Kinds of
    // weight 0 are never drawn, as they would spend nothing and the wave would not end.
    for (const Case& c : std::vector<Case>{
             {"no weight-1 kind", {ZombieType::ConeZombie}, 3, 2},
             {"only kinds without weight", {ZombieType::Yeti, ZombieType::FlagZombie}, 4, 0},
             {"empty pool", {}, 4, 0},
         }) {
        WaveFixture f;
        f.Battle();
        f.lv->Weights = {{c.budget, 1}};
        f.lv->ZombieTypes = {c.pool};
        f.lvm->CurrLVWave(0);
        // Long enough for the passes and the pause, yet short of the 55-second timer, so wave 1
        // cannot add zombies or a second listener.
        f.h.StepSeconds(20.0f);
        EXPECT_EQ(f.WeightOn(0, 0), c.spent) << c.name;
        EXPECT_EQ(f.zm->AllZombieDeadListenerCount(), 1) << c.name << ": the wave ended";
        EXPECT_TRUE(f.Logged("no zombie kind of the pool fits")) << c.name;
    }
}

// A kind whose zombie cannot be made in this World: its factory set-up refuses every zombie, as
// for a kind whose class is not built (whatever classes the World registers).
void Unmakeable(test::BattleFixture& f, ZombieType kind) {
    ZombieManager::RegisterKindSetup(f.h.world(), kind, [](ZombieBase&, Grid*) { return false; });
}

TEST(LVManagerWaves, KindsThatCannotBeMadeAreDroppedAndTheWaveStillEnds) {
    struct Case {
        const char* name;
        std::vector<ZombieType> pool;
        int budget, spent;
        const char* logged;
    };
    // Three of the four entries are PogoZombie, so a draw soon hits it. A refused zombie costs no
    // weight, which is why NormalZombie can still spend all 12. In the second case nothing can be
    // made and the whole 9 is reported as dropped.
    for (const Case& c : std::vector<Case>{
             // The others spend the whole budget; the unmakeable kind is logged once and drawn no more.
             {"one kind of four",
              {ZombieType::NormalZombie, ZombieType::PogoZombie, ZombieType::PogoZombie,
               ZombieType::PogoZombie},
              12,
              12,
              "PogoZombie could not be made"},
             {"every kind",
              {ZombieType::PogoZombie, ZombieType::DiggerZombie},
              9,
              0,
              "weight 9 dropped: no kind of the pool that fits could be made"},
         }) {
        WaveFixture f;
        f.Battle();
        Unmakeable(f, ZombieType::PogoZombie);
        Unmakeable(f, ZombieType::DiggerZombie);
        f.lv->Weights = {{c.budget, 1}};
        f.lv->ZombieTypes = {c.pool};
        f.lvm->CurrLVWave(0);
        f.h.StepSeconds(40.0f);
        EXPECT_EQ(f.WeightOn(0, 0), c.spent) << c.name;
        // A zombie that could not be made must not reach the spawn hook either.
        for (const Spawn& s : f.spawns) EXPECT_EQ(s.kind, ZombieType::NormalZombie) << c.name;
        EXPECT_EQ(f.zm->AllZombieDeadListenerCount(), 1) << c.name << ": the wave ended";
        EXPECT_TRUE(f.Logged(c.logged)) << c.name;
        int pogoLines = 0;
        for (const std::string& line : f.h.world().log().Lines())
            pogoLines += line.find("PogoZombie could not be made") != std::string::npos;
        EXPECT_EQ(pogoLines, 1) << c.name << ": once per kind and yard in a wave";
    }
}

TEST(LVManagerWaves, AWaveThatFailsTooOftenDropsWhatIsLeftOnEveryYard) {
    WaveFixture f;
    f.Battle(2);
    Unmakeable(f, ZombieType::PogoZombie);
    // One failure is enough to end the wave. Yard 0 fails first, so yard 1 loses its 5 as well,
    // although its NormalZombie could have been made.
    f.lvm->maxWaveFailures = 1;
    f.lv->Weights = {{4, 1}, {5, 1}};
    f.lv->ZombieTypes = {{ZombieType::PogoZombie}, {ZombieType::NormalZombie}};
    f.lvm->CurrLVWave(0);
    f.h.StepSeconds(5.0f);
    EXPECT_EQ(f.SpawnsOf(0), 0) << "yard 1 comes after yard 0 in the pass";
    EXPECT_TRUE(
        f.Logged("1 spawns failed; the wave ends and drops what is left (yard 0 weight 4, yard 1 weight 5)"));
    EXPECT_EQ(f.zm->AllZombieDeadListenerCount(), 1);
    // 5 + 55 = 60 s in all, which leaves room for the arming before the 55-second timer.
    f.h.StepSeconds(55.0f);
    EXPECT_EQ(f.lvm->currLVWave, 1) << "the timer still moves on";
}

// After the last pass of a wave the routine pauses 1..3 s (0..1 s in a big wave) before the end
// of the wave is armed; the timer then runs: 56..58 s from the last zombie to the next wave.
TEST(LVManagerWaves, TheWaveEndIsArmedAfterAPauseBehindTheLastPass) {
    // The pause is random, so several fixed seeds are tried; a fixed seed makes a failing run
    // repeatable.
    for (bool big : {false, true})
        for (uint32_t seed = 1; seed <= 4; ++seed) {
            WaveFixture f;
            f.Battle();
            f.h.world().random().InitState(seed);
            f.lv->Weights = {{2, 1}};
            f.lv->ZombieTypes = {{ZombieType::NormalZombie}};
            // Wave 1 is marked big as well. Its start is reported when the wave begins, before the
            // banner has played, so the interval measured below is the same for both kinds of
            // wave.
            if (big) f.lv->BigWaveNum = {0, 1};
            // Without fixed zombies, the two spawns of the wave are exactly those paid for by the
            // budget of 2.
            f.lv->BigWaveFixedZombie = {};
            f.lvm->CurrLVWave(0);
            // -1 stands for "not seen yet". Simulated time is never negative, so the sign alone
            // tells whether a moment was caught.
            double lastSpawn = -1.0, armed = -1.0, next = -1.0;
            size_t seen = 0;
            // The loop steps frame by frame to catch the frame of each event and ends as soon as
            // the next wave has started; 70 * 50 frames are just an upper bound against a wave
            // that never ends.
            for (int step = 0; step < 70 * 50 && next < 0.0; ++step) {
                f.h.StepFrames(1);
                const double now = eng::Time::time();
                if (f.spawns.size() > seen && f.spawns.back().wave == 0) lastSpawn = now;
                seen = f.spawns.size();
                if (armed < 0.0 && f.zm->AllZombieDeadListenerCount() == 1) armed = now;
                // The first entry is the start of wave 0 itself, so the second is the one looked
                // for.
                if (f.waveStarts.size() == 2) next = now;
            }
            SCOPED_TRACE(std::string(big ? "big" : "ordinary") + " wave, seed " + std::to_string(seed));
            ASSERT_EQ(f.SpawnsOf(0), 2);
            ASSERT_GE(armed, 0.0);
            ASSERT_GE(next, 0.0);
            const double pause = armed - lastSpawn;
            // Moments are read once a frame, so the limits have a little slack around 1 to 3 s and
            // 0 to 1 s.
            EXPECT_GE(pause, big ? 0.0 : 0.98);
            EXPECT_LE(pause, big ? 1.04 : 3.04);
            // Weight 2 gives a timer of 3 s, raised to the minimum of 55. It runs from the arming,
            // not from the last spawn.
            EXPECT_NEAR(next - armed, 55.0, 0.05);
        }
}

// A yard whose own entry answers every wave zombie with one code at its first cell.
class CodeYard : public FrontYard {
public:
    int code = 0;
    int asked = 0;
    // The right-most cell of the middle lane, far from the house.
    Grid* Spot() const {
        Grid* best = nullptr;
        for (Grid* g : GridList())
            if (g->Point.y == 2 && (!best || g->Point.x > best->Point.x)) best = g;
        return best;
    }
    // Returning true tells the caller that the yard has settled the spawn: pos and SPCode are then
    // the answer. asked counts the questions, which shows whether a spawn is repeated.
    bool SpSpawnZombie(eng::Vec2& pos, int& SPCode) override {
        ++asked;
        pos = Spot()->Position;
        SPCode = code;
        return true;
    }
};

TEST(LVManagerWaves, SpecialSpawnCodesSpendTheWeightWhateverComesOfThem) {
    struct Case {
        int code;
        ZombieType kind;
        int made;  // zombies that come of the budget of 3 (weight 1 each)
    };
    // Codes 1 and 0 bring a zombie, 2 and -4 bring none, and the last case has an accepted code
    // but a kind that cannot be made. The weight is spent in all five, unlike in an ordinary
    // spawn, where a failed zombie costs nothing.
    for (const Case& c : std::vector<Case>{{1, ZombieType::NormalZombie, 3},
                                           {0, ZombieType::NormalZombie, 3},
                                           {2, ZombieType::NormalZombie, 0},
                                           {-4, ZombieType::NormalZombie, 0},
                                           {0, ZombieType::DancerZombie, 0}}) {
        WaveFixture f;
        f.Battle();
        Unmakeable(f, ZombieType::DancerZombie);
        f.h.world().templates().Register("CodeYard", [](eng::World& w) {
            eng::GameObject* obj = w.CreateObject("CodeYard");
            obj->AddComponent<CodeYard>();
            return obj;
        });
        // Battle has already built its own yard. It is cleared first, so that CodeYard becomes map
        // 0, the one the weights of index 0 refer to.
        f.maps->ResetScence();
        f.maps->CreateMap({TemplateRef("CodeYard")});
        auto* yard = dynamic_cast<CodeYard*>(f.maps->GetMap(0));
        ASSERT_TRUE(yard);
        yard->code = c.code;
        f.lv->Weights = {{3, 1}};
        f.lv->ZombieTypes = {{c.kind}};
        f.lvm->CurrLVWave(0);
        f.h.StepSeconds(15.0f);
        SCOPED_TRACE("code " + std::to_string(c.code) + " " + ZombieTypeName(c.kind));
        // Three zombies of weight 1 mean three questions. A higher number would mean that a spawn
        // without a result had been tried again.
        EXPECT_EQ(yard->asked, 3) << "one question per zombie: no spawn is tried again";
        EXPECT_EQ(f.lvm->CurrWeight, 3);
        EXPECT_EQ(f.SpawnsOf(0), c.made);
        EXPECT_EQ(f.LiveZombies(), c.made);
        EXPECT_EQ(f.zm->AllZombieDeadListenerCount(), 1) << "the wave ended";
        // Even the refused DancerZombie is not logged, because a yard's own entry does not go
        // through the path that drops kinds from the pool.
        EXPECT_FALSE(f.Logged("could not be made"));
        if (c.made == 0) continue;
        // Both codes take the lane of the yard's spot (code 1 after the climb).
        for (const auto& ref : f.zm->zombies)
            if (ZombieBase* z = ref.Get()) {
                EXPECT_EQ(z->CurrLine(), 2);
            }
    }
}

TEST(LVManagerWaves, DrawKindOnlyGivesKindsThatFit) {
    eng::World w;
    // DrawKind is static and takes no world, so one is made current before the draws.
    w.MakeCurrent();
    const std::vector<ZombieType> pool{ZombieType::NormalZombie, ZombieType::BucketZombie, ZombieType::Yeti};
    std::map<ZombieType, int> seen;
    // The weights are 1, 4 and 0. With 3 left, BucketZombie is too heavy and Yeti has no weight,
    // so NormalZombie must come in all 200 draws.
    for (int i = 0; i < 200; ++i) ++seen[LVManager::DrawKind(pool, 3)];
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[ZombieType::NormalZombie], 200);
    // Nope is the answer when nothing can be drawn, both for a spent budget and for a pool whose
    // fitting kinds are all left out.
    EXPECT_EQ(LVManager::DrawKind(pool, 0), ZombieType::Nope);
    for (int i = 0; i < 200; ++i) EXPECT_NE(LVManager::DrawKind(pool, 4), ZombieType::Yeti);
    // Left-out kinds are never drawn; with every fitting kind left out there is none.
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(LVManager::DrawKind(pool, 4, {ZombieType::NormalZombie}), ZombieType::BucketZombie);
    EXPECT_EQ(LVManager::DrawKind(pool, 3, {ZombieType::NormalZombie}), ZombieType::Nope);
}

TEST(LVManagerWaves, ABigWaveRaisesAFlagAndPlacesTheFixedZombiesOnEveryYard) {
    WaveFixture f;
    f.Battle(2);
    // Yard 1 has no budget at all, so whatever appears there must be a fixed zombie.
    f.lv->Weights = {{1, 2, 3}, {0, 0, 0}};
    f.lv->ZombieTypes = {{ZombieType::NormalZombie}, {ZombieType::NormalZombie}};
    f.lv->BigWaveNum = {1, 2};
    f.lv->BigWaveFixedZombie = {ZombieType::FlagZombie, ZombieType::NormalZombie};
    int bigHooks = 0;
    f.lv->BigWaveAction = [&] { ++bigHooks; };
    // Waves 1 and 2 are big, so of 1 + 2 + 3 only the first counts towards the meter.
    f.lvm->SumWeight();
    EXPECT_EQ(f.lvm->AllWeight, 1) << "big waves are left out of the meter's total";

    f.lvm->CurrLVWave(1);
    f.h.StepSeconds(1.0f);
    EXPECT_TRUE(f.Called("showBigWaveEF"));
    EXPECT_TRUE(f.lvm->isBigWave);
    EXPECT_EQ(f.SpawnsOf(1), 0) << "the banner plays 4 seconds first";
    f.h.StepSeconds(3.5f);
    EXPECT_TRUE(f.Called("flagRise 0"));
    EXPECT_EQ(f.lvm->BIGwaveNum, 1);
    EXPECT_EQ(bigHooks, 1);
    int fixedOn[2] = {0, 0};
    // Only flag zombies are counted: the fixed NormalZombie cannot be told from one bought with
    // the budget.
    for (const Spawn& s : f.spawns)
        if (s.wave == 1 && (s.kind == ZombieType::FlagZombie)) ++fixedOn[s.yard];
    EXPECT_EQ(fixedOn[0], 1);
    EXPECT_EQ(fixedOn[1], 1);
    f.h.StepSeconds(3.0f);
    EXPECT_EQ(f.lvm->CurrWeight, 2) << "the fixed zombies spend no budget";
    // Two fixed zombies on each of two yards make 4, and the budget of 2 adds two of weight 1: 6
    // in all.
    EXPECT_EQ(f.SpawnsOf(1), 2 * 2 + 2);

    f.KillAll();
    f.h.StepSeconds(1.0f);
    EXPECT_EQ(f.lvm->currLVWave, 2);
    // Index 2 is the last wave of the level, so the final banner takes the place of the ordinary
    // big-wave one.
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
    f.h.StepSeconds(4.0f);  // the zombie and the pause after the pass
    // The last zombie has come, but spawning does not count as over until the wave itself has
    // ended.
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
    // An empty wave is armed within a second and its timer takes 55 s, so 56 s suffice. With
    // nobody to kill, the timer has to finish the level and drop the reward.
    f.h.StepSeconds(56.0f);
    EXPECT_TRUE(f.lvm->LvSpawnisOver);
    EXPECT_TRUE(f.lvm->BootyIsAppeared) << "no death would ever come to drop it";
}

TEST(LVManagerWaves, AGuestFollowsTheHostsWaveRecords) {
    test::BattleFixture f;
    f.Guest();
    // The record holds a kind and a delay: 1 announces a big wave whose flag rises after the 4
    // seconds, 0 returns to ordinary waves and 3 says that spawning is over. The guest changes its
    // state from these records without running waves of its own.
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
