#pragma once
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/AudioConf.h"
#include "core/GameConf.h"
#include "core/GameTypes.h"
#include "core/SaveRecords.h"
#include "engine/io/Result.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

// The application root. Knows the save folder and the
// current profile, reads and writes the save files, and answers the online role tests.
// The first copy in a World is the only one: a later copy destroys its own object.
//
// Files under SavePath ("<data folder>/saves"):
//   Setting.kvd                  the settings, plain JSON
//   <profile>/Pinfo.kvd          the profile, scrambled
//   <profile>/Wsave<n>.kvd       the progress of world n, scrambled
// Scrambled files are JSON whose UTF-16 units are XORed with the 11-unit key of the game's
// configuration (assets/config/game.json, "scrambleKey"), stored as UTF-8. Without a usable key
// no scrambled file is read or written.
class GameManager : public eng::Behaviour {
    ENG_SINGLETON(GameManager)
public:
    // --- tables and state ---------------------------------------------------------------
    // The data folder + "/saves"; empty when the data folder cannot be had (logged).
    std::string SavePath;
    // Folder of the current profile; empty until known.
    std::string lastSavePath;
    // Set and cleared by LAN play.
    bool isOnline = false;
    // The Android setting (from the game's configuration).
    bool isAndroid = false;
    std::string VersionCode = "0.5";
    // Own name when hosting, the host's when joined.
    std::string HostName;
    // The current profile; none until one is loaded.
    std::optional<UserSave> LocalPlayerSave;
    // The progress of one world.
    LvSeries CurrLvSeries;

    // --- role tests ---------------------------------------------------------------------
    // This machine hosts: online and its LAN server is open.
    bool isServer() const;
    // This machine joined a host: online and its LAN server is not open.
    bool isClient() const;
    // The world of the stone selected on the adventure map (0 without one).
    int SelectedWorld() const;

    // --- the scramble ---------------------------------------------------------------------
    // Unit i XOR key[i mod key length]; applying it twice gives the text back.
    static std::u16string Scramble(std::u16string_view key, std::u16string_view text);
    // 11 units, each below 0x400, so scrambled text keeps every surrogate pair a pair (and every
    // other unit out of the surrogate range) and stays valid UTF-8.
    static bool IsUsableKey(std::u16string_view key);
    // The scramble of UTF-8 text with the configured key; an Error (logged) without a usable key.
    eng::Result<std::string> Encrypt(const std::string& data) const;
    eng::Result<std::string> Decrypt(const std::string& data) const { return Encrypt(data); }

    // --- save files -------------------------------------------------------------------------
    // Reads the settings file: settings panel, volumes, lastSavePath, full screen.
    void LoadSetting();
    // Writes the settings file from the live values.
    void SaveSetting();
    // Makes a profile current (repairs it, writes it back, shows the start scene, loads its
    // world's progress).
    void LoadSave(const UserSave& saveUser, const std::string& loadingPath);
    // No profile is current any more (its folder was deleted): the settings file and the start
    // scene stop naming it until the next LoadSave.
    void UnloadSave();
    // Writes the current profile.
    void SaveUserInfo();
    // Unlocks a plant and writes the profile.
    void AddNewPlant(PlantType plantType);
    // Loads the progress of the world of the current profile's last adventure level.
    void FirstLoadLvSeries();
    // Loads (or starts) the progress of world SeriesId, padded to that world's level count.
    void LoadLvInfo(int SeriesId);
    // The progress record of a level (loading its world first when another is held); null when
    // there is none.
    LvSave* GetLvSave(int LVid);
    // Records a pass of the current level (saveCurrLv) and writes the held world's progress.
    void SaveLvInfo(bool saveCurrLv);

    // --- helpers for the profile screens ------------------------------------------------
    std::string SettingFilePath() const;
    static std::string ProfileFilePath(const std::string& folder);
    static std::string ProgressFilePath(const std::string& folder, int world);
    // Reads and unscrambles a profile folder's profile file. A missing, unreadable or damaged
    // file gives an Error (damage is logged); the file is left as it is.
    eng::Result<UserSave> ReadProfile(const std::string& folder) const;
    // Number of levels of a world: its stone on the adventure map, else the configuration.
    int LevelCountOf(int world) const;

protected:
    void Awake() override;
    void Start() override;

private:
    // Writes scrambled JSON, setting a damaged file found earlier aside first.
    bool WriteScrambled(const std::string& path, const std::string& json, const char* what);
    // A damaged file found this run is renamed to "<name>.damaged" before it is replaced.
    void SetAsideIfDamaged(const std::string& path);
    // lastLoadSavePath is accepted only as a direct sub-folder of SavePath.
    bool IsProfileFolder(const std::string& path) const;
    // The level count on the adventure map's stone of that world; nothing when the map is not in
    // the scene or has no such stone.
    std::optional<int> StoneOfWorld(int world) const;
    bool WorldExists(int world) const;

    SettingSave loadedSetting_;      // what the settings file said (kept where nothing live replaces it)
    std::set<std::string> damaged_;  // files found damaged this run
};

// Role tests that read "offline" when no GameManager exists.
namespace Role {
bool IsServer();
bool IsClient();
}  // namespace Role
