#pragma once
#include <optional>
#include <string>

#include "core/SaveRecords.h"
#include "engine/io/Result.h"

// What the profile screens use of GameManager, in one place: the saves folder, the scramble of
// profile files, the online test, the current profile and loading one.
class ProfileGame {
public:
    // GameManager.SavePath (the data folder + "/saves" when there is no GameManager).
    static std::string SavePath();
    static eng::Result<std::string> Encrypt(const std::string& text);
    static eng::Result<std::string> Decrypt(const std::string& text);
    static bool IsOnline();
    // The loaded profile, or null before the first load.
    static const UserSave* CurrentProfile();
    // Folder of the loaded profile; empty before the first load.
    static std::string CurrentFolder();
    // GameManager.LoadSave.
    static void LoadSave(const UserSave& save, const std::string& path);
    // The loaded profile was deleted: none is current (GameManager.UnloadSave).
    static void UnloadCurrent();
    // The loaded profile was renamed through the edit dialog: it stays the loaded one under the
    // new name, and its file is saved (GameManager.SaveUserInfo).
    static void RenameCurrent(const std::string& newName);
};
