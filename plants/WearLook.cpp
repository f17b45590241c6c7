/*
 * Holds the picture, damage, sound and chip effects that the walls share; the functions keep no
 * state, so thresholds and earlier hit points stay with the calling plant.
 */
#include "plants/WearLook.h"

#include "core/AudioManager.h"
#include "core/GameConf.h"
#include "core/LV.h"
#include "core/MyTool.h"
#include "core/PoolManager.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "plants/PlantBase.h"

namespace wearlook {

void Show(PlantBase& plant, int stage, const eng::Sprite& state2, const eng::Sprite& state3) {
    eng::ClipPlayer* body = plant.clipController.Get();
    if (!body) return;
    // Stage 1 also picks state3 here, but the test below clears the sprite before that pick is
    // used.
    const eng::Sprite& look = stage == 2 ? state2 : state3;
    if (stage == 1 || look.empty())
        body->ClearNewSprite();
    else
        body->SetNewSprite(Skin(look));
}

float ToughHurt(const PlantBase& plant, float hurt) {
    // The conditions add up instead of multiplying: a sleeping plant in ice in a PvP level takes 1
    // + 1 + 1 + 1 = 4 times the hurt, so 20 becomes 80.
    float k = 1.0f;
    if (plant.isSleeping) k += 1.0f;
    if (plant.isIcetrap) k += 1.0f;
    if (const LV* lv = LV::Instance(); lv && lv->CurrLVType == LVType::PvP) k += 1.0f;
    return hurt * k;
}

void ClearBiteAudio(PlantBase& plant) {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    const AudioConf& conf = AudioConf::Get();
    const eng::Vec2 at = plant.transform()->position();
    MyTool::RandomOne({[&] { audio->PlayEFAudio(conf.EatPlantClear1, at.x, at.y); },
                       [&] { audio->PlayEFAudio(conf.EatPlantClear2, at.x, at.y); }});
}

void ShedChips(PlantBase& plant) {
    eng::World& w = plant.world();
    const TemplateRef& chips = GameConf::Get().NutParticle;
    if (!w.templates().Find(chips.name())) return;  // a World without the effect goes on without it
    // Position and order are set on each use, since a pooled object may carry old ones; one above
    // the plant's order keeps the chips in front of it.
    if (eng::GameObject* obj = PoolManager::Instance().GetObj(chips)) {
        obj->transform()->SetPosition(plant.transform()->position());
        // The chips go back to the pool themselves when they have fallen (NutParticle).
        if (auto* group = obj->GetComponent<eng::SortingGroup>())
            group->SetSortingOrder(plant.SortingOrder() + 1);
    }
}

}  // namespace wearlook
