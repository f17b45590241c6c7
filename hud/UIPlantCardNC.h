#pragma once
#include "core/GameTypes.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"

// One chooser card: one row of the card table (cost, currency, cool-down, kind, picture). The
// choosers own the cards and their looks; the seed bank's slots copy a card when they are filled
// and free it again (IsChoosed false) when they are emptied.
class UIPlantCardNC : public eng::Behaviour {
public:
    // The card's picture (what a bank slot filled from it shows).
    eng::Sprite OwnerSprite;
    bool isNeedSun = true;
    int NeedNum = 0;
    float CDTime = 0.0f;
    PlantType CardPlantType = PlantType::Nope;
    ZombieType CardZombieType = ZombieType::Nope;

    bool IsChoosed() const { return isChoosed; }
    // Ignored while the card is locked.
    virtual void IsChoosed(bool v) {
        if (isUnLock) isChoosed = v;
    }
    bool IsUnLock() const { return isUnLock; }
    virtual void IsUnLock(bool v) { isUnLock = v; }

protected:
    bool isChoosed = false;
    bool isUnLock = true;
};
