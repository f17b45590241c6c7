#include <gtest/gtest.h>

#include <map>

#include "core/GameConf.h"
#include "net/NetCapture.h"
#include "zombies/RegistryFixture.h"
#include "zombies/ZombieOutGround.h"

using test::RegistryFixture;
using test::RegistryZombie;

namespace {
// Returns the live list, or the hypnotised one, in list order and without emptied references. The
// cast is valid only while every kind a test registers is made as a RegistryZombie.
std::vector<RegistryZombie*> Live(RegistryFixture& f, bool hyp = false) {
    std::vector<RegistryZombie*> out;
    for (auto& r : hyp ? f.zm->hypnoZombies : f.zm->zombies)
        if (r) out.push_back(static_cast<RegistryZombie*>(r.Get()));
    return out;
}
}  // namespace

// A wave zombie enters at x 8.2 on its lane's height; a kind that needs dry land is put on a dry
// lane even when the wave asked for a water lane.
TEST(ZombieSpawn, WaveZombiesEnterOnTheirLaneAtTheStreet) {
    RegistryFixture f;
    f.RegisterKinds({ZombieType::NormalZombie, ZombieType::BalloonZombie});
    f.Yard();
    // Lanes 2 and 3 become water, leaving 0, 1 and 4 dry.
    for (Grid* g : f.maps->GetMap(0)->GridList()) g->isWaterGrid = g->Point.y == 2 || g->Point.y == 3;
    for (int i = 0; i < 10; ++i) {
        // The balloon asks for water lane 2 and has to be moved to a dry lane; the normal zombie
        // asks for water lane 3 and must stay there. Ten rounds of both give the 20 zombies
        // counted below.
        ASSERT_TRUE(f.zm->UpdateZombie(ZombieType::BalloonZombie, eng::Vec2{0, 0}, 2));
        ASSERT_TRUE(f.zm->UpdateZombie(ZombieType::NormalZombie, eng::Vec2{0, 0}, 3));
    }
    ASSERT_EQ(f.zm->zombies.size(), 20u);
    for (RegistryZombie* z : Live(f)) {
        ASSERT_NE(z->CurrGrid(), nullptr);
        const int lane = z->CurrLine();
        if (z->tmpl == "BalloonZombie")
            EXPECT_TRUE(lane != 2 && lane != 3) << lane;
        else
            EXPECT_EQ(lane, 3);
        EXPECT_FLOAT_EQ(z->Position().x, 8.2f);
        EXPECT_FLOAT_EQ(z->Position().y, f.Cell(0, lane)->Position.y);
    }
    // Both refusals return false and leave the list at 20: the first kind cannot be made, the
    // second has no yard at its point.
    EXPECT_FALSE(f.zm->UpdateZombie(ZombieType::FlagConeZombie, eng::Vec2{0, 0}, 1));
    EXPECT_FALSE(f.zm->UpdateZombie(ZombieType::NormalZombie, eng::Vec2{100, 100}, -1))
        << "a point on no yard";
    EXPECT_EQ(f.zm->zombies.size(), 20u);
}

// Big-wave risings: each gravestone cell raises a zombie that is registered at once but waits
// below the cell, shows the hand for 1 s, climbs, and is set up for play once it stands on the
// cell; from open water it rises after 0.4 s and ends swimming. The same with the rising effect
// (hand, dirt, mask) in the game's templates and without it.
class ZombieRising : public testing::TestWithParam<bool> {};

TEST_P(ZombieRising, GravesAndWaterRaiseZombies) {
    RegistryFixture f;
    const bool withEffect = GetParam();
    // Has to precede the risings, since registration is what gives the effect's template something
    // to build. The last check of the test confirms which of the two runs this is.
    if (withEffect) ZombieOutGround::RegisterClass(f.h.world());
    f.RegisterKinds({ZombieType::NormalZombie, ZombieType::SwampNormal});
    f.Yard();
    Grid* grave = f.Cell(6, 1);
    grave->HaveGraveStone(true);
    Grid* water = f.Cell(7, 3);
    water->isWaterGrid = true;
    // One kind per list, one grave, one water cell and one water riser leave nothing to chance in
    // who rises where.
    f.lv->GraveZombie = {ZombieType::NormalZombie};
    f.lv->WaterZombie = {ZombieType::SwampNormal};
    f.lv->WaterZombieNum = 1;

    f.maps->AllGraveOutZombie();
    f.maps->AllMapWaterOutZombie();
    // The graves are run before the water, so the grave riser is first in the list. The indexes
    // below depend on that order.
    std::vector<RegistryZombie*> risen = Live(f);
    ASSERT_EQ(risen.size(), 2u);
    RegistryZombie* fromGrave = risen[0];
    RegistryZombie* fromWater = risen[1];
    EXPECT_EQ(fromWater->tmpl, "SwampZombie");
    for (RegistryZombie* z : risen) {
        EXPECT_FALSE(z->capsuleCollider2D->enabled()) << "takes no part while rising";
        EXPECT_TRUE(z->IsOVer);
    }
    // That is 391, one above the 390 that the highest order number gives a walking zombie on lane
    // 1.
    EXPECT_EQ(fromGrave->SortOrder(), 1 * 200 + 191);
    EXPECT_LT(fromGrave->Position().y, grave->Position.y - 2.0f);
    EXPECT_FLOAT_EQ(fromGrave->Position().x, grave->Position.x);

    // 0.7 s lies between the two delays: the water riser has been climbing since 0.4 s, while the
    // grave riser still waits for its 1 s to pass.
    f.h.StepSeconds(0.7f);
    EXPECT_GT(fromWater->Position().y, water->Position.y - 2.5f) << "water risers climb after 0.4 s";
    EXPECT_LT(fromGrave->Position().y, grave->Position.y - 2.4f) << "the hand shows for 1 s first";
    // 1.9 s in total, enough for both to arrive and be set up.
    f.h.StepSeconds(1.2f);
    for (RegistryZombie* z : risen) {
        EXPECT_TRUE(z->capsuleCollider2D->enabled());
        EXPECT_FALSE(z->IsOVer);
    }
    EXPECT_EQ(fromGrave->CurrGrid(), grave);
    EXPECT_FLOAT_EQ(fromGrave->Position().y, grave->Position.y);
    // Integer division drops the order number, so 301 to 390 all give 3.
    EXPECT_EQ(fromGrave->SortOrder() / 100, 1 * 2 + 1) << "drawn in its lane's zombie band";
    EXPECT_TRUE(fromWater->InWater());
    EXPECT_EQ(fromWater->CurrLine(), 3);
    EXPECT_FALSE(fromGrave->InWater());
    EXPECT_EQ(GameConf::Get().ZombieOutGround.HasBuilder(), withEffect);
}

// A rise asked for off the cell's centre happens there: the zombie climbs at that x and is set
// up there, with no sideways jump when it is up.
TEST_P(ZombieRising, RisesAtTheXItWasAskedFor) {
    RegistryFixture f;
    const bool withEffect = GetParam();
    if (withEffect) ZombieOutGround::RegisterClass(f.h.world());
    f.RegisterKinds({ZombieType::NormalZombie});
    f.Yard();
    Grid* g = f.Cell(4, 2);
    const float askedX = g->Position.x + 0.45f;
    ZombieBase* z = f.zm->OutGround(ZombieType::NormalZombie, {askedX, g->Position.y + 0.2f}, "", true, false,
                                    false, false);
    ASSERT_NE(z, nullptr);
    for (int i = 0; i < 250 && z->IsOVer; ++i) {
        EXPECT_NEAR(z->Position().x, askedX, 1e-4f) << "frame " << i;
        f.h.StepFrames(1);
    }
    EXPECT_FALSE(z->IsOVer) << "up and in play";
    EXPECT_NEAR(z->Position().x, askedX, 0.02f) << "no jump once it is up";
    EXPECT_FLOAT_EQ(z->Position().y, g->Position.y) << "on the cell's height";
    EXPECT_EQ(z->CurrGrid(), g);
}

INSTANTIATE_TEST_SUITE_P(ZombieSpawn, ZombieRising, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             // Names the two runs after the parameter, so a failure shows whether
                             // the effect was present.
                             return std::string(info.param ? "WithRisingEffect" : "WithoutEffect");
                         });

TEST(ZombieSpawn, AHypnotisedRiserStaysOnThePlantsSide) {
    RegistryFixture f;
    f.RegisterKinds({ZombieType::NormalZombie});
    f.Yard();
    Grid* g = f.Cell(3, 2);
    // The riser is asked for as hypnotised, so it goes straight into hypnoZombies and never shows
    // up as a live zombie, neither while rising nor after.
    ZombieBase* z = f.zm->OutGround(ZombieType::NormalZombie, g->Position, "", false, true, true, false);
    ASSERT_NE(z, nullptr);
    EXPECT_TRUE(z->isHypno);
    EXPECT_EQ(Live(f, true).size(), 1u);
    EXPECT_TRUE(f.zm->zombies.empty());
    // Long enough to finish rising. The set-up at the end must not put the zombie back on the
    // attacking side, so the same checks are repeated.
    f.h.StepSeconds(1.5f);
    EXPECT_TRUE(z->isHypno) << "hypnotised again once set up";
    EXPECT_TRUE(z->needHypnoPurple);
    EXPECT_EQ(Live(f, true).size(), 1u);
    EXPECT_TRUE(f.zm->zombies.empty());
}

// The console's summon offers nothing: it answers "Summon暂不可用" and makes, registers and
// sends nothing, on either of its forms. The game's own callers summon through SummonOnCell.
TEST(ZombieSpawn, TheConsolesSummonOnlyAnswersThatItIsNotAvailable) {
    RegistryFixture f;
    f.RegisterKinds({ZombieType::NormalZombie});
    f.Yard();
    f.Host();
    test::NetCapture net(f.h.world());
    Grid* g = f.Cell(6, 2);
    EXPECT_STREQ(f.zm->SummonZombie(ZombieType::NormalZombie, g), "Summon暂不可用");
    EXPECT_STREQ(f.zm->SummonZombie(ZombieType::NormalZombie, 2, g->Position), "Summon暂不可用");
    EXPECT_STREQ(f.zm->SummonZombie(ZombieType::NormalZombie, nullptr), "Summon暂不可用");
    f.h.StepFrames(2);
    EXPECT_TRUE(f.zm->zombies.empty());
    EXPECT_TRUE(net.Sent<net::HostMsg::SpawnZombie>().empty());

    ZombieBase* z = f.zm->SummonOnCell(ZombieType::NormalZombie, g);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->CurrGrid(), g);
    EXPECT_EQ(f.zm->zombies.size(), 1u);
    EXPECT_EQ(net.Sent<net::HostMsg::SpawnZombie>().size(), 1u) << "announced like a card's zombie";
    EXPECT_EQ(f.zm->SummonOnCell(ZombieType::FlagConeZombie, g), nullptr);
    EXPECT_EQ(f.zm->SummonOnCell(ZombieType::NormalZombie, nullptr), nullptr);
}

TEST(ZombieSpawn, PreviewZombiesStandIdleUntilCleared) {
    RegistryFixture f;
    f.RegisterKinds({ZombieType::NormalZombie, ZombieType::ConeZombie});
    f.Yard();
    // The third kind cannot be made by the factory, so two zombies are expected from three
    // entries.
    f.lv->ZombieTypes = {{ZombieType::NormalZombie, ZombieType::ConeZombie, ZombieType::FlagConeZombie}};
    f.zm->ShowZombie();
    ASSERT_EQ(f.zm->zombies.size(), 2u) << "the kind without a class is left out";
    for (RegistryZombie* z : Live(f)) {
        EXPECT_EQ(z->State(), ZombieState::Idel);
        EXPECT_GT(z->Position().x, 8.2f) << "on the street";
    }
    f.zm->ClearAllZombie();
    EXPECT_TRUE(f.zm->zombies.empty());
}

// --- coins -------------------------------------------------------------------------------------------

TEST(ZombieCoins, RollBands) {
    // Checks both ends of each band: 1 to 166 gives nothing, 167 to 186 silver, 187 to 198 gold,
    // and 199 a diamond. That is 20 + 12 + 1 = 33 paying rolls out of 199.
    RegistryFixture f;
    struct Band {
        int r;
        const char* tmpl;
    };
    const Band bands[] = {{1, nullptr},      {166, nullptr},    {167, "Silvercoin"}, {186, "Silvercoin"},
                          {187, "Goldcoin"}, {198, "Goldcoin"}, {199, "Diamond"}};
    for (const Band& b : bands) {
        const TemplateRef* t = ZombieManager::CoinOfRoll(b.r);
        EXPECT_EQ(t ? t->name() : std::string(), b.tmpl ? std::string(b.tmpl) : std::string()) << b.r;
    }
}

// Seeded rolls: an ordinary death drops a pickup about one time in six, an always-drop roll every
// time; a player-versus-player battle drops none.
TEST(ZombieCoins, SeededDropsLandAsPickups) {
    RegistryFixture f;
    // A fixed seed makes the rolls repeat from run to run, so the limits below cannot fail by
    // chance.
    f.h.world().random().InitState(2024);
    std::map<std::string, int> drops;
    // Tallies the pickups present now by template name, starting from zero each time. Emptied
    // references are skipped, and a kind that never dropped reads as 0.
    auto count = [&] {
        drops.clear();
        for (auto& c : f.pm->Coins)
            if (c) ++drops[c->gameObject()->templateName()];
    };
    for (int i = 0; i < 600; ++i) f.zm->DropCoin({static_cast<float>(i % 10) - 5.0f, 0.0f}, false);
    // Pickups are counted only after the drops have had time to land.
    f.h.StepSeconds(1.5f);
    count();
    const int ordinary = drops["Silvercoin"] + drops["Goldcoin"] + drops["Diamond"];
    EXPECT_GT(ordinary, 60);
    EXPECT_LT(ordinary, 140);  // 33 in 199 of 600 is about 100
    // Silver has 20 rolls and gold 12, so silver should lead clearly over 600 drops.
    EXPECT_GT(drops["Silvercoin"], drops["Goldcoin"]);
    // The old pickups are cleared and a frame is run before the next batch, or they would be
    // counted again.
    f.pm->ClearMoney();
    f.h.StepFrames(1);

    for (int i = 0; i < 99; ++i) f.zm->DropCoin({0.0f, 0.0f}, true);
    f.h.StepSeconds(1.5f);
    count();
    EXPECT_EQ(drops["Silvercoin"] + drops["Goldcoin"] + drops["Diamond"], 99);
    f.pm->ClearMoney();
    f.h.StepFrames(1);

    f.lv->CurrLVType = LVType::PvP;
    // Even the always-drop flag yields nothing in this mode, and the list itself must stay empty.
    for (int i = 0; i < 50; ++i) f.zm->DropCoin({0.0f, 0.0f}, true);
    f.h.StepSeconds(1.5f);
    EXPECT_TRUE(f.pm->Coins.empty());
}
