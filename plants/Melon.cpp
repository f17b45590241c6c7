/*
 * Lands the melon with a sound, a particle and splash damage. HitEvent passes freeze level 0 to
 * Splash; a level above 0 also chills each target before hurting it. The zombie that was hit gets
 * no damage of its own here, just its share of the splash.
 */
#include "plants/Melon.h"

#include <vector>

#include "core/GameConf.h"
#include "core/MapManager.h"
#include "core/PoolManager.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/GameObject.h"
#include "plants/PlantBase.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

namespace {
constexpr eng::Vec2 kDown{0.0f, -1.0f};
}

const TemplateRef& Melon::Prefab() const { return GameConf::Get().Melon; }

void Melon::HitEvent(ZombieBase* /*zombie*/, int sortOrder) {
    Splash(GameConf::Get().MelonParticle, sortOrder, 0);
}

void Melon::Splash(const TemplateRef& particle, int sortOrder, int freezeLvl) {
    const AudioConf& conf = AudioConf::Get();
    PlayOneOf(conf.melonimpact, conf.melonimpact2);
    const eng::Vec2 at = position();
    if (eng::GameObject* p = PoolManager::Instance().GetObj(particle)) {
        p->transform()->SetPosition(at);
        if (auto* group = p->GetComponent<eng::SortingGroup>()) group->SetSortingOrder(sortOrder);
    }
    // Each target takes the full half, not a split of it: 80 gives 40 apiece, and 25 is cut to 12.
    const int splash = attackValue / 2;
    // Held by handle: a unit killed by an earlier share of the splash is skipped.
    std::vector<eng::Ref<ZombieBase>> zombies;
    if (ZombieManager* zm = ZombieManager::Instance())
        for (ZombieBase* z : zm->GetZombies(at, kSplashZombies, isHypno, true)) zombies.emplace_back(z);
    std::vector<eng::Ref<PlantBase>> plants;
    // Plants take the opposite side flag from zombies, so both lists hold the melon's enemies.
    if (MapManager* maps = MapManager::Instance())
        for (PlantBase* p : maps->GetAroundPlant(at, kSplashPlants, !isHypno)) plants.emplace_back(p);
    for (auto& ref : zombies)
        if (ZombieBase* z = ref.Get()) {
            if (freezeLvl > 0) z->Frozen(kDown, true, freezeLvl);
            // Read again because Frozen may have removed the unit.
            if ((z = ref.Get())) z->Hurt(splash, kDown, true, true);
        }
    for (auto& ref : plants)
        if (PlantBase* p = ref.Get()) {
            if (freezeLvl > 0) p->Frozen(kDown, true, freezeLvl);
            if ((p = ref.Get())) p->Hurt(static_cast<float>(splash), kDown, nullptr, false);
        }
}
