/*
 * Offline a press does nothing; online it closes the server if one is open here, and otherwise the
 * client, so a host never takes the guest's path.
 */
#include "frontend/MultiplayerQuit.h"

#include "core/GameManager.h"
#include "net/SocketClient.h"
#include "net/SocketServer.h"

void MultiplayerQuit::Press() {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->isOnline) return;  // offline: nothing to leave
    if (SocketServer* server = SocketServer::Instance(); server && server->isServerOpen)
        server->CloseServer();
    else if (SocketClient* client = SocketClient::Instance())
        client->CloseClient();
}
