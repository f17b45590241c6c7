/*
 * Gives the profile code one way to reach the GameManager and answers for it when there is none:
 * queries return an empty string, null or false, actions do nothing, and scrambling returns an
 * error. SavePath alone falls back to another source, the data folder.
 */
#include "frontend/ProfileGame.h"

#include "core/GameManager.h"
#include "engine/io/DataFolder.h"

std::string ProfileGame::SavePath() {
    if (GameManager* gm = GameManager::Instance(); gm && !gm->SavePath.empty()) return gm->SavePath;
    auto saves = eng::DataFolder::Saves();
    return saves ? *saves : std::string();
}

eng::Result<std::string> ProfileGame::Encrypt(const std::string& text) {
    GameManager* gm = GameManager::Instance();
    if (!gm) return eng::Error{"no GameManager to scramble profile files"};
    return gm->Encrypt(text);
}

// One call serves both directions, which works only as long as GameManager's Encrypt undoes
// itself.
eng::Result<std::string> ProfileGame::Decrypt(const std::string& text) { return Encrypt(text); }

bool ProfileGame::IsOnline() {
    GameManager* gm = GameManager::Instance();
    return gm && gm->isOnline;
}

const UserSave* ProfileGame::CurrentProfile() {
    GameManager* gm = GameManager::Instance();
    // Points into the GameManager's own record, so the pointer must not be kept once that record
    // is unloaded.
    return gm && gm->LocalPlayerSave ? &*gm->LocalPlayerSave : nullptr;
}

std::string ProfileGame::CurrentFolder() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->lastSavePath : std::string();
}

void ProfileGame::LoadSave(const UserSave& save, const std::string& path) {
    if (GameManager* gm = GameManager::Instance()) gm->LoadSave(save, path);
}

void ProfileGame::RenameCurrent(const std::string& newName) {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->LocalPlayerSave) return;
    gm->LocalPlayerSave->playerName = newName;
    gm->SaveUserInfo();
}

void ProfileGame::UnloadCurrent() {
    if (GameManager* gm = GameManager::Instance()) gm->UnloadSave();
}
