#pragma once
#include "core/SaveRecords.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

// The application root: online role tests and the progress of the held world.
class GameManager : public eng::Behaviour {
    ENG_SINGLETON(GameManager)
public:
    bool isOnline = false;

    // This machine hosts: online and its LAN server is open.
    bool isServer() const;
    // This machine joined a host: online and its LAN server is not open.
    bool isClient() const;

    // The progress record of a level; null when the held progress has none.
    LvSave* GetLvSave(int lvId);

protected:
    void Awake() override { world().SetInstance(this); }
};

// Role tests that read "offline" when no GameManager exists.
namespace Role {
bool IsServer();
bool IsClient();
}  // namespace Role
