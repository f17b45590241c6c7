/*
 * Finds the first card of a zombie type; Nope, the cards' default, gives null.
 */
#include "hud/ZombieChooser.h"

#include "hud/UIPlantCardNC.h"

UIPlantCardNC* ZombieChooser::GetCardInfo(ZombieType zombieType) const {
    if (zombieType == ZombieType::Nope) return nullptr;
    for (UIPlantCardNC* card : AllCards())
        if (card->CardZombieType == zombieType) return card;
    return nullptr;
}
