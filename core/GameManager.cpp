/*
 * Runs the game's saving: finds the save folder, picks a profile, and keeps settings, profile and
 * per-world progress in step with their files. Awake has to set SavePath before Start reads the
 * settings, which name the last profile folder; LoadSave then makes a profile current and loads
 * its world's progress. Profile and progress text passes through the scramble both ways, while the
 * settings stay plain JSON. An empty lastSavePath stops profile and progress writes. Screens are
 * reached through GameHooks, whose unset slots are skipped, so the same code runs without them.
 */
#include "core/GameManager.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <system_error>

#include "core/AudioManager.h"
#include "core/FixedInfo.h"
#include "core/GameConfig.h"
#include "core/GameHooks.h"
#include "core/LV.h"
#include "core/LVManager.h"
#include "core/PlayerManager.h"
#include "engine/base/Log.h"
#include "engine/base/Utf.h"
#include "engine/io/DataFolder.h"
#include "engine/io/File.h"
#include "engine/io/JsonRecord.h"
#include "engine/platform/Application.h"
#include "net/ChatInput.h"
#include "net/SocketServer.h"

namespace fs = std::filesystem;

namespace {
// Without a SocketServer object the server counts as closed, so a machine that is online then
// tests as a client.
bool ServerOpen() {
    SocketServer* server = SocketServer::Instance();
    return server && server->isServerOpen;
}
}  // namespace

// --- creation and the first frame --------------------------------------------------------

void GameManager::Awake() {
    if (eng::Application* app = eng::Application::Instance()) app->SetFrameRateCap(100);
    isAndroid = GameConfig::Get().isAndroid;
    // On failure SavePath stays empty, and LoadSetting, SaveSetting and the folder scan in Start
    // then do nothing.
    if (auto saves = eng::DataFolder::Saves())
        SavePath = *saves;
    else
        eng::Log::Error("save folder unavailable: " + saves.error());
    // One World is one run: there are no scene changes for the object to survive.
}

void GameManager::Start() {
    // Done before LoadSetting, so a full-screen choice stored in the settings file has the last
    // word.
    if (isAndroid) {
        if (eng::Application* app = eng::Application::Instance()) {
            app->SetFullScreen(false);
            app->SetResolution(1920, 1080);
        }
    }
    LoadSetting();

    bool loaded = false;
    // The folder named by the settings comes first. LoadSave gets lastSavePath itself here, sees
    // no change of folder and so does not rewrite the settings.
    if (!lastSavePath.empty() && eng::File::Exists(ProfileFilePath(lastSavePath))) {
        if (auto save = ReadProfile(lastSavePath)) {
            LoadSave(*save, lastSavePath);
            loaded = true;
        }
    }
    // Second choice: the first sub-folder, in the order listed, whose profile can be read. The
    // save folder is created beforehand so that a first run has something to list.
    if (!loaded && !SavePath.empty()) {
        if (auto made = eng::File::CreateFolder(SavePath); !made) eng::Log::Error(made.error());
        if (auto folders = eng::File::ListFolders(SavePath)) {
            for (const std::string& name : *folders) {
                std::string folder = SavePath + "/" + name;
                if (!eng::File::Exists(ProfileFilePath(folder))) continue;
                auto save = ReadProfile(folder);
                if (!save) continue;  // damaged: logged, left alone, the next one may do
                LoadSave(*save, folder);
                loaded = true;
                break;
            }
        } else {
            eng::Log::Error(folders.error());
        }
    }
    if (!loaded) {
        // The add-profile dialog creates the profile and makes it current through LoadSave.
        GameHooks* hooks = GameHooks::Find();
        if (!hooks || !hooks->showAddProfile || !hooks->showAddProfile(false))
            eng::Log::Error("no profile and no add-profile dialog");
        return;
    }
    FirstLoadLvSeries();
}

// --- role tests ------------------------------------------------------------------------------

bool GameManager::isServer() const { return isOnline && ServerOpen(); }

bool GameManager::isClient() const { return isOnline && !ServerOpen(); }

int GameManager::SelectedWorld() const { return GameHooks::Ask(&GameHooks::selectedWorld, 0); }

// --- the scramble ----------------------------------------------------------------------------

std::u16string GameManager::Scramble(std::u16string_view key, std::u16string_view text) {
    // With an 11-unit key, unit 11 uses key[0] again. A unit 0x41 under key unit 0x05 becomes
    // 0x44, and 0x44 under 0x05 is 0x41 again. An empty key returns the text unchanged, which also
    // keeps the modulo from dividing by zero.
    std::u16string out(text);
    if (key.empty()) return out;
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char16_t>(out[i] ^ key[i % key.size()]);
    return out;
}

bool GameManager::IsUsableKey(std::u16string_view key) {
    // A key unit below 0x400 can change only the low ten bits, and the upper six decide whether a
    // unit is a leading or trailing surrogate. For example, 0xD83D XOR 0x3FF is 0xDBC2, still a
    // leading one. A larger key unit could break a pair, and the text would not survive the trip
    // through UTF-8.
    return key.size() == 11 && std::all_of(key.begin(), key.end(), [](char16_t u) { return u < 0x400; });
}

eng::Result<std::string> GameManager::Encrypt(const std::string& data) const {
    const std::u16string& key = GameConfig::Get().scrambleKey;
    if (!IsUsableKey(key)) {
        std::string msg =
            "scramble key missing or unusable (needs 11 units below U+0400): profile and progress files are "
            "not read or written";
        eng::Log::Error(msg);
        return eng::Error{msg};
    }
    // The XOR works on UTF-16 units, not on UTF-8 bytes, so the text is converted before and
    // after. Decrypt relies on this being its own inverse.
    return eng::Utf::Utf16ToUtf8(Scramble(key, eng::Utf::Utf8ToUtf16(data)));
}

// --- paths ---------------------------------------------------------------------------------

std::string GameManager::SettingFilePath() const { return SavePath + "/" + FixedInfo::SettingInfoName; }

std::string GameManager::ProfileFilePath(const std::string& folder) {
    return folder + "/" + FixedInfo::PlayerInfoName;
}

std::string GameManager::ProgressFilePath(const std::string& folder, int world) {
    return folder + "/" + FixedInfo::WorldSaveName(world);
}

bool GameManager::IsProfileFolder(const std::string& path) const {
    if (path.empty() || SavePath.empty()) return false;
    // The test is on the path's text only; the disk is not asked. With SavePath "/d/saves",
    // "/d/saves/Ann/" is reduced to "/d/saves/Ann" and accepted, while "/d/saves/Ann/../../x"
    // becomes "/d/x" and is refused because its parent is "/d".
    fs::path p = fs::path(path).lexically_normal();
    if (!p.has_filename()) p = p.parent_path();  // a trailing separator
    std::string leaf = p.filename().string();
    if (leaf.empty() || leaf == "." || leaf == "..") return false;
    fs::path root = fs::path(SavePath).lexically_normal();
    if (!root.has_filename()) root = root.parent_path();
    return p.parent_path() == root;
}

void GameManager::SetAsideIfDamaged(const std::string& path) {
    if (!damaged_.count(path)) return;
    // The mark is dropped at once, so later writes of the new file replace it normally instead of
    // setting it aside too.
    damaged_.erase(path);
    if (!eng::File::Exists(path)) return;
    std::string aside = path + ".damaged";
    // Takes the first free name, so earlier copies are kept: ".damaged", then ".damaged1", then
    // ".damaged2".
    for (int n = 1; eng::File::Exists(aside); ++n) aside = path + ".damaged" + std::to_string(n);
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec)
        eng::Log::Error("could not set aside the damaged file " + path + ": " + ec.message());
    else
        eng::Log::Debug("damaged file kept as " + aside);
}

bool GameManager::WriteScrambled(const std::string& path, const std::string& json, const char* what) {
    // Scrambling and the folder come before SetAsideIfDamaged, so a missing key or a folder that
    // cannot be made leaves the old file under its own name.
    auto text = Encrypt(json);
    if (!text) return false;
    std::string folder = fs::path(path).parent_path().string();
    if (auto made = eng::File::CreateFolder(folder); !made) {
        eng::Log::Error(std::string(what) + " not written: " + made.error());
        return false;
    }
    SetAsideIfDamaged(path);
    if (auto written = eng::File::WriteAtomic(path, *text); !written) {
        eng::Log::Error(std::string(what) + " not written: " + written.error());
        return false;
    }
    return true;
}

namespace {

// A money field that is not a whole number (text, a fraction, a number past any purse) would
// lose the whole profile: it reads as 0 instead, and a negative or too large one is clamped.
void RepairMoney(eng::Json::Value& value, const std::string& path) {
    if (!value.is_object() || !value.contains("MoneyNum")) return;
    eng::Json::Value& money = value["MoneyNum"];
    if (money.is_null()) return;
    long long n = 0;
    // Unsigned numbers are limited while still unsigned: turned into a signed number first,
    // 18446744073709551615 would become -1 and be clamped to 0 instead of kMaxMoney. In the other
    // branches -50 and 12.5 both end as 0.
    if (money.is_number_unsigned()) {
        n = static_cast<long long>(
            std::min<unsigned long long>(money.get<unsigned long long>(), PlayerManager::kMaxMoney));
    } else if (money.is_number_integer()) {
        n = std::clamp<long long>(money.get<long long>(), 0, PlayerManager::kMaxMoney);
    } else {
        eng::Log::Error("profile money damaged, read as 0: " + path);
    }
    money = n;
}

}  // namespace

eng::Result<UserSave> GameManager::ReadProfile(const std::string& folder) const {
    std::string path = ProfileFilePath(folder);
    auto text = eng::File::ReadText(path);
    if (!text) return eng::Error{text.error()};
    auto json = Decrypt(*text);
    if (!json) return eng::Error{json.error()};
    auto value = eng::Json::ParseText(*json, path);
    if (!value) {
        eng::Log::Error("profile file damaged, skipped: " + value.error());
        return eng::Error{value.error()};
    }
    // Has to run between parsing and conversion: FromValue checks the whole record, and a bad
    // money field would make it refuse the profile.
    RepairMoney(*value, path);
    auto save = eng::Json::FromValue<UserSave>(*value, path);
    if (!save) {
        eng::Log::Error("profile file damaged, skipped: " + save.error());
        return eng::Error{save.error()};
    }
    return save;
}

// --- settings --------------------------------------------------------------------------------

void GameManager::LoadSetting() {
    if (SavePath.empty()) return;
    std::string path = SettingFilePath();
    if (!eng::File::Exists(path)) return;
    auto save = eng::Json::Load<SettingSave>(path);
    // Returning here leaves lastSavePath empty, so Start goes on to search the save folder for a
    // profile.
    if (!save) {
        // Logged by the loader; treated as absent and kept until the settings are next written.
        damaged_.insert(path);
        return;
    }
    // Kept as the base for SaveSetting, which replaces only the values that have a live source at
    // that moment.
    loadedSetting_ = *save;
    GameHooks::Call(&GameHooks::volumeInit, *save);
    if (AudioManager* audio = AudioManager::Instance())
        audio->SetVolume(std::clamp(save->soundVolume, 0.0f, 1.0f), std::clamp(save->bgmVolume, 0.0f, 1.0f));
    if (IsProfileFolder(save->lastLoadSavePath))
        lastSavePath = save->lastLoadSavePath;
    else if (!save->lastLoadSavePath.empty())
        eng::Log::Error("settings name a profile folder outside the save folder, ignored: " +
                        save->lastLoadSavePath);
    if (eng::Application* app = eng::Application::Instance()) app->SetFullScreen(save->isFullScreen);
}

void GameManager::SaveSetting() {
    if (SavePath.empty()) return;
    // Starts from the last known settings so that a value whose owner is absent, such as the 1080p
    // switch without its panel, is written back unchanged rather than reset.
    SettingSave save = loadedSetting_;
    save.lastLoadSavePath = lastSavePath;
    if (AudioManager* audio = AudioManager::Instance()) {
        save.bgmVolume = audio->BgmVolume;
        save.soundVolume = audio->SoundVolume;
    }
    if (eng::Application* app = eng::Application::Instance()) save.isFullScreen = app->IsFullScreen();
    if (auto is1080P = GameHooks::Ask(&GameHooks::is1080P, std::optional<bool>())) save.isF1080P = *is1080P;
    loadedSetting_ = save;
    if (auto made = eng::File::CreateFolder(SavePath); !made) {
        eng::Log::Error("settings not written: " + made.error());
        return;
    }
    std::string path = SettingFilePath();
    SetAsideIfDamaged(path);
    if (auto written = eng::Json::Save(path, save, false); !written)
        eng::Log::Error("settings not written: " + written.error());
}

// --- the profile -----------------------------------------------------------------------------

void GameManager::LoadSave(const UserSave& saveUser, const std::string& loadingPath) {
    // Only a change of folder is worth a settings write; loading the remembered profile again
    // skips it.
    if (lastSavePath != loadingPath) {
        lastSavePath = loadingPath;
        SaveSetting();
    }
    LocalPlayerSave = saveUser;
    UserSave& save = *LocalPlayerSave;
    if (ChatInput* chat = ChatInput::Instance()) chat->ResetAllCmd();

    // Repairs of old or hand-made profiles.
    auto unlocked = [&](PlantType t) {
        return std::find(save.UnlockedPlants.begin(), save.UnlockedPlants.end(), t) !=
               save.UnlockedPlants.end();
    };
    if (!unlocked(PlantType::PeaShooter)) save.UnlockedPlants.push_back(PlantType::PeaShooter);
    if (!unlocked(PlantType::SunFlower)) save.UnlockedPlants.push_back(PlantType::SunFlower);
    if (save.CardSlotNum <= 5) save.CardSlotNum = 6;
    // A level id is world * 10000 + level, so 10001 is level 1 of world 1, and ids up to 10000
    // name no level.
    if (save.LastAdventureId <= 10000) save.LastAdventureId = 10001;
    if (save.MoreOptions.empty()) save.MoreOptions.assign(10, false);

    // Money and options must reach PlayerManager and the panel before SaveUserInfo below, because
    // it reads both back from there. Called earlier, it would write the values still held from
    // before into this profile.
    if (PlayerManager* pm = PlayerManager::Instance()) pm->Money(save.MoneyNum);
    GameHooks::Call(&GameHooks::setUserName, save.playerName + "!");
    GameHooks::Call(&GameHooks::moreOptionRead, save.MoreOptions);
    SaveUserInfo();
    GameHooks::Call(&GameHooks::loadStartScene, false);
    FirstLoadLvSeries();
}

void GameManager::UnloadSave() {
    if (!LocalPlayerSave && lastSavePath.empty()) return;
    // Both are cleared before SaveSetting, which copies lastSavePath into the file. The empty path
    // also keeps SaveUserInfo and SaveLvInfo from creating the profile's folder again.
    LocalPlayerSave.reset();
    lastSavePath.clear();
    SaveSetting();
    GameHooks::Call(&GameHooks::setUserName, std::string());
    GameHooks::Call(&GameHooks::loadStartScene, false);
}

void GameManager::SaveUserInfo() {
    if (!LocalPlayerSave || lastSavePath.empty()) return;
    UserSave& save = *LocalPlayerSave;
    if (PlayerManager* pm = PlayerManager::Instance()) save.MoneyNum = pm->money;
    save.VersionCode = VersionCode;
    if (auto options = GameHooks::Ask(&GameHooks::moreOptionWrite, std::optional<std::vector<bool>>()))
        save.MoreOptions = std::move(*options);
    // Exactly five options are kept, in memory as well as in the file: a list of three gains two
    // false entries, and a list of ten loses its last five.
    save.MoreOptions.resize(5, false);
    WriteScrambled(ProfileFilePath(lastSavePath), eng::Json::Dump(save, false), "profile");
}

void GameManager::AddNewPlant(PlantType plantType) {
    if (!LocalPlayerSave || plantType == PlantType::Nope || plantType == PlantType::MoonTombStone) return;
    auto& list = LocalPlayerSave->UnlockedPlants;
    // A plant already unlocked ends the call here, so the list gains no duplicate and no file is
    // written.
    if (std::find(list.begin(), list.end(), plantType) != list.end()) return;
    list.push_back(plantType);
    SaveUserInfo();
}

// --- world progress --------------------------------------------------------------------------

std::optional<int> GameManager::StoneOfWorld(int world) const {
    auto stones =
        GameHooks::Ask(&GameHooks::worldStones, std::optional<std::vector<GameHooks::WorldStone>>());
    if (!stones) return std::nullopt;
    for (const auto& stone : *stones)
        if (stone.world == world) return stone.levelCount;
    return std::nullopt;
}

bool GameManager::WorldExists(int world) const {
    // With the adventure map in the scene its stones say which worlds exist; without it
    // (headless tools) the configuration does.
    if (GameHooks::Ask(&GameHooks::worldStones, std::optional<std::vector<GameHooks::WorldStone>>()))
        return StoneOfWorld(world).has_value();
    return GameConfig::Get().LevelCount(world) > 0;
}

int GameManager::LevelCountOf(int world) const {
    // A stone that carries no positive count falls through to the configuration.
    if (auto levels = StoneOfWorld(world); levels && *levels > 0) return *levels;
    return GameConfig::Get().LevelCount(world);
}

void GameManager::FirstLoadLvSeries() {
    if (!LocalPlayerSave) return;
    int id = LocalPlayerSave->LastAdventureId;
    int series = 1;
    // Id 20003 gives world 2 if that world exists; otherwise world 1 is loaded.
    if (id > 9999 && WorldExists(id / 10000)) series = id / 10000;
    if (StoneOfWorld(series)) GameHooks::Call(&GameHooks::selectWorldStone, series);
    LoadLvInfo(series);
    GameHooks::Call(&GameHooks::loadLastAdventure);
}

void GameManager::LoadLvInfo(int SeriesId) {
    // Padded to the level count of the world being loaded, whichever stone is selected.
    const int count = LevelCountOf(SeriesId);
    bool read = false;
    if (!lastSavePath.empty()) {
        std::string path = ProgressFilePath(lastSavePath, SeriesId);
        if (eng::File::Exists(path)) {
            auto text = eng::File::ReadText(path);
            eng::Result<std::string> json =
                text ? Decrypt(*text) : eng::Result<std::string>(eng::Error{text.error()});
            if (json) {
                if (auto series = eng::Json::Parse<LvSeries>(*json, path)) {
                    CurrLvSeries = std::move(*series);
                    read = true;
                } else {
                    eng::Log::Error("progress file damaged, starting afresh: " + series.error());
                    damaged_.insert(path);
                }
            } else {
                eng::Log::Error("progress file unreadable, starting afresh: " + json.error());
                if (text) damaged_.insert(path);
            }
        }
    }
    // Empties what the previous world left behind, so its records cannot be taken for this one's.
    if (!read) CurrLvSeries = LvSeries{};
    auto& list = CurrLvSeries.LvSaves;
    // Adds only the missing tail: with 18 records read for world 2 and a count of 20, ids 20019
    // and 20020 are added. Records beyond the count are kept.
    for (int i = static_cast<int>(list.size()); i < count; ++i) {
        LvSave entry;
        entry.LvId = SeriesId * 10000 + i + 1;
        list.push_back(entry);
    }
}

LvSave* GameManager::GetLvSave(int LVid) {
    auto& list = CurrLvSeries.LvSaves;
    // The first record tells which world is held. Loading another replaces the list without
    // writing it, so changes must be saved before asking for another world's level, and pointers
    // returned earlier become invalid.
    if (list.empty() || list.front().LvId / 10000 != LVid / 10000) LoadLvInfo(LVid / 10000);
    for (LvSave& entry : CurrLvSeries.LvSaves)
        if (entry.LvId == LVid) return &entry;
    return nullptr;
}

void GameManager::SaveLvInfo(bool saveCurrLv) {
    if (saveCurrLv) {
        LV* lv = LV::Instance();
        LVManager* lvm = LVManager::Instance();
        // GetLvSave may switch the held world to that of the current level, so the world to write
        // is worked out only afterwards.
        if (LvSave* entry = lv ? GetLvSave(lv->CurrLvId) : nullptr) {
            int passTime = lvm ? lvm->PassTime : 0;
            // A pass count read from a file may already stand at the top: it stays there.
            auto count = [](int& n) {
                if (n < std::numeric_limits<int>::max()) ++n;
            };
            if (lv->IsEasy) {
                // The count is tested before it is raised, because with no pass yet the stored
                // time means nothing. Passes of 300, 280 and 350 leave a time of 280 and a count
                // of 3.
                if (entry->PassNum == 0 || passTime < entry->PassTime) entry->PassTime = passTime;
                count(entry->PassNum);
            } else {
                if (entry->HardPNum == 0 || passTime < entry->HardPTime) entry->HardPTime = passTime;
                count(entry->HardPNum);
            }
        }
    }
    if (CurrLvSeries.LvSaves.empty() || lastSavePath.empty()) return;
    // The file name follows the records held, not the stone selected on the map.
    int world = CurrLvSeries.LvSaves.front().LvId / 10000;
    WriteScrambled(ProgressFilePath(lastSavePath, world), eng::Json::Dump(CurrLvSeries, false), "progress");
}

namespace Role {
// Asks anew on each call, so the answer follows isOnline and the LAN server as they change.
bool IsServer() {
    GameManager* gm = GameManager::Instance();
    return gm && gm->isServer();
}
// Not the opposite of IsServer: offline, both are false.
bool IsClient() {
    GameManager* gm = GameManager::Instance();
    return gm && gm->isClient();
}
}  // namespace Role
