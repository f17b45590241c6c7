// A host and two guests, three whole games in one process over loopback: chat lines typed into
// each chat box reach the others under their author's name, and whispers reach their addressee
// alone, the host's, a guest's to the host and a guest's to another guest (passed on by the host).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameManager.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/GameRoot.h"
#include "hud/UIManager.h"
#include "net/ChatInput.h"
#include "net/ChatText.h"
#include "net/LanPeers.h"
#include "net/SocketClient.h"
#include "net/SocketServer.h"
#include "support/Harness.h"

namespace {

// One whole game with its own world, entered under the given player name. Several peers share the
// process, and Instance() lookups follow the current world, so each method makes its own world
// current first and leaves it current on return.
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
    // Types the line as a player would: open the box, fill it, press Return. Only this peer's
    // frames are stepped, so the others receive nothing until a later step of all three.
    void Say(const std::string& text) {
        h.world().MakeCurrent();
        UIManager* ui = UIManager::Instance();
        ui->SetIsChatBoxOpen(true);
        h.StepFrames(1);
        ui->chatInput->SetText(text);
        h.KeyDown(SDLK_RETURN);
        h.StepFrames(1);
    }
    std::vector<std::string> Log() {
        h.world().MakeCurrent();
        std::vector<std::string> out;
        for (const auto& ref : ChatTextGroup::Instance()->chatTexts)
            if (ChatText* t = ref.Get()) out.push_back(t->text->text());
        return out;
    }
    // Compares whole lines, author prefix included: "大家好" alone would not match "<客一>大家好".
    bool Has(const std::string& line) {
        for (const std::string& l : Log())
            if (l == line) return true;
        return false;
    }
};

TEST(ChatLan, LinesCrossEveryPeerAndWhispersReachOnlyTheirAddressee) {
    Peer host("主机"), one("客一"), two("客二");
    // Steps all three games together until done() holds or the time runs out, returning whether it
    // held. The predicates switch the current world, so code after a call must select its world
    // again.
    auto until = [&](auto done, double seconds = 10.0) {
        return test::StepUntil({&host.h, &one.h, &two.h}, done, seconds);
    };
    host.h.world().MakeCurrent();
    // Port 0 lets the system pick a free port; the guests join on the one returned.
    auto port = SocketServer::Instance()->StartServer("127.0.0.1", 0);
    ASSERT_TRUE(port);
    // The guests join in turn, each online before the next starts, so 客一 is already there to see
    // 客二 announced.
    for (Peer* guest : {&one, &two}) {
        guest->h.world().MakeCurrent();
        SocketClient::Instance()->JoinGame("127.0.0.1", *port);
        ASSERT_TRUE(until([&] {
            guest->h.world().MakeCurrent();
            return SocketClient::Instance()->online();
        }));
    }
    ASSERT_TRUE(until([&] { return host.Has("客二加入了游戏") && one.Has("客二加入了游戏"); }))
        << "joins are announced on every peer";

    one.Say("大家好");
    EXPECT_TRUE(one.Has("<客一>大家好")) << "shown on its sender at once";
    ASSERT_TRUE(until([&] { return host.Has("<客一>大家好") && two.Has("<客一>大家好"); }));
    host.Say("欢迎");
    ASSERT_TRUE(until([&] { return one.Has("<主机>欢迎") && two.Has("<主机>欢迎"); }));

    const std::string toTwo = "玩家客一悄悄对你说:只给客二";
    // The whisper ends at the next space: of "只给客二 多余" only "只给客二" is expected in both the reply
    // and the delivered line.
    one.Say("/msg 客二 只给客二 多余");
    EXPECT_TRUE(one.Has("你悄悄对玩家客二说:只给客二"));
    ASSERT_TRUE(until([&] { return two.Has(toTwo); }));
    const std::string toHost = "玩家客二悄悄对你说:给主机";
    two.Say("/msg 主机 给主机");
    ASSERT_TRUE(until([&] { return host.Has(toHost); }));
    const std::string toOne = "玩家主机悄悄对你说:给客一";
    host.Say("/msg 客一 给客一");
    ASSERT_TRUE(until([&] { return one.Has(toOne); }));
    // A little longer for anything that went astray.
    until([] { return false; }, 0.5);
    // The host passes this whisper on, yet its own log must not show it.
    EXPECT_FALSE(host.Has(toTwo));
    EXPECT_FALSE(one.Has(toHost) || two.Has(toHost));
    EXPECT_FALSE(two.Has(toOne) || host.Has(toOne));
    EXPECT_FALSE(one.Has(toTwo)) << "the sender sees its own reply, not the whisper";

    two.h.world().MakeCurrent();
    SocketClient::Instance()->CloseClient();
    ASSERT_TRUE(until([&] { return host.Has("客二退出了游戏") && one.Has("客二退出了游戏"); }));
    host.h.world().MakeCurrent();
    SocketServer::Instance()->CloseServer();
    // The result is not asserted, so a timeout here does not fail the test.
    until([&] {
        one.h.world().MakeCurrent();
        return !SocketClient::Instance()->online();
    });
}

}  // namespace
