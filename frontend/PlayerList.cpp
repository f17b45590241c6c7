/*
 * Paints the multiplayer panel from the host and player records its caller passes and from
 * GameManager's online flag, keeping no copy of the roster itself.
 */
#include "frontend/PlayerList.h"

#include "core/GameManager.h"
#include "engine/scene/GameObject.h"
#include "net/NetRecords.h"

void PlayerList::Start() {
    // Offline until the first update with the game online.
    UpdatePlayerList(nullptr, nullptr);
}

void PlayerList::UpdatePlayerList(const PlayerInfo* host, const std::vector<PlayerInfo>* players) {
    GameManager* gm = GameManager::Instance();
    const std::string me = gm && gm->LocalPlayerSave ? gm->LocalPlayerSave->playerName : std::string();
    std::string tip = host && host->Name == me ? kHosting : kJoined;
    const bool online = gm && gm->isOnline;
    if (QuitButton)
        QuitButton->transform()->SetLocalScale(online ? eng::Vec2{1.0f, 1.0f} : eng::Vec2{0.0f, 0.0f});
    // Offline overrides the host comparison above, so a host entry passed while offline still
    // shows kOffline.
    if (!online) tip = kOffline;
    if (Tip) Tip->SetText(tip);
    if (host) {
        if (gm) gm->HostName = host->Name;
        if (HostName) HostName->SetText(host->Name);
    } else if (HostName) {
        HostName->SetText("");
    }
    if (!players) return;
    eng::TextMesh* names[] = {Name1.Get(), Name2.Get(), Name3.Get()};
    // Two players fill the first two slots and blank the third; players past the third are not
    // shown.
    for (size_t i = 0; i < 3; ++i)
        if (names[i]) names[i]->SetText(i < players->size() ? (*players)[i].Name : std::string());
}
