#pragma once
#include <vector>

#include "core/GameTypes.h"
#include "engine/base/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/World.h"

class MapBase;
class PlantBase;
class TemplateRef;

// Makes plant objects of a kind from the pool, keeps the registry of the plants standing on the
// board (filled by the seed bank when it confirms a placement), hands dead plants back to the
// pool and clears plants in bulk. Holds two game-rule switches of the chat commands.
class PlantManager : public eng::Behaviour {
    ENG_SINGLETON(PlantManager)
public:
    // The placed plants of the battle, in placement order.
    std::vector<eng::Ref<PlantBase>> plants;
    bool PlantInvincible = false;  // plants take no damage
    bool PlantDontSleep = false;   // plants never fall asleep

    // The GameConf template of the kind; null for Nope or a value outside 1..56.
    static const TemplateRef* GetPlantByType(PlantType type);
    // A pooled plant object of the kind, hung under the manager, not placed and not registered;
    // null when the kind has no template.
    PlantBase* GetNewPlant(PlantType type);
    // Takes a plant into the registry (the seed bank, at a confirmed placement). Once only.
    void AddPlant(PlantBase* plant);
    // The first registered plant with that online id, or null.
    PlantBase* FindByOnlineId(int onlineId) const;
    // Out of the registry and back to the pool (the end of a plant's death).
    void PlantDeadRemove(PlantBase* plant);
    // Kills every registered plant without deathrattle and empties the registry (a guest
    // without synClient kills nothing and keeps its plants listed).
    void ClearAllPlant(bool synClient);
    // Kills every registered plant standing on `map`; returns how many.
    int ClearMapPlant(MapBase* map);
    // Freezes every registered plant for the lost battle.
    void GameOverPause();

    // Binds every registered plant class (and its template fields) in the World.
    static void RegisterClasses(eng::World& world);
};
