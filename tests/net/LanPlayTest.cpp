// Two whole games in one process, a host and a guest over loopback, driven as players drive
// them: the guest joins through the join dialog, follows the host into level 1-1, holds the
// host's start button back until it is ready, places a plant and picks up a sun through the host,
// and leaves by its pause panel while the host plays on.
#include <gtest/gtest.h>

#include <string>

#include "board/MapBase.h"
#include "core/GameManager.h"
#include "core/Grid.h"
#include "core/LVManager.h"
#include "core/MapManager.h"
#include "core/PlayerManager.h"
#include "core/SkyManager.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "frontend/BattlePlayerList.h"
#include "frontend/LanDialogs.h"
#include "frontend/PlayerList.h"
#include "game/GameRoot.h"
#include "hud/LogPanel.h"
#include "hud/PlantCard.h"
#include "hud/SeedBank.h"
#include "hud/SeedChooser.h"
#include "hud/SetPanel.h"
#include "hud/StartButton.h"
#include "hud/UIManager.h"
#include "hud/UIPlantCardAnimation.h"
#include "hud/UIPlantCardNC.h"
#include "net/LanPeers.h"
#include "net/SocketClient.h"
#include "net/SocketServer.h"
#include "plants/PlantBase.h"
#include "plants/PlantManager.h"
#include "plants/Sun.h"
#include "support/Harness.h"
#include "zombies/ZombieManager.h"

namespace {

// One player's game: the whole scene, headless, with a profile of that name.
struct Peer {
    test::Harness h;
    explicit Peer(const std::string& name) {
        h.world().MakeCurrent();
        BuildGameScene(h.world());
        UserSave save;
        save.playerName = name;
        GameManager* gm = GameManager::Instance();
        gm->LoadSave(save, gm->SavePath + "/" + name);
        h.StepFrames(1);
    }
    template <class T>
    T* Get() {
        h.world().MakeCurrent();
        return T::Instance();
    }
    LogPanel* Box() { return Get<UIManager>()->LogPanel.Get(); }
    bool BoxShown() { return Box() && Box()->gameObject()->activeInHierarchy(); }
    std::string BoxText() { return Box() && Box()->LogText ? Box()->LogText->text() : ""; }
    std::string Tip() { return Get<PlayerList>()->Tip->text(); }
    void ClickUi(const eng::GameObject* ui) {
        h.world().MakeCurrent();
        h.Click(h.ScreenOfUI(UIPlantCardAnimation::CanvasPointOf(ui)));
    }
    void ClickWorldAt(eng::Vec2 at) {
        h.world().MakeCurrent();
        h.ClickWorld(at);
    }
    void PointAt(eng::Vec2 at) {
        h.world().MakeCurrent();
        h.PointerMove(eng::Camera::Main()->WorldToScreen(at));
    }
    int Plants() {
        int n = 0;
        for (const auto& ref : Get<PlantManager>()->plants)
            if (PlantBase* p = ref.Get(); p && p->currGrid() && !p->isDead()) ++n;
        return n;
    }
};

struct LanPlay {
    Peer host{"主机"};
    Peer guest{"客人"};
    // Generous: a sanitizer build on a busy machine takes seconds to load a level on each peer.
    template <class Done>
    bool Until(Done done, double seconds = 180.0) {
        return test::StepUntil({&host.h, &guest.h}, done, seconds);
    }
    uint16_t FreePort() {
        test::RawPeer probe;
        return probe.Listen();
    }
};

}  // namespace

TEST(LanPlay, AGuestJoinsThroughTheDialogsFollowsTheHostAndLeavesByItsPausePanel) {
    LanPlay f;
    // --- the host opens its game from the host dialog
    LanDialogs* hostDialogs = f.host.Get<LanDialogs>();
    hostDialogs->OpenHostGame();
    EXPECT_EQ(hostDialogs->IpInput->text(), "127.0.0.1");
    hostDialogs->PortInput->SetText("1024");
    hostDialogs->ConfirmOpenServer();
    EXPECT_EQ(f.host.BoxText(), "请输入正确的端口");
    EXPECT_TRUE(hostDialogs->HostGame->activeInHierarchy()) << "the dialog stays under the message";
    f.host.Box()->Confirm();
    const uint16_t port = f.FreePort();
    hostDialogs->PortInput->SetText(std::to_string(port));
    hostDialogs->ConfirmOpenServer();
    ASSERT_TRUE(f.host.Get<SocketServer>()->isServerOpen);
    EXPECT_FALSE(hostDialogs->HostGame->activeInHierarchy());
    EXPECT_EQ(hostDialogs->PortInput->text(), "45678") << "the fields are reset on closing";
    EXPECT_EQ(f.host.Tip(), "多人游戏已开启");
    EXPECT_EQ(f.host.Get<PlayerList>()->HostName->text(), "主机");

    // --- the guest joins by address and port
    EXPECT_EQ(f.guest.Tip(), "多人游戏未开启");
    LanDialogs* join = f.guest.Get<LanDialogs>();
    join->OpenJoinGame();
    join->JoinIpInput->SetText("127.0.0.1");
    join->ConfirmJoinGame();
    EXPECT_EQ(f.guest.BoxText(), "请输入正确的地址");
    f.guest.Box()->Confirm();
    join->JoinIpInput->SetText("127.0.0.1:" + std::to_string(port));
    join->ConfirmJoinGame();
    EXPECT_EQ(f.guest.BoxText(), "连接中...");
    EXPECT_FALSE(f.guest.Box()->ConfirmButton->activeInHierarchy()) << "nothing to press while connecting";
    ASSERT_TRUE(f.Until([&] { return f.guest.Get<SocketClient>()->online(); }));
    EXPECT_FALSE(f.guest.BoxShown());
    EXPECT_FALSE(join->JoinGame->activeInHierarchy());
    EXPECT_FALSE(f.guest.Get<UIManager>()->ModalBackground->activeInHierarchy());
    EXPECT_EQ(f.guest.Tip(), "已加入多人游戏");
    EXPECT_EQ(f.guest.Get<PlayerList>()->HostName->text(), "主机");
    EXPECT_EQ(f.guest.Get<PlayerList>()->Name1->text(), "客人");
    ASSERT_TRUE(f.Until([&] { return f.host.Get<PlayerList>()->Name1->text() == "客人"; }));
    EXPECT_EQ(f.host.Get<PlayerList>()->QuitButton->transform()->localScale().x, 1.0f);

    // --- the host starts level 1-1: the guest follows with its share of the slots
    f.host.Get<LVManager>()->StartGame(nullptr, 10001);
    ASSERT_TRUE(f.Until([&] { return f.guest.Get<LVManager>()->InGame(); }));
    auto chooserAtRest = [](Peer& p) {
        SeedChooser* c = p.Get<SeedChooser>();
        return c && !c->IsMoving() && c->transform()->localScale().x > 0.0f;
    };
    ASSERT_TRUE(f.Until([&] { return chooserAtRest(f.host) && chooserAtRest(f.guest); }, 30.0));
    BattlePlayerList* hostRoster = f.host.Get<BattlePlayerList>();
    ASSERT_EQ(hostRoster->guests[0].Name(), "客人");
    EXPECT_FALSE(hostRoster->CheckPrepare());
    EXPECT_EQ(f.guest.Get<BattlePlayerList>()->HostShow.Name(), "主机");

    // The guest picks the sunflower; the host's start button waits for its ready mark.
    UIPlantCardNC* sunflower = nullptr;
    for (UIPlantCardNC* c : f.guest.Get<SeedChooser>()->GetCardInfos(0))
        if (c->CardPlantType == PlantType::SunFlower) sunflower = c;
    ASSERT_NE(sunflower, nullptr);
    f.guest.ClickUi(sunflower->gameObject());
    ASSERT_TRUE(f.Until([&] {
        SeedBank* bank = f.guest.Get<SeedBank>();
        return bank->Slot(0) && bank->Slot(0)->isChoosed;
    }));
    StartButton* hostStart = f.host.Get<SeedChooser>()->startButton.Get();
    f.host.ClickUi(hostStart->gameObject());
    f.Until([] { return false; }, 0.3);
    EXPECT_FALSE(f.host.Get<LVManager>()->GameIsStart()) << "not before the guest is ready";
    f.guest.ClickUi(f.guest.Get<SeedChooser>()->startButton->gameObject());
    ASSERT_TRUE(f.Until([&] { return hostRoster->CheckPrepare(); }));
    EXPECT_EQ(hostRoster->guests[0].State->color(), BattlePlayerList::kReady);
    f.host.ClickUi(hostStart->gameObject());
    ASSERT_TRUE(f.Until(
        [&] { return f.host.Get<LVManager>()->GameIsStart() && f.guest.Get<LVManager>()->GameIsStart(); },
        30.0));

    // --- the guest plants a sunflower: it stands on both once the host placed it
    MapBase* yard = f.guest.Get<MapManager>()->GetMap(0);
    ASSERT_NE(yard, nullptr);
    Grid* cell = yard->GridList()[2 * 9 + 0];
    const float sunBefore = f.host.Get<PlayerManager>()->GetSunNum(true, "");
    PlantCard* card = f.guest.Get<SeedBank>()->Slot(0);
    f.guest.ClickUi(card->gameObject());
    f.guest.ClickWorldAt(cell->Position);
    ASSERT_TRUE(f.Until([&] { return f.host.Plants() == 1 && f.guest.Plants() == 1; }));
    EXPECT_EQ(f.host.Get<PlantManager>()->plants[0]->PlacePlayer, "客人");
    EXPECT_FLOAT_EQ(f.host.Get<PlayerManager>()->GetSunNum(true, ""), sunBefore - 50.0f);
    ASSERT_TRUE(
        f.Until([&] { return f.guest.Get<PlayerManager>()->GetSunNum(true, "") == sunBefore - 50.0f; }));

    // --- a sky sun falls on both; the guest's pointer picks it up through the host
    auto restingSun = [](Peer& p) -> Sun* {
        for (const auto& ref : p.Get<SkyManager>()->sunList)
            if (Sun* s = ref.Get(); s && s->CanGet()) return s;
        return nullptr;
    };
    ASSERT_TRUE(f.Until([&] { return restingSun(f.host) && restingSun(f.guest); }, 60.0));
    const float purse = f.host.Get<PlayerManager>()->GetSunNum(true, "");
    f.guest.PointAt(restingSun(f.guest)->transform()->position());
    ASSERT_TRUE(f.Until([&] { return f.host.Get<PlayerManager>()->GetSunNum(true, "") == purse + 25.0f; }));
    ASSERT_TRUE(f.Until([&] { return f.guest.Get<PlayerManager>()->GetSunNum(true, "") == purse + 25.0f; }));

    // --- the guest leaves by its pause panel: back at the start scene, profile intact
    f.guest.Get<UIManager>()->ShowBattleSetPanel();
    SetPanel* pause = f.guest.Get<SetPanel>();
    ASSERT_EQ(pause->ClientQuit->transform()->localScale().x, 1.0f);
    pause->DoClientQuit();
    ASSERT_TRUE(f.Until([&] { return !f.guest.Get<LVManager>()->InGame(); }));
    EXPECT_FALSE(f.guest.Get<GameManager>()->isOnline);
    EXPECT_EQ(f.guest.Get<GameManager>()->LocalPlayerSave->playerName, "客人");
    EXPECT_EQ(eng::Camera::Main()->transform()->position(), eng::Vec2(0.0f, -30.0f));
    EXPECT_FALSE(f.guest.BoxShown()) << "leaving by choice shows no message";
    // The host sees it leave and plays on.
    ASSERT_TRUE(f.Until([&] { return f.host.Get<SocketServer>()->noHostPlayerNum() == 0; }));
    EXPECT_TRUE(f.host.Get<LVManager>()->GameIsStart());
    EXPECT_EQ(f.host.Plants(), 1);
    EXPECT_EQ(hostRoster->guests[0].Name(), "");
}
