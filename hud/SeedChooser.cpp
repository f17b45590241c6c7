/*
 * Sets each plant card's lock from the local player's save and passes the start of the level and
 * the ready state on to the level manager and the network.
 */
#include "hud/SeedChooser.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/LVManager.h"
#include "hud/ChooserNet.h"
#include "hud/UIPlantCardNC.h"

void SeedChooser::OnReset() {
    GameManager* gm = GameManager::Instance();
    // Null without a game manager or save; every card with a plant kind is then locked.
    const std::vector<PlantType>* unlocked =
        gm && gm->LocalPlayerSave ? &gm->LocalPlayerSave->UnlockedPlants : nullptr;
    for (UIPlantCardNC* card : AllCards()) {
        if (card->CardPlantType == PlantType::Nope) continue;
        card->IsUnLock(unlocked &&
                       std::find(unlocked->begin(), unlocked->end(), card->CardPlantType) != unlocked->end());
    }
}

void SeedChooser::OnRunLv() {
    if (LVManager* lvm = LVManager::Instance()) lvm->StartRunLv();
}

void SeedChooser::OnPrepare() { ChooserNet::SendPrepare(isPrepare); }
