/*
 * Hover and press pass only while GameManager is absent or not online; a press then asks
 * LanDialogs, if present, for the join dialog.
 */
#include "frontend/JoinButton.h"

#include "core/GameManager.h"
#include "frontend/LanDialogs.h"

namespace {
bool Offline() {
    GameManager* gm = GameManager::Instance();
    return !gm || !gm->isOnline;
}
}  // namespace

bool JoinButton::HoverAllowed() const { return Offline(); }
bool JoinButton::PressAllowed() const { return Offline(); }

void JoinButton::Press() {
    if (LanDialogs* dialogs = LanDialogs::Instance()) dialogs->OpenJoinGame();
}
