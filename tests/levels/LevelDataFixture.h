#pragma once
// What the level-data tests of every chapter share: levels loaded into recording yards, the
// block's name in messages, and the wave figures each chapter's table gives for a block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/LV.h"
#include "core/LVManager.h"
#include "core/LevelFixture.h"
#include "core/NormalSprite.h"
#include "game/GameRoot.h"
#include "zombies/ZombieManager.h"

namespace test {

// Levels loaded into recording yards (the roof's too): the definition is read, the yards only
// counted. The level's reward pictures answer by their names.
struct RecordedLevelsFixture : LevelFixture {
    NormalSprite* ns = h.Make<NormalSprite>("NormalSprite");
    RecordedLevelsFixture() {
        h.world().templates().Register("Roof", [](eng::World& w) {
            eng::GameObject* obj = w.CreateObject("Roof");
            obj->AddComponent<RecordingYard>();
            return obj;
        });
        RegisterGame(h.world());
        ns->MoneyBag.path = "money-bag";
        ns->ZombieNote.path = "note";
    }
    void LoadId(int id, bool easy, bool onlyInfo = false) {
        SetHaveMaps(false);
        lv->LoadLV(id, easy, onlyInfo);
    }
    // The loaded yards by their first letters (F front yard, B back yard, R roof).
    std::string Yards() const {
        std::string out;
        for (const TemplateRef& t : lv->LoadMapPrefabs) out += t.name().substr(0, 1);
        return out;
    }
};

// "1-14 easy": a block in messages.
inline std::string BlockName(int world, int n, bool easy) {
    return std::to_string(world) + "-" + std::to_string(n) + (easy ? " easy" : " hard");
}

// The figures a chapter's table gives for one block, which catch a slip in a list.
struct WaveFigures {
    int sun;
    eng::Vec2 setup;
    std::vector<int> big;  // the big waves
    int waves;
    std::vector<int> budget, poolSize, poolWeight;  // a yard each: budget total, pool length and weight
};

// The loaded level against its figures, and the rules the battle relies on: the set-up time
// rising, one budget list and pool a yard, the last big wave the last wave, and the level's own
// data check. (The first world's last chapter has yards whose budget lists run a wave longer
// than the first yard's; the chapters that do not check the lists' lengths themselves.)
inline void ExpectWaveFigures(const LV& lv, const WaveFigures& w) {
    EXPECT_EQ(lv.LvNormalSunNum, w.sun);
    EXPECT_EQ(lv.SetupTime.x, w.setup.x);
    EXPECT_EQ(lv.SetupTime.y, w.setup.y);
    EXPECT_LT(lv.SetupTime.x, lv.SetupTime.y);
    EXPECT_EQ(lv.BigWaveNum, w.big);
    EXPECT_EQ(lv.WaveCount(), w.waves);
    ASSERT_EQ(lv.Weights.size(), w.budget.size());
    ASSERT_EQ(lv.ZombieTypes.size(), w.budget.size());
    ASSERT_EQ(w.poolSize.size(), w.budget.size());
    ASSERT_EQ(w.poolWeight.size(), w.budget.size());
    for (size_t y = 0; y < lv.Weights.size(); ++y) {
        int total = 0, weight = 0;
        for (int b : lv.Weights[y]) total += b;
        for (ZombieType k : lv.ZombieTypes[y]) weight += ZombieManager::GetZombieWeight(k);
        EXPECT_EQ(total, w.budget[y]) << "yard " << y;
        EXPECT_EQ(static_cast<int>(lv.ZombieTypes[y].size()), w.poolSize[y]) << "yard " << y;
        EXPECT_EQ(weight, w.poolWeight[y]) << "yard " << y;
    }
    ASSERT_FALSE(lv.BigWaveNum.empty());
    EXPECT_EQ(lv.BigWaveNum.back(), lv.WaveCount() - 1);
    for (const std::string& fault : lv.CheckData(&ZombieManager::GetZombieWeight)) ADD_FAILURE() << fault;
}

// What no level of the first world changes: the water risers (when the level has any) and the
// gravestones' risers are the basic three, the big wave is led by the flag zombie (the bucket
// flag zombie in hard), the bank has the profile's slots and turns zombie cards, and no level
// pays on its first clear, acts at a big wave or at a weight.
inline void ExpectFirstWorldRules(const LV& lv, bool easy, int water) {
    const std::vector<ZombieType> risers{ZombieType::NormalZombie, ZombieType::ConeZombie,
                                         ZombieType::BucketZombie};
    EXPECT_EQ(lv.WaterZombieNum, water);
    EXPECT_EQ(lv.WaterZombie, water ? risers : std::vector<ZombieType>{});
    EXPECT_EQ(lv.BigWaveFixedZombie.front(), easy ? ZombieType::FlagZombie : ZombieType::FlagBucketZombie);
    EXPECT_EQ(lv.GraveZombie, risers);
    EXPECT_EQ(lv.CardNum, -1);
    EXPECT_TRUE(lv.SeedBankRat);
    EXPECT_FALSE(lv.FirstBootyEvent || lv.BigWaveAction);
    EXPECT_TRUE(lv.WeightForAction.empty());
}

// Which hooks a block sets (L load, S start, R reward) and the minutes of its minute hooks, the
// row of a chapter's hook table.
struct HookRow {
    int n;
    const char* easyHooks;
    std::vector<int> easyMinutes;
    const char* hardHooks;
    std::vector<int> hardMinutes;
};

// The loaded level's hooks against the row's for that difficulty; every minute hook is set.
inline void ExpectHooks(const LV& lv, const HookRow& r, bool easy) {
    std::string hooks;
    if (lv.MapOverAction) hooks += "L";
    if (lv.StartAction) hooks += "S";
    if (lv.BootyEvent) hooks += "R";
    EXPECT_EQ(hooks, easy ? r.easyHooks : r.hardHooks);
    std::vector<int> minutes;
    for (const auto& [minute, hook] : lv.TimeAction) {
        minutes.push_back(minute);
        EXPECT_TRUE(hook);
    }
    EXPECT_EQ(minutes, easy ? r.easyMinutes : r.hardMinutes);
}

// The wave meter's length: the budgets of the ordinary waves, as the battle reckons it.
inline void ExpectMeterLength(LVManager& lvm, const LV& lv, int length) {
    EXPECT_EQ(lv.OrdinaryWeightTotal(), length);
    lvm.SumWeight();
    EXPECT_EQ(lvm.AllWeight, length);
}

}  // namespace test
