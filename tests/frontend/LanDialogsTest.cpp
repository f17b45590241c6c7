// The start scene's LAN dialogs' checks, the player list's texts and the battle roster's entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "frontend/BattlePlayerList.h"
#include "frontend/LanDialogs.h"
#include "frontend/PlayerList.h"
#include "game/GameRoot.h"
#include "hud/LogPanel.h"
#include "hud/UIManager.h"
#include "net/LanPeers.h"
#include "net/NetRecords.h"
#include "net/SocketClient.h"
#include "net/SocketServer.h"
#include "support/Harness.h"

namespace {

// Walks the limits of the host check: 1024 is refused and 1025 taken, 65535 taken and 65536
// refused. Spaces around the port are dropped, a number too long for 32 bits is refused, and a
// host name fails where an IPv6 literal passes.
TEST(LanDialogs, TheHostDialogTakesAnAddressLiteralAndAPortFrom1025To65535) {
    struct Case {
        const char* ip;
        const char* port;
        bool ok;
    };
    const Case cases[] = {
        {"127.0.0.1", "1024", false},   {"127.0.0.1", "1025", true},         {"127.0.0.1", "65535", true},
        {"127.0.0.1", "65536", false},  {"127.0.0.1", "4x", false},          {"127.0.0.1", "", false},
        {"127.0.0.1", " 45678 ", true}, {"localhost", "45678", false},       {"::1", "45678", true},
        {"", "45678", false},           {"127.0.0.1", "99999999999", false},
    };
    for (const Case& c : cases) {
        // Names the row in a failure message, as the rows share one check.
        SCOPED_TRACE(std::string(c.ip) + " / " + c.port);
        EXPECT_EQ(LanDialogs::CheckHostInput(c.ip, c.port).has_value(), c.ok);
    }
}

// The join check only splits the text and reads a number, so host names pass, and in "a:123:456"
// the port is 123 and the rest is ignored.
TEST(LanDialogs, TheJoinDialogReadsTheTextBetweenTheFirstAndSecondColonAsThePort) {
    struct Case {
        const char* text;
        bool ok;
        const char* host;
        // Wide enough to hold the expected 70000 and -5 as they are; 16 unsigned bits would turn
        // them into 4464 and 65531.
        long port;
    };
    const Case cases[] = {
        {"127.0.0.1", false, "", 0},
        {"127.0.0.1:", false, "", 0},
        {"127.0.0.1:port", false, "", 0},
        {"127.0.0.1:45678", true, "127.0.0.1", 45678},
        {"my-pc:45678", true, "my-pc", 45678},
        {"a:123:456", true, "a", 123},
        {"a:70000", true, "a", 70000},  // the range is the connection's to refuse
        {"a:-5", true, "a", -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto in = LanDialogs::CheckJoinInput(c.text);
        // An ASSERT, because the result is dereferenced below; a mismatch ends the test and the
        // later rows are not run.
        ASSERT_EQ(in.has_value(), c.ok);
        // A refused row has no result to read, and its host and port columns are only fillers.
        if (!in) continue;
        EXPECT_EQ(in->host, c.host);
        EXPECT_EQ(in->port, c.port);
    }
}

// The whole scene, headless, with a profile.
struct Scene {
    test::Harness h;
    // Makes the world current before building the scene, and loads the profile before the first
    // frame so that the name dialog does not cover the dialogs under test.
    Scene() {
        h.world().MakeCurrent();
        BuildGameScene(h.world());
        UserSave save;
        save.playerName = "主机";
        GameManager* gm = GameManager::Instance();
        gm->LoadSave(save, gm->SavePath + "/主机");
        h.StepFrames(1);
    }
};

// Fails to open a server in two ways, first at the port check and then at the listener, and
// compares closing the message, which keeps the typed text, with closing the dialog, which resets
// it.
TEST(LanDialogs, ABadPortKeepsTheDialogUnderItsMessageAndEveryCloseResetsTheFields) {
    Scene s;
    LanDialogs* d = LanDialogs::Instance();
    LogPanel* box = UIManager::Instance()->LogPanel.Get();
    d->OpenHostGame();
    // A number, but below the lowest accepted port of 1025.
    d->PortInput->SetText("80");
    d->ConfirmOpenServer();
    EXPECT_EQ(box->LogText->text(), "请输入正确的端口");
    EXPECT_TRUE(d->HostGame->activeInHierarchy());
    box->Confirm();
    EXPECT_TRUE(UIManager::Instance()->IsFocused(d->HostGame.Get())) << "back in front";
    EXPECT_EQ(d->PortInput->text(), "80") << "with what was typed";
    // A port that parses but where no listener can be opened (another one holds it).
    test::RawPeer holder;
    // The holder really listens and lives until the test ends, so this port passes the text check
    // and fails only when the server tries to open it.
    const uint16_t taken = holder.Listen();
    d->IpInput->SetText("127.0.0.1");
    d->PortInput->SetText(std::to_string(taken));
    d->ConfirmOpenServer();
    EXPECT_EQ(box->LogText->text(), LanDialogs::kCannotOpen);
    // A failed opening must leave neither the server nor the game marked as running.
    EXPECT_FALSE(SocketServer::Instance()->isServerOpen);
    EXPECT_FALSE(GameManager::Instance()->isOnline);
    box->Confirm();
    d->CloseHostGame();
    EXPECT_FALSE(d->HostGame->activeInHierarchy());
    EXPECT_FALSE(UIManager::Instance()->ModalBackground->activeInHierarchy());
    // Opened again only to read the fields. The port is the telling one: it held the taken port
    // and must be back at 45678.
    d->OpenHostGame();
    EXPECT_EQ(d->IpInput->text(), "127.0.0.1");
    EXPECT_EQ(d->PortInput->text(), "45678");
}

// 70000 passes the dialog's check, so the refusal has to come from the connection, seen here as a
// join that times out after five seconds.
TEST(LanDialogs, APortNoEndpointTakesEndsWithTheJoinTimeOutAndTheDialogBack) {
    Scene s;
    LanDialogs* d = LanDialogs::Instance();
    LogPanel* box = UIManager::Instance()->LogPanel.Get();
    double now = 0.0;
    // The lambda reads the local variable by reference, so assigning to it moves the client's
    // time; the frames stepped in between let the game notice.
    SocketClient::Instance()->Clock = [&now] { return now; };
    d->OpenJoinGame();
    d->JoinIpInput->SetText("127.0.0.1:70000");
    d->ConfirmJoinGame();
    EXPECT_EQ(box->LogText->text(), "连接中...");
    // While connecting there is nothing to confirm, so the box offers only its cancel button.
    EXPECT_FALSE(box->ConfirmButton->activeInHierarchy());
    EXPECT_EQ(box->ButtonText->text(), "取消");
    s.h.StepFrames(2);
    // Just short of the limit the box must still be up; at exactly 5.0 it must be gone.
    now = 4.9;
    s.h.StepFrames(2);
    EXPECT_TRUE(box->gameObject()->activeInHierarchy());
    now = 5.0;
    s.h.StepFrames(2);
    // Removed before the test ends, because the lambda refers to a local that is destroyed before
    // the scene is.
    SocketClient::Instance()->Clock = nullptr;
    EXPECT_FALSE(box->gameObject()->activeInHierarchy());
    EXPECT_TRUE(UIManager::Instance()->IsFocused(d->JoinGame.Get()));
    EXPECT_EQ(d->JoinIpInput->text(), "127.0.0.1:70000") << "the join dialog keeps what was typed";
}

TEST(PlayerList, ShowsTheStateTheHostAndUpToThreeGuests) {
    Scene s;
    PlayerList* list = PlayerList::Instance();
    EXPECT_EQ(list->Tip->text(), "多人游戏未开启");
    EXPECT_EQ(list->QuitButton->transform()->localScale().x, 0.0f);
    // Set by hand: the list reads this flag and the records passed to it, so no server has to be
    // opened.
    GameManager::Instance()->isOnline = true;
    PlayerInfo host{"", "主机", false, false};
    std::vector<PlayerInfo> guests{{"0.5", "甲", false, true}, {"0.5", "乙", false, true}};
    list->UpdatePlayerList(&host, &guests);
    EXPECT_EQ(list->Tip->text(), "多人游戏已开启");
    EXPECT_EQ(list->HostName->text(), "主机");
    EXPECT_EQ(list->Name1->text(), "甲");
    EXPECT_EQ(list->Name2->text(), "乙");
    // With two guests the third label is blank.
    EXPECT_EQ(list->Name3->text(), "");
    EXPECT_EQ(list->QuitButton->transform()->localScale().x, 1.0f);
    // A host whose name is not the local profile's means this player has joined someone else's
    // game, which changes the tip.
    host.Name = "别人";
    list->UpdatePlayerList(&host, nullptr);
    EXPECT_EQ(list->Tip->text(), "已加入多人游戏");
    EXPECT_EQ(GameManager::Instance()->HostName, "别人");
    EXPECT_EQ(list->Name2->text(), "乙") << "without a list the guests stay";
    GameManager::Instance()->isOnline = false;
    // An empty list, unlike a null one, says that there are no guests and clears their names.
    std::vector<PlayerInfo> none;
    list->UpdatePlayerList(nullptr, &none);
    EXPECT_EQ(list->Tip->text(), "多人游戏未开启");
    EXPECT_EQ(list->HostName->text(), "");
    EXPECT_EQ(list->Name1->text(), "");
    EXPECT_EQ(list->QuitButton->transform()->localScale().x, 0.0f);
}

// Follows the roster's entries as guests leave and join, then the marks that decide whether the
// battle may start.
TEST(BattlePlayerList, AFreedEntryGoesToTheEndAndReadyMarksHoldTheStartBack) {
    Scene s;
    BattlePlayerList* roster = BattlePlayerList::Instance();
    std::vector<std::string> watching;
    // The hook looks names up in a local list by reference, so changing that list later changes
    // its answers without setting the hook again.
    roster->IsSpectator = [&](const std::string& n) {
        return std::find(watching.begin(), watching.end(), n) != watching.end();
    };
    PlayerInfo host{"", "主机", false, false};
    // Reads the entries in roster order, free ones included, which appear as empty names.
    auto names = [&] {
        std::vector<std::string> out;
        for (const auto& g : roster->guests) out.push_back(g.Name());
        return out;
    };
    std::vector<PlayerInfo> players{
        {"0.5", "甲", false, true}, {"0.5", "乙", false, true}, {"0.5", "丙", false, true}};
    roster->UpdatePlayerList(&host, &players);
    EXPECT_EQ(names(), (std::vector<std::string>{"甲", "乙", "丙"}));
    EXPECT_FALSE(roster->CheckPrepare());
    // 甲 held the first entry. Once it leaves, 乙 and 丙 move up one place and the freed entry
    // follows them, still in the list but scaled to 0.
    players.erase(players.begin());
    roster->UpdatePlayerList(&host, &players);
    EXPECT_EQ(names(), (std::vector<std::string>{"乙", "丙", ""}));
    EXPECT_EQ(roster->guests[2].root->transform()->localScale().x, 0.0f);
    players.push_back({"0.5", "丁", false, true});
    // The newcomer takes the freed entry, so the guests already there keep their places.
    roster->UpdatePlayerList(&host, &players);
    EXPECT_EQ(names(), (std::vector<std::string>{"乙", "丙", "丁"}));

    roster->UpdateState("乙", true);
    roster->UpdateState("丙", true);
    roster->UpdateState("主机", false);  // the host's entry never changes its mark
    EXPECT_EQ(roster->HostShow.State->color(), BattlePlayerList::kReady);
    // 乙 and 丙 are ready but 丁 is not, and one unready guest is enough to hold the start back.
    EXPECT_FALSE(roster->CheckPrepare());
    watching = {"丁"};
    // The mark passed is false, yet the entry shows the watching colour, because the hook now
    // names 丁 as a spectator.
    roster->UpdateState("丁", false);
    EXPECT_EQ(roster->guests[2].State->color(), BattlePlayerList::kWatching);
    EXPECT_TRUE(roster->CheckPrepare()) << "a spectator counts as ready";
    // Loading the banks takes back the ready marks of 乙 and 丙, so the start is held again, while
    // the spectator 丁, who is given no bank, stays prepared.
    roster->LoadAllSeedBank({"主机", "乙", "丙"}, {2, 2, 2});
    EXPECT_EQ(roster->guests[0].State->color(), BattlePlayerList::kNotReady);
    EXPECT_TRUE(roster->guests[2].isPrepare);
    EXPECT_FALSE(roster->CheckPrepare());
}

}  // namespace
