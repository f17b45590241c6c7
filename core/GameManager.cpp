#include "core/GameManager.h"

LvSave* GameManager::GetLvSave(int /*lvId*/) { return nullptr; }

namespace Role {
bool IsServer() {
    GameManager* gm = GameManager::Instance();
    return gm && gm->isServer();
}
bool IsClient() {
    GameManager* gm = GameManager::Instance();
    return gm && gm->isClient();
}
}  // namespace Role
