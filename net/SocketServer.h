#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

// The LAN host. (Interface first; hosting comes with LAN play.)
class SocketServer : public eng::Behaviour {
    ENG_SINGLETON(SocketServer)
public:
    void Awake() override { world().SetInstance(this); }
    bool isServerOpen = false;
};
