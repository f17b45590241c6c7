#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

// The level selector of the adventure map. (Interface first; the selector comes later.)
class LevelSelector : public eng::Behaviour {
    ENG_SINGLETON(LevelSelector)
public:
    void Awake() override { world().SetInstance(this); }
    // Selects the profile's level to continue.
    virtual void LoadLastAdventure() {}
    // Starts the selected level with the selected difficulty.
    virtual void StartGame() {}
    bool IsEasy = true;
};
