#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

// The player's economy: the in-game money of the profile.
class PlayerManager : public eng::Behaviour {
    ENG_SINGLETON(PlayerManager)
public:
    int Money = 0;

protected:
    void Awake() override { world().SetInstance(this); }
};
