// The console of the chat line: parsing, the gates and one operation per command word.
//
// Every command reads and checks all its words before it changes anything, so a refused or
// malformed line leaves the game as it was.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "board/Booty.h"
#include "board/MapBase.h"
#include "board/Placement.h"
#include "core/CameraControl.h"
#include "core/GameHooks.h"
#include "core/GameManager.h"
#include "core/GameTypes.h"
#include "core/Grid.h"
#include "core/LVManager.h"
#include "core/PlayerManager.h"
#include "core/SkyManager.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "hud/SeedBank.h"
#include "hud/SeedChooser.h"
#include "net/ChatInput.h"
#include "net/SocketClient.h"
#include "net/SocketServer.h"
#include "plants/PlantBase.h"
#include "plants/PlantManager.h"
#include "zombies/ZombieManager.h"

namespace {
// A missing or malformed word: the parser answers kBadCommand.
struct BadWords : std::runtime_error {
    // Derives from std::runtime_error so that the one catch in Command takes it along with other
    // exceptions. This text goes to the debug log, not to the player.
    BadWords() : std::runtime_error("bad command words") {}
};

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which
// the bytes of non-ASCII text can be where char is signed.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Word 0 is the command itself, so arguments start at 1. The reference points into w and lives as
// long as w does.
const std::string& Word(const ChatInput::Words& w, size_t i) {
    if (i >= w.size()) throw BadWords{};
    return w[i];
}
// Lower-cased, so sub-commands match in any case. Player names are read through Word instead and
// keep theirs.
std::string Sub(const ChatInput::Words& w, size_t i) { return Lower(Word(w, i)); }
int Number(const ChatInput::Words& w, size_t i) {
    std::optional<int> n = ChatInput::ParseInt(Word(w, i));
    if (!n) throw BadWords{};
    return *n;
}

GameManager* Game() { return GameManager::Instance(); }
// False as well when there is no game manager yet.
bool Hosting() {
    GameManager* gm = Game();
    return gm && gm->isServer();
}
// Called after a rule has changed, so that what goes out already has the new value. Does nothing
// unless this peer hosts.
void SendRules() {
    if (!Hosting()) return;
    if (SocketServer* server = SocketServer::Instance()) server->SendCommandBag();
}
const char* OnOff(bool on) { return on ? "已开启" : "已关闭"; }
}  // namespace

// Drops the first character without looking at it, then cuts at single spaces. The result has at
// least one word, possibly empty: "/" gives one empty word, which is why Command may call front()
// unchecked.
ChatInput::Words ChatInput::Split(const std::string& text) {
    Words words;
    const std::string rest = text.empty() ? std::string() : text.substr(1);
    size_t start = 0;
    while (true) {
        size_t space = rest.find(' ', start);
        if (space == std::string::npos) {
            words.push_back(rest.substr(start));
            break;
        }
        // Two spaces in a row leave an empty word between them: "/sun  add" gives "sun", "" and
        // "add", so the sub-command is empty and the line is refused.
        words.push_back(rest.substr(start, space - start));
        start = space + 1;
    }
    return words;
}

// Accepts an optional sign followed by digits up to the end of the word, and nothing else. An
// empty word, a lone sign, trailing text or a value outside int gives nullopt.
std::optional<int> ChatInput::ParseInt(const std::string& word) {
    const char* first = word.data();
    const char* last = word.data() + word.size();
    // std::from_chars does not take a leading plus, so it is skipped here.
    if (first != last && *first == '+') ++first;
    // Finds where the digits must start while first stays on a minus sign for from_chars. The test
    // of word[0] keeps "+-5" out: after the plus is skipped, digits stays on the minus and the
    // digit check fails.
    const char* digits = first != last && *first == '-' && word[0] != '+' ? first + 1 : first;
    if (digits == last || !std::isdigit(static_cast<unsigned char>(*digits))) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(first, last, value);
    // An overflow such as 3000000000 sets ec, and a word like "12a" stops before last; both are
    // refused.
    if (ec != std::errc{} || end != last) return std::nullopt;
    return value;
}

void ChatInput::CommandError(const std::string& content) {
    AddMessage(content.empty() ? kBadCommand : content, kRed);
}

// Returns true when the command must stop, after telling the player why. The gates run in a fixed
// order and the first that fails answers alone, so a guest is told about the missing right and not
// about the switch or the battle.
bool ChatInput::Refused(bool guestGate, bool switchGate, bool battleGate) {
    GameManager* gm = Game();
    if (guestGate && gm && gm->isClient()) {
        CommandError("无指令使用权限");
        return true;
    }
    // A missing game manager or profile counts as commands being switched off.
    if (switchGate && !(gm && gm->LocalPlayerSave && gm->LocalPlayerSave->CmdEnable)) {
        CommandError("指令未启用，无法使用，请输入/open来启用指令");
        return true;
    }
    if (battleGate) {
        LVManager* lv = LVManager::Instance();
        if (!lv || !lv->InGame()) {
            CommandError("游戏未开始无法使用该指令");
            return true;
        }
    }
    return false;
}

void ChatInput::Command(const std::string& text) {
    const Words w = Split(text);
    const std::string cmd = Lower(w.front());
    // The commands report bad words by throwing, and all of that ends here. A refusal by Refused
    // does not pass through the catch: the command has already answered and simply returns.
    try {
        if (cmd == "sun")
            SunCommand(w);
        else if (cmd == "time")
            TimeCommand(w);
        else if (cmd == "cd")
            CDCommand(w);
        else if (cmd == "weather")
            WeatherCommand(w);
        else if (cmd == "fill")
            FillCommand(w);
        else if (cmd == "kill")
            KillCommand(w);
        else if (cmd == "gamerule")
            GameruleCommand(w);
        else if (cmd == "win")
            WinCommand(w);
        else if (cmd == "card")
            CardCommand(w);
        else if (cmd == "money")
            MoneyCommand(w);
        else if (cmd == "unlock")
            UnLockCmd(w);
        else if (cmd == "open")
            OpenCommand();
        else if (cmd == "kick")
            KickCommand(w);
        else if (cmd == "msg")
            MsgCommand(w);
        else if (cmd == "summon")
            CommandError("Summon暂不可用");
        else
            CommandError();
    } catch (const std::exception& e) {
        // The detail goes to the debug log; the player gets the general message below.
        eng::Log::Debug(std::string("chat: command ") + cmd + " failed: " + e.what());
        CommandError();
    }
}

// Puts the rules back to their defaults, skipping managers that do not exist. The debug block has
// to come last, since it switches some of the same rules on again.
void ChatInput::ResetAllCmd() {
    // Also forgets a half-finished /open, so the confirmation starts over.
    OpenCmdFirst.clear();
    PlayerManager* purse = PlayerManager::Instance();
    SeedBank* bank = SeedBank::Instance();
    PlantManager* plants = PlantManager::Instance();
    ZombieManager* zombies = ZombieManager::Instance();
    LVManager* lv = LVManager::Instance();
    SkyManager* sky = SkyManager::Instance();
    if (purse) purse->SunInfinite(false);
    if (bank) bank->isNoCD = false;
    if (plants) {
        plants->PlantInvincible = false;
        plants->PlantDontSleep = false;
    }
    if (zombies) zombies->ZombieInvincible = false;
    if (lv) lv->LvDontFail = false;
    if (sky) sky->DayLightCycle = true;
    if (purse && purse->IsDebug) {
        purse->SunInfinite(true);
        if (bank) bank->isNoCD = true;
        if (lv) lv->LvDontFail = true;
        if (plants) plants->PlantDontSleep = true;
    }
}

// --- sun, time, cool-downs, weather -----------------------------------------------------------

void ChatInput::SunCommand(const Words& w) {
    if (Refused(true, true, true)) return;
    PlayerManager* purse = PlayerManager::Instance();
    const std::string sub = Sub(w, 1);
    if (sub == "set") {
        const int n = Number(w, 2);
        // Only set refuses negative numbers; add hands them on to AddSunNum.
        if (n < 0) throw BadWords{};
        // While sun is infinite the number is left alone, and the command ends without a reply.
        if (!purse || purse->SunInfinite()) return;
        purse->SetSunNum(static_cast<float>(n), true);
        purse->SetSunNum(static_cast<float>(n), false);
    } else if (sub == "add") {
        const int n = Number(w, 2);
        if (!purse || purse->SunInfinite()) return;
        purse->AddSunNum(static_cast<float>(n), true);
        purse->AddSunNum(static_cast<float>(n), false);
    } else if (sub == "infinite") {
        if (!purse) throw BadWords{};
        // A toggle: the same words switch it on and off. The reply reads the value back after the
        // change.
        purse->SunInfinite(!purse->SunInfinite());
        SendRules();
        Reply(std::string("无限阳光") + OnOff(purse->SunInfinite()));
    } else if (sub == "auto") {
        SkyManager* sky = SkyManager::Instance();
        if (!sky) throw BadWords{};
        sky->SunAutoCollect = !sky->SunAutoCollect;
        Reply(std::string("阳光收集") + OnOff(sky->SunAutoCollect));
    } else {
        throw BadWords{};
    }
}

void ChatInput::TimeCommand(const Words& w) {
    if (Refused(true, true, true)) return;
    if (Sub(w, 1) != "set") throw BadWords{};
    const std::string when = Sub(w, 2);
    int minute = 0;
    if (when == "day") {
        // 480 is 8:00, and night below is 1140, 19:00. A plain number is taken in the same unit,
        // so "/time set 600" means 10:00.
        minute = 480;
    } else if (when == "night") {
        minute = 1140;
    } else {
        minute = Number(w, 2);
        // A minute before the first of the day names no time.
        if (minute < 0) throw BadWords{};
    }
    SkyManager* sky = SkyManager::Instance();
    if (!sky) throw BadWords{};
    sky->DirectSetTime(minute, false);
}

void ChatInput::CDCommand(const Words& w) {
    if (Refused(true, true, true)) return;
    SeedBank* bank = SeedBank::Instance();
    const std::string sub = Sub(w, 1);
    if (!bank) throw BadWords{};
    if (sub == "clear") {
        bank->ClearAllCD();
        Reply("已清除自己的CD");
    } else if (sub == "infinite") {
        bank->isNoCD = !bank->isNoCD;
        SendRules();
        Reply(std::string("无CD") + OnOff(bank->isNoCD));
        // Clears the cool-downs already running when the rule is switched on; switching it off
        // leaves them alone.
        if (bank->isNoCD) bank->ClearAllCD();
    } else {
        throw BadWords{};
    }
}

void ChatInput::WeatherCommand(const Words& w) {
    if (Refused(true, true, true)) return;
    SkyManager* sky = SkyManager::Instance();
    if (!sky) throw BadWords{};
    // Checked before the sub-command is read, so during snow even a malformed weather line gets
    // this answer.
    if (sky->snowScale > 0) {
        CommandError("目前无法使用该指令");
        return;
    }
    const std::string sub = Sub(w, 1);
    if (sub == "clear") {
        sky->SetIsThunder(false);
        sky->SetRainScale(0, false);
        Reply("天气更换为晴天");
    } else if (sub == "rain") {
        sky->SetRainScale(10, false);
        Reply("天气更换为雨天");
    } else if (sub == "thunder") {
        // Thunder brings the same rain as the rain command and then adds the lightning, whereas
        // clear switches both off.
        sky->SetRainScale(10, false);
        sky->SetIsThunder(true);
        Reply("天气更换为雷雨天");
    } else {
        throw BadWords{};
    }
}

// --- the board --------------------------------------------------------------------------------

void ChatInput::FillCommand(const Words& w) {
    if (Refused(true, true, true)) return;
    const int card = Number(w, 1);
    SeedChooser* chooser = SeedChooser::Instance();
    // Nope stands both for a missing chooser and for a card number without a plant, so one test
    // refuses both.
    const PlantType kind = chooser ? chooser->GetCardType(card) : PlantType::Nope;
    if (kind == PlantType::Nope) throw BadWords{};
    CameraControl* camera = CameraControl::Instance();
    MapBase* map = camera ? camera->CurrMap.Get() : nullptr;
    if (!map) throw BadWords{};
    const int c1 = Number(w, 2), l1 = Number(w, 3), c2 = Number(w, 4), l2 = Number(w, 5);
    // Columns and lanes count from 1: a smaller end names no cell.
    if (std::min({c1, l1, c2, l2}) < 1) throw BadWords{};
    PlantManager* plants = PlantManager::Instance();
    Placement* rules = Placement::Find();
    if (!plants || !rules) throw BadWords{};
    // Turns two opposite corners, given in either order and counted from 1, into ranges from 0.
    // With "/fill 3 5 4 2 1" the columns 5 and 2 become 1 to 4 and the lanes 4 and 1 become 0 to
    // 3, at most 16 cells.
    const int cLo = std::min(c1, c2) - 1, cHi = std::max(c1, c2) - 1;
    const int lLo = std::min(l1, l2) - 1, lHi = std::max(l1, l2) - 1;
    int count = 0;
    // Held in a vector of its own, so planting cannot disturb the list the loop walks.
    const std::vector<Grid*> cells = map->GridList();
    for (Grid* cell : cells) {
        if (!cell || cell->Point.x < cLo || cell->Point.x > cHi || cell->Point.y < lLo || cell->Point.y > lHi)
            continue;
        PlantBase* plant = plants->GetNewPlant(kind);
        // The kind is the same for all cells, so the first failure to make a plant ends the fill;
        // plants already set stay and are counted.
        if (!plant) break;
        // The plant exists before its cell is checked. It counts once both the check and the
        // placing succeed, and otherwise is destroyed below so that no stray object stays in the
        // scene.
        if (rules->CheckPlant(plant, cell, NeedSunCode::Free, "") &&
            rules->PlantConfirm(plant, cell, NeedSunCode::Free, PlaceCode::Ordinary, "")) {
            ++count;
        } else {
            world().Destroy(plant->gameObject());
        }
    }
    Reply("已种植" + std::to_string(count) + "个植物");
}

void ChatInput::KillCommand(const Words& w) {
    if (Refused(true, true, true)) return;
    const std::string what = Sub(w, 1);
    const std::string where = Sub(w, 2);
    // Both words are judged together before anything is touched, so a typo in the second cannot
    // kill by the first.
    if ((what != "plant" && what != "zombie") || (where != "all" && where != "there")) throw BadWords{};
    CameraControl* camera = CameraControl::Instance();
    MapBase* map = camera ? camera->CurrMap.Get() : nullptr;
    // Just "there" needs a current map; "all" works without one.
    if (where == "there" && !map) throw BadWords{};
    if (what == "plant") {
        PlantManager* plants = PlantManager::Instance();
        if (!plants) throw BadWords{};
        int count = 0;
        if (where == "all") {
            // Counted before the clearing, leaving out plants that are gone or already dead. The
            // map version returns its own count.
            for (const auto& ref : plants->plants)
                if (PlantBase* p = ref.Get(); p && !p->isDead()) ++count;
            plants->ClearAllPlant(false);
        } else {
            count = plants->ClearMapPlant(map);
        }
        Reply("已杀死" + std::to_string(count) + "个植物");
    } else {
        ZombieManager* zombies = ZombieManager::Instance();
        if (!zombies) throw BadWords{};
        const int count = where == "all" ? zombies->BigHurtAllZombie() : zombies->BigHurtMapZombie(map);
        Reply("已杀死" + std::to_string(count) + "个僵尸");
    }
}

void ChatInput::GameruleCommand(const Words& w) {
    if (Refused(true, true, true)) return;
    // Lower-cased, so the rule names below must be written in lower case or they would never
    // match.
    const std::string rule = Sub(w, 1);
    PlantManager* plants = PlantManager::Instance();
    ZombieManager* zombies = ZombieManager::Instance();
    LVManager* lv = LVManager::Instance();
    SkyManager* sky = SkyManager::Instance();
    // Each branch tests its manager too, so a rule whose manager is missing falls through to the
    // last else and is answered like an unknown word.
    if (rule == "plantinvincible" && plants) {
        plants->PlantInvincible = !plants->PlantInvincible;
        SendRules();
        Reply(std::string("植物无敌") + OnOff(plants->PlantInvincible));
    } else if (rule == "zombieinvincible" && zombies) {
        zombies->ZombieInvincible = !zombies->ZombieInvincible;
        SendRules();
        Reply(std::string("僵尸无敌") + OnOff(zombies->ZombieInvincible));
    } else if (rule == "plantdontsleep" && plants) {
        plants->PlantDontSleep = !plants->PlantDontSleep;
        Reply(std::string("植物不睡觉") + OnOff(plants->PlantDontSleep));
    } else if (rule == "dontfail" && lv) {
        lv->LvDontFail = !lv->LvDontFail;
        Reply(std::string("关卡不失败") + OnOff(lv->LvDontFail));
    } else if (rule == "daylightcycle" && sky) {
        sky->DayLightCycle = !sky->DayLightCycle;
        SendRules();
        Reply(std::string("日夜循环") + OnOff(sky->DayLightCycle));
    } else {
        throw BadWords{};
    }
}

void ChatInput::WinCommand(const Words&) {
    if (Refused(true, true, true)) return;
    LVManager* lv = LVManager::Instance();
    CameraControl* camera = CameraControl::Instance();
    if (!lv || !camera) throw BadWords{};
    // The booty is spawned at the camera's position and collected at once, so the player need not
    // click it. If there is none after the spawn, nothing more happens.
    const eng::Vec2 at = camera->transform()->position();
    lv->SpawnBooty(at);
    if (Booty* booty = lv->OnlyBooty.Get()) booty->CollectBooty();
}

void ChatInput::CardCommand(const Words& w) {
    // The battle gate is off, so the command is not held back outside a battle.
    if (Refused(true, true, false)) return;
    GameManager* gm = Game();
    if (gm && gm->isOnline) {
        CommandError("多人暂不可用");
        return;
    }
    const int slot = Number(w, 1);
    const int card = Number(w, 2);
    SeedBank* bank = SeedBank::Instance();
    if (!bank) throw BadWords{};
    // The line names the slot first while ChangeCard takes the card first: "/card 2 7" calls
    // ChangeCard(7, 2).
    bank->ChangeCard(card, slot);
}

// --- the profile ------------------------------------------------------------------------------

void ChatInput::MoneyCommand(const Words& w) {
    if (Refused(true, true, false)) return;
    PlayerManager* purse = PlayerManager::Instance();
    const std::string sub = Sub(w, 1);
    if (sub == "set") {
        const int n = Number(w, 2);
        if (n < 0 || !purse) throw BadWords{};
        purse->Money(n);
        Reply("金钱已更改");
    } else if (sub == "add") {
        const int n = Number(w, 2);
        // The most negative number has no positive counterpart.
        if (n == std::numeric_limits<int>::min() || !purse) throw BadWords{};
        // Summed in 64 bits and cut to the int range afterwards, so 2147483600 plus 100 gives
        // 2147483647 instead of overflowing. A negative n is added by its size: -50 adds 50.
        const int64_t sum = int64_t{purse->Money()} + (n < 0 ? -int64_t{n} : int64_t{n});
        purse->Money(static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int>::max())));
        Reply("金钱已增加");
    }
}

void ChatInput::UnLockCmd(const Words& w) {
    if (Refused(true, true, false)) return;
    LVManager* lv = LVManager::Instance();
    // The reverse of the battle gate in Refused: unlocking is turned away while a level runs.
    if (lv && lv->InGame()) {
        CommandError("游戏已开始无法使用该指令");
        return;
    }
    GameManager* gm = Game();
    const std::string sub = Sub(w, 1);
    if (!gm || !gm->LocalPlayerSave) throw BadWords{};
    if (sub == "plant") {
        // Saved once after the loop, not once per plant.
        for (int i = 0; i < kPlantTypeCount; ++i) gm->AddNewPlant(static_cast<PlantType>(i));
        gm->SaveUserInfo();
        Reply("植物已全部解锁");
    } else if (sub == "level") {
        for (LvSave& entry : gm->CurrLvSeries.LvSaves)
            if (entry.PassNum <= 0) entry.PassNum = 1;
        gm->SaveLvInfo(false);
        Reply("当前系列关卡已全部解锁");
    } else if (sub == "other") {
        // A reference, so the changes land in the profile itself before SaveUserInfo runs.
        UserSave& save = *gm->LocalPlayerSave;
        save.StoreLvl = 2;
        save.SwampOpen = true;
        save.ShovelUnLock = true;
        save.AlmanacUnLock = true;
        gm->SaveUserInfo();
        // Loads the start scene again after the save, so it is built from the unlocked state.
        GameHooks::Call(&GameHooks::loadStartScene, false);
        Reply("商店图鉴沼泽已全部解锁");
    } else {
        throw BadWords{};
    }
}

// Goes without Refused's switch gate, since that gate asks for the very switch this command turns
// on.
void ChatInput::OpenCommand() {
    GameManager* gm = Game();
    if (gm && gm->isClient()) {
        CommandError("无指令使用权限");
        return;
    }
    if (gm && gm->isOnline) {
        CommandError("多人游戏中无法使用");
        return;
    }
    if (!gm || !gm->LocalPlayerSave) throw BadWords{};
    UserSave& save = *gm->LocalPlayerSave;
    if (save.CmdEnable) {
        CommandError("指令已启用，无法关闭");
        return;
    }
    // The pending confirmation is tied to the profile's name. A named profile's first /open stores
    // the name and warns, and the second finds it and goes on; after a change to a profile of
    // another name the warning comes again.
    if (OpenCmdFirst.empty() || OpenCmdFirst != save.playerName) {
        OpenCmdFirst = save.playerName.empty() ? std::string(" ") : save.playerName;
        CommandError(
            "再次输入/open确认启用指令。该存档开启后将无法关闭，指令启用与指令未启用的存档将无法联机！");
        return;
    }
    // Final for this profile, as the check above refuses once it is set, so it is saved straight
    // away.
    save.CmdEnable = true;
    gm->SaveUserInfo();
    OpenCmdFirst.clear();
    Reply("指令已启用");
}

// --- other players ----------------------------------------------------------------------------

void ChatInput::KickCommand(const Words& w) {
    if (Refused(true, false, false)) return;
    // Read before the hosting test, so a missing name is answered as a bad command even where
    // there is no one to kick.
    const std::string& name = Word(w, 1);
    if (!Hosting()) return;
    if (SocketServer* server = SocketServer::Instance()) server->KickPlayer(name);
}

void ChatInput::MsgCommand(const Words& w) {
    // The command, the name and the text make three words, which makes the direct indexing below
    // valid.
    if (w.size() < 3) throw BadWords{};
    const std::string& name = w[1];
    const std::string& word = w[2];
    GameManager* gm = Game();
    // The host delivers the message itself and adds its own name as the sender; a guest sends name
    // and text through its client.
    if (gm && gm->isServer()) {
        if (SocketServer* server = SocketServer::Instance())
            server->SendPrivateChatMsg(name, word, PlayerManager::LocalName());
    } else if (gm && gm->isClient()) {
        if (SocketClient* client = SocketClient::Instance()) client->SendPrivateChatMsg(name, word);
    }
    Reply("你悄悄对玩家" + name + "说:" + word);
}
