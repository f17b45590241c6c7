#include "board/BoardNetHandlers.h"

#include "board/Booty.h"
#include "board/MapBase.h"
#include "board/PortalController.h"
#include "board/Puddle.h"
#include "core/GameConf.h"
#include "core/LVManager.h"
#include "core/MapManager.h"
#include "engine/scene/World.h"
#include "net/NetService.h"
#include "net/SynBagRouter.h"

void RegisterBoardNetHandlers(eng::World& world) {
    net::NetService& svc = net::NetService::Of(world);
    svc.On<net::HostMsg::MapSyn>([](net::ConnId, const ::SynMap& r) {
        MapManager* maps = MapManager::Instance();
        if (MapBase* map = maps ? maps->GetCurrMap(r.pos) : nullptr) map->SynMap(r);
    });
    // The host's reward: dropped where the host's fell, or collected when the host collected it
    // (ignored without a reward here).
    svc.On<net::HostMsg::Booty>([](net::ConnId, const ::SynBooty& r) {
        LVManager* lvm = LVManager::Instance();
        if (!lvm) return;
        if (r.isSpawn) {
            lvm->SpawnBooty(r.pos);
        } else if (Booty* booty = lvm->OnlyBooty.Get(); booty && !booty->isClicked) {
            booty->CollectBooty();
        }
    });
    svc.On<net::HostMsg::Puddle>([](net::ConnId, const PuddleSpawn& r) {
        MapManager* maps = MapManager::Instance();
        if (!maps) return;
        std::vector<Grid*> covered;
        for (eng::Vec2 at : r.MapPos)
            if (Grid* g = maps->GetGridByWorldPos(at)) covered.push_back(g);
        // A record naming no cell of this board (or too many) makes no puddle.
        if (covered.empty() || covered.size() > 3) return;
        static const GameConf conf;
        eng::GameObject* obj = conf.Puddle.Instantiate();
        Puddle* puddle = obj ? obj->GetComponent<Puddle>() : nullptr;
        if (!puddle) return;
        puddle->CreateInit(covered, r.InitPos, r.OnlineId);
        if (MapBase* map = maps->GetCurrMap(r.InitPos)) obj->transform()->SetParent(map->transform());
        maps->puddles.push_back(puddle);
    });
    // The host dried a puddle up or moved a portal: the first listed puddle with that id fades
    // out, the first live portal group with that id moves its portal; an unknown id changes
    // nothing.
    net::SynBagRouter::Of(world).OnHost(3, [](net::ConnId, const SynItem& r) {
        MapManager* maps = MapManager::Instance();
        if (!maps) return;
        for (auto& ref : maps->puddles)
            if (Puddle* p = ref.Get(); p && p->OnlineId == r.OnlineId) {
                p->StartDisappear();
                break;
            }
        for (auto& ref : maps->portalCs)
            if (PortalController* pc = ref.Get(); pc && pc->OnlineId == r.OnlineId) {
                pc->ClientReset(r);
                return;
            }
    });
}
