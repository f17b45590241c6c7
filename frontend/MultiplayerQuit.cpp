#include "frontend/MultiplayerQuit.h"

#include "core/GameManager.h"

void MultiplayerQuit::Press() {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->isOnline) return;  // offline: nothing to leave
    // Closing the host or the connection comes with LAN play, which is the only way online.
    Buzz();
}
