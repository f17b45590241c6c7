#pragma once
#include "engine/scene/World.h"
#include "hud/ChooserPanel.h"

// The zombie chooser: zombie cards (and the zombie side's plant cards, such as the tombstone)
// for banks that spend moon.
class ZombieChooser : public ChooserPanel {
    ENG_SINGLETON(ZombieChooser)
public:
    using ChooserPanel::GetCardInfo;
    UIPlantCardNC* GetCardInfo(ZombieType zombieType) const;
    // Page 0, nothing chosen, parked off screen.
    void ResetPos() { ResetPanel(); }
};
