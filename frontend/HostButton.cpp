#include "frontend/HostButton.h"

#include "core/GameManager.h"

namespace {
bool Offline() {
    GameManager* gm = GameManager::Instance();
    return !gm || !gm->isOnline;
}
}  // namespace

bool HostButton::HoverAllowed() const { return Offline(); }
bool HostButton::PressAllowed() const { return Offline(); }

void HostButton::Press() {
    // The host dialog comes with LAN play; until it is there the button refuses.
    Buzz();
}
