/*
 * Routes incoming network records to the battle managers that apply them. RegisterCoreNetHandlers
 * stores one handler per message on the World's net service, and nothing runs until a record
 * arrives. The handlers capture nothing: each looks up its manager at that moment, so registration
 * does not depend on the managers existing yet, and a record whose manager is absent is dropped.
 * Records that address a cell carry a world position, which CellAt turns into this peer's own
 * Grid.
 */
#include "core/CoreNetHandlers.h"

#include "core/Grid.h"
#include "core/LV.h"
#include "core/LVManager.h"
#include "core/MapManager.h"
#include "core/PlayerManager.h"
#include "core/SkyManager.h"
#include "engine/scene/World.h"
#include "net/NetService.h"
#include "net/PvPSelector.h"

namespace {
using net::GuestMsg;
using net::HostMsg;

// In a player-versus-player battle a guest outside the host's team sees the yard mirrored.
bool HostMirrored() {
    LV* lv = LV::Instance();
    if (!lv || lv->CurrLVType != LVType::PvP) return false;
    PvPSelector* lobby = PvPSelector::Instance();
    // Without a lobby the view counts as not mirrored, so positions are used as sent.
    return lobby && !lobby->IsSameTeam(lobby->hostName);
}

// Gives null when there is no MapManager, so callers must be ready for a null cell.
Grid* CellAt(eng::Vec2 pos) {
    MapManager* maps = MapManager::Instance();
    return maps ? maps->GetGridByWorldPos(pos) : nullptr;
}
}  // namespace

void RegisterCoreNetHandlers(eng::World& world) {
    net::NetService& svc = net::NetService::Of(world);
    // The host starts, restarts or leaves a level: the guest does the same.
    svc.On<HostMsg::LoadLv>([](net::ConnId, const LoadLVBag& r) {
        LVManager* lvm = LVManager::Instance();
        if (!lvm) return;
        // A LoadType other than 0, 1 or 2 changes nothing.
        switch (r.LoadType) {
            case 0:
                lvm->StartGame(&r, -1);
                break;
            case 1:
                lvm->ReStartGame();
                break;
            case 2:
                // A leave record that comes when no battle is running is ignored.
                if (lvm->InGame()) lvm->QuitBattleGame();
                break;
            default:
                break;
        }
    });
    svc.On<HostMsg::BigWave>([](net::ConnId, const WaveComing& r) {
        if (LVManager* lvm = LVManager::Instance()) lvm->ClientShowBigWave(r);
    });
    svc.On<HostMsg::GameOver>([](net::ConnId, const ::GameOver& r) {
        LVManager* lvm = LVManager::Instance();
        if (!lvm || !lvm->InGame()) return;
        LV* lv = LV::Instance();
        // Only a PvP level passes on which side failed; with no LV present the plain form is used.
        if (lv && lv->CurrLVType == LVType::PvP)
            lvm->GameOver(r.pos, r.isRedFail);
        else
            lvm->GameOver(r.pos);
    });
    svc.On<HostMsg::GraveStone>([](net::ConnId, const GraveStoneSpawn& r) {
        if (Grid* g = CellAt(r.MapPos)) g->ClientSynGrave(r.Type, r.isHave);
    });
    svc.On<HostMsg::GridState>([](net::ConnId, const SynGrid& r) {
        // The record arrives const, so the mirroring works on a copy.
        SynGrid syn = r;
        // The flip is about x = 0: a cell sent at x 2.5 is looked up at -2.5, with y unchanged.
        if (HostMirrored()) syn.GridPos.x = -syn.GridPos.x;
        if (Grid* g = CellAt(syn.GridPos)) g->ClientSynState(syn);
    });
    svc.On<HostMsg::Portal>([](net::ConnId, const PortalSpawn& r) {
        if (MapManager* maps = MapManager::Instance()) maps->ClientCreatePortal(r);
    });
    svc.On<HostMsg::Weather>([](net::ConnId, const WeatherChange& r) {
        if (SkyManager* sky = SkyManager::Instance()) sky->ApplyWeatherChange(r);
    });
    // The host's strike: a position off this board strikes nothing.
    svc.On<HostMsg::Lightning>([](net::ConnId, const LightingSpawn& r) {
        if (SkyManager* sky = SkyManager::Instance()) sky->LightningThis(CellAt(r.Pos));
    });
    svc.On<HostMsg::Time>([](net::ConnId, const TimeCmd& r) {
        // The time travels raised by 10000, so a received 10360 sets 360.
        if (SkyManager* sky = SkyManager::Instance()) sky->DirectSetTime(r.time - 10000, true);
    });
    svc.On<HostMsg::SunNum>([](net::ConnId, const SunNumBag& r) {
        if (PlayerManager* pm = PlayerManager::Instance()) pm->ClientUpdateSunNum(r);
    });
    svc.On<HostMsg::SpawnSun>([](net::ConnId, const SunSpawn& r) {
        if (SkyManager* sky = SkyManager::Instance()) sky->ClientSpawnSun(r);
    });
    svc.On<HostMsg::ClickedSun>([](net::ConnId, const ClickedSun& r) {
        if (SkyManager* sky = SkyManager::Instance()) sky->OnlineCollectSun(r);
    });
    // A guest's click: checked against its connection before anything is paid.
    svc.On<GuestMsg::ClickedSun>([](net::ConnId from, const ClickedSun& r) {
        // Both directions share the ClickedSun record; only this one passes on the sender's
        // connection.
        if (SkyManager* sky = SkyManager::Instance()) sky->GuestCollectSun(from, r);
    });
}
