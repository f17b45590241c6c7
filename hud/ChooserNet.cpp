#include "hud/ChooserNet.h"

#include "core/GameHooks.h"
#include "core/GameManager.h"
#include "net/NetRecords.h"
#include "net/SocketClient.h"
#include "net/SocketServer.h"

namespace ChooserNet {

bool LocalIsSpectator() { return GameHooks::Ask(&GameHooks::localIsSpectator, false); }

std::string LocalName() {
    GameManager* gm = GameManager::Instance();
    return gm && gm->LocalPlayerSave ? gm->LocalPlayerSave->playerName : std::string();
}

void AnnounceChoice(PlantType plant, ZombieType zombie) {
    ::SelectCard card;
    card.isBack = false;
    card.plantType = static_cast<int>(plant);
    card.zombieType = static_cast<int>(zombie);
    if (Role::IsClient()) {
        if (SocketClient* client = SocketClient::Instance()) client->SelectCard(card);
    } else if (Role::IsServer()) {
        if (SocketServer* server = SocketServer::Instance()) server->SelectCard(card);
    }
}

void SendPrepare(bool isPrepare) {
    if (!Role::IsClient()) return;
    // The host names the sender from its connection; the name here is only informative.
    if (SocketClient* client = SocketClient::Instance()) client->SelectPrepare({LocalName(), isPrepare});
}

bool GuestsReady() { return true; }

}  // namespace ChooserNet
