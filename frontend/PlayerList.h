#pragma once
#include <vector>

#include "engine/base/Object.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

struct PlayerInfo;

// The multiplayer area's panel of who takes part in the LAN game: the online state, the host's
// name and up to three guests, and the leave plank, shown only while online.
class PlayerList : public eng::Behaviour {
    ENG_SINGLETON(PlayerList)
public:
    static constexpr const char* kHosting = "多人游戏已开启";
    static constexpr const char* kJoined = "已加入多人游戏";
    static constexpr const char* kOffline = "多人游戏未开启";

    eng::Ref<eng::TextMesh> Tip, HostName, Name1, Name2, Name3;
    eng::Ref<eng::GameObject> QuitButton;

    // Refreshes the panel; either may be absent. With a host entry its name becomes
    // GameManager.HostName; without a player list the guests' names stay as they are.
    void UpdatePlayerList(const PlayerInfo* host, const std::vector<PlayerInfo>* players);

protected:
    void Start() override;
};
