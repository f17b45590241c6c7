// The chat line in a whole game: the history and its cursor, the log of the last 20 lines and its
// scrolling, the lines beside the closed box and their 5 seconds; then the console's commands,
// each with its gates, its reply and its effect, and the host's check of a guest's author.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "board/MapBase.h"
#include "core/CameraControl.h"
#include "core/GameManager.h"
#include "core/LVManager.h"
#include "core/MapManager.h"
#include "core/PlayerManager.h"
#include "core/SkyManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/GameRoot.h"
#include "hud/SeedBank.h"
#include "hud/UIManager.h"
#include "net/ChatInput.h"
#include "net/ChatText.h"
#include "net/NetCapture.h"
#include "net/NetCodes.h"
#include "net/NetService.h"
#include "net/SocketServer.h"
#include "plants/PlantBase.h"
#include "plants/PlantManager.h"
#include "support/Harness.h"
#include "zombies/ZombieManager.h"

namespace {

// A whole game, headless, with a profile of that name.
struct Game {
    // The harness owns the world that the scene is built in, and the pointers below are borrowed
    // from that scene, so they must not be used after this struct is gone.
    test::Harness h;
    GameManager* gm = nullptr;
    ChatInput* chat = nullptr;
    UIManager* ui = nullptr;
    // The order matters: the scene is built into the world just made current, the profile is
    // loaded into the built scene, and the chat and the UI are looked up last. Commands are on
    // unless a test asks otherwise, so a refusal then has a cause other than the profile's switch.
    explicit Game(const std::string& name = "玩家", bool commands = true) {
        h.world().MakeCurrent();
        BuildGameScene(h.world());
        Load(name, commands);
        chat = ChatInput::Instance();
        ui = UIManager::Instance();
    }
    // It can be called again to change profiles within the same running scene, which is how the
    // two-step /open is tested. It does not make its world current itself, so the caller must have
    // done so. The save path is the folder plus the profile's name, the same path a test reads
    // back from.
    void Load(const std::string& name, bool commands) {
        UserSave save;
        save.playerName = name;
        save.CmdEnable = commands;
        gm = GameManager::Instance();
        gm->LoadSave(save, gm->SavePath + "/" + name);
        h.StepFrames(1);
    }
    // The frame after the key lets the game handle it before the caller reads anything. No key-up
    // is sent, so repeated calls count as separate presses by the key-down alone.
    void Press(SDL_Keycode key) {
        h.KeyDown(key);
        h.StepFrames(1);
    }
    eng::InputField* Field() { return ui->chatInput.Get(); }
    // Typed into the open box and sent with Return.
    void Say(const std::string& text) {
        // A test may hold two games, so this one's world is made current before anything is looked
        // up. The box gets a frame to open before the text goes in, and SetText replaces the
        // content rather than adding to it, so nothing left over from an earlier line can mix in.
        h.world().MakeCurrent();
        ui->SetIsChatBoxOpen(true);
        h.StepFrames(1);
        Field()->SetText(text);
        Press(SDLK_RETURN);
    }
    // Oldest line first, the newest at the back. References whose line is already gone are
    // skipped, so the pointers can be used directly, but only until further frames or messages
    // remove lines.
    std::vector<ChatText*> Log() {
        std::vector<ChatText*> out;
        for (const auto& ref : ChatTextGroup::Instance()->chatTexts)
            if (ChatText* t = ref.Get()) out.push_back(t);
        return out;
    }
    std::vector<std::string> LogTexts() {
        h.world().MakeCurrent();
        std::vector<std::string> out;
        for (ChatText* t : Log()) out.push_back(t->text->text());
        return out;
    }
    // Matches a whole line exactly, wherever it stands among the kept lines. A line that has
    // already been pushed out of the log counts as not logged.
    bool Logged(const std::string& line) {
        for (const std::string& l : LogTexts())
            if (l == line) return true;
        return false;
    }
    // Goes only as far as the start of the level, where cards are still being chosen. That is
    // enough for the commands that demand a started game.
    void Battle() {
        LVManager::Instance()->StartGame(nullptr, 10001);
        h.StepSeconds(0.2f);
    }
    // The flag picks which of the two amounts is read. The sun commands are expected to change
    // both, so their checks call this once with each value.
    float Sun(bool sun = true) { return PlayerManager::Instance()->GetSunNum(sun, ""); }
    // Dead plants can still be in the manager's list, so both lost references and plants marked
    // dead are left out of the count.
    int Plants() {
        int n = 0;
        for (const auto& ref : PlantManager::Instance()->plants)
            if (PlantBase* p = ref.Get(); p && !p->isDead()) ++n;
        return n;
    }
};

// Compares all four channels exactly, without a tolerance. The chat colour goes through its own
// conversion first, so both sides are in the engine's form.
bool Same(eng::Color a, ChatColor b) {
    eng::Color c = b.ToColor();
    return a.r == c.r && a.g == c.g && a.b == c.b && a.a == c.a;
}

// --- the history, the log and the outside lines ------------------------------------------------

TEST(Chat, HistoryKeepsTheLatest21TextsNeverTheSameTwiceInARowAndTheCursorStopsAtItsEnds) {
    Game g;
    // m0 to m21 are 22 texts, one more than fit, so m0 drops out and m1 becomes the oldest.
    for (int i = 0; i < 22; ++i) g.Say("m" + std::to_string(i));
    ASSERT_EQ(g.chat->oldChat.size(), 21u);
    EXPECT_EQ(g.chat->oldChat.front(), "m1");
    // Had the repeat been stored, the full history would have dropped m1 and begun with m2, so the
    // unchanged front proves it was not added. The size alone would stay 21 either way.
    g.Say("m21");
    EXPECT_EQ(g.chat->oldChat.size(), 21u) << "the same text twice in a row is kept once";
    EXPECT_EQ(g.chat->oldChat.front(), "m1");
    g.Say("");
    EXPECT_FALSE(g.ui->IsChatBoxOpen()) << "an empty line sends nothing but closes the box";
    EXPECT_EQ(g.chat->oldChat.back(), "m21");
    // The 21 texts have indices 0 to 20, so 21 is one step past the newest. The first Up then
    // lands on index 20, which is m21.
    EXPECT_EQ(g.chat->OldChatIndex(), 21) << "just past the newest once the box closed";

    g.ui->SetIsChatBoxOpen(true);
    g.h.StepFrames(1);
    g.Press(SDLK_DOWN);
    EXPECT_EQ(g.Field()->text(), "") << "Down right after opening changes nothing";
    g.Press(SDLK_UP);
    EXPECT_EQ(g.Field()->text(), "m21");
    // The caret goes to the end of the recalled text: "m21" has three characters.
    EXPECT_EQ(g.Field()->caretPosition(), 3);
    // From index 20 it takes 20 steps to reach the oldest, so 25 presses run into the end and show
    // that the cursor neither wraps nor leaves the list.
    for (int i = 0; i < 25; ++i) g.Press(SDLK_UP);
    EXPECT_EQ(g.Field()->text(), "m1") << "stops at the oldest";
    // On the way back the cursor stops at index 20, not at the 21 it had on opening, so the field
    // keeps the newest text instead of turning empty again.
    for (int i = 0; i < 25; ++i) g.Press(SDLK_DOWN);
    EXPECT_EQ(g.Field()->text(), "m21") << "stops at the newest";
    g.Press(SDLK_ESCAPE);
    EXPECT_EQ(g.Field()->text(), "");
}

TEST(Chat, ALineIsShownUnderTheProfilesNameAndALeadingSpaceMakesACommandAChatLine) {
    Game g;
    g.Battle();
    // Kept to prove that the line with the leading space was not run as a command.
    const float sun = g.Sun();
    g.Say(" /sun set 5");
    EXPECT_EQ(g.LogTexts().back(), "<玩家> /sun set 5");
    EXPECT_TRUE(Same(g.Log().back()->text->color(), ChatColor{255, 255, 255, 255}))
        << "the template's colour";
    EXPECT_EQ(g.Sun(), sun);
    // The same words without the space do run. The last log line is still the earlier chat line:
    // the space after the name was typed by the player, and an echo of this command would have had
    // none there.
    g.Say("/sun set 5");
    EXPECT_EQ(g.Sun(), 5.0f);
    EXPECT_EQ(g.LogTexts().back(), "<玩家> /sun set 5") << "a command with no reply writes nothing";
}

TEST(Chat, TheLogKeepsItsLast20LinesAndScrollsByTheWheelWithinItsSteps) {
    Game g;
    // AddMessage writes straight to the log without the input box, so no name is put in front and
    // the texts can be compared as given. 21 lines are one more than the log keeps, so the first
    // is pushed out.
    for (int i = 1; i <= 21; ++i) g.chat->AddMessage("第" + std::to_string(i) + "行");
    std::vector<std::string> log = g.LogTexts();
    ASSERT_EQ(log.size(), 20u);
    EXPECT_EQ(log.front(), "第2行");
    EXPECT_EQ(log.back(), "第21行");
    // A destroyed object may still be found among the children, so the count below runs after a
    // frame and also leaves out those marked destroyed.
    g.h.StepFrames(1);
    int alive = 0;
    for (eng::Transform* t : ChatTextGroup::Instance()->transform()->children())
        if (!t->gameObject()->isDestroyed()) ++alive;
    EXPECT_EQ(alive, 20) << "the first line is destroyed";

    ChatTextGroup* group = ChatTextGroup::Instance();
    // One-line texts are 50 high: 20 lines are 1000, 12 steps above the 400 of the view.
    const float height = group->Height();
    EXPECT_EQ(group->scroll, (static_cast<int>(height) - 400) / 50);
    ASSERT_GT(group->scroll, 0);
    // Counts the lines whose objects are active. The log still holds all 20 lines, and those
    // outside the view are merely switched off.
    auto shown = [&] {
        int n = 0;
        for (ChatText* t : g.Log()) n += t->gameObject()->activeSelf();
        return n;
    };
    g.h.StepFrames(1);
    EXPECT_TRUE(g.Log().back()->gameObject()->activeSelf()) << "the newest line shows at the bottom";
    EXPECT_FALSE(g.Log().front()->gameObject()->activeSelf());
    // The view is 400 high and a line is 50, so at most 400 / 50 = 8 lines fit.
    EXPECT_LE(shown(), 8);
    g.h.Wheel(1.0f);
    g.h.StepFrames(1);
    EXPECT_EQ(group->ScrollNum(), 1) << "the wheel scrolls while the box is closed too";
    // One step was already made, and 30 more go far beyond the 12 there are, so this checks that
    // the step is clamped at the top.
    for (int i = 0; i < 30; ++i) {
        g.h.Wheel(1.0f);
        g.h.StepFrames(1);
    }
    EXPECT_EQ(group->ScrollNum(), group->scroll);
    EXPECT_TRUE(g.Log().front()->gameObject()->activeSelf()) << "the oldest line at the top";
    // The log is full, so this line pushes the oldest out and the number of steps stays 12. The
    // reader stays scrolled up instead of being thrown back to the newest line.
    g.chat->AddMessage("新的一行");
    EXPECT_EQ(group->ScrollNum(), group->scroll) << "a new line keeps the scroll step";
    g.h.Wheel(-1.0f);
    g.h.StepFrames(1);
    EXPECT_EQ(group->ScrollNum(), group->scroll - 1);

    // However long a text came, the line shows its start only.
    g.chat->AddMessage(std::string(5000, 'x'));
    EXPECT_EQ(g.LogTexts().back(), std::string(ChatText::kMaxChars, 'x') + "…");
    g.chat->AddMessage("红色", ChatInput::kRed);
    EXPECT_TRUE(Same(g.Log().back()->text->color(), ChatInput::kRed));
}

TEST(Chat, OutsideLinesGoAfterFiveSecondsOfGameTimeShownOrNotAndStayWhileThePauseHoldsTime) {
    Game g;
    OutChatTextGroup* out = OutChatTextGroup::Instance();
    g.chat->AddMessage("外面");
    ASSERT_EQ(out->Lines().size(), 1u);
    EXPECT_EQ(out->Lines()[0]->text->text(), "外面");
    // 4.8 seconds is just short of the five, and the further 0.4 makes 5.2, just past them. The
    // two checks enclose the moment of expiry without depending on an exact frame.
    g.h.StepSeconds(4.8f);
    EXPECT_EQ(out->Lines().size(), 1u);
    g.h.StepSeconds(0.4f);
    EXPECT_TRUE(out->Lines().empty());

    // While the box is open the outside list is hidden, its lines expiring all the same.
    g.ui->SetIsChatBoxOpen(true);
    // A line that arrives while the box is open still joins the outside list, and its time starts
    // at once. The list is hidden by a scale of zero, so hiding it removes no lines.
    g.chat->AddMessage("盒子开着");
    EXPECT_EQ(out->transform()->localScale().x, 0.0f);
    g.h.StepSeconds(5.2f);
    EXPECT_TRUE(out->Lines().empty());
    g.ui->SetIsChatBoxOpen(false);

    g.chat->AddMessage("暂停");
    // Eight stepped seconds are well over the five a line lives, so the line can survive only
    // because its age follows scaled game time.
    g.h.world().time().timeScale = 0.0f;
    g.h.StepSeconds(8.0f);
    EXPECT_EQ(out->Lines().size(), 1u) << "paused, game time stands";
    // Time has to run again before the line can expire. The 5.2 seconds that follow are enough
    // even if none of its life had passed before the pause.
    g.h.world().time().timeScale = 1.0f;
    g.h.StepSeconds(5.2f);
    EXPECT_TRUE(out->Lines().empty());
    // Three messages were added in this test. Each has left the outside list by now, while the log
    // does not expire its lines by time.
    EXPECT_EQ(g.LogTexts().size(), 3u) << "the log keeps them";
}

// --- the console ------------------------------------------------------------------------------

struct Row {
    // Typed exactly as written, so letter case, doubled spaces and missing words are part of what
    // a row tests.
    const char* line;
    // The line written, or "" for none; red or grey.
    const char* reply;
    // Not looked at when the reply is empty, since there is then no new line whose colour could be
    // read.
    bool red;
    std::function<void(Game&)> check;  // the effect, read back (may be empty)
};

// Types every row in turn into the same game and reads back its reply and its effect.
void RunRows(Game& g, const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        // Both the count and the last text are needed to see that nothing was written: once the
        // log holds 20 lines, a new one pushes out the oldest and the count stays the same.
        const size_t before = g.LogTexts().size();
        const std::string last = before ? g.LogTexts().back() : std::string();
        g.Say(row.line);
        const std::vector<std::string> log = g.LogTexts();
        if (std::string(row.reply).empty()) {
            EXPECT_TRUE(log.size() == before && (log.empty() || log.back() == last)) << "no reply";
        } else {
            // Reading the last entry of an empty log would be undefined, so a failure here leaves
            // the function. That also skips the remaining rows.
            ASSERT_FALSE(log.empty());
            EXPECT_EQ(log.back(), row.reply);
            EXPECT_TRUE(Same(g.Log().back()->text->color(), row.red ? ChatInput::kRed : ChatInput::kGrey));
        }
        if (row.check) row.check(g);
    }
}

// The common reply to a command that is unknown, lacks words, or has a number that cannot be read
// or is out of range. It is expected in red throughout the tables.
const char* kBad = "请输入正确的命令";

TEST(ChatCommands, InABattleEachCommandAnswersAndActsAsItsTableSays) {
    Game g;
    g.Battle();
    SkyManager* sky = SkyManager::Instance();
    PlayerManager* purse = PlayerManager::Instance();
    SeedBank* bank = SeedBank::Instance();
    PlantManager* plants = PlantManager::Instance();
    ZombieManager* zombies = ZombieManager::Instance();
    LVManager* lv = LVManager::Instance();
    // Builds a check for one expected amount. The number is captured by value because the returned
    // function runs long after this call has ended. Both amounts are compared, so a command that
    // changed just one of them would fail.
    auto sunIs = [](float sun) {
        return [sun](Game& g) {
            EXPECT_EQ(g.Sun(true), sun);
            EXPECT_EQ(g.Sun(false), sun);
        };
    };
    int filled = 0;
    // The refused /time rows compare against this, so they show that a bad number leaves the clock
    // untouched.
    const int minute = sky->Time();
    // Rows build on each other: sun goes to 300, then 295, and the refused rows must leave it
    // there. 2147483648 is one above the largest 32-bit int. Time wraps at a day of 1440 minutes,
    // so 1500 becomes 60; night is 1140 (19:00) and day 480 (8:00). The toggles are typed twice
    // where a later row needs them off again.
    const std::vector<Row> rows = {
        {"/sun", kBad, true, nullptr},
        {"/Sun SET 300", "", false, sunIs(300)},
        {"/sun set -5", kBad, true, sunIs(300)},
        {"/sun add -5", "", false, sunIs(295)},
        {"/sun add 1.5", kBad, true, sunIs(295)},
        {"/sun set 2147483648", kBad, true, sunIs(295)},
        {"/sun set +-3", kBad, true, sunIs(295)},
        {"/sun  set 3", kBad, true, sunIs(295)},  // two spaces: an empty sub-word
        {"/sun moon", kBad, true, nullptr},
        {"/sun infinite", "无限阳光已开启", false, [&](Game&) { EXPECT_TRUE(purse->SunInfinite()); }},
        {"/sun set 10", "", false, [&](Game&) { EXPECT_TRUE(purse->SunInfinite()); }},
        {"/sun infinite", "无限阳光已关闭", false, [&](Game&) { EXPECT_FALSE(purse->SunInfinite()); }},
        {"/sun set 295", "", false, sunIs(295)},
        {"/sun auto", "阳光收集已开启", false, [&](Game&) { EXPECT_TRUE(sky->SunAutoCollect); }},
        {"/sun auto", "阳光收集已关闭", false, nullptr},
        {"/time set -2147483648", kBad, true, [&](Game&) { EXPECT_EQ(sky->Time(), minute); }},
        {"/time set 7.5", kBad, true, [&](Game&) { EXPECT_EQ(sky->Time(), minute); }},
        {"/time go 5", kBad, true, nullptr},
        {"/time set 1500", "", false, [&](Game&) { EXPECT_EQ(sky->Time(), 60); }},
        {"/time set NIGHT", "", false, [&](Game&) { EXPECT_EQ(sky->Time(), 1140); }},
        {"/time set day", "", false, [&](Game&) { EXPECT_EQ(sky->Time(), 480); }},
        {"/cd clear", "已清除自己的CD", false, nullptr},
        {"/cd infinite", "无CD已开启", false, [&](Game&) { EXPECT_TRUE(bank->isNoCD); }},
        {"/cd infinite", "无CD已关闭", false, [&](Game&) { EXPECT_FALSE(bank->isNoCD); }},
        {"/cd forever", kBad, true, nullptr},
        {"/weather rain", "天气更换为雨天", false, [&](Game&) { EXPECT_EQ(sky->rainScale, 10); }},
        {"/weather thunder", "天气更换为雷雨天", false, [&](Game&) { EXPECT_TRUE(sky->IsThunder()); }},
        {"/weather rain", "天气更换为雨天", false, [&](Game&) { EXPECT_TRUE(sky->IsThunder()); }},
        {"/weather clear", "天气更换为晴天", false,
         [&](Game&) {
             // The rain row before this one left the thunder on, so clear has to end both the
             // thunder and the rain.
             EXPECT_FALSE(sky->IsThunder());
             EXPECT_EQ(sky->rainScale, 0);
         }},
        {"/weather hail", kBad, true, nullptr},
        {"/gamerule plantinvincible", "植物无敌已开启", false,
         [&](Game&) { EXPECT_TRUE(plants->PlantInvincible); }},
        {"/gamerule zombieinvincible", "僵尸无敌已开启", false,
         [&](Game&) { EXPECT_TRUE(zombies->ZombieInvincible); }},
        {"/gamerule plantdontsleep", "植物不睡觉已开启", false,
         [&](Game&) { EXPECT_TRUE(plants->PlantDontSleep); }},
        {"/gamerule dontfail", "关卡不失败已开启", false, [&](Game&) { EXPECT_TRUE(lv->LvDontFail); }},
        {"/gamerule daylightcycle", "日夜循环已关闭", false,
         [&](Game&) { EXPECT_FALSE(sky->DayLightCycle); }},
        {"/gamerule daylightcycle", "日夜循环已开启", false, nullptr},
        {"/gamerule fly", kBad, true, nullptr},
        {"/fill 9999 1 1 9 5", kBad, true, [&](Game& g) { EXPECT_EQ(g.Plants(), 0); }},
        {"/fill 1 1 1 9", kBad, true, [&](Game& g) { EXPECT_EQ(g.Plants(), 0); }},
        {"/fill 1 -2147483648 1 9 5", kBad, true, [&](Game& g) { EXPECT_EQ(g.Plants(), 0); }},
        {"/fill 1 1 1 9 1.5", kBad, true, [&](Game& g) { EXPECT_EQ(g.Plants(), 0); }},
    };
    RunRows(g, rows);
    // The refused fills above planted nothing, so the yard is still empty here. This one is typed
    // outside the table because the number planted is known only afterwards.
    g.Say("/fill 1 1 1 9 5");
    filled = g.Plants();
    EXPECT_GT(filled, 0);
    // Columns 1 to 9 and rows 1 to 5 are 9 * 5 = 45 cells. It is an upper bound, since not every
    // cell has to accept the plant.
    EXPECT_LE(filled, 45);
    // The reply gives the number really planted, not the number of cells in the rectangle.
    EXPECT_EQ(g.LogTexts().back(), "已种植" + std::to_string(filled) + "个植物");
    // These rows use the filled yard. Money is traced from row to row: set to 500, raised to 600
    // by "add -100", kept at 600 by the refused -2147483648, which has no positive counterpart in
    // a 32-bit int, then capped at 9999999 by the largest int. A whisper takes one word, so the
    // extra word is dropped from the reply.
    const std::vector<Row> more = {
        {"/fill 1 9 5 1 1", "已种植0个植物", false, [&](Game& g) { EXPECT_EQ(g.Plants(), filled); }},
        {"/kill plant nowhere", kBad, true, [&](Game& g) { EXPECT_EQ(g.Plants(), filled); }},
        {"/kill tree all", kBad, true, nullptr},
        {"/card 1 1", "", false, nullptr},
        {"/card 99 99999", "", false, nullptr},  // no such slot: nothing
        {"/card x 1", kBad, true, nullptr},
        {"/money set 500", "金钱已更改", false, [&](Game&) { EXPECT_EQ(purse->Money(), 500); }},
        {"/money add -100", "金钱已增加", false, [&](Game&) { EXPECT_EQ(purse->Money(), 600); }},
        {"/money add -2147483648", kBad, true, [&](Game&) { EXPECT_EQ(purse->Money(), 600); }},
        {"/money add 2147483647", "金钱已增加", false, [&](Game&) { EXPECT_EQ(purse->Money(), 9999999); }},
        {"/money set -1", kBad, true, [&](Game&) { EXPECT_EQ(purse->Money(), 9999999); }},
        {"/money spend 5", "", false, [&](Game&) { EXPECT_EQ(purse->Money(), 9999999); }},
        {"/unlock plant", "游戏已开始无法使用该指令", true, nullptr},
        {"/open", "指令已启用，无法关闭", true, nullptr},
        {"/kick 某人", "", false, nullptr},
        {"/kick", kBad, true, nullptr},
        {"/msg 某人", kBad, true, nullptr},
        {"/msg 某人 你好 多余", "你悄悄对玩家某人说:你好", false, nullptr},
        {"/summon", "Summon暂不可用", true, nullptr},
        {"/SUMMON zombie", "Summon暂不可用", true, nullptr},
        {"/dance", kBad, true, nullptr},
        {"/", kBad, true, nullptr},
    };
    RunRows(g, more);
    // The zombies shown while cards are chosen are the live list's.
    const int zombieCount = static_cast<int>(zombies->GetAllZombies().size());
    g.Say("/kill zombie all");
    EXPECT_EQ(g.LogTexts().back(), "已杀死" + std::to_string(zombieCount) + "个僵尸");
    EXPECT_TRUE(Same(g.Log().back()->text->color(), ChatInput::kGrey));
    // "there" kills what stands on the yard the camera shows.
    g.Say("/kill plant there");
    EXPECT_EQ(g.LogTexts().back(), "已杀死" + std::to_string(filled) + "个植物");
    // The reply comes at once, but the plants get a second to be gone. The next fill needs the
    // cells free again, since it is expected to plant the same number as before.
    g.h.StepSeconds(1.0f);
    EXPECT_EQ(g.Plants(), 0);
    g.Say("/fill 1 1 1 9 5");
    g.Say("/kill plant all");
    EXPECT_EQ(g.LogTexts().back(), "已杀死" + std::to_string(filled) + "个植物");
    // The reward appears at the camera and is collected.
    g.Say("/win");
    EXPECT_TRUE(lv->BootyIsAppeared);
}

TEST(ChatCommands, OutsideABattleTheBattleCommandsWaitAndTheProfileCommandsAct) {
    // No battle is started here. The profile has commands on, so the refusals below come from the
    // missing battle alone.
    Game g;
    GameManager* gm = g.gm;
    RunRows(g, {
                   {"/sun set 5", "游戏未开始无法使用该指令", true, nullptr},
                   {"/fill 1 1 1 9 5", "游戏未开始无法使用该指令", true, nullptr},
                   {"/win", "游戏未开始无法使用该指令", true, nullptr},
                   {"/unlock plant", "植物已全部解锁", false,
                    [&](Game&) {
                        const auto& list = gm->LocalPlayerSave->UnlockedPlants;
                        // Unlocking leaves out two of the plant kinds. MoonTombStone is checked by
                        // name as one of them, so the right size with the wrong content would
                        // still fail.
                        EXPECT_EQ(list.size(), static_cast<size_t>(kPlantTypeCount - 2));
                        EXPECT_EQ(std::count(list.begin(), list.end(), PlantType::MoonTombStone), 0);
                    }},
                   {"/unlock level", "当前系列关卡已全部解锁", false,
                    [&](Game&) {
                        // A level counts as unlocked once it has been passed at least once. Higher
                        // counts are accepted too, so an earlier record need not be lowered.
                        for (const LvSave& s : gm->CurrLvSeries.LvSaves) EXPECT_GE(s.PassNum, 1);
                    }},
                   {"/unlock other", "商店图鉴沼泽已全部解锁", false,
                    [&](Game&) {
                        const UserSave& s = *gm->LocalPlayerSave;
                        EXPECT_EQ(s.StoreLvl, 2);
                        EXPECT_TRUE(s.SwampOpen && s.ShovelUnLock && s.AlmanacUnLock);
                    }},
                   {"/unlock all", kBad, true, nullptr},
               });
}

TEST(ChatCommands, OpenTakesTwoLinesOfOneProfileAndCannotBeUndone) {
    // The reply to the first /open, which only asks for confirmation. It is shared by both
    // profiles' rows below.
    const char* warning =
        "再次输入/open确认启用指令。该存档开启后将无法关闭，指令启用与指令未启用的存档将无法联机！";
    Game g("新人", false);
    RunRows(g, {
                   {"/sun set 5", "指令未启用，无法使用，请输入/open来启用指令", true, nullptr},
                   {"/money set 5", "指令未启用，无法使用，请输入/open来启用指令", true, nullptr},
                   {"/open", warning, true, [](Game& g) { EXPECT_FALSE(g.gm->LocalPlayerSave->CmdEnable); }},
               });
    // Another profile is loaded: the first half ended with the profile that typed it.
    g.Load("旁人", false);
    // Had the first profile's /open been remembered, the first row would switch commands on at
    // once instead of warning again. The refused /time between the two halves does not cancel the
    // confirmation, so the second /open succeeds.
    RunRows(
        g, {
               {"/open", warning, true, [](Game& g) { EXPECT_FALSE(g.gm->LocalPlayerSave->CmdEnable); }},
               {"/time set 5", "指令未启用，无法使用，请输入/open来启用指令", true, nullptr},
               {"/open", "指令已启用", false, [](Game& g) { EXPECT_TRUE(g.gm->LocalPlayerSave->CmdEnable); }},
               {"/open", "指令已启用，无法关闭", true, nullptr},
           });
    // Saved with the profile.
    eng::Result<UserSave> saved = g.gm->ReadProfile(g.gm->SavePath + "/旁人");
    // The result may hold an error instead of a profile, so this must pass before the save is read
    // through it.
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->CmdEnable);
}

TEST(ChatCommands, AGuestMayOnlyWhisperAndAHostCannotSwitchCommandsOn) {
    // Commands are on in this profile, so the refusals come from being a guest and not from the
    // profile's switch.
    Game g("客人", true);
    g.gm->isOnline = true;  // online without hosting: a guest
    test::NetCapture sent(g.h.world());
    RunRows(g, {
                   {"/sun", "无指令使用权限", true, nullptr},
                   {"/sun set 5", "无指令使用权限", true, nullptr},
                   {"/money set 5", "无指令使用权限", true, nullptr},
                   {"/unlock plant", "无指令使用权限", true, nullptr},
                   {"/card 1 1", "无指令使用权限", true, nullptr},
                   {"/kick 主机", "无指令使用权限", true, nullptr},
                   {"/open", "无指令使用权限", true, nullptr},
                   {"/msg 主机 你好", "你悄悄对玩家主机说:你好", false, nullptr},
               });
    g.gm->isOnline = false;

    // A second whole game beside the first. Its constructor makes its own world current, so the
    // lookups below reach the host's objects and not the guest's.
    Game host("主机", false);
    // Port 0 lets the system choose a free port, so the test cannot collide with one already in
    // use.
    ASSERT_TRUE(SocketServer::Instance()->StartServer("127.0.0.1", 0));
    // The first row shows that hosting blocks /open itself. The second shows that the profile's
    // switch still applies while hosting, so a host must have turned commands on before opening
    // the game.
    RunRows(host, {
                      {"/open", "多人游戏中无法使用", true, nullptr},
                      {"/card 1 1", "指令未启用，无法使用，请输入/open来启用指令", true, nullptr},
                  });
    // This test opened a real server, unlike the ones below that only set its flags, so it has to
    // be closed again.
    SocketServer::Instance()->CloseServer();
}

TEST(ChatCommands, OnTheHostTheSharedRulesGoToTheGuestsAndAKickNamesItsGuest) {
    Game g("主机", true);
    g.Battle();
    SocketServer* server = SocketServer::Instance();
    // The server is marked open and its roster filled by hand, so no socket is needed. The guest
    // must be admitted before the whispers, because the addressee is looked up by name.
    server->isServerOpen = true;
    server->roster.host.Name = "主机";
    g.gm->isOnline = true;
    server->roster.Admit(1, PlayerInfo{"0.5", "甲", true, false});
    // Created after the setup, so it holds only what the commands below send.
    test::NetCapture sent(g.h.world());
    g.Say("/gamerule plantinvincible");
    g.Say("/cd infinite");
    std::vector<CommandBag> bags = sent.Sent<net::HostMsg::Commands>();
    // Each change of a shared rule sends one record with the state of the rules together, not only
    // the one that changed. That is why the second carries both the invincible plants and the
    // cleared cool-downs.
    ASSERT_EQ(bags.size(), 2u);
    EXPECT_TRUE(bags[1].Pinv && bags[1].CdCle);
    g.Say("/gamerule dontfail");
    EXPECT_EQ(sent.Sent<net::HostMsg::Commands>().size(), 2u) << "not a shared rule";
    g.Say("/msg 甲 悄悄话");
    std::vector<PrivateChatMsg> whispers = sent.Sent<net::HostMsg::PrivateChat>();
    ASSERT_EQ(whispers.size(), 1u);
    EXPECT_EQ(whispers[0].PlayerName, "主机") << "the sender, as the guest reads it";
    EXPECT_EQ(whispers[0].content, "悄悄话");
    g.Say("/msg 乙 悄悄话");
    // The count stays at one: a name that is not in the roster sends nothing, rather than going to
    // everybody.
    EXPECT_EQ(sent.Sent<net::HostMsg::PrivateChat>().size(), 1u) << "no guest of that name";
    server->isServerOpen = false;
    g.gm->isOnline = false;
}

// --- a guest's lines on the host ----------------------------------------------------------------

TEST(ChatHost, AGuestsLineIsTakenOnlyUnderTheNameOfItsConnection) {
    Game g("主机", true);
    SocketServer* server = SocketServer::Instance();
    server->isServerOpen = true;
    server->roster.host.Name = "主机";
    g.gm->isOnline = true;
    server->roster.Admit(1, PlayerInfo{"0.5", "甲", false, false});
    server->roster.Admit(2, PlayerInfo{"0.5", "乙", false, false});
    net::NetService& svc = net::NetService::Of(g.h.world());
    test::NetCapture sent(g.h.world());
    // Packs the line as a guest's link would deliver it, with type, subtype and encoded payload,
    // so decoding is tested along with the name check. The connection is passed separately and is
    // not part of what the guest writes.
    auto from = [&](net::ConnId conn, const std::string& line) {
        svc.DeliverFromGuest(conn,
                             net::Frame{net::TypeOf(net::GuestMsg::Chat), net::SubtypeOf(net::GuestMsg::Chat),
                                        net::NetService::Encode(net::Text{line})});
    };
    // Sent by 甲 on connection 1: another guest's name, the host's, no name, a bracket never
    // closed, the right name with a space added, and an empty line. The name must match exactly,
    // so each of them is dropped.
    for (const char* forged : {"<乙>我是乙", "<主机>我是主机", "没有名字", "<甲", "<甲 >空格", ""}) {
        SCOPED_TRACE(forged);
        from(1, forged);
        EXPECT_FALSE(g.Logged(forged));
    }
    // The name is right and the text is one character over the limit, so only the length can be
    // the reason for refusing it.
    const std::string tooLong = "<甲>" + std::string(SocketServer::kChatChars + 1, 'a');
    from(1, tooLong);
    EXPECT_FALSE(g.Logged(tooLong)) << "longer than any chat input takes";
    EXPECT_TRUE(sent.Sent<net::HostMsg::Chat>().empty()) << "nothing passed on";
    from(1, "<甲>大家好");
    EXPECT_TRUE(g.Logged("<甲>大家好"));
    // One record in total also confirms that none of the refused lines above was passed on.
    ASSERT_EQ(sent.all().size(), 1u);
    EXPECT_EQ(sent.all()[0].target, net::Target::AllBut(1)) << "to the other guests";

    // A whisper goes under the sender's connection, to its addressee only.
    auto whisper = [&](net::ConnId conn, const std::string& to, const std::string& text) {
        svc.DeliverFromGuest(conn, net::Frame{net::TypeOf(net::GuestMsg::PrivateChat),
                                              net::SubtypeOf(net::GuestMsg::PrivateChat),
                                              net::NetService::Encode(PrivateChatMsg{to, text})});
    };
    whisper(1, "乙", "秘密");
    std::vector<PrivateChatMsg> w = sent.Sent<net::HostMsg::PrivateChat>();
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].PlayerName, "甲");
    // Connection 2 is 乙, the addressee. The other guests do not receive the whisper.
    EXPECT_EQ(sent.all().back().target, net::Target::OneOrAll(2));
    EXPECT_FALSE(g.Logged("玩家甲悄悄对你说:秘密")) << "not the host's";
    // A whisper to the host ends here: it is written into the host's own log, in grey, under the
    // name that belongs to connection 2.
    whisper(2, "主机", "给主机");
    ASSERT_TRUE(g.Logged("玩家乙悄悄对你说:给主机"));
    EXPECT_TRUE(Same(g.Log().back()->text->color(), ChatInput::kGrey));
    server->isServerOpen = false;
    g.gm->isOnline = false;
}

}  // namespace
