/*
 * Carries card choices, ready marks and shovel digs between host and guests. The sending functions
 * pick SocketClient or SocketServer by the local role, while RegisterHandlers installs the
 * receiving side in the World's NetService. A guest's dig is only a request: the host finds out
 * who sent it from the connection, clears the plant and announces the dig, which guests merely
 * animate.
 */
#include "hud/ChooserNet.h"

#include "core/GameHooks.h"
#include "core/GameManager.h"
#include "core/Grid.h"
#include "core/LV.h"
#include "core/MapManager.h"
#include "core/MyTool.h"
#include "engine/scene/World.h"
#include "hud/SeedChooser.h"
#include "hud/Shovel.h"
#include "hud/ZombieChooser.h"
#include "net/NetRecords.h"
#include "net/NetService.h"
#include "net/PvPSelector.h"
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

bool GuestsReady() {
    SocketServer* server = SocketServer::Instance();
    // With no server, or one that is not open, there is nobody to wait for, so the answer is true.
    return !server || !server->isServerOpen || server->GuestsReady();
}

namespace {

std::string GuestOn(net::ConnId from) {
    SocketServer* server = SocketServer::Instance();
    // PlayerOf may be unset, hence the test before the call. An empty name makes both request
    // handlers below drop the record.
    return server && server->PlayerOf ? server->PlayerOf(from) : std::string();
}

// A dig announced for `user` happened at a cell of that player's view.
eng::Vec2 InLocalView(eng::Vec2 pos, const std::string& user) {
    LV* lv = LV::Instance();
    PvPSelector* lobby = PvPSelector::Instance();
    // Only a PvP player of the other team gets the mirrored position; without a level or a lobby
    // the position stays as it came.
    if (lv && lv->CurrLVType == LVType::PvP && lobby && !lobby->IsSameTeam(user))
        return MyTool::ReverseX(pos);
    return pos;
}

}  // namespace

void RegisterHandlers(eng::World& world) {
    net::NetService& svc = net::NetService::Of(world);
    svc.On<net::GuestMsg::Shovel>([](net::ConnId from, const ShovelApply& request) {
        const std::string guest = GuestOn(from);
        Shovel* shovel = Shovel::Instance();
        SocketServer* server = SocketServer::Instance();
        if (guest.empty() || !shovel || !server) return;  // not an admitted guest
        // The number comes from another machine, so all but 2 becomes 1 before it is played or
        // passed on: 7 turns into 1.
        const int sound = request.Sound == 2 ? 2 : 1;
        MapManager* maps = MapManager::Instance();
        Grid* cell = maps ? maps->GetGridByWorldPos(request.GridPos) : nullptr;
        // The name bound to the connection is passed, not the one in the record, so a guest cannot
        // dig as somebody else. A position outside the cells gives null and skips the dig.
        if (cell && shovel->ClearPlant(cell, request.GridPos, guest))
            shovel->PlayShovelAnimation(InLocalView(request.GridPos, guest), sound);
        // Sent with the position as it arrived, not mirrored: each receiver applies InLocalView
        // for its own team, and mirroring here as well would turn it twice.
        server->SendShovelAnim({guest, request.GridPos, sound});
    });
    svc.On<net::GuestMsg::ShovelPreview>([](net::ConnId from, const ShovelPreview& preview) {
        const std::string guest = GuestOn(from);
        SocketServer* server = SocketServer::Instance();
        if (guest.empty() || !server) return;
        // A preview touches no plant; the host just relays it under the bound name.
        server->ShovelPreview({guest, preview.GridPos, preview.isShow}, from);
    });
    svc.On<net::HostMsg::ShovelAnim>([](net::ConnId, const ShovelApply& dig) {
        // No ClearPlant here: this record drives the animation alone.
        if (Shovel* shovel = Shovel::Instance())
            shovel->PlayShovelAnimation(InLocalView(dig.GridPos, dig.User), dig.Sound == 2 ? 2 : 1);
    });
    svc.On<net::HostMsg::StartRunLv>([](net::ConnId, const net::Empty&) {
        // The argument true marks the start as the host's, which a guest's panels require before
        // they slide out.
        if (SeedChooser* plants = SeedChooser::Instance()) plants->StartRunLv(true);
        if (ZombieChooser* zombies = ZombieChooser::Instance()) zombies->StartRunLv(true);
    });
}

}  // namespace ChooserNet
