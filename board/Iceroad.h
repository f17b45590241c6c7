#pragma once
#include "engine/scene/Behaviour.h"

// An ice trail on a lane. (Interface first: growth, cell counts and melting come with the ice
// trails; the board only lists them and ends them at a battle reset.)
class Iceroad : public eng::Behaviour {
public:
    void Dead();
};
