/*
 * Lets the pointer highlight and press the button only while offline, a missing GameManager
 * counting as offline; a press opens the host dialog.
 */
#include "frontend/HostButton.h"

#include "core/GameManager.h"
#include "frontend/LanDialogs.h"

namespace {
bool Offline() {
    GameManager* gm = GameManager::Instance();
    return !gm || !gm->isOnline;
}
}  // namespace

bool HostButton::HoverAllowed() const { return Offline(); }
bool HostButton::PressAllowed() const { return Offline(); }

void HostButton::Press() {
    if (LanDialogs* dialogs = LanDialogs::Instance()) dialogs->OpenHostGame();
}
