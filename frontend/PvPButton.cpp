/*
 * Ties the slab's hover and press to GameManager's isOnline, read afresh on each query; a press
 * opens the lobby, or buzzes without one.
 */
#include "frontend/PvPButton.h"

#include "core/GameManager.h"
#include "frontend/PvPLobby.h"

namespace {
bool Online() {
    GameManager* gm = GameManager::Instance();
    return gm && gm->isOnline;
}
}  // namespace

bool PvPButton::HoverAllowed() const { return Online(); }
bool PvPButton::PressAllowed() const { return Online(); }

void PvPButton::Press() {
    PlayTap();
    if (PvPLobby* lobby = PvPLobby::Instance())
        lobby->OpenAndInit();
    else
        Buzz();
}
