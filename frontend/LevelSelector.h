#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

// The level selector of the adventure map. (Interface first; the selector and the battle come
// later.)
class LevelSelector : public eng::Behaviour {
    ENG_SINGLETON(LevelSelector)
public:
    static constexpr const char* kNotOpenText = "冒险模式尚未开放";

    // Selects the profile's level to continue.
    virtual void LoadLastAdventure() {}
    // Starts the selected level with the selected difficulty. Until the battle exists it refuses
    // with the buzzer and tells the player so in the message box.
    virtual void StartGame();
    bool IsEasy = true;
};
