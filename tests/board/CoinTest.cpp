#include <gtest/gtest.h>

#include <string>

#include "board/Allcoin.h"
#include "core/GameConf.h"
#include "core/GameHooks.h"
#include "core/PlayerManager.h"
#include "core/PoolManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "support/Harness.h"

namespace {

struct CoinFixture {
    test::Harness h;
    PlayerManager* pm = h.Make<PlayerManager>("PlayerManager");
    eng::Camera* cam = nullptr;

    CoinFixture() {
        Allcoin::RegisterClass(h.world());
        eng::GameObject* c = h.world().CreateObject("Main Camera");
        cam = c->AddComponent<eng::Camera>();
        c->transform()->SetZ(-10.0f);
    }
    Allcoin* Drop(const TemplateRef& tmpl, eng::Vec2 at = {0.0f, 0.0f}) {
        eng::GameObject* obj = PoolManager::Instance().GetObj(tmpl);
        Allcoin* coin = obj ? obj->GetComponent<Allcoin>() : nullptr;
        if (coin) coin->InitForItem(at.x, at.y);
        return coin;
    }
    // The coin counter stands at this screen point.
    void CounterAt(eng::Vec2 screen) {
        GameHooks::Of(h.world()).coinbankTextPos = [screen] { return std::optional<eng::Vec2>(screen); };
    }
};

struct Kind {
    const char* name;
    TemplateRef GameConf::*tmpl;
    int money;
};
const Kind kKinds[] = {
    {"Silvercoin", &GameConf::Silvercoin, 10},
    {"Goldcoin", &GameConf::Goldcoin, 50},
    {"Diamond", &GameConf::Diamond, 1000},
};

}  // namespace

// Each kind lands, lists itself, and a press through the pointer flies it to the counter and pays
// its value exactly once, however often it is pressed.
TEST(Coin, PressedPaysItsValueOnce) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        CoinFixture f;
        eng::Ref<Allcoin> coin(f.Drop(GameConf::Get().*k.tmpl, {2.0f, 1.0f}));
        ASSERT_TRUE(coin);
        EXPECT_EQ(coin->money(), k.money);
        f.h.StepSeconds(1.5f);
        ASSERT_TRUE(coin->landed());
        ASSERT_EQ(f.pm->Coins.size(), 1u);
        EXPECT_LT(coin->transform()->position().y, 1.0f - 0.2f) << "lands below where it jumped from";

        f.h.ClickWorld(coin->transform()->position());
        ASSERT_TRUE(coin && coin->isFlying);
        coin->Collect();  // a second press
        f.h.StepSeconds(2.0f);
        EXPECT_FALSE(coin) << "gone once it reached the counter";
        EXPECT_EQ(f.pm->Money(), k.money);
        EXPECT_TRUE(f.pm->Coins.empty());
    }
}

TEST(Coin, LeftAloneGoesAfterTenSecondsUnpaid) {
    CoinFixture f;
    eng::Ref<Allcoin> coin(f.Drop(GameConf::Get().Goldcoin));
    f.h.StepSeconds(9.9f);
    EXPECT_TRUE(coin);
    f.h.StepSeconds(0.2f);
    EXPECT_FALSE(coin);
    EXPECT_EQ(f.pm->Money(), 0);
    EXPECT_TRUE(f.pm->Coins.empty());
}

// A pickup pressed shortly before its removal is due is still on its way when the removal comes:
// it pays on going, and its flight cannot pay a second time.
TEST(Coin, RemovalWhileFlyingStillPays) {
    CoinFixture f;
    f.CounterAt({0.0f, 1080.0f});  // bottom-left corner: about 22 units from the coin
    eng::Ref<Allcoin> coin(f.Drop(GameConf::Get().Diamond, {8.0f, 5.0f}));
    f.h.StepSeconds(9.8f);
    ASSERT_TRUE(coin);
    coin->Collect();
    f.h.StepSeconds(0.3f);
    EXPECT_FALSE(coin) << "removed at 10 s, before reaching the counter";
    EXPECT_EQ(f.pm->Money(), 1000);
    f.h.StepSeconds(1.0f);
    EXPECT_EQ(f.pm->Money(), 1000);
}

// Whichever of a magnet and a press comes first takes the pickup; the other does nothing.
TEST(Coin, MagnetAndPressTakeItOnce) {
    for (bool magnetFirst : {true, false}) {
        SCOPED_TRACE(magnetFirst ? "magnet first" : "press first");
        CoinFixture f;
        f.CounterAt({1900.0f, 20.0f});
        eng::Ref<Allcoin> coin(f.Drop(GameConf::Get().Silvercoin));
        f.h.StepSeconds(1.0f);
        const eng::Vec2 magnet{-3.0f, 0.0f};
        if (magnetFirst) {
            coin->DoFlytoMagnet(magnet);
            coin->Collect();
        } else {
            coin->Collect();
            coin->DoFlytoMagnet(magnet);
        }
        f.h.StepSeconds(0.1f);
        ASSERT_TRUE(coin);
        // Moving left toward the magnet, or up and right toward the counter.
        EXPECT_EQ(coin->transform()->position().x < 0.0f, magnetFirst);
        f.h.StepSeconds(2.0f);
        EXPECT_FALSE(coin);
        EXPECT_EQ(f.pm->Money(), 10);
    }
}

TEST(Coin, ClearMoneyRemovesEveryPickupUnpaid) {
    CoinFixture f;
    for (int i = 0; i < 3; ++i) f.Drop(GameConf::Get().Goldcoin, {static_cast<float>(i), 0.0f});
    f.h.StepSeconds(1.5f);
    ASSERT_EQ(f.pm->Coins.size(), 3u);
    f.pm->ClearMoney();
    f.h.StepFrames(1);
    EXPECT_TRUE(f.pm->Coins.empty());
    EXPECT_EQ(f.h.Find("Goldcoin"), nullptr);
    EXPECT_EQ(f.pm->Money(), 0);
}
