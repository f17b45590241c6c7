#pragma once
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

// The menu area of the start scene. (Interface first; the menu is built with the start scene.)
class StartSceneManager : public eng::Behaviour {
    ENG_SINGLETON(StartSceneManager)
public:
    void Awake() override { world().SetInstance(this); }
    // Refreshes the menu for the current profile; PlayAnim replays the backdrop and sign roll-in.
    virtual void LoadStartScence(bool PlayAnim) { (void)PlayAnim; }
    // Text of the change-user sign (the player's name followed by "!").
    virtual void SetUserName(const std::string& text) { userName = text; }
    std::string userName;
};
