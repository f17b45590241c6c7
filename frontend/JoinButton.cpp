#include "frontend/JoinButton.h"

#include "core/GameManager.h"

namespace {
bool Offline() {
    GameManager* gm = GameManager::Instance();
    return !gm || !gm->isOnline;
}
}  // namespace

bool JoinButton::HoverAllowed() const { return Offline(); }
bool JoinButton::PressAllowed() const { return Offline(); }

void JoinButton::Press() {
    // The join dialog comes with LAN play; until it is there the button refuses.
    Buzz();
}
