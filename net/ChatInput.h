#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

// The chat line and command console. (Interface first; chat comes with LAN play.)
class ChatInput : public eng::Behaviour {
    ENG_SINGLETON(ChatInput)
public:
    // Turns the console's game rules back to their defaults (at every profile load).
    virtual void ResetAllCmd() {}
};
