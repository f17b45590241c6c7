/*
 * Deals area damage for exploding plants, with helpers for their sounds and effects. Blast gathers
 * the units around a plant, passes them to HurtTargets and then clears ladders and snow from the
 * cells nearby. Targets and cells are held by handle throughout, because one blow can remove
 * others still waiting in the list.
 */
#include "plants/Blasts.h"

#include "board/Snow.h"
#include "core/AudioConf.h"
#include "core/AudioManager.h"
#include "core/Grid.h"
#include "core/LV.h"
#include "core/MapManager.h"
#include "core/PoolManager.h"
#include "core/TemplateRef.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "plants/PlantBase.h"
#include "zombies/ZombieBase.h"
#include "zombies/ZombieManager.h"

void Blasts::PlayAt(const AudioClipRef& clip, eng::Vec2 at) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEFAudio(clip, at.x, at.y);
}

eng::GameObject* Blasts::EffectAt(const TemplateRef& tmpl, eng::Vec2 at, float life) {
    eng::World* w = eng::World::Current();
    // An unknown template gives null before the pool is asked, so callers must expect null.
    if (!w || !w->templates().Find(tmpl.name())) return nullptr;
    eng::GameObject* obj = PoolManager::Instance().GetObj(tmpl);
    if (!obj) return nullptr;
    obj->transform()->SetPosition(at);
    // With a life of zero or less no removal is scheduled, and the effect stays until something
    // else ends it.
    if (life > 0.0f) w->Destroy(obj, life);
    return obj;
}

void Blasts::HurtTargets(const std::vector<ZombieBase*>& zombies, const std::vector<PlantBase*>& plants,
                         int damage, bool burn) {
    // Each blow may end a unit and the next query finds it gone: hold them by handle.
    std::vector<eng::Ref<ZombieBase>> zs(zombies.begin(), zombies.end());
    std::vector<eng::Ref<PlantBase>> ps(plants.begin(), plants.end());
    auto hitZombies = [&](int each) {
        for (auto& r : zs)
            if (ZombieBase* z = r.Get()) {
                if (burn) z->BurnEvent();
                z->BoomHurt(each, false);
            }
    };
    auto hitPlants = [&](int each) {
        for (auto& r : ps)
            if (PlantBase* p = r.Get(); p && !p->isDead()) {
                if (burn) p->BurnEvent();
                p->Hurt(static_cast<float>(each), {0.0f, 0.0f}, nullptr, false);
            }
    };
    const LV* lv = LV::Instance();
    if (lv && lv->CurrLVType == LVType::PvP) {
        // In PvP the damage is divided by Share, separately for plants and zombies, and plants are
        // struck first. The counts are those of the lists as passed in, so units that die during
        // the blast still count. In other modes each target takes the full damage.
        hitPlants(Share(damage, static_cast<int>(ps.size())));
        hitZombies(Share(damage, static_cast<int>(zs.size())));
    } else {
        hitZombies(damage);
        hitPlants(damage);
    }
}

void Blasts::ClearCells(const std::vector<Grid*>& cells) {
    std::vector<eng::Ref<Grid>> held(cells.begin(), cells.end());
    for (auto& r : held) {
        Grid* g = r.Get();
        if (!g) continue;
        g->ClearLadder();
        // Snow is touched only where the cell has a level above zero.
        if (Snow* s = g->snow.Get(); s && g->SnowLvl() > 0) s->DirctClear(6, false);
    }
}

void Blasts::Blast(const PlantBase& plant, float radius, int damage) {
    const eng::Vec2 at = plant.transform()->position();
    std::vector<ZombieBase*> zombies;
    // The two queries take opposite values of isHypno, so a plant that changed sides also swaps
    // which zombies and plants its blast looks for.
    if (const ZombieManager* zm = ZombieManager::Instance())
        zombies = zm->GetZombies(at, radius, plant.isHypno, false);
    std::vector<PlantBase*> plants;
    const MapManager* maps = MapManager::Instance();
    if (maps) plants = maps->GetAroundPlant(at, radius, !plant.isHypno);
    HurtTargets(zombies, plants, damage, false);
    // A plant without a cell still deals its damage but clears nothing.
    if (maps && plant.currGrid()) ClearCells(maps->GetAroundGrid(plant.currGrid(), 1));
}
