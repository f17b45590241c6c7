/*
 * Follows sun and moon pickups from their creation to their return to the pool. The sky manager
 * makes them, as drops from the sky or as suns thrown out by a plant, and the pointer, an option,
 * a tomb, a network record or their lifetime ends them. Collecting pays the purse at once; the
 * flight and fade come afterwards, so a paid pickup stays listed for a while. Online the host
 * numbers, announces and pays, and a guest can only ask. Tests that count pickups over longer
 * times set the level state to Start, which keeps the sky from adding its own.
 */
#include <gtest/gtest.h>

#include "core/EconomyFixture.h"
#include "net/NetCapture.h"

using test::EconomyFixture;

namespace {
float PickRadius(const Sun& sun) {
    // Measured from the collider's bounds, so the scale of the pickup is part of the result.
    eng::Aabb box = sun.sphereCollider->bounds();
    return (box.max.x - box.min.x) / 2.0f;
}
// Adds up the plays of several clips, because one collection may use either of two sounds. A clip
// that has not played has no entry and adds nothing.
int SoundsOf(const AudioManager& am, std::initializer_list<const char*> clips) {
    int n = 0;
    for (const char* c : clips) {
        auto it = am.EfAudioNum.find(c);
        if (it != am.EfAudioNum.end()) n += it->second;
    }
    return n;
}
}  // namespace

TEST(Sun, SizeGlowAndPickAreaFollowTheValue) {
    EconomyFixture f;
    f.Battle();
    struct Case {
        float value;
        float scale;
        float light;
        float pick;
    };
    // The scale is value / 25 and the light radius 1.6 times the scale: 50 gives 2 and 3.2. The
    // pick radius is 0.7 times the scale, 1.4 for 50, except that the small 15 keeps 0.6 instead
    // of shrinking to 0.42.
    const Case cases[] = {
        {15, 0.6f, 0.96f, 0.6f}, {25, 1, 1.6f, 0.7f}, {50, 2, 3.2f, 1.4f}, {100, 4, 6.4f, 2.8f}};
    for (const Case& c : cases) {
        f.sky->CreatePlantSun({0, 0}, c.value, true, "");
        Sun* sun = f.Suns().back();
        EXPECT_FALSE(sun->CanGet()) << "no pick area while it jumps out";
        f.h.StepSeconds(4.0f);  // grown and landed (a big one jumps higher)
        ASSERT_TRUE(sun->CanGet()) << c.value;
        EXPECT_FLOAT_EQ(sun->transform()->localScale().y, c.scale) << c.value;
        EXPECT_NEAR(sun->light2d->outerRadius(), c.light, 1e-5f) << c.value;
        EXPECT_NEAR(PickRadius(*sun), c.pick, 1e-5f) << c.value;
        EXPECT_LT(sun->transform()->position().y, 0.0f) << "lands a little below where it came out";
        EXPECT_GE(sun->transform()->position().y, -0.3f) << c.value;
    }

    // The second argument is the height at which the fall ends, here 2, and the last one chooses
    // sun or moon.
    f.sky->CreateSkySun({1, 7}, 2, false);
    Sun* moon = f.Suns().back();
    EXPECT_FALSE(moon->isSun);
    EXPECT_EQ(moon->clipController->newSprite().path, moon->MoonSprite.path);
    EXPECT_FLOAT_EQ(moon->Sunnum, 25);
    EXPECT_FLOAT_EQ(moon->transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(moon->light2d->outerRadius(), 1.6f);
    EXPECT_NEAR(PickRadius(*moon), 0.7f, 1e-5f);
    EXPECT_TRUE(moon->CanGet()) << "a sky pickup can be taken while it falls";
    f.h.StepSeconds(2.5f);
    EXPECT_NEAR(moon->transform()->position().y, 4.5f, 0.02f) << "falls one unit a second";
    // After 5.5 s an endless fall from 7 would have reached 1.5, so the exact 2 shows the stop.
    f.h.StepSeconds(3.0f);
    EXPECT_FLOAT_EQ(moon->transform()->position().y, 2.0f) << "and stops at its height";
}

TEST(Sun, SkyDropsEvery16SecondsByTheWeatherTimeAndBank) {
    struct Case {
        const char* what;
        int minute;
        int rain;
        int snow;
        SeedBankType bank;
        int expect;  // 1 sun, 0 moon, -1 nothing
    };
    // Rain or snow of 6 stops the drops on the lawn, while 5 does not. Minute 331 already counts
    // as day. At night a moon falls if the bank takes both kinds, and a bank for moons alone gets
    // nothing by day.
    const Case cases[] = {
        {"day", 600, 0, 0, SeedBankType::SunBank, 1},
        {"day from 331", 331, 0, 0, SeedBankType::SunBank, 1},
        {"rain 5", 600, 5, 0, SeedBankType::SunBank, 1},
        {"rain 6", 600, 6, 0, SeedBankType::SunBank, -1},
        {"snow 6 on the lawn", 600, 0, 6, SeedBankType::SunBank, -1},
        {"night, sun bank", 1200, 0, 0, SeedBankType::SunBank, -1},
        {"night, both", 1200, 0, 0, SeedBankType::SunAndMoonBank, 0},
        {"day, moon bank", 600, 0, 0, SeedBankType::MoonBank, -1},
    };
    for (const Case& c : cases) {
        EconomyFixture f(0.05f);
        f.lv->CurrSeedBankType = c.bank;
        f.Battle(1, c.minute);
        f.sky->DirectSetRainScale(c.rain, false);
        f.sky->DirectSetSnowScale(c.snow, false);
        // 15.9 s and then 0.2 s bracket the 16 s mark. The later 16 s end at 32.1 s, just past the
        // second drop at 32 s.
        f.h.StepSeconds(15.9f);
        EXPECT_TRUE(f.Suns().empty()) << c.what;
        f.h.StepSeconds(0.2f);
        if (c.expect < 0) {
            EXPECT_TRUE(f.Suns().empty()) << c.what;
            continue;
        }
        ASSERT_EQ(f.Suns().size(), 1u) << c.what;
        Sun* sun = f.Suns()[0];
        EXPECT_EQ(sun->isSun, c.expect == 1) << c.what;
        EXPECT_TRUE(sun->isFromSky);
        EXPECT_TRUE(sun->OwnerPlayer.empty());
        eng::Vec2 p = sun->transform()->position();
        EXPECT_GE(p.x, -6.0f) << c.what;
        EXPECT_LE(p.x, 4.5f) << c.what;
        EXPECT_NEAR(p.y, 7.2f, 0.3f) << "starts 7.2 above the yard";
        EXPECT_GE(sun->downTargetPosY, -4.4f);
        EXPECT_LE(sun->downTargetPosY, 2.6f);
        f.h.StepSeconds(16.0f);
        EXPECT_EQ(f.Suns().size(), 2u) << c.what;
    }

    // Only while fighting; the roof minds the rain only.
    EconomyFixture f(0.05f);
    f.Battle();
    f.sky->DirectSetSnowScale(6, false);
    // The answer uses the same code as the table's expect: 1 sun, 0 moon, -1 nothing. The flag
    // says whether snow counts, so snow of 6 gives -1 with it and 1 without.
    EXPECT_EQ(f.sky->SkySunKind(true), -1);
    EXPECT_EQ(f.sky->SkySunKind(false), 1);
    f.sky->DirectSetSnowScale(0, false);
    f.lvm->currLVState = LVState::Start;
    // 33 s would hold two drops in a fight, so the empty list is not just a matter of waiting too
    // briefly.
    f.h.StepSeconds(33.0f);
    EXPECT_TRUE(f.Suns().empty());
}

TEST(Sun, ThePointerRestingOnAPickupCollectsItIntoTheBank) {
    EconomyFixture f;
    f.Battle();
    f.pm->ResetSunNum();  // 50
    // Start and stop height are both 1, so the pickup hangs still and the pointer distances below
    // stay exact: 2 units for the miss, about 0.45 for the hit.
    f.sky->CreateSkySun({2, 1}, 1, true);
    Sun* sun = f.OnlySun();
    ASSERT_NE(sun, nullptr);
    f.PointAt({4, 1});  // beside it
    f.h.StepFrames(3);
    EXPECT_FALSE(sun->IsClicked());

    f.PointAt({2.4f, 1.2f});  // within 0.7 of its centre; no press needed
    f.h.StepFrames(1);
    EXPECT_TRUE(sun->IsClicked());
    EXPECT_FLOAT_EQ(f.pm->SunNum(), 75) << "paid as it is collected";
    EXPECT_EQ(SoundsOf(*f.audio, {"SunClick", "SunClickHigh"}), 1);
    EXPECT_EQ(f.sky->clickedSunNum, 1);

    f.h.StepSeconds(2.5f);  // flies to the bank's corner and fades there
    EXPECT_TRUE(f.Suns().empty());
    EXPECT_FALSE(sun->gameObject()->activeSelf());
    EXPECT_EQ(f.Parked(), 1u);
    EXPECT_EQ(f.sky->clickedSunNum, 0);
    EXPECT_FLOAT_EQ(f.pm->SunNum(), 75) << "paid once";

    // With a seed bank on screen it flies to the bank's counter.
    std::vector<eng::Vec2> path;
    GameHooks::Of(f.h.world()).seedBankCounterPos = [](bool isSun) -> std::optional<eng::Vec2> {
        return isSun ? eng::Vec2{-8, 5} : eng::Vec2{-6, 5};
    };
    f.sky->CreateSkySun({3, 0}, 0, true);
    Sun* again = f.OnlySun();
    // The same object returns, so the collected mark from its first life must have been cleared,
    // or the pointer could not take it again.
    EXPECT_EQ(again, sun) << "the pooled pickup comes back";
    f.PointAt({3, 0});
    f.h.StepFrames(1);
    ASSERT_TRUE(again->IsClicked());
    f.h.StepSeconds(1.3f);
    EXPECT_NEAR((again->transform()->position() - eng::Vec2{-8, 5}).Length(), 0.0f, 0.3f);
}

TEST(Sun, OffTheShownYardAPickupGoesAtOnceAndAMoonOfASunBankFadesWhereItLies) {
    EconomyFixture f;
    f.Battle(2);
    f.pm->ResetSunNum();                     // 50 sun, 50 moon
    f.sky->CreateSkySun({0, 32}, 31, true);  // over the second yard
    f.sky->CreateSkySun({1, 3}, 2, false);   // a moon on the shown yard; the bank uses sun only
    f.sky->CreatePlantSun({-2, 1}, 15, true, "");
    f.h.StepSeconds(1.0f);
    Sun* moon = f.Suns()[1];

    // The choice is limited to the given yard and to pickups not yet collected; with no yard there
    // is nothing to choose.
    EXPECT_EQ(f.sky->GetARandomSun(f.maps->GetMap(1)), f.Suns()[0]) << "the only one on that yard";
    EXPECT_EQ(f.sky->GetARandomSun(nullptr), nullptr);
    f.sky->CollectAllSun();
    EXPECT_EQ(f.sky->GetARandomSun(f.maps->GetMap(1)), nullptr);
    // The moon and the plant's sun are still in the list here, so the null comes from their being
    // collected and not from their being gone.
    EXPECT_EQ(f.sky->GetARandomSun(f.maps->GetMap(0)), nullptr) << "collected ones cannot be taken";
    // A sky sun is worth 25 and the plant's sun its given 15. Being off the shown yard changes how
    // a pickup leaves, not what it pays.
    EXPECT_FLOAT_EQ(f.pm->SunNum(), 50 + 25 + 15);
    EXPECT_FLOAT_EQ(f.pm->MoonNum(), 75) << "the moon still pays its purse";
    ASSERT_EQ(f.Suns().size(), 2u) << "the pickup off the shown yard left at once";
    eng::Vec2 at = moon->transform()->position();
    f.h.StepSeconds(0.1f);
    EXPECT_EQ(moon->transform()->position(), at) << "fades in place";
    f.h.StepSeconds(2.5f);
    EXPECT_TRUE(f.Suns().empty());
}

TEST(Sun, ATombDrawsAPickupInAndOnlyTheSecondReleaseOverItStillTakesIt) {
    EconomyFixture f;
    f.Battle();
    f.lvm->currLVState = LVState::Start;  // no sky drops
    f.Host();
    f.pm->ResetSunNum();
    test::NetCapture net(f.h.world());
    f.sky->CreateSkySun({-4, 5}, -4, true);
    f.sky->CreateSkySun({4, 5}, -4, true);
    Sun* drawn = f.Suns()[0];
    Sun* caught = f.Suns()[1];
    int arrived = 0;
    drawn->TombFlyToPosDes({-8, -4}, [&] { ++arrived; });
    caught->TombFlyToPosDes({8, -4}, [&] { ++arrived; });
    // The repeated call must neither restart the flight nor announce it again, which is why two
    // records are expected for three calls.
    caught->TombFlyToPosDes({8, -4}, [&] { ++arrived; });  // already drawn: nothing
    auto flights = net.Sent<net::HostMsg::ClickedSun>();
    ASSERT_EQ(flights.size(), 2u);
    // A tomb flight travels in the same record as a collection; FlyPos tells them apart and makes
    // the position count.
    EXPECT_TRUE(flights[0].FlyPos);
    EXPECT_EQ(flights[0].pos, (eng::Vec2{-8, -4}));

    // Resting on it or one release does not take it; the second release does.
    f.h.StepFrames(2);
    eng::Vec2 at = caught->transform()->position();
    f.PointAt(at);
    f.h.StepFrames(1);
    EXPECT_FALSE(caught->IsClicked());
    // The pickup is moving, so its screen position is worked out again before each press and
    // release. A position taken once could miss it by the next frame.
    f.h.PointerDown(eng::Camera::Main()->WorldToScreen(caught->transform()->position()));
    f.h.StepFrames(1);
    f.h.PointerUp(eng::Camera::Main()->WorldToScreen(caught->transform()->position()));
    f.h.StepFrames(1);
    EXPECT_FALSE(caught->IsClicked());
    f.h.PointerDown(eng::Camera::Main()->WorldToScreen(caught->transform()->position()));
    f.h.StepFrames(1);
    f.h.PointerUp(eng::Camera::Main()->WorldToScreen(caught->transform()->position()));
    f.h.StepFrames(1);
    EXPECT_TRUE(caught->IsClicked());
    EXPECT_FLOAT_EQ(f.pm->SunNum(), 75);

    f.h.StepSeconds(3.0f);
    // Catching a pickup cancels its arrival callback. Of the two flights just the drawn one adds
    // to the count, giving 1 and not 2.
    EXPECT_EQ(arrived, 1) << "the drawn-in pickup reached the tomb; the caught one did not";
    EXPECT_TRUE(f.Suns().empty());
    EXPECT_FLOAT_EQ(f.pm->SunNum(), 75) << "the tomb's pickup pays nobody";
}

TEST(Sun, AutoCollectionPaysWhatFallsAndGrowsAndTheSlowOptionWhatTimesOut) {
    EconomyFixture f;
    f.Battle();
    f.lvm->currLVState = LVState::Start;  // no sky drops
    f.pm->ResetSunNum();
    f.sky->SunAutoCollect = true;
    f.sky->CreateSkySun({0, 5}, 0, true);
    // Checked without stepping a frame, so the collection has to happen inside the creating call.
    // The plant's sun needs the half second below, because it must grow first.
    EXPECT_TRUE(f.Suns()[0]->IsClicked()) << "a sky sun is collected as it appears";
    f.sky->CreatePlantSun({1, 0}, 50, true, "");
    Sun* plantSun = f.Suns().back();
    EXPECT_FALSE(plantSun->IsClicked()) << "a plant's sun once it has grown";
    f.h.StepSeconds(0.5f);
    EXPECT_TRUE(plantSun->IsClicked());
    EXPECT_FLOAT_EQ(f.pm->SunNum(), 50 + 25 + 50);
    // Lets the two collected suns finish their flight before the next part makes new ones.
    f.h.StepSeconds(2.0f);

    f.sky->SunAutoCollect = false;
    f.sky->SlowSunAutoCollect = true;
    // Four pickups start together with two lifetimes, 14 s for a plant's and 20 s for the sky's.
    // The option collects them when that time runs out: the checks at 13.9, 14.1 and 20.1 s see 0,
    // then 45, then 50 more.
    f.sky->CreateSkySun({0, 5}, 0, true);
    f.sky->CreateSkySun({-3, 5}, 0, true);
    f.sky->CreatePlantSun({1, 0}, 15, true, "");
    f.sky->CreatePlantSun({2, 0}, 30, true, "");
    f.h.StepSeconds(13.9f);
    EXPECT_FLOAT_EQ(f.pm->SunNum(), 125) << "nothing before the plant suns' 14 s";
    f.h.StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(f.pm->SunNum(), 125 + 15 + 30);
    f.h.StepSeconds(6.0f);
    EXPECT_FLOAT_EQ(f.pm->SunNum(), 125 + 15 + 30 + 25 + 25) << "and the sky suns at 20 s";
    f.h.StepSeconds(3.0f);
    EXPECT_TRUE(f.Suns().empty());
}

TEST(Sun, APickupNobodyTakesVanishesAfterItsTime) {
    struct Case {
        bool sky;
        float lifetime;
    };
    for (const Case c : {Case{true, 20.0f}, Case{false, 14.0f}}) {
        EconomyFixture f;
        f.Battle();
        f.lvm->currLVState = LVState::Start;  // no sky drops
        f.pm->ResetSunNum();
        if (c.sky)
            f.sky->CreateSkySun({0, 5}, 0, true);
        else
            f.sky->CreatePlantSun({0, 0}, 25, true, "");
        // Checks 0.1 s before and 0.1 s after the end of the lifetime, so a change of the limit in
        // either direction shows.
        f.h.StepSeconds(c.lifetime - 0.1f);
        EXPECT_EQ(f.Suns().size(), 1u) << c.lifetime;
        f.h.StepSeconds(0.2f);
        EXPECT_TRUE(f.Suns().empty()) << c.lifetime;
        // An expired pickup is parked for reuse like a collected one, and not destroyed.
        EXPECT_EQ(f.Parked(), 1u);
        EXPECT_FLOAT_EQ(f.pm->SunNum(), 50) << "nothing paid";
    }
}

TEST(Sun, TheHostNumbersAndAnnouncesPickupsAndAGuestMakesNoneOfItsOwn) {
    EconomyFixture f;
    f.Battle();
    f.lvm->currLVState = LVState::Start;  // no sky drops
    f.Host();
    test::NetCapture net(f.h.world());
    f.sky->CreateSkySun({1, 7}, -1, true);
    f.sky->CreatePlantSun({-2, 0}, 30, false, "红一");
    auto spawns = net.Sent<net::HostMsg::SpawnSun>();
    ASSERT_EQ(spawns.size(), 2u);
    EXPECT_EQ(spawns[0].OnlineId, 1);
    EXPECT_TRUE(spawns[0].isSkySun);
    // Afloat has two meanings, chosen by isSkySun: for a sky pickup it is the height where the
    // fall stops, here -1, and for a plant's it is the value, here 30.
    EXPECT_FLOAT_EQ(spawns[0].Afloat, -1);
    EXPECT_EQ(spawns[1].OnlineId, 2);
    EXPECT_EQ(spawns[1].Player, "红一");
    EXPECT_FALSE(spawns[1].isSun);
    EXPECT_FLOAT_EQ(spawns[1].Afloat, 30);
    EXPECT_EQ(f.Suns()[1]->OnlineSunId, 2);

    // Collected on the host at once by the sky: the spawn goes out before the collection.
    f.sky->SunAutoCollect = true;
    const size_t before = net.all().size();
    f.sky->CreateSkySun({1, 7}, -1, true);
    ASSERT_EQ(net.all().size(), before + 3);
    // The order matters because a guest finds a pickup by its number: a collection that arrived
    // before the spawn would name something it does not have yet. The purse record follows last.
    EXPECT_TRUE(net.all()[before].Is(net::HostMsg::SpawnSun));
    EXPECT_TRUE(net.all()[before + 1].Is(net::HostMsg::ClickedSun));
    EXPECT_TRUE(net.all()[before + 2].Is(net::HostMsg::SunNum));

    EconomyFixture g;
    g.Battle();
    g.lvm->currLVState = LVState::Start;
    g.Guest();
    test::NetCapture guestNet(g.h.world());
    g.sky->CreateSkySun({0, 7}, 0, true);
    g.sky->CreatePlantSun({0, 0}, 25, true, "");
    EXPECT_TRUE(g.Suns().empty());
    EXPECT_TRUE(guestNet.all().empty());

    // The host's records make and collect its pickups; the guest's click is only a request.
    net::NetService& svc = net::NetService::Of(g.h.world());
    // Builds the frame from the message code, so type and subtype match the record, and delivers
    // it through the same service that the guest's handlers are registered with.
    auto fromHost = [&](net::HostMsg code, const auto& record) {
        return svc.DeliverFromHost(
            0, net::Frame{net::TypeOf(code), net::SubtypeOf(code), net::NetService::Encode(record)});
    };
    EXPECT_EQ(fromHost(net::HostMsg::SpawnSun, SunSpawn{7, "", {2, 3}, true, true, 1}),
              net::Delivery::Handled);
    // The record counts as handled although nothing is made from it. With isSkySun false the -40
    // is a value and not a height, and a pickup worth nothing is refused.
    EXPECT_EQ(fromHost(net::HostMsg::SpawnSun, SunSpawn{8, "红一", {-3, 0}, true, false, -40}),
              net::Delivery::Handled);
    ASSERT_EQ(g.Suns().size(), 1u) << "a plant pickup of no value is not made";
    Sun* sun = g.Suns()[0];
    EXPECT_EQ(sun->OnlineSunId, 7);
    g.PointAt(sun->transform()->position());
    // The pointer rests on the pickup for two frames, yet one request goes out: the first one
    // marks the pickup as clicked, and that holds back the next.
    g.h.StepFrames(2);
    auto asks = guestNet.Sent<net::GuestMsg::ClickedSun>();
    ASSERT_EQ(asks.size(), 1u) << "asked once";
    EXPECT_EQ(asks[0].OnlineSunId, 7);
    EXPECT_EQ(g.Suns().size(), 1u) << "the pickup waits for the host";
    // The host's answer starts the collection, with its sound and flight. The repeated record
    // finds the pickup already collected, so the sound is still counted once.
    fromHost(net::HostMsg::ClickedSun, ClickedSun{7, false, {}});
    fromHost(net::HostMsg::ClickedSun, ClickedSun{7, false, {}});  // a repeat changes nothing
    EXPECT_EQ(SoundsOf(*g.audio, {"SunClick", "SunClickHigh"}), 1);
    g.h.StepSeconds(3.0f);
    EXPECT_TRUE(g.Suns().empty());
    EXPECT_FLOAT_EQ(g.pm->SunNum(), 0) << "a guest's purse follows the host's purse records only";

    // A request the host never answers does not keep the pickup for ever.
    fromHost(net::HostMsg::SpawnSun, SunSpawn{9, "", {2, 3}, true, true, 1});
    g.PointAt({2, 3});
    g.h.StepFrames(1);
    ASSERT_TRUE(g.Suns()[0]->IsClicked());
    EXPECT_EQ(guestNet.Sent<net::GuestMsg::ClickedSun>().size(), 2u);
    // 20.1 s is just past a sky pickup's lifetime. Being clicked must not stop that timer, or an
    // unanswered request would leave the pickup lying there.
    g.h.StepSeconds(20.1f);
    EXPECT_TRUE(g.Suns().empty());
}

TEST(Sun, TheHostPaysAGuestsClickOnlyForALiveUncollectedPickupOfAKnownGuest) {
    EconomyFixture f;
    f.Battle();
    f.Host();
    f.pm->ResetSunNum();
    // Gives a player name to connection 4 alone, so a click from connection 9 belongs to no known
    // guest.
    f.server->PlayerOf = [](net::ConnId c) { return c == 4 ? std::string("客人") : std::string(); };
    f.sky->CreateSkySun({2, 5}, 1, true);   // id 1
    f.sky->CreateSkySun({-2, 5}, 1, true);  // id 2
    test::NetCapture net(f.h.world());
    net::NetService& svc = net::NetService::Of(f.h.world());
    auto click = [&](net::ConnId from, ClickedSun record) {
        svc.DeliverFromGuest(from, net::Frame{1, 2, net::NetService::Encode(record)});
    };

    struct Case {
        const char* what;
        net::ConnId from;
        ClickedSun record;
        float sun;
    };
    // The rows share one pickup and run in order. The first four must leave it untouched so that
    // the fifth can still collect it for 50 + 25 = 75, and the sixth then finds it already taken.
    const Case cases[] = {
        {"a connection that is no admitted guest", 9, {1, false, {}}, 50},
        {"an id no pickup has", 4, {77, false, {}}, 50},
        {"id 0 (an offline pickup's)", 4, {0, false, {}}, 50},
        {"a tomb flight, which only the host starts", 4, {1, true, {-8, 0}}, 50},
        {"a proper click", 4, {1, false, {}}, 75},
        {"the same pickup again", 4, {1, false, {}}, 75},
    };
    for (const Case& c : cases) {
        click(c.from, c.record);
        EXPECT_FLOAT_EQ(f.pm->SunNum(), c.sun) << c.what;
    }
    EXPECT_EQ(net.Sent<net::HostMsg::ClickedSun>().size(), 1u) << "only the proper click is announced";
    // Both are still listed: the collected one is on its way and the other has not been touched.
    // The refused tomb request must not have marked the first as drawn in, either.
    ASSERT_EQ(f.Suns().size(), 2u);
    EXPECT_FALSE(f.Suns()[0]->isTombAbsorb);

    // In a player-versus-player battle a pickup without an owner pays the clicking guest's team.
    f.PvP({"主机"}, {"客人"});
    f.pm->ResetSunNum();
    // Pickup 2 has no owner, so the sender decides. The guest is on the second team, whose purse
    // goes from 50 to 75, while in the normal battle above the same guest's click paid the first
    // purse.
    click(4, ClickedSun{2, false, {}});
    EXPECT_FLOAT_EQ(f.pm->SunNumTeam(), 75);
    EXPECT_FLOAT_EQ(f.pm->SunNum(), 50);
}
