// The jack-in-the-box zombie from its real template and clip: the odds of its box opening by
// itself, the placer's click (a guest's click as the player of its connection), the blast and
// its radii and shares, the magnet that defuses it, its tune, and the guests' code.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/AudioConf.h"
#include "core/EFAudio.h"
#include "engine/audio/AudioSystem.h"
#include "net/NetCapture.h"
#include "net/NetRecords.h"
#include "net/NetService.h"
#include "zombies/JackboxZombie.h"
#include "zombies/YardKindsFixture.h"

namespace {
using test::YardKindsFixture;

bool Opening(YardKindsFixture& f, ZombieBase* z) { return f.Change(z) == 41; }

// How often out of `trials` one draw of the event opens the box, each trial on a fresh zombie
// standing at x with that many cell changes behind it.
int Opens(YardKindsFixture& f, int event, float x, int boomNum, bool hypno, bool placed, int trials) {
    int opens = 0;
    JackboxZombie* z = nullptr;
    for (int i = 0; i < trials; ++i) {
        if (!z) {
            z = f.Spawn<JackboxZombie>(ZombieType::JackboxZombie, f.Cell(4, 2));
            if (!z) return -1;
            if (hypno) z->Hypno(false);
            if (placed) z->PlacePlayer = "sim";
            z->transform()->SetPosition({x, z->Position().y});
        }
        z->BoomNum = boomNum;
        if (event == 1)
            z->SpecialAnimEvent1();
        else
            z->SpecialAnimEvent2();
        if (Opening(f, z)) {
            ++opens;
            z->DirectDead({});
            z = nullptr;
        }
    }
    if (z) z->DirectDead({});
    return opens;
}
}  // namespace

// Event 1 opens one time in eight for every zombie; event 2 only for wave zombies, by where it
// stands and how far it has come: never from x 3 on, 1 in (18 - cells) in [-4, 3), certain from
// 17 cells on, and certain near the house unless it changed side.
TEST(Jackbox, OpeningOdds) {
    struct Case {
        const char* name;
        int event;
        float x;
        int boomNum;
        bool hypno, placed;
        double chance;
    };
    const Case cases[] = {
        {"event1Wave", 1, 5.0f, 0, false, false, 1.0 / 8},
        {"event1Placed", 1, 0.0f, 0, false, true, 1.0 / 8},
        {"event2FarRight", 2, 3.0f, 30, false, false, 0.0},
        {"event2NoCells", 2, 0.0f, 0, false, false, 1.0 / 18},
        {"event2TenCells", 2, 0.0f, 10, false, false, 1.0 / 8},
        {"event2Sixteen", 2, -3.9f, 16, false, false, 1.0 / 2},
        {"event2Seventeen", 2, 2.9f, 17, false, false, 1.0},
        {"event2Twenty", 2, 0.0f, 20, false, false, 1.0},
        {"event2NearTheHouse", 2, -4.1f, 0, false, false, 1.0},
        {"event2NearTheHouseHypnotised", 2, -4.1f, 0, true, false, 0.0},
        {"event2Placed", 2, 0.0f, 17, false, true, 0.0},
    };
    YardKindsFixture f;
    // A tune no voice plays is let go at once, so every fresh box would make its tune again;
    // one silent voice of the made tune, held for the whole run, keeps it.
    auto& audio = f.h.world().Service<eng::AudioSystem>();
    audio.clips().Get(AudioConf::Get().jackinthebox.name);
    const eng::VoiceId held = audio.StartVoice(AudioConf::Get().jackinthebox.name, 0.0f, true);
    const int trials = 720;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int opens = Opens(f, c.event, c.x, c.boomNum, c.hypno, c.placed, trials);
        const double want = c.chance * trials;
        const double sigma = std::sqrt(trials * c.chance * (1.0 - c.chance));
        EXPECT_NEAR(opens, want, 4.0 * sigma + 0.5);
    }
    audio.StopVoice(held);
}

// A placed zombie opens for its placer's click only; a wave zombie for nobody's. A guest's click
// counts as the click of the player its connection belongs to, whatever name the record carries.
TEST(Jackbox, OnlyItsPlacersClickOpensIt) {
    YardKindsFixture f;
    auto* wave = f.Spawn<JackboxZombie>(ZombieType::JackboxZombie, f.Cell(6, 1));
    auto* placed = f.Spawn<JackboxZombie>(ZombieType::JackboxZombie, f.Cell(6, 3));
    ASSERT_TRUE(wave && placed);
    placed->PlacePlayer = "Alice";
    for (const char* who : {"sim", "", "Bob"}) wave->ClickEvent(who);
    EXPECT_FALSE(Opening(f, wave));
    placed->ClickEvent("Bob");
    EXPECT_FALSE(Opening(f, placed));
    placed->ClickEvent("Alice");
    EXPECT_TRUE(Opening(f, placed));

    f.Host();
    f.server->PlayerOf = [](net::ConnId c) { return c == 3 ? std::string("Alice") : std::string("Bob"); };
    net::NetService& svc = net::NetService::Of(f.h.world());
    auto click = [&](JackboxZombie* z, net::ConnId conn, const char* name) {
        SynItem syn;
        syn.OnlineId = z->OnlineId;
        syn.Type = 2;
        syn.name = name;
        syn.SynCode = {3, 0, 0, 0};
        svc.DeliverFromGuest(conn, {net::TypeOf(net::GuestMsg::SynBag), net::SubtypeOf(net::GuestMsg::SynBag),
                                    net::NetService::Encode(syn)});
    };
    auto* alices = f.Spawn<JackboxZombie>(ZombieType::JackboxZombie, f.Cell(7, 0));
    ASSERT_NE(alices, nullptr);
    alices->PlacePlayer = "Alice";
    click(alices, 4, "Alice");  // Bob's connection, Alice's name
    EXPECT_FALSE(Opening(f, alices)) << "a forged name opens nothing";
    test::NetCapture net(f.h.world());
    click(alices, 3, "Bob");  // Alice's connection
    EXPECT_TRUE(Opening(f, alices));
    bool sent = false;
    for (const SynItem& s : net.Sent<net::HostMsg::SynBag>())
        sent = sent || (s.OnlineId == alices->OnlineId && s.SynCode == std::array<int, 4>{2, 0, 0, 0});
    EXPECT_TRUE(sent) << "the host tells the guests the box opens";
}

// The blast: plants of the side it attacks closer than 2.25, zombies of the other side closer
// than 2.6, 1800 each from a wave zombie; a placed one shares 1800 among the zombies it hits and
// among the zombie side's plants, while ordinary plants take it whole.
TEST(Jackbox, BlastRadiiAndShares) {
    for (bool placedBox : {false, true}) {
        SCOPED_TRACE(placedBox ? "placed" : "wave");
        YardKindsFixture f;
        Grid* at = f.Cell(4, 2);
        auto* z = f.Spawn<JackboxZombie>(ZombieType::JackboxZombie, at);
        ASSERT_NE(z, nullptr);
        if (placedBox) z->PlacePlayer = "sim";
        std::vector<PlantBase*> near = {f.Plant(PlantType::WallNut, f.Cell(3, 2)),   // 1.36
                                        f.Plant(PlantType::WallNut, f.Cell(4, 1)),   // 1.63
                                        f.Plant(PlantType::WallNut, f.Cell(5, 3))};  // 2.12
        PlantBase* tomb = f.Plant(PlantType::MoonTombStone, f.Cell(3, 3));           // 2.12
        PlantBase* far = f.Plant(PlantType::WallNut, f.Cell(2, 2));                  // 2.72
        PlantBase* ownSide = f.Plant(PlantType::WallNut, f.Cell(5, 2));
        ownSide->isHypno = true;
        ASSERT_TRUE(tomb && far && near[2]);
        ASSERT_TRUE(tomb->IsZombiePlant());
        std::vector<ZombieBase*> turned;
        for (float dx : {1.0f, 2.5f, 2.7f}) {
            ZombieBase* b = f.Spawn(ZombieType::BucketZombie, at);
            b->Hypno(false);
            b->transform()->SetPosition(at->Position + eng::Vec2{dx, 0.0f});
            turned.push_back(b);
        }
        ZombieBase* friendNear = f.Spawn(ZombieType::NormalZombie, at, 0.5f);
        const float nutHp = far->Hp();
        z->PopClip();
        z->SpecialAnimEvent4();
        for (PlantBase* p : near) EXPECT_FLOAT_EQ(p->Hp(), nutHp - 1800) << "whole, placed or not";
        EXPECT_FLOAT_EQ(far->Hp(), nutHp) << "beyond 2.25";
        EXPECT_FLOAT_EQ(ownSide->Hp(), nutHp) << "of its own side";
        if (placedBox) {
            EXPECT_FLOAT_EQ(tomb->Hp(), 500 - 1800 / 4) << "a quarter: four plants were in reach";
            EXPECT_EQ(turned[0]->Hp(), 1370 - 900) << "half: two zombies were in reach";
            EXPECT_EQ(turned[1]->Hp(), 1370 - 900);
        } else {
            EXPECT_TRUE(tomb->isDead());
            EXPECT_LE(turned[0]->Hp(), 0);
            EXPECT_LE(turned[1]->Hp(), 0);
        }
        EXPECT_EQ(turned[2]->Hp(), 1370) << "beyond 2.6";
        EXPECT_EQ(friendNear->Hp(), 270) << "of its own side";
        EXPECT_LE(z->Hp(), 0) << "it dies with its box";
    }
}

// Opened, the box plays its clip: the surprise, then the blast, then the zombie is gone and the
// blast's effects play.
TEST(Jackbox, TheOpeningClipEndsInTheBlast) {
    YardKindsFixture f;
    auto* z = f.Spawn<JackboxZombie>(ZombieType::JackboxZombie, f.Cell(5, 2));
    PlantBase* nut = f.Plant(PlantType::WallNut, f.Cell(4, 2));
    ASSERT_TRUE(z && nut);
    eng::Ref<JackboxZombie> ref = z;
    const float x = z->Position().x;
    z->PopClip();
    EXPECT_FALSE(z->anCanMove);
    EXPECT_TRUE(f.StepUntil([&] { return !ref; }, 3.0f)) << "gone after the blast";
    EXPECT_FLOAT_EQ(nut->Hp(), nut->MaxHp() - 1800);
    EXPECT_NEAR(ref ? ref->Position().x : x, x, 1e-4f) << "it stood while the box opened";
}

// A magnet takes the box: box and crank vanish, hit points fall to 270 but never rise to it, and
// the box never opens after.
TEST(Jackbox, AMagnetDefusesItAndNeverHealsIt) {
    struct Case {
        int hpBefore, hpAfter;
    };
    for (Case c : {Case{500, 270}, Case{271, 270}, Case{100, 100}}) {
        SCOPED_TRACE(c.hpBefore);
        YardKindsFixture f;
        auto* z = f.Spawn<JackboxZombie>(ZombieType::JackboxZombie, f.Cell(5, 2));
        ASSERT_NE(z, nullptr);
        z->Hp(c.hpBefore);
        ZombiePart box = z->GetEquipSprite(true);
        EXPECT_TRUE(box);
        EXPECT_EQ(z->Hp(), c.hpAfter);
        EXPECT_FALSE(z->jackBox.Shown());
        EXPECT_FALSE(z->jackBoxHandle.Shown());
        EXPECT_FALSE(z->GetEquipSprite(false)) << "nothing more to take";
        z->transform()->SetPosition({-5.0f, z->Position().y});
        for (int i = 0; i < 200; ++i) {
            z->SpecialAnimEvent1();
            z->SpecialAnimEvent2();
        }
        EXPECT_FALSE(Opening(f, z)) << "defused";
    }
    // the real magnet-shroom, at night
    YardKindsFixture f;
    f.sky->DirectSetTime(0, false);
    PlantBase* magnet = f.Plant(PlantType::Magnetshroom, f.Cell(2, 2));
    ASSERT_NE(magnet, nullptr);
    if (magnet->isSleeping) magnet->GoAwake(false);
    auto* z = f.Spawn<JackboxZombie>(ZombieType::JackboxZombie, f.Cell(5, 2));
    ASSERT_NE(z, nullptr);
    z->Dizzy(600, true);  // held, so that its walk draws nothing meanwhile
    ASSERT_TRUE(f.StepUntil([&] { return !z->HasBox(); }, 5.0f)) << "pulled off";
    EXPECT_EQ(z->Hp(), 270);
}

// The tune plays while it walks in a fight and stops at its death, but only while its sound
// object still plays the tune.
TEST(Jackbox, TheTuneStopsWithItsZombie) {
    for (bool reused : {false, true}) {
        SCOPED_TRACE(reused ? "sound reused" : "tune playing");
        YardKindsFixture f;
        auto* z = f.Spawn<JackboxZombie>(ZombieType::JackboxZombie, f.Cell(5, 2));
        ASSERT_NE(z, nullptr);
        ASSERT_TRUE(z->fAudio) << "the tune plays";
        eng::Ref<EFAudio> tune = z->fAudio;
        EXPECT_EQ(tune->PlayClipName, AudioConf::Get().jackinthebox.name);
        if (reused) tune->PlayClipName = AudioConf::Get().explosion.name;
        z->DirectDead({});
        EXPECT_EQ(static_cast<bool>(tune), reused)
            << "closed (back in the pool) unless it plays another clip";
    }
}

// A guest's box never opens by itself or by a click; the host's code opens it, and the clip's
// blast follows there too.
TEST(Jackbox, AGuestOpensOnTheHostsCode) {
    YardKindsFixture f;
    auto* z = f.Spawn<JackboxZombie>(ZombieType::JackboxZombie, f.Cell(5, 2));
    ASSERT_NE(z, nullptr);
    z->PlacePlayer = "sim";
    z->transform()->SetPosition({-5.0f, z->Position().y});
    f.Guest();
    for (int i = 0; i < 100; ++i) {
        z->SpecialAnimEvent1();
        z->SpecialAnimEvent2();
    }
    z->ClickEvent("sim");
    EXPECT_FALSE(Opening(f, z));
    SynItem syn;
    syn.OnlineId = z->OnlineId;
    syn.Type = 2;
    syn.SynCode = {2, 0, 0, 0};
    z->OnlineSynZombie(syn);
    EXPECT_TRUE(Opening(f, z));
    EXPECT_FALSE(z->anCanMove);
}
