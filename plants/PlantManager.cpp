/*
 * Hands out plant objects from the pool and takes them back, with the registry of placed plants in
 * between. A new plant is parented here but stays unlisted until AddPlant; PlantDeadRemove unlists
 * it and returns its object under the template of its kind. The bulk methods walk a copy of the
 * registry, because a death can end in PlantDeadRemove, which erases from the list itself.
 */
#include "plants/PlantManager.h"

#include <algorithm>

#include "board/MapBase.h"
#include "core/GameConf.h"
#include "core/MapManager.h"
#include "core/PoolManager.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "plants/PlantBase.h"
#include "plants/PlantRegistry.h"

const TemplateRef* PlantManager::GetPlantByType(PlantType type) {
    const int v = static_cast<int>(type);
    if (v < 1 || v > kPlantTypeCount) return nullptr;
    return GameConf::Get().Find(PlantTypeName(type));
}

PlantBase* PlantManager::GetNewPlant(PlantType type) {
    const TemplateRef* ref = GetPlantByType(type);
    if (!ref) {
        eng::Log::Error("no plant of kind " + std::to_string(static_cast<int>(type)));
        return nullptr;
    }
    eng::GameObject* obj = PoolManager::Instance().GetObj(*ref);
    PlantBase* plant = obj ? obj->GetComponent<PlantBase>() : nullptr;
    if (!plant) {
        // An object without a PlantBase is destroyed, not pushed back, so the pool cannot hand it
        // out again.
        if (obj) world().Destroy(obj);
        return nullptr;
    }
    // A pooled object may still carry the player's name from its last use.
    plant->PlacePlayer.clear();
    obj->transform()->SetParent(transform());
    return plant;
}

void PlantManager::AddPlant(PlantBase* plant) {
    if (!plant) return;
    for (const eng::Ref<PlantBase>& p : plants)
        if (p.Get() == plant) return;
    plants.push_back(plant);
}

PlantBase* PlantManager::FindByOnlineId(int onlineId) const {
    for (const eng::Ref<PlantBase>& p : plants)
        if (PlantBase* plant = p.Get(); plant && plant->OnlineId == onlineId) return plant;
    return nullptr;
}

void PlantManager::PlantDeadRemove(PlantBase* plant) {
    if (!plant) return;
    // The same pass sweeps out refs whose plant is already gone. Unlisting comes before the push,
    // so FindByOnlineId cannot return a plant that lies in the pool.
    plants.erase(std::remove_if(plants.begin(), plants.end(),
                                [plant](const eng::Ref<PlantBase>& p) { return p.Get() == plant || !p; }),
                 plants.end());
    const TemplateRef* ref = GetPlantByType(plant->GetPlantType());
    const eng::Template* tmpl = ref ? ref->Resolve() : nullptr;
    // The pool is keyed by the template; with none to key on, the object is destroyed.
    if (tmpl)
        PoolManager::Instance().PushObj(tmpl, plant->gameObject());
    else
        world().Destroy(plant->gameObject());
}

void PlantManager::ClearAllPlant(bool synClient) {
    std::vector<eng::Ref<PlantBase>> copy = plants;
    for (const eng::Ref<PlantBase>& p : copy)
        if (PlantBase* plant = p.Get()) plant->Dead({.synClient = synClient});
    // A guest refuses deaths the host did not send: those plants still stand and stay listed,
    // so the host's later records still find them.
    plants.erase(std::remove_if(plants.begin(), plants.end(),
                                [](const eng::Ref<PlantBase>& p) { return !p || p->isDead(); }),
                 plants.end());
}

int PlantManager::ClearMapPlant(MapBase* map) {
    // Without this test a null map would match any plant for which GetCurrMap gives null.
    if (!map) return 0;
    const MapManager* maps = MapManager::Instance();
    int count = 0;
    // There is no sweep at the end as in ClearAllPlant: unlisting is left to each plant's
    // PlantDeadRemove.
    std::vector<eng::Ref<PlantBase>> copy = plants;
    for (const eng::Ref<PlantBase>& p : copy) {
        PlantBase* plant = p.Get();
        if (!plant || !maps || maps->GetCurrMap(plant->transform()->position()) != map) continue;
        ++count;
        plant->Dead({.synClient = true});
    }
    return count;
}

void PlantManager::GameOverPause() {
    std::vector<eng::Ref<PlantBase>> copy = plants;
    for (const eng::Ref<PlantBase>& p : copy)
        if (PlantBase* plant = p.Get()) plant->GameOverFakeDeath();
}

void PlantManager::RegisterClasses(eng::World& world) {
    // The list is shared by the whole program but the bindings belong to one World, so each World
    // needs its own call.
    for (const plantreg::Entry& e : plantreg::All()) e.bind(world);
}
