/*
 * Checks the start-up wiring of the core managers and the network paths that hang off it. Each
 * test makes its own Harness and calls CreateCoreManagers on that World before anything else,
 * because the singletons, templates and message handlers it then uses come from that call. One
 * test looks at the objects and templates, one feeds host records in as JSON frames and reads the
 * sky's state back, and one captures what the host's senders put out.
 */
#include <gtest/gtest.h>

#include "board/GobalLight.h"
#include "core/AudioManager.h"
#include "core/EFAudio.h"
#include "core/GameManager.h"
#include "core/NormalSprite.h"
#include "core/PlayerManager.h"
#include "core/PoolManager.h"
#include "core/SkyManager.h"
#include "engine/io/File.h"
#include "game/GameRoot.h"
#include "hud/SetPanel.h"
#include "net/ChatInput.h"
#include "net/NetCapture.h"
#include "net/NetService.h"
#include "net/SocketServer.h"
#include "support/Harness.h"

TEST(GameRoot, CoreManagersAreMadeOnceAndTheirTemplatesRegistered) {
    test::Harness h;
    CreateCoreManagers(h.world());
    GameManager* gm = GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    // Counted after the first call, so a duplicate made by the second would show as a higher
    // number.
    size_t objects = h.world().ObjectCount();
    CreateCoreManagers(h.world());  // a second call finds them all
    EXPECT_EQ(h.world().ObjectCount(), objects);
    EXPECT_EQ(GameManager::Instance(), gm);
    EXPECT_NE(AudioManager::Instance(), nullptr);
    EXPECT_NE(PlayerManager::Instance(), nullptr);
    EXPECT_NE(SetPanel::Instance(), nullptr);
    EXPECT_NE(ChatInput::Instance(), nullptr);
    EXPECT_NE(SocketServer::Instance(), nullptr);
    EXPECT_FALSE(SocketServer::Instance()->isServerOpen) << "offline until a game is hosted";
    ASSERT_NE(GobalLight::Instance(), nullptr);
    ASSERT_TRUE(GobalLight::Instance()->gobalLight);
    EXPECT_EQ(GobalLight::Instance()->gobalLight->kind(), eng::Light2D::Kind::Global);
    ASSERT_NE(NormalSprite::Instance(), nullptr);
    EXPECT_EQ(NormalSprite::Instance()->SeaweedSprites.size(), 3u);
    EXPECT_TRUE(
        eng::File::Exists(std::string(LAWN_SOURCE_ASSETS) + "/" + NormalSprite::Instance()->Trophy.path));

    // Pointers, so the loop checks the very refs the configs hold and not copies.
    const TemplateRef* refs[] = {&GameConf::Get().EFObj, &AudioConf::Get().EFAudio,
                                 &NormalSprite::Instance()->SpriteDisplay};
    for (const TemplateRef* t : refs) EXPECT_TRUE(t->HasBuilder()) << t->name();
    // Taking one from the pool makes the template yield a real object; HasBuilder alone only shows
    // that a builder is registered.
    eng::GameObject* sound = PoolManager::Instance().GetObj(AudioConf::Get().EFAudio);
    ASSERT_NE(sound, nullptr);
    EXPECT_NE(sound->GetComponent<EFAudio>(), nullptr);
    EXPECT_NE(sound->GetComponent<eng::AudioSource>(), nullptr);

    h.StepFrames(1);  // no profile and no dialog in this World: logged, nothing loaded
    EXPECT_FALSE(gm->LocalPlayerSave);
    EXPECT_TRUE(h.world().log().Contains("no profile"));
}

TEST(GameRoot, GuestsApplyTheHostsRecordsThroughTheHandlersTheFoldersRegistered) {
    test::Harness h;
    CreateCoreManagers(h.world());
    net::NetService& svc = net::NetService::Of(h.world());
    for (net::HostMsg c :
         {net::HostMsg::GraveStone, net::HostMsg::GridState, net::HostMsg::Portal, net::HostMsg::Weather,
          net::HostMsg::Time, net::HostMsg::MapSyn, net::HostMsg::Puddle})
        EXPECT_TRUE(svc.HasHandler(c)) << net::NameOf(c);

    SkyManager* sky = SkyManager::Instance();
    // Wraps the JSON in a frame with the message's own type and subtype, so the service has to
    // find the handler and decode the text itself.
    auto deliver = [&](net::HostMsg c, const std::string& json) {
        return svc.DeliverFromHost(0, net::Frame{net::TypeOf(c), net::SubtypeOf(c), json});
    };
    // The number is not stored as sent: 10700 leaves 700 in the sky.
    EXPECT_EQ(deliver(net::HostMsg::Time, R"({"time":10700})"), net::Delivery::Handled);
    EXPECT_EQ(sky->time, 700);
    EXPECT_EQ(deliver(net::HostMsg::Weather, R"({"RnSc":4,"SnSc":0,"isTud":false,"isFade":false})"),
              net::Delivery::Handled);
    EXPECT_EQ(sky->rainScale, 4);
    // Board records that name no cell of this (empty) board change nothing and do no harm.
    EXPECT_EQ(deliver(net::HostMsg::GraveStone, R"({"MapPos":{"x":99,"y":99},"isHave":true,"Type":1})"),
              net::Delivery::Handled);
    EXPECT_EQ(deliver(net::HostMsg::Puddle, R"({"OnlineId":3,"InitPos":{"x":0,"y":0},"MapPos":[]})"),
              net::Delivery::Handled);
    // Text where a number belongs is refused as a whole, so the 700 set earlier must still stand.
    EXPECT_EQ(deliver(net::HostMsg::Time, R"({"time":"noon"})"), net::Delivery::Malformed);
    EXPECT_EQ(sky->time, 700);
}

TEST(GameRoot, TheHostsSendersReadTheProfileNameAndTheRules) {
    test::Harness h;
    CreateCoreManagers(h.world());
    GameManager* gm = GameManager::Instance();
    // The profile starts out empty, so it needs a record before its name can be set.
    gm->LocalPlayerSave = UserSave{};
    gm->LocalPlayerSave->playerName = "阿青";
    SkyManager::Instance()->DayLightCycle = true;
    test::NetCapture net(h.world());
    // The record goes in with another name and must come out with the profile's.
    SocketServer::Instance()->SelectCard(::SelectCard{false, "someone else", 2, 0, 0});
    SocketServer::Instance()->SendCommandBag();
    ASSERT_EQ(net.Sent<net::HostMsg::SelectCard>().size(), 1u);
    EXPECT_EQ(net.Sent<net::HostMsg::SelectCard>()[0].PlayerName, "阿青");
    ASSERT_EQ(net.Sent<net::HostMsg::Commands>().size(), 1u);
    EXPECT_TRUE(net.Sent<net::HostMsg::Commands>()[0].DLiCy);
}
