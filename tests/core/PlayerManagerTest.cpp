/*
 * Pins down how the player manager stores, shows and sends its four purses, and how it holds
 * money. Offline and on a host a change is clamped and written directly, while a guest's purses
 * move through received records. The value 1000000 is a marker for infinite mode and not an
 * amount, so it passes the usual cap of 10000. In a player-versus-player level the player's name
 * picks the purse; in a normal level the first pair serves everybody.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/EconomyFixture.h"
#include "hud/SetPanel.h"
#include "net/NetCapture.h"

using test::EconomyFixture;

namespace {
// The four purse setters and getters by index: sun, moon, blue sun, blue moon.
void SetPurse(PlayerManager& pm, int i, float v) {
    switch (i) {
        case 0:
            pm.SunNum(v);
            break;
        case 1:
            pm.MoonNum(v);
            break;
        case 2:
            pm.SunNumTeam(v);
            break;
        default:
            pm.MoonNumTeam(v);
            break;
    }
}
// The order must match SetPurse, since the tests write through one and read through the other. The
// index must be 0 to 3 because it goes straight into the array.
float Purse(const PlayerManager& pm, int i) {
    const float v[] = {pm.SunNum(), pm.MoonNum(), pm.SunNumTeam(), pm.MoonNumTeam()};
    return v[i];
}
}  // namespace

TEST(PlayerManager, EveryPurseClampsAndKeepsTheInfiniteMarker) {
    EconomyFixture f;
    struct Case {
        float in;
        float stored;
        const char* text;
    };
    // 999999 drops to the cap while 1000000 is kept, so being large is not enough to count as the
    // marker. 37.9 is stored whole but shown cut to 37, and a NaN ends as 0 instead of spreading
    // into later sums.
    const Case cases[] = {{12000, 10000, "10000"},
                          {-5, 0, "0"},
                          {1000000, 1000000, "1000000"},
                          {10000, 10000, "10000"},
                          {999999, 10000, "10000"},
                          {37.9f, 37.9f, "37"},
                          {std::numeric_limits<float>::quiet_NaN(), 0, "0"}};
    for (int purse = 0; purse < 4; ++purse)
        for (const Case& c : cases) {
            SetPurse(*f.pm, purse, c.in);
            EXPECT_FLOAT_EQ(Purse(*f.pm, purse), c.stored) << "purse " << purse << " set to " << c.in;
            if (purse == 0 || purse == 1) {
                // The counters are indexed by "is sun": purse 0 gives true and purse 1 gives
                // false.
                EXPECT_EQ(f.counter[purse == 0], c.text) << c.in;
            }
        }
    // Offline the blue purse is nobody's: its changes never reach the counters.
    EXPECT_EQ(f.counterWrites[true], static_cast<int>(std::size(cases)));
    EXPECT_EQ(f.counterWrites[false], static_cast<int>(std::size(cases)));
}

TEST(PlayerManager, GainsDoubleWithTheOptionAndPaymentsDoNot) {
    EconomyFixture f;
    struct Case {
        bool getSunUp;
        float start;
        float add;
        float sun;
    };
    // With the option on, 25 counts as 50, so 100 becomes 150 and 9990 stops at the cap. A payment
    // is taken once: 100 - 100 is 0, and 50 - 100 stops at 0 instead of going negative.
    const Case cases[] = {{false, 100, 25, 125}, {true, 100, 25, 150},    {true, 100, -100, 0},
                          {true, 50, -100, 0},   {true, 9990, 25, 10000}, {false, 0, 0, 0}};
    for (const Case& c : cases) {
        f.pm->GetSunUp = c.getSunUp;
        f.pm->SunNum(c.start);
        f.pm->MoonNum(c.start);
        f.pm->AddSunNum(c.add, true);
        EXPECT_FLOAT_EQ(f.pm->SunNum(), c.sun) << c.getSunUp << " " << c.start << " + " << c.add;
        EXPECT_FLOAT_EQ(f.pm->MoonNum(), c.start) << "sun only";
    }
    f.pm->AddSunNum(std::nanf(""), true);
    EXPECT_FLOAT_EQ(f.pm->SunNum(), 0) << "a value that is no number changes nothing";
}

TEST(PlayerManager, LevelStartSetsEveryPurseAndDropsTheListeners) {
    EconomyFixture f;
    struct Case {
        int levelSun;
        bool normalSunUp;
        int start;
    };
    // The bonus depends on the level's number: the cases up to 99 gain 25, 120 gains 50 and 500
    // gains 250. With the option off the level's number is used unchanged.
    const Case cases[] = {{50, true, 75}, {120, true, 170}, {500, true, 750}, {25, true, 50},
                          {0, true, 25},  {99, true, 124},  {50, false, 50},  {120, false, 120}};
    for (const Case& c : cases) {
        EXPECT_EQ(PlayerManager::StartSun(c.levelSun, c.normalSunUp), c.start) << c.levelSun;
        f.lv->LvNormalSunNum = c.levelSun;
        f.pm->NormalSunUp = c.normalSunUp;
        f.pm->ResetSunNum();
        for (int purse = 0; purse < 4; ++purse) EXPECT_FLOAT_EQ(Purse(*f.pm, purse), c.start) << c.levelSun;
    }

    int calls = 0;
    // The listener hears both a sun gain and a moon payment. ResetSunNum drops it, so whoever
    // still needs updates after a level start has to register again.
    f.pm->AddSunNumUpdateActionListener(f.pm, [&] { ++calls; });
    f.pm->AddSunNum(25, true);
    f.pm->AddSunNum(-25, false);
    EXPECT_EQ(calls, 2) << "one call per purse change";
    f.pm->ResetSunNum();
    f.pm->AddSunNum(25, true);
    EXPECT_EQ(calls, 2) << "the old battle's cards no longer listen";

    // The settings panel's options 2 and 3 are the player manager's.
    SetPanel* panel = f.h.Make<SetPanel>("SetPanel");
    // Entries 2 and 3, counted from 0, land in NormalSunUp and GetSunUp. Writing the options reads
    // those fields afresh, which is why clearing GetSunUp directly turns entry 3 false below.
    panel->MoreOptionRead({false, false, true, true, false});
    EXPECT_TRUE(f.pm->NormalSunUp);
    EXPECT_TRUE(f.pm->GetSunUp);
    f.pm->GetSunUp = false;
    EXPECT_EQ(panel->MoreOptionWrite(), (std::vector<bool>{false, false, true, false, false}));
}

TEST(PlayerManager, InfiniteModeHoldsTheMarkerAndLeavingItFillsEveryPurse) {
    EconomyFixture f;
    f.Host();
    test::NetCapture net(f.h.world());
    f.pm->SunNum(300);
    f.pm->SunInfinite(true);
    for (int purse = 0; purse < 4; ++purse) EXPECT_FLOAT_EQ(Purse(*f.pm, purse), 1000000);
    EXPECT_EQ(f.counter[true], "无限");
    EXPECT_EQ(f.counter[false], "无限");
    auto bags = net.Sent<net::HostMsg::SunNum>();
    // Switching the mode on sends one record per purse: 1 for the 300 plus 4 markers makes 5, with
    // the blue moon last.
    ASSERT_EQ(bags.size(), 5u) << "the 300, then the marker for each purse";
    EXPECT_EQ(bags[0].sunNum, 300);
    EXPECT_EQ(bags[4].sunNum, 1000000);
    EXPECT_FALSE(bags[4].isSun);
    EXPECT_TRUE(bags[4].isBlTeam);

    f.pm->AddSunNum(-150, true);
    // The mode locks the purses, not the number in them: offline, the clamp test moves a purse
    // from 1000000 back to 10000 with a plain set. A locked change is not sent either, so the
    // count stays at 5.
    f.pm->SunNum(5);
    EXPECT_FLOAT_EQ(f.pm->SunNum(), 1000000) << "costs and gains leave the marker";
    EXPECT_EQ(net.Sent<net::HostMsg::SunNum>().size(), 5u);

    f.pm->SunInfinite(false);
    // The 300 held before the mode is not restored; leaving it fills each purse to the cap.
    for (int purse = 0; purse < 4; ++purse) EXPECT_FLOAT_EQ(Purse(*f.pm, purse), 10000);
    EXPECT_EQ(f.counter[true], "10000");
}

TEST(PlayerManager, PlayerVersusPlayerPaysAndShowsEachTeamsOwnPurse) {
    EconomyFixture f;
    f.LocalPlayer("蓝一");
    f.PvP({"红一", "红二"}, {"蓝一"});
    f.pm->ResetSunNum();  // 50 everywhere
    // Drops the writes caused by the reset, so the single write expected below is the blue payment
    // alone.
    f.counterWrites.clear();

    f.pm->AddSunNum(-50, true, "蓝一");
    EXPECT_FLOAT_EQ(f.pm->SunNumTeam(), 0);
    EXPECT_FLOAT_EQ(f.pm->SunNum(), 50);
    EXPECT_EQ(f.counter[true], "0") << "the blue player sees the blue purse";
    f.pm->AddSunNum(-20, true, "红二");
    EXPECT_FLOAT_EQ(f.pm->SunNum(), 30);
    EXPECT_EQ(f.counterWrites[true], 1) << "the red purse is not on a blue player's counter";
    f.pm->AddSunNum(25, true);  // no player: the first purse
    EXPECT_FLOAT_EQ(f.pm->SunNum(), 55);
    // An unknown name must not be handled like a missing one: no name falls back to the first
    // purse, an unknown name leaves both teams alone.
    f.pm->AddSunNum(100, true, "路人");
    f.pm->SetSunNum(100, false, "路人");
    EXPECT_FLOAT_EQ(f.pm->SunNum(), 55) << "a name on neither team changes nothing";
    EXPECT_FLOAT_EQ(f.pm->MoonNum(), 50);

    f.pm->SetSunNum(75, false, "蓝一");
    // Reading is more lenient than writing. The blue moon is now 75 and the red 50, and both the
    // empty and the unknown name read 50, the first purse.
    EXPECT_FLOAT_EQ(f.pm->GetSunNum(false, "蓝一"), 75);
    EXPECT_FLOAT_EQ(f.pm->GetSunNum(false, "红一"), 50);
    EXPECT_FLOAT_EQ(f.pm->GetSunNum(false, ""), 50);
    EXPECT_FLOAT_EQ(f.pm->GetSunNum(false, "路人"), 50);

    f.lv->CurrLVType = LVType::Normal;  // together: one purse for all
    // The blue moon still holds 75, but the team no longer matters, so the read gives the first
    // purse's 50. The gain goes there too: 55 + 10 = 65.
    EXPECT_FLOAT_EQ(f.pm->GetSunNum(false, "蓝一"), 50);
    f.pm->AddSunNum(10, true, "蓝一");
    EXPECT_FLOAT_EQ(f.pm->SunNum(), 65);
}

TEST(PlayerManager, AGuestChangesPursesOnlyThroughItsTeamsRecords) {
    EconomyFixture f;
    f.Guest();
    f.LocalPlayer("红一");
    f.PvP({"红一"}, {"蓝一"});
    test::NetCapture net(f.h.world());
    f.pm->SunNum(500);
    f.pm->AddSunNum(25, true);
    EXPECT_FLOAT_EQ(f.pm->SunNum(), 0) << "a guest's own changes are ignored";
    EXPECT_TRUE(net.all().empty());

    struct Step {
        SunNumBag bag;
        float sun, moon, blueSun;
        const char* counter;
    };
    // The rows build on each other, each giving the state after the records so far. The marker
    // names blue sun alone yet fills the red purses as well. The plain 300 then changes just its
    // own purse, leaving 1000000 standing in the others.
    const Step steps[] = {
        {{75, true, true}, 0, 0, 0, ""},                             // the other team's purse
        {{75, true, false}, 75, 0, 0, "75"},                         // own team
        {{40, false, false}, 75, 40, 0, "75"},                       // own moon
        {{20000, true, false}, 10000, 40, 0, "10000"},               // a damaged value is clamped
        {{1000000, true, true}, 1000000, 1000000, 1000000, "无限"},  // the marker: infinite mode
        {{300, true, false}, 300, 1000000, 1000000, "300"},          // a plain value ends it
    };
    for (const Step& s : steps) {
        f.pm->ClientUpdateSunNum(s.bag);
        EXPECT_FLOAT_EQ(f.pm->SunNum(), s.sun) << s.bag.sunNum;
        EXPECT_FLOAT_EQ(f.pm->MoonNum(), s.moon) << s.bag.sunNum;
        EXPECT_FLOAT_EQ(f.pm->SunNumTeam(), s.blueSun) << s.bag.sunNum;
        EXPECT_EQ(f.counter[true], s.counter) << s.bag.sunNum;
    }
    // Infinite mode is off although two purses still hold the marker value, so the flag cannot be
    // worked out from those purses.
    EXPECT_FALSE(f.pm->SunInfinite());

    // Through the handler registered for the host's code.
    net::Frame frame{1, 3, net::NetService::Encode(SunNumBag{125, true, false})};
    EXPECT_EQ(net::NetService::Of(f.h.world()).DeliverFromHost(0, frame), net::Delivery::Handled);
    EXPECT_FLOAT_EQ(f.pm->SunNum(), 125);
}

TEST(PlayerManager, MoneyClampsAndClearMoneyRemovesEveryPickup) {
    EconomyFixture f;
    int shown = -1;
    GameHooks::Of(f.h.world()).showMoney = [&](int m) { shown = m; };
    const std::pair<int, int> cases[] = {
        {-1, 0}, {0, 0}, {1234, 1234}, {9999999, 9999999}, {20000000, 9999999}};
    for (auto [in, out] : cases) {
        f.pm->Money(in);
        EXPECT_EQ(f.pm->Money(), out) << in;
        // The hook has to run inside the setter, and with the clamped amount, because it is
        // checked before a frame passes.
        EXPECT_EQ(shown, out) << in;
    }
    eng::Behaviour* a = f.h.Make<eng::Behaviour>("coin");
    eng::Behaviour* b = f.h.Make<eng::Behaviour>("coin");
    f.pm->Coins = {eng::Ref<eng::Behaviour>(a), eng::Ref<eng::Behaviour>(b)};
    f.pm->ClearMoney();
    // Gives the destruction a frame to take effect before the objects are looked up by name.
    f.h.StepFrames(1);
    EXPECT_TRUE(f.pm->Coins.empty());
    EXPECT_EQ(f.h.Find("coin"), nullptr);
}
