#include "frontend/PvPButton.h"

#include "core/GameManager.h"

namespace {
bool Online() {
    GameManager* gm = GameManager::Instance();
    return gm && gm->isOnline;
}
}  // namespace

bool PvPButton::HoverAllowed() const { return Online(); }
bool PvPButton::PressAllowed() const { return Online(); }

void PvPButton::Press() {
    // The versus lobby comes with its own screen; until it is there the slab refuses.
    Buzz();
}
