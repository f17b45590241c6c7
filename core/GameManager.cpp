#include "core/GameManager.h"

#include "net/SocketServer.h"

namespace {
bool ServerOpen() {
    SocketServer* server = SocketServer::Instance();
    return server && server->isServerOpen;
}
}  // namespace

bool GameManager::isServer() const { return isOnline && ServerOpen(); }

bool GameManager::isClient() const { return isOnline && !ServerOpen(); }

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
