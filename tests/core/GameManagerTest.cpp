/*
 * Checks how the game manager loads, repairs and writes profiles, settings and level progress.
 * Profile and progress files hold JSON scrambled with a key, while the settings file is plain JSON
 * naming the profile to load next. The first frame after the manager is made runs the start-up
 * load, so tests put files in place between making it and stepping. The repaired profile goes out
 * to the screens and managers that own its values, and saving collects those values again. Damaged
 * files are either left alone or copied aside before something new takes their place.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "board/GobalLight.h"
#include "core/FixedInfo.h"
#include "core/GameConfig.h"
#include "core/GameManager.h"
#include "core/LV.h"
#include "core/LVManager.h"
#include "core/PlayerManager.h"
#include "core/SkyManager.h"
#include "engine/base/Utf.h"
#include "engine/io/DataFolder.h"
#include "engine/io/File.h"
#include "engine/io/JsonRecord.h"
#include "frontend/AddUser.h"
#include "frontend/FrontendHooks.h"
#include "frontend/LevelSelector.h"
#include "frontend/SelectMap.h"
#include "frontend/StartSceneManager.h"
#include "hud/HudHooks.h"
#include "hud/SetPanel.h"
#include "net/ChatInput.h"
#include "net/SocketServer.h"
#include "support/Harness.h"

namespace {

// Start is emptied so the real scene's start-up stays out of the way. The other overrides only
// note what the game manager asked for.
struct RecordingScene : StartSceneManager {
    std::vector<bool> loads;
    std::string shownName;
    void Start() override {}
    void LoadStartScence(bool PlayAnim) override { loads.push_back(PlayAnim); }
    void SetUserName(const std::string& text) override { shownName = text; }
};
// Stores the canCancel flag of each call. An empty list therefore means that the dialog never
// opened.
struct RecordingAddUser : AddUser {
    std::vector<bool> shown;
    void Display(bool canCancel) override { shown.push_back(canCancel); }
};
struct RecordingChat : ChatInput {
    int resets = 0;
    void ResetAllCmd() override { ++resets; }
};
struct RecordingSelector : LevelSelector {
    int lastAdventureLoads = 0;
    void LoadLastAdventure() override { ++lastAdventureLoads; }
};

// A World with the start scene's stand-ins, a player manager and a settings panel; the
// GameManager is made by the test (its first frame runs the start-up load).
struct StartupFixture {
    // The harness must come first: the members below are built in the order they are declared, and
    // each initialiser uses the world or its save folder.
    test::Harness h;
    // The core reaches these screens through the hooks their folders register.
    bool hooks = (RegisterFrontendHooks(h.world()), RegisterHudHooks(h.world()), true);
    RecordingScene* scene = h.Make<RecordingScene>("StartSceneManager");
    RecordingAddUser* addUser = h.Make<RecordingAddUser>("AddUser");
    RecordingChat* chat = h.Make<RecordingChat>("ChatInput");
    RecordingSelector* selector = h.Make<RecordingSelector>("LevelSelector");
    SetPanel* panel = h.Make<SetPanel>("SetPanel");
    PlayerManager* pm = h.Make<PlayerManager>("PlayerManager");
    std::string saves = eng::DataFolder::Saves().value();

    // Not a member, because a test must be able to write its profiles before the first frame looks
    // for them.
    GameManager* MakeGameManager() { return h.Make<GameManager>("GameManager"); }

    // A profile folder under the save folder with a scrambled profile file.
    std::string WriteProfile(const std::string& name, UserSave save, GameManager& gm) {
        std::string folder = saves + "/" + name;
        EXPECT_TRUE(eng::File::CreateFolder(folder));
        // The stored player name is made equal to the folder name, so a test can tell from the
        // loaded name which folder was read.
        save.playerName = name;
        // The path is JSON text, then scrambling, then an atomic write, the reverse of what
        // ReadProfile does. A usable key is needed, or Encrypt returns nothing.
        auto text = gm.Encrypt(eng::Json::Dump(save, false));
        EXPECT_TRUE(text);
        EXPECT_TRUE(eng::File::WriteAtomic(GameManager::ProfileFilePath(folder), *text));
        return folder;
    }
    // Reads the file back through the manager, so a check sees what reached the disk and not what
    // is held in memory. A failed read is reported and gives a default save, which lets the test
    // run on.
    UserSave ReadProfileFile(const std::string& folder, GameManager& gm) {
        auto save = gm.ReadProfile(folder);
        EXPECT_TRUE(save) << save.error();
        return save ? *save : UserSave{};
    }
};

// Gives the keys in the value's own iteration order, which is what the test of the declaration
// order relies on.
std::vector<std::string> Keys(const eng::Json::Value& j) {
    std::vector<std::string> out;
    for (auto it = j.begin(); it != j.end(); ++it) out.push_back(it.key());
    return out;
}

}  // namespace

// Each UTF-16 unit is combined by exclusive or with a key unit, so doing it twice gives the text
// back. That is why Decrypt can undo Encrypt with the same key.
TEST(GameManagerScramble, RoundTripsAnyTextAndUsesEveryKeyUnit) {
    test::Harness h;
    auto* gm = h.Make<GameManager>("GameManager");
    const std::u16string key = GameConfig::Get().scrambleKey;
    ASSERT_TRUE(GameManager::IsUsableKey(key)) << "assets/config/game.json must carry a usable key";

    // The samples cover the empty text, one unit, text beyond ASCII, surrogate pairs and a text
    // much longer than the key.
    for (std::string text : {std::string(""), std::string("a"), std::string("{\"playerName\":\"草坪\"}"),
                             std::string("emoji 😀 and 𝄞 outside the BMP"), std::string(300, 'x')}) {
        auto once = gm->Encrypt(text);
        ASSERT_TRUE(once);
        std::u16string units = eng::Utf::Utf8ToUtf16(*once);
        EXPECT_EQ(units.size(), eng::Utf::Utf8ToUtf16(text).size()) << text;
        // Scrambling must not break surrogate pairs. A lone half has no valid UTF-8 form, so the
        // file could not be turned back into the same units.
        EXPECT_EQ(eng::Utf::Utf16ToUtf8(units), *once) << "scrambled text stays valid UTF-8: " << text;
        auto twice = gm->Decrypt(*once);
        ASSERT_TRUE(twice);
        EXPECT_EQ(*twice, text);
    }
    EXPECT_EQ(*gm->Encrypt(""), "");

    // An 11-unit text: unit i comes out as text[i] ^ key[i], each key unit once.
    std::u16string eleven = u"ABCDEFGHIJK";
    std::u16string out = eng::Utf::Utf8ToUtf16(*gm->Encrypt(eng::Utf::Utf16ToUtf8(eleven)));
    ASSERT_EQ(out.size(), 11u);
    // Combining output and input once more leaves the key unit. The cast is needed because the
    // operator widens both sides to int.
    for (size_t i = 0; i < 11; ++i) EXPECT_EQ(static_cast<char16_t>(out[i] ^ eleven[i]), key[i]) << i;
    // The twelfth unit starts the key over.
    std::u16string twelve = GameManager::Scramble(key, u"AAAAAAAAAAAA");
    // Units 0 and 11 are both A and both meet key unit 0, since 11 modulo 11 is 0, so they come
    // out equal.
    EXPECT_EQ(twelve[11], twelve[0]);
}

TEST(GameManagerScramble, WithoutAUsableKeyNoScrambledFileIsReadOrWritten) {
    StartupFixture f;
    auto* gm = f.MakeGameManager();
    // Written while the key is still usable; the loop below then replaces the key.
    std::string folder = f.WriteProfile("ann", UserSave{}, *gm);
    std::string before = *eng::File::ReadText(GameManager::ProfileFilePath(folder));

    // The first two keys have the wrong length. The third has eleven units, the right number, and
    // is refused for its last unit, so a check of the length alone would not pass this test.
    for (std::u16string bad :
         {std::u16string(), std::u16string(u"short"), std::u16string(u"LawnDefenc\u0500")}) {
        GameConfig::Get().scrambleKey = bad;
        EXPECT_FALSE(gm->Encrypt("{}"));
        EXPECT_FALSE(gm->ReadProfile(folder));
        // A profile and its folder are both set, so a missing one cannot be the reason why nothing
        // is written.
        gm->LocalPlayerSave = UserSave{};
        gm->lastSavePath = folder;
        gm->SaveUserInfo();
        EXPECT_EQ(*eng::File::ReadText(GameManager::ProfileFilePath(folder)), before)
            << "profile left as it was";
    }
    EXPECT_TRUE(f.h.world().log().Contains("scramble key"));
}

TEST(GameManagerSaves, RecordsWriteTheirKeysInDeclarationOrder) {
    using V = std::vector<std::string>;
    UserSave user;
    user.SpItems = {SpItem::Rack};
    user.UnlockedPlants = {PlantType::Cherry};
    EXPECT_EQ(Keys(eng::Json::ToValue(SettingSave{})),
              (V{"lastLoadSavePath", "bgmVolume", "soundVolume", "isFullScreen", "isF1080P"}));
    eng::Json::Value u = eng::Json::ToValue(user);
    EXPECT_EQ(Keys(u), (V{"playerName", "VersionCode", "CmdEnable", "LastAdventureId", "MoneyNum",
                          "CardSlotNum", "ShovelUnLock", "AlmanacUnLock", "StoreLvl", "SpItems", "SwampOpen",
                          "UnlockedPlants", "MoreOptions"}));
    // The numbers are part of the save format: renumbering Rack or Cherry would change what
    // existing files mean.
    EXPECT_EQ(u["SpItems"][0], 2) << "enumerations as integers";
    EXPECT_EQ(u["UnlockedPlants"][0], 4);
    LvSeries series;
    series.LvSaves.push_back(LvSave{});
    eng::Json::Value s = eng::Json::ToValue(series);
    EXPECT_EQ(Keys(s), (V{"LvSaves"}));
    EXPECT_EQ(Keys(s["LvSaves"][0]), (V{"LvId", "PassTime", "PassNum", "HardPTime", "HardPNum"}));
    // The file names are fixed here because a profile saved under another name would no longer be
    // found.
    EXPECT_EQ(FixedInfo::PlayerInfoName, "Pinfo.kvd");
    EXPECT_EQ(FixedInfo::SettingInfoName, "Setting.kvd");
    EXPECT_EQ(FixedInfo::WorldSaveName(2), "Wsave2.kvd");
}

TEST(GameManagerSaves, LoadSaveRepairsTheProfileAndWritesItBack) {
    StartupFixture f;
    auto* gm = f.MakeGameManager();
    f.h.StepFrames(1);  // no profile yet: the add-profile dialog opens, without cancelling
    ASSERT_EQ(f.addUser->shown, std::vector<bool>{false});
    EXPECT_FALSE(gm->LocalPlayerSave);

    // Each field needs one repair: the slots rise from 5 to 6, level id 0 becomes 10001, the money
    // is cut to 9999999 and the old version gives way to 0.5. The plant list stays empty and gets
    // both starter plants.
    UserSave old;
    old.CardSlotNum = 5;
    old.LastAdventureId = 0;
    old.MoneyNum = 20000000;
    old.VersionCode = "0.1";
    std::string folder = f.WriteProfile("红豆", old, *gm);
    // The panel starts with two options on, so the check below can tell a real reset from values
    // that were false all along.
    f.panel->moreOptions = {true, false, true, false, false};
    gm->LoadSave(*gm->ReadProfile(folder), folder);

    const UserSave& now = *gm->LocalPlayerSave;
    EXPECT_EQ(now.UnlockedPlants, (std::vector<PlantType>{PlantType::PeaShooter, PlantType::SunFlower}));
    EXPECT_EQ(now.CardSlotNum, 6);
    EXPECT_EQ(now.LastAdventureId, 10001);
    EXPECT_EQ(f.pm->Money(), 9999999) << "money clamped to 0..9999999";
    EXPECT_EQ(f.scene->shownName, "红豆!");
    EXPECT_EQ(f.scene->loads, std::vector<bool>{false});
    EXPECT_EQ(f.chat->resets, 1);
    EXPECT_EQ(f.selector->lastAdventureLoads, 1);
    EXPECT_EQ(f.panel->moreOptions, (std::array<bool, 5>{}))
        << "the ten false entries given to an empty option list reach the panel";
    EXPECT_EQ(gm->CurrLvSeries.LvSaves.size(), 51u) << "world 1's progress, fresh";

    // The repairs must be on disk as well, or the next start would meet the old values again.
    UserSave disk = f.ReadProfileFile(folder, *gm);
    EXPECT_EQ(disk.UnlockedPlants, now.UnlockedPlants);
    EXPECT_EQ(disk.CardSlotNum, 6);
    EXPECT_EQ(disk.LastAdventureId, 10001);
    EXPECT_EQ(disk.MoneyNum, 9999999);
    EXPECT_EQ(disk.VersionCode, "0.5");
    EXPECT_EQ(disk.MoreOptions.size(), 5u) << "written back as exactly five options";

    // The settings file now names this profile.
    auto setting = eng::Json::Load<SettingSave>(gm->SettingFilePath());
    ASSERT_TRUE(setting);
    EXPECT_EQ(setting->lastLoadSavePath, folder);

    // A profile that has one of the two starter plants gets the other appended; values above
    // the minimums stay.
    UserSave partial;
    partial.UnlockedPlants = {PlantType::SunFlower, PlantType::Cherry};
    partial.CardSlotNum = 8;
    partial.LastAdventureId = 10020;
    partial.MoreOptions = {false, true};
    // Loads straight from memory. The folder only says where the repaired profile is written.
    gm->LoadSave(partial, folder);
    EXPECT_EQ(gm->LocalPlayerSave->UnlockedPlants,
              (std::vector<PlantType>{PlantType::SunFlower, PlantType::Cherry, PlantType::PeaShooter}));
    EXPECT_EQ(gm->LocalPlayerSave->CardSlotNum, 8);
    EXPECT_EQ(gm->LocalPlayerSave->LastAdventureId, 10020);
    // The two stored options keep their places and the three that are lacking count as false.
    EXPECT_EQ(f.panel->moreOptions, (std::array<bool, 5>{false, true, false, false, false}));
}

TEST(GameManagerSaves, AddNewPlantIgnoresNopeTombstoneAndDuplicates) {
    StartupFixture f;
    auto* gm = f.MakeGameManager();
    std::string folder = f.WriteProfile("p", UserSave{}, *gm);
    gm->LoadSave(*gm->ReadProfile(folder), folder);
    // PeaShooter is a duplicate already, since LoadSave gave the empty profile its starter plants.
    // The second Cherry repeats the first, so one plant is added in all.
    for (PlantType t : {PlantType::Nope, PlantType::MoonTombStone, PlantType::PeaShooter, PlantType::Cherry,
                        PlantType::Cherry})
        gm->AddNewPlant(t);
    std::vector<PlantType> expected{PlantType::PeaShooter, PlantType::SunFlower, PlantType::Cherry};
    EXPECT_EQ(gm->LocalPlayerSave->UnlockedPlants, expected);
    // The file holds the new list with no separate call to save, so AddNewPlant writes the profile
    // itself.
    EXPECT_EQ(f.ReadProfileFile(folder, *gm).UnlockedPlants, expected);
}

TEST(GameManagerStartup, FirstProfileFolderInListingOrderLoadsAndTheSettingsNameIt) {
    StartupFixture f;
    auto* gm = f.MakeGameManager();
    std::string bob = f.WriteProfile("bob", UserSave{}, *gm);
    // Written after bob yet loaded first, so the order of the listing decides and not the order of
    // creation.
    std::string alice = f.WriteProfile("alice", UserSave{}, *gm);
    eng::File::CreateFolder(f.saves + "/aaa-empty").ok();  // no profile file: passed over
    // With no settings file there is no profile to prefer, and the search through the folders has
    // to find one.
    ASSERT_FALSE(eng::File::Exists(gm->SettingFilePath()));

    f.h.StepFrames(1);
    ASSERT_TRUE(gm->LocalPlayerSave);
    EXPECT_EQ(gm->LocalPlayerSave->playerName, "alice");
    EXPECT_EQ(gm->lastSavePath, alice);
    EXPECT_TRUE(f.addUser->shown.empty());
    auto setting = eng::Json::Load<SettingSave>(gm->SettingFilePath());
    ASSERT_TRUE(setting);
    EXPECT_EQ(setting->lastLoadSavePath, alice);
}

TEST(GameManagerStartup, LastProfileOfTheSettingsLoadsAndAStrayPathIsIgnored) {
    struct Case {
        std::string lastPath;  // "" = the real folder of "zed"
        std::string expected;
    };
    // In the listing amy comes before zed, so zed can load only because the settings name it. The
    // third path begins with the save folder's own text but leads out of it through the two dots.
    for (const Case& c : {Case{"", "zed"}, Case{"/tmp", "amy"}, Case{"<saves>/../outside", "amy"}}) {
        StartupFixture f;
        auto* gm = f.MakeGameManager();
        f.WriteProfile("amy", UserSave{}, *gm);
        std::string zed = f.WriteProfile("zed", UserSave{}, *gm);
        std::string last = c.lastPath.empty() ? zed : c.lastPath;
        // The marker is 7 characters long; it is swapped for the real folder, which is known only
        // once the fixture exists.
        if (last.rfind("<saves>", 0) == 0) last = f.saves + last.substr(7);
        SettingSave setting;
        setting.lastLoadSavePath = last;
        setting.bgmVolume = 0.25f;
        ASSERT_TRUE(eng::Json::Save(gm->SettingFilePath(), setting));

        f.h.StepFrames(1);
        ASSERT_TRUE(gm->LocalPlayerSave) << c.lastPath;
        EXPECT_EQ(gm->LocalPlayerSave->playerName, c.expected) << c.lastPath;
    }
}

TEST(GameManagerStartup, DamagedProfileIsSkippedAndLeftUntouched) {
    StartupFixture f;
    auto* gm = f.MakeGameManager();
    // The name comes before ben in the listing, so the damaged profile is met both through the
    // settings and in the search.
    std::string bad = f.saves + "/anna";
    ASSERT_TRUE(eng::File::CreateFolder(bad));
    const std::string garbage = "\x01\x02 not a profile \xff";
    ASSERT_TRUE(eng::File::WriteAtomic(GameManager::ProfileFilePath(bad), garbage));
    std::string good = f.WriteProfile("ben", UserSave{}, *gm);
    // The settings name the damaged one: it is skipped there too.
    SettingSave setting;
    setting.lastLoadSavePath = bad;
    ASSERT_TRUE(eng::Json::Save(gm->SettingFilePath(), setting));

    f.h.StepFrames(1);
    ASSERT_TRUE(gm->LocalPlayerSave);
    EXPECT_EQ(gm->LocalPlayerSave->playerName, "ben");
    EXPECT_EQ(gm->lastSavePath, good);
    // The damaged file keeps its bytes, so whatever can still be recovered from it is not lost.
    EXPECT_EQ(*eng::File::ReadText(GameManager::ProfileFilePath(bad)), garbage);
    EXPECT_TRUE(f.h.world().log().Contains("profile file damaged"));
}

TEST(GameManagerStartup, DamagedSettingsFileIsKeptAsideWhenReplaced) {
    StartupFixture f;
    auto* gm = f.MakeGameManager();
    f.WriteProfile("cat", UserSave{}, *gm);
    // Broken settings name no profile, so cat comes from the folder search. Loading it writes new
    // settings, and the old text has to be copied aside before that.
    ASSERT_TRUE(eng::File::WriteAtomic(gm->SettingFilePath(), "{ broken"));
    f.h.StepFrames(1);
    ASSERT_TRUE(gm->LocalPlayerSave);
    EXPECT_EQ(*eng::File::ReadText(gm->SettingFilePath() + ".damaged"), "{ broken");
    EXPECT_TRUE(eng::Json::Load<SettingSave>(gm->SettingFilePath()));
}

TEST(GameManagerLife, LaterCopyDestroysItselfAndTheFirstKeepsItsProfile) {
    StartupFixture f;
    auto* first = f.MakeGameManager();
    std::string folder = f.WriteProfile("dan", UserSave{}, *first);
    f.h.StepFrames(1);
    ASSERT_TRUE(first->LocalPlayerSave);
    // Held in a Ref, which empties when the object is destroyed at the next frame; until then only
    // the discarded flag shows its fate.
    eng::Ref<GameManager> second(f.h.Make<GameManager>("GameManager2"));
    EXPECT_TRUE(second->discarded());
    f.h.StepFrames(1);
    EXPECT_FALSE(second) << "the later copy's object is gone";
    EXPECT_EQ(GameManager::Instance(), first);
    EXPECT_EQ(first->LocalPlayerSave->playerName, "dan");
    EXPECT_EQ(first->VersionCode, "0.5");
    EXPECT_EQ(first->SavePath, f.saves);
    EXPECT_FALSE(first->isAndroid);
}

// --- world progress -------------------------------------------------------------------------

namespace {
// Starts with the profile eve already loaded. The folder is written before the first frame, and
// being the only one there, it is the one the start-up load picks.
struct ProgressFixture : StartupFixture {
    GameManager* gm = MakeGameManager();
    std::string folder;
    ProgressFixture() {
        folder = WriteProfile("eve", UserSave{}, *gm);
        h.StepFrames(1);
    }
    // Entry i gets the level id world * 10000 + i + 1 and the pass time 100 + i, so a time tells
    // which entry it came from: index 39 of world 1 is level 10040 with time 139.
    void WriteSeries(int world, int entries) {
        LvSeries s;
        for (int i = 0; i < entries; ++i)
            s.LvSaves.push_back(LvSave{world * 10000 + i + 1, 100 + i, 1, 0, 0});
        ASSERT_TRUE(eng::File::WriteAtomic(GameManager::ProgressFilePath(folder, world),
                                           *gm->Encrypt(eng::Json::Dump(s, false))));
    }
    // Reads the progress file itself and not CurrLvSeries, so it shows what was written and also
    // when nothing was.
    LvSeries ReadSeries(int world) {
        auto text = eng::File::ReadText(GameManager::ProgressFilePath(folder, world));
        EXPECT_TRUE(text);
        auto s = eng::Json::Parse<LvSeries>(*gm->Decrypt(*text));
        EXPECT_TRUE(s);
        return s ? *s : LvSeries{};
    }
};
}  // namespace

TEST(GameManagerProgress, ShortSeriesIsPaddedToTheLoadedWorldsLevelCount) {
    ProgressFixture f;
    f.WriteSeries(1, 40);
    f.gm->LoadLvInfo(1);
    auto& list = f.gm->CurrLvSeries.LvSaves;
    ASSERT_EQ(list.size(), 51u);
    EXPECT_EQ(list[39].PassTime, 139) << "read entries stay";
    // The 11 padded entries continue the numbering: index 40 becomes level 10041 and index 50
    // becomes level 10051.
    for (int i = 40; i < 51; ++i) {
        EXPECT_EQ(list[static_cast<size_t>(i)].LvId, 10001 + i);
        EXPECT_EQ(list[static_cast<size_t>(i)].PassNum, 0);
    }
    EXPECT_EQ(f.ReadSeries(1).LvSaves.size(), 40u) << "loading writes nothing";

    // The adventure map shows world 1 selected; world 2's progress pads to world 2's count.
    auto* map = f.h.Make<SelectMap>("SelectMap");
    auto* stone1 = f.h.Make<MapStoneBase>("Stone1");
    stone1->SeriesId = 1;
    stone1->AdventureLvNum = 51;
    auto* stone2 = f.h.Make<MapStoneBase>("Stone2");
    stone2->SeriesId = 2;
    stone2->AdventureLvNum = 20;
    // With the map present, the number of levels in world 2 comes from its stone, here 20.
    map->Stones = {eng::Ref<MapStoneBase>(stone1), eng::Ref<MapStoneBase>(stone2)};
    stone1->SelectThis();
    f.WriteSeries(2, 5);
    // 20003 / 10000 gives world 2, and the remainder 3 gives index 2, whose time is 100 + 2 = 102.
    // The 5 entries read are padded to 20, so level 20021 is one past the end and yields null.
    LvSave* entry = f.gm->GetLvSave(20003);  // another world: loads it first
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->PassTime, 102);
    ASSERT_EQ(f.gm->CurrLvSeries.LvSaves.size(), 20u);
    EXPECT_EQ(f.gm->CurrLvSeries.LvSaves.back().LvId, 20020);
    EXPECT_EQ(f.gm->GetLvSave(20021), nullptr);
    f.gm->LoadLvInfo(3);  // a world with no stone and no configured count: no entries
    EXPECT_TRUE(f.gm->CurrLvSeries.LvSaves.empty());
}

TEST(GameManagerProgress, FirstLoadPicksTheLastAdventureWorldWhenItsStoneExists) {
    struct Case {
        int lastAdventureId;
        int stones;
        int world;
    };
    // The world is the id divided by 10000. 20003 gives world 2, which needs a second stone and
    // otherwise falls back to world 1; 9999 gives world 0, which has no stone and falls back too.
    for (const Case& c : {Case{20003, 1, 1}, Case{20003, 2, 2}, Case{10005, 2, 1}, Case{9999, 2, 1}}) {
        ProgressFixture f;
        auto* map = f.h.Make<SelectMap>("SelectMap");
        for (int s = 1; s <= c.stones; ++s) {
            auto* stone = f.h.Make<MapStoneBase>("Stone");
            stone->SeriesId = s;
            stone->AdventureLvNum = s == 1 ? 51 : 20;
            map->Stones.push_back(eng::Ref<MapStoneBase>(stone));
        }
        // Set on the profile in memory after the start-up load, so that the call below is what has
        // to pick the world.
        f.gm->LocalPlayerSave->LastAdventureId = c.lastAdventureId;
        f.gm->FirstLoadLvSeries();
        EXPECT_EQ(f.gm->SelectedWorld(), c.world) << c.lastAdventureId << " with " << c.stones;
        EXPECT_EQ(f.gm->CurrLvSeries.LvSaves.front().LvId / 10000, c.world);
    }
}

TEST(GameManagerProgress, PassTimesKeepTheBestAndCountEveryPass) {
    ProgressFixture f;
    auto* lv = f.h.Make<LV>("LV");
    auto* lvm = f.h.Make<LVManager>("LVManager");
    // Level 10003 is entry index 2 of world 1, which is why the checks read at(2).
    lv->CurrLvId = 10003;
    struct Pass {
        bool easy;
        int time;
        int best;
        int count;
    };
    // The first pass of each kind sets the time. After that only a shorter one replaces it: 320
    // leaves 300, 250 replaces it, and 500 leaves 400. Easy and hard passes have their own time
    // and count, so the hard count begins again at 1.
    for (const Pass& p : {Pass{true, 300, 300, 1}, Pass{true, 320, 300, 2}, Pass{true, 250, 250, 3},
                          Pass{false, 400, 400, 1}, Pass{false, 500, 400, 2}}) {
        lv->IsEasy = p.easy;
        lvm->PassTime = p.time;
        f.gm->SaveLvInfo(true);
        // Read from the file after each pass, so every save is checked and not just the last.
        LvSave saved = f.ReadSeries(1).LvSaves.at(2);
        EXPECT_EQ(p.easy ? saved.PassTime : saved.HardPTime, p.best) << p.time;
        EXPECT_EQ(p.easy ? saved.PassNum : saved.HardPNum, p.count) << p.time;
    }
    LvSave saved = f.ReadSeries(1).LvSaves.at(2);
    EXPECT_EQ(saved.PassTime, 250) << "the hard passes leave the easy record alone";
    EXPECT_EQ(saved.PassNum, 3);

    lv->CurrLvId = 19999;  // no such entry: nothing counted, the file still written
    f.gm->SaveLvInfo(true);
    EXPECT_EQ(f.ReadSeries(1).LvSaves.size(), 51u);
}

TEST(GameManagerProgress, PassCountsAtTheTopOfTheRangeStayThere) {
    ProgressFixture f;
    LvSeries s;
    const int top = std::numeric_limits<int>::max();
    // The fields are level id, easy time, easy count, hard time and hard count. Both counts stand
    // at the largest int, where adding one would overflow.
    s.LvSaves.push_back(LvSave{10001, 300, top, 400, top});
    ASSERT_TRUE(eng::File::WriteAtomic(GameManager::ProgressFilePath(f.folder, 1),
                                       *f.gm->Encrypt(eng::Json::Dump(s, false))));
    f.gm->LoadLvInfo(1);
    auto* lv = f.h.Make<LV>("LV");
    auto* lvm = f.h.Make<LVManager>("LVManager");
    lv->CurrLvId = 10001;
    // 200 beats both stored times, 300 and 400, so each pass must still improve the time while its
    // count stands still.
    lvm->PassTime = 200;
    for (bool easy : {true, false}) {
        lv->IsEasy = easy;
        f.gm->SaveLvInfo(true);
    }
    LvSave saved = f.ReadSeries(1).LvSaves.at(0);
    EXPECT_EQ(saved.PassNum, top);
    EXPECT_EQ(saved.HardPNum, top);
    EXPECT_EQ(saved.PassTime, 200) << "the best time is still kept";
    EXPECT_EQ(saved.HardPTime, 200);
}

TEST(GameManagerProgress, DamagedProgressStartsAfreshAndIsKeptAsideWhenWritten) {
    ProgressFixture f;
    std::string path = GameManager::ProgressFilePath(f.folder, 1);
    // Not scrambled JSON at all. Loading falls back to 51 fresh entries in memory and leaves the
    // file for later.
    ASSERT_TRUE(eng::File::WriteAtomic(path, "garbage"));
    f.gm->LoadLvInfo(1);
    EXPECT_EQ(f.gm->CurrLvSeries.LvSaves.size(), 51u);
    EXPECT_EQ(*eng::File::ReadText(path), "garbage") << "not overwritten by loading";
    // This call writes the file although it is not told of a pass, and that is the moment the
    // damaged text is copied aside.
    f.gm->SaveLvInfo(false);
    EXPECT_EQ(*eng::File::ReadText(path + ".damaged"), "garbage");
    EXPECT_EQ(f.ReadSeries(1).LvSaves.size(), 51u);
}

// The role needs both flags: offline is neither, online with an open server is the host, and
// online without one is a guest. Code that runs only for the host must therefore not take "not a
// client" to mean "server".
TEST(GameManagerRoles, OfflineHostAndGuest) {
    test::Harness h;
    auto* gm = h.Make<GameManager>("GameManager");
    auto* server = h.Make<SocketServer>("SocketServer");
    EXPECT_FALSE(gm->isServer());
    EXPECT_FALSE(gm->isClient());
    gm->isOnline = true;
    server->isServerOpen = true;
    EXPECT_TRUE(gm->isServer());
    EXPECT_FALSE(gm->isClient());
    server->isServerOpen = false;
    EXPECT_FALSE(gm->isServer());
    EXPECT_TRUE(gm->isClient());
}

TEST(GameManagerSaves, ExtraOptionsReachTheirOwnersAndComeBackFromThem) {
    StartupFixture f;
    GobalLight* light = f.h.Make<GobalLight>("GobalLight");
    SkyManager* sky = f.h.Make<SkyManager>("SkyManager");
    GameManager* gm = f.MakeGameManager();
    f.h.StepFrames(1);
    UserSave save;
    // Option 0 belongs to the light and option 2 to the sky. Option 4 is on as well, to show that
    // it survives the way out and back.
    save.MoreOptions = {true, false, true, false, true};
    gm->LoadSave(save, f.saves + "/opt");
    EXPECT_TRUE(light->LightingNotDark);
    EXPECT_TRUE(sky->SlowSunAutoCollect);
    // Changed at their owners, they are what the profile writes back.
    light->LightingNotDark = false;
    // Saving asks the owners for their present values, so the change at the light turns option 0
    // off in the file while the others stay. A copy kept from loading would write back the old
    // true.
    gm->SaveUserInfo();
    EXPECT_EQ(f.ReadProfileFile(f.saves + "/opt", *gm).MoreOptions,
              (std::vector<bool>{false, false, true, false, true}));
}
